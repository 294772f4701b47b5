#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

/// A rename is durable only once its folder has been flushed. Not every file system can do that.
void flushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

std::optional<Bytes> readWholeFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<Bytes> DataFolder::readStart(const std::string& name, std::size_t limit, int* error) const {
    const auto failed = [error](int why) -> std::optional<Bytes> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (const int injected = injectReadError ? injectReadError(name) : 0) return failed(injected);
    // Not blocking: opening a pipe would wait for a writer for ever.
    const int descriptor = ::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return failed(errno);
    // A pipe or a device in the file's place is not a save either.
    struct stat status {};
    const int refused = ::fstat(descriptor, &status) != 0 ? errno
                        : S_ISDIR(status.st_mode)         ? EISDIR
                        : !S_ISREG(status.st_mode)        ? EINVAL
                                                          : 0;
    if (refused != 0) {
        ::close(descriptor);
        return failed(refused);
    }
    Bytes bytes(limit);
    std::size_t length = 0;
    while (length < limit) {
        const ssize_t got = ::read(descriptor, bytes.data() + length, limit - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int why = errno; // a disk that fails
            ::close(descriptor);
            return failed(why);
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    bytes.resize(length);
    return bytes;
}

DataFolder::DataFolder(fs::path folder) : root(std::move(folder)) {
    std::error_code ignored;
    fs::create_directories(root, ignored);
}

fs::path DataFolder::pathOf(const std::string& name) const {
    const fs::path relative(name);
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

std::optional<Bytes> DataFolder::read(const std::string& name) const {
    return readWholeFile(pathOf(name));
}

bool DataFolder::fail(int error) {
    failure = error;
    return false;
}

bool DataFolder::write(const std::string& name, std::span<const std::uint8_t> bytes) {
    const bool isCutShort = failsNow(Operation::Write, name);
    const int descriptor = ::open(pathOf(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return fail(errno);
    int error = 0;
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
    if (::rename(pathOf(from).c_str(), pathOf(to).c_str()) != 0) return fail(errno);
    flushFolder(pathOf(to).parent_path());
    return true;
}

bool DataFolder::replace(const std::string& name, std::span<const std::uint8_t> bytes) {
    const std::string temporary = name + std::string(TEMPORARY_SUFFIX);
    if (write(temporary, bytes) && move(temporary, name)) return true;
    remove(temporary);
    return false;
}

bool DataFolder::copy(const std::string& from, const std::string& to) {
    const std::optional<Bytes> bytes = read(from);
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
    for (fs::directory_iterator entry(pathOf(folder), error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error)) names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

FolderLock::FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system without locks must not keep the only copy from running.
    isHeld = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}
