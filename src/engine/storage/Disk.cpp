/*
 * Wraps POSIX file calls so that each failure comes back as a std::error_code built from errno.
 * Reading, writing and syncing share one helper that opens the file, runs the work and closes it
 * again, so no descriptor outlives a call. Renaming and removing work on paths alone.
 */
#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace fc {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Pass the system call's result straight in: errno is read at once, before another call can
// overwrite it.
std::error_code Outcome(int status) {
    return status == 0 ? std::error_code{} : LastError();
}

/// Opens the file for one piece of work. An error on closing counts: some file systems report a full disk only then.
template <class Work>
std::error_code WithFile(const std::string& path, int flags, Work work) {
    const int file = open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (file < 0)
        return LastError();
    const std::error_code worked = work(file);
    const std::error_code closed = Outcome(close(file));
    // The file is closed either way, but the work's own error wins because it came first.
    return worked ? worked : closed;
}

} // namespace

Disk& Disk::Real() {
    static Disk disk;
    return disk;
}

std::error_code Disk::Read(const std::string& path, std::string& bytes) {
    bytes.clear();
    return WithFile(path, O_RDONLY, [&](int file) {
        std::array<char, 16384> block;
        // Zero means end of file: 40000 bytes may arrive as 16384, 16384 and 7232, then 0. An
        // interrupted read is tried again.
        for (ssize_t count = 0; (count = read(file, block.data(), block.size())) != 0;) {
            if (count > 0)
                bytes.append(block.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return LastError();
        }
        return std::error_code{};
    });
}

std::error_code Disk::CreateFolders(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error;
}

std::error_code Disk::Write(const std::string& path, std::string_view bytes) {
    return WithFile(path, O_WRONLY | O_CREAT | O_TRUNC, [&](int file) {
        while (!bytes.empty()) {
            // The system may take only part of the bytes, so the loop offers the rest until none
            // is left.
            const ssize_t count = write(file, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return LastError();
        }
        return std::error_code{};
    });
}

std::error_code Disk::Sync(const std::string& path) {
    // Read access is enough, and it lets a folder be synced too, which makes renames inside it
    // last.
    return WithFile(path, O_RDONLY, [](int file) { return Outcome(fsync(file)); });
}

std::error_code Disk::Rename(const std::string& from, const std::string& to) {
    return Outcome(rename(from.c_str(), to.c_str()));
}

std::error_code Disk::Remove(const std::string& path) {
    return Outcome(unlink(path.c_str()));
}

bool Disk::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

} // namespace fc
