#pragma once

#include "platform/table.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

/// The whole of an ordinary file of no more than `limit` bytes, the bound that fits its kind. A longer file is
/// refused unread, and logged; nothing when it cannot be read, with the errno in `error` (EFBIG when too long).
std::optional<Bytes> readFile(const std::filesystem::path& path, std::size_t limit, int* error = nullptr);

/// The player's data folder. Names are relative to it and cannot leave it. Nothing here throws.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    bool exists(const std::string& name) const;
    /// When the file was last written; nothing when it is not there.
    std::optional<std::filesystem::file_time_type> modified(const std::string& name) const;
    /// As readFile.
    std::optional<Bytes> read(const std::string& name, std::size_t limit, int* error = nullptr) const;
    /// The first `limit` bytes, or all of a shorter file. Nothing when it cannot be read, with the errno in `error`.
    std::optional<Bytes> readStart(const std::string& name, std::size_t limit, int* error = nullptr) const;
    /// True once every byte is on the disk. A failed write may leave part of the file behind.
    bool write(const std::string& name, std::span<const std::uint8_t> bytes);
    /// Renames in one step, replacing `to`, and flushes the folder.
    bool move(const std::string& from, const std::string& to);
    /// What a replace writes first, after the name. Only a write that was cut short leaves one behind.
    static constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
    /// Writes through name + TEMPORARY_SUFFIX: afterwards the file is the old one or the new one, whole.
    bool replace(const std::string& name, std::span<const std::uint8_t> bytes);
    /// Never overwrites. A file longer than `limit` is not copied.
    bool copy(const std::string& from, const std::string& to, std::size_t limit);
    /// True when the file is gone, whether or not it was there.
    bool remove(const std::string& name);
    bool makeFolder(const std::string& name);
    /// The sorted names of the files in a sub-folder.
    List<std::string> list(const std::string& folder) const;
    /// Empty for a name that would leave the folder.
    std::filesystem::path pathOf(const std::string& name) const;

    /// Why the last change that failed did: an errno value.
    int lastError() const { return failure; }

    enum class Operation { Write, Flush, Move, Remove };
    /// For tests, asked before each change: true fails it with `injectedError` (a write stops half
    /// way, as on a full disk), and a throw stands for the process being stopped there.
    std::function<bool(Operation, const std::string& name)> injectFailure;
    int injectedError = ENOSPC;
    /// For tests, asked before each read: an errno value fails it, as a file that may not be read does (the
    /// tests run as a user whom no permission stops).
    std::function<int(const std::string& name)> injectReadError;

private:
    bool failsNow(Operation operation, const std::string& name) const;
    bool fail(int error);
    int failure = 0;
    std::filesystem::path root;
};

/// Keeps a second copy of the game out of a data folder for as long as it lives.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();
    bool held() const { return isHeld; }

private:
    int descriptor = -1;
    bool isHeld = false;
};
