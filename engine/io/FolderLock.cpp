/*
 * Holds a folder through an open descriptor with an exclusive flock on a file inside it. Acquire
 * takes the lock without waiting, then records the process id for a refused caller to read. The
 * descriptor is the only state, and a move leaves -1 behind so that one object releases it.
 */
#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace eng {

FolderLock::FolderLock(FolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

FolderLock::~FolderLock() { Release(); }

bool FolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    // A lock still held here would refuse the new one, since flock conflicts between separate
    // opens even within one process.
    Release();
    const std::filesystem::path file = folder / kFileName;
    // Opened without O_TRUNC, because the holder's id must survive a refused attempt.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + file.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        char buf[32] = {};
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        ::close(fd);
        if (err == EWOULDBLOCK) {
            std::string holder = n > 0 ? std::string(buf, size_t(n)) : std::string();
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
                holder.pop_back();
            error = "it is in use by another run of the game" +
                    (holder.empty() ? std::string() : " (process " + holder + ")");
        } else {
            error = std::string("cannot lock ") + file.string() + " (" + std::strerror(err) + ")";
        }
        return false;
    }
    // The holder's id, for the message a second run gives; the lock itself is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without the truncation a shorter id would leave old digits behind: "77" over "4321" would
    // read "77", then "1".
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t w = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    _fd = fd;
    return true;
}

// The lock file stays on disk: deleting it could let two processes lock different files under the
// same name.
void FolderLock::Release() {
    if (_fd < 0) return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}

}  // namespace eng
