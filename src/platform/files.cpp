/*
 * Reads and writes files so that a crash or a full disk does not cost the player a good copy.
 * Reads go through openOrdinary and readUpTo, which refuse anything but a regular file and hold to
 * a byte limit. Changes go through write, move and remove, and replace joins them into a swap by
 * way of a temporary file. Failed reads give their errno through a pointer, failed changes through
 * lastError. FolderLock stands apart and guards a whole folder between processes.
 */
#include "platform/files.h"

#include "platform/log.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One call may take only part of the bytes, so it goes on with the rest until none is left. On
// false, errno tells why.
bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write that takes nothing sets no errno, so one is given for the caller to report.
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

/// A rename is durable only once its folder has been flushed. Not every file system can do that.
void flushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not an error for the caller: the rename itself has already happened.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// An ordinary file, opened for reading; -1 with the errno in `error` for anything else.
int openOrdinary(const fs::path& path, int& error, struct stat& status) {
    // Not blocking: opening a pipe would wait for a writer for ever.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        error = errno;
        return -1;
    }
    // A pipe or a device in the file's place is not one either.
    error = ::fstat(descriptor, &status) != 0 ? errno
            : S_ISDIR(status.st_mode)         ? EISDIR
            : !S_ISREG(status.st_mode)        ? EINVAL
                                              : 0;
    // The descriptor now belongs to the caller, who must close it.
    if (error == 0) return descriptor;
    ::close(descriptor);
    return -1;
}

/// Up to `limit` bytes from where the file stands, with room made first for the `expected` length; nothing on a
/// failure, with the errno in `error`.
std::optional<Bytes> readUpTo(int descriptor, std::size_t limit, std::uintmax_t expected, int& error) {
    // Callers pass the file's size plus one. For a file of 10 bytes the buffer holds 11: the first
    // read brings 10, the second finds the end, and nothing has to grow.
    Bytes bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(limit, expected)));
    std::size_t length = 0;
    while (length < limit) {
        // Reached when the file is longer than its stated size. The room roughly doubles but never
        // passes the limit: from 1 byte it goes to 4098.
        if (length == bytes.size()) bytes.resize(std::min(limit, 2 * length + 4096));
        const ssize_t got = ::read(descriptor, bytes.data() + length, bytes.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno; // a disk that fails
            return std::nullopt;
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    bytes.resize(length);
    return bytes;
}

// Lets a caller return nothing and set the reason in one statement; the pointer may be null.
std::optional<Bytes> failed(int* error, int why) {
    if (error) *error = why;
    return std::nullopt;
}

} // namespace

std::optional<Bytes> readFile(const fs::path& path, std::size_t limit, int* error) {
    int why = 0;
    struct stat status {};
    const int descriptor = openOrdinary(path, why, status);
    if (descriptor < 0) return failed(error, why);
    std::optional<Bytes> bytes;
    if (static_cast<std::uintmax_t>(status.st_size) <= limit) {
        // One byte more than may be there tells a file that has grown since.
        bytes = readUpTo(descriptor, limit + 1, status.st_size + std::uintmax_t{1}, why);
        // With a limit of 100, up to 101 bytes are asked for. Getting all 101 means that the file
        // grew after its size was taken, and it is refused like one that was too long from the
        // start.
        if (bytes && bytes->size() > limit) {
            bytes.reset();
            why = EFBIG;
        }
    } else {
        why = EFBIG;
    }
    ::close(descriptor);
    if (why == EFBIG)
        Log("Cannot read {}: it is longer than the {} bytes that such a file holds", path.string(), limit);
    return bytes ? std::move(bytes) : failed(error, why);
}

std::optional<Bytes> DataFolder::readStart(const std::string& name, std::size_t limit, int* error) const {
    if (const int injected = injectReadError ? injectReadError(name) : 0) return failed(error, injected);
    int why = 0;
    struct stat status {};
    const int descriptor = openOrdinary(pathOf(name), why, status);
    if (descriptor < 0) return failed(error, why);
    // The limit itself is passed, not one more: a longer file is cut here, not refused.
    std::optional<Bytes> bytes = readUpTo(descriptor, limit, status.st_size + std::uintmax_t{1}, why);
    ::close(descriptor);
    return bytes ? std::move(bytes) : failed(error, why);
}

DataFolder::DataFolder(fs::path folder) : root(std::move(folder)) {
    // A folder that cannot be made does not stop the start; reads and writes in it then fail one
    // by one.
    std::error_code ignored;
    fs::create_directories(root, ignored);
}

fs::path DataFolder::pathOf(const std::string& name) const {
    const fs::path relative(name);
    // Compares whole path parts, so "a/../b" is refused while "a..b" is an ordinary name. The
    // empty path makes the later open fail as for a file that is not there.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) return {};
    return root / relative;
}

bool DataFolder::failsNow(Operation operation, const std::string& name) const {
    return injectFailure && injectFailure(operation, name);
}

bool DataFolder::exists(const std::string& name) const {
    std::error_code ignored;
    return fs::exists(pathOf(name), ignored);
}

std::optional<fs::file_time_type> DataFolder::modified(const std::string& name) const {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(pathOf(name), error);
    if (error) return std::nullopt;
    return time;
}

std::optional<Bytes> DataFolder::read(const std::string& name, std::size_t limit, int* error) const {
    if (const int injected = injectReadError ? injectReadError(name) : 0) return failed(error, injected);
    return readFile(pathOf(name), limit, error);
}

bool DataFolder::fail(int error) {
    failure = error;
    return false;
}

bool DataFolder::write(const std::string& name, std::span<const std::uint8_t> bytes) {
    // Asked before the open, which empties the file: a test that throws here finds the old content
    // untouched.
    const bool isCutShort = failsNow(Operation::Write, name);
    const int descriptor = ::open(pathOf(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return fail(errno);
    int error = 0;
    // Cut short, 10 bytes become 5. They do reach the file, and the call then fails with
    // injectedError.
    if (!writeAll(descriptor, isCutShort ? bytes.first(bytes.size() / 2) : bytes))
        error = errno;
    else if (isCutShort || failsNow(Operation::Flush, name))
        error = injectedError;
    else if (::fsync(descriptor) != 0)
        error = errno;
    // Some file systems report a full disk only when the file is closed.
    if (::close(descriptor) != 0 && error == 0) error = errno;
    return error == 0 || fail(error);
}

bool DataFolder::move(const std::string& from, const std::string& to) {
    if (failsNow(Operation::Move, from)) return fail(injectedError);
    // The rename swaps the name in one step, so a reader finds either the old file or the new one.
    if (::rename(pathOf(from).c_str(), pathOf(to).c_str()) != 0) return fail(errno);
    flushFolder(pathOf(to).parent_path());
    return true;
}

bool DataFolder::replace(const std::string& name, std::span<const std::uint8_t> bytes) {
    const std::string temporary = name + std::string(TEMPORARY_SUFFIX);
    // The order matters: write has flushed the temporary file before move gives it the real name.
    // Stopped before the rename, the old file is still whole; stopped after it, the new one is.
    if (write(temporary, bytes) && move(temporary, name)) return true;
    // If the temporary file was never made, this counts as success and leaves lastError telling
    // why the write failed.
    remove(temporary);
    return false;
}

bool DataFolder::copy(const std::string& from, const std::string& to, std::size_t limit) {
    const std::optional<Bytes> bytes = read(from, limit);
    // False can mean an unreadable source, a target that exists or a failed replace; only the last
    // of these sets lastError.
    return bytes && !exists(to) && replace(to, *bytes);
}

bool DataFolder::remove(const std::string& name) {
    if (failsNow(Operation::Remove, name)) return fail(injectedError);
    return ::unlink(pathOf(name).c_str()) == 0 || errno == ENOENT || fail(errno);
}

bool DataFolder::makeFolder(const std::string& name) {
    std::error_code error;
    fs::create_directories(pathOf(name), error);
    return !error;
}

List<std::string> DataFolder::list(const std::string& folder) const {
    List<std::string> names;
    std::error_code error;
    // A missing folder gives an empty list, and an error on the way ends the walk with the names
    // found so far.
    for (fs::directory_iterator entry(pathOf(folder), error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error)) names.push_back(entry->path().filename());
    // A directory gives its entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

FolderLock::FolderLock(const fs::path& folder) {
    // Unlike the calls in DataFolder, this one throws when the folder cannot be made.
    fs::create_directories(folder);
    // The lock lives as long as this open descriptor, so the system drops it even when the process
    // is killed. Closing on exec keeps a program started from the game from holding it on.
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system without locks must not keep the only copy from running.
    isHeld = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    // Closing releases the lock; there is no lock file to clear away.
    if (descriptor >= 0) ::close(descriptor);
}
