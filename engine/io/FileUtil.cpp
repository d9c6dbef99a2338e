/*
 * Reads whole files, and replaces them by filling a temporary beside the target, syncing it and
 * renaming it into place. The text and copy forms go through the byte forms. A temporary's name
 * carries its writer's process id, which the cleanup parses back out to tell leftovers of ended
 * processes from files still being written, so the naming and the parser must change together.
 */
#include "engine/io/FileUtil.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace eng::FileUtil {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code ec;
    // Follows symbolic links; a folder gives false, and an error gives false instead of throwing.
    return fs::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> ReadAllBytes(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> out;
    uint8_t buf[16384];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal may interrupt the call before any data arrives, which is no failure of the
            // file.
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> ReadAllText(const fs::path& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

namespace {

bool WriteAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may accept fewer bytes than asked, so continue from where it stopped.
        p += w;
        n -= size_t(w);
    }
    return true;
}

}  // namespace

bool WriteAllBytesAtomic(const fs::path& path, std::span<const uint8_t> bytes, unsigned mode) {
    // Unique per process and call, so two writers of one folder never share a temporary.
    static std::atomic<unsigned> counter{0};
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode_t(mode));
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    // Must come before the rename, or a crash could leave the target's name on a file whose data
    // never reached the disk.
    ok = ok && ::fsync(fd) == 0;
    // Close stands first so that the descriptor is released even after a failed write or sync.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // The unlink may change errno, and RecordWriter reads it after a failure to build its
        // message.
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return false;
    }
    // The rename itself lasts once the folder's entry is on disk too.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so a failure to open or sync the folder does not
    // change the result.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteAllTextAtomic(const fs::path& path, std::string_view text, unsigned mode) {
    return WriteAllBytesAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), mode);
}

bool CopyReplacing(const fs::path& from, const fs::path& to) {
    auto bytes = ReadAllBytes(from);
    // An unreadable source returns before the target is touched. The copy gets the default
    // owner-only mode, not the source's.
    return bytes && WriteAllBytesAtomic(to, *bytes);
}

bool Delete(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";

// The writer's process id in a temporary's name, or 0 when the name is not one of ours.
long TemporaryOwner(std::string_view name) {
    // The last mark counts, so a target whose own name contains the mark still parses:
    // "a.tmp.tmp12_3" gives 12.
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view rest = name.substr(mark + kTemporaryMark.size());
    const size_t underscore = rest.find('_');
    // Both numbers must be present, so "a.tmp_3" and "a.tmp12_" give 0.
    if (underscore == 0 || underscore == std::string_view::npos || underscore + 1 == rest.size()) return 0;
    long pid = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (i == underscore) continue;
        if (c < '0' || c > '9') return 0;
        // Stops taking digits once the value has nine, which keeps it within 32 bits however long
        // the name is.
        if (i < underscore && pid < 100'000'000) pid = pid * 10 + (c - '0');
    }
    return pid;
}

}  // namespace

bool IsTemporaryName(std::string_view name) { return TemporaryOwner(name) > 0; }

int RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long pid = TemporaryOwner(it->path().filename().string());
        // This process's own temporaries may be in use on another thread. For other ids, signal 0
        // only probes for existence, and any error but ESRCH keeps the file.
        if (pid <= 0 || pid == long(::getpid())) continue;
        // A writer still running may be about to rename its temporary.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        // Kept apart from ec, which the loop condition tests, so one file that cannot be removed
        // does not end the sweep.
        std::error_code rm;
        if (it->is_regular_file(rm) && fs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

bool PrepareWritableFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        error = ec ? ec.message() : std::string("it is not a folder");
        if (fs::exists(folder)) error = "a file is in its place";
        return false;
    }
    static std::atomic<unsigned> counter{0};
    // Named like a temporary, so a probe left by a killed process is swept up by
    // RemoveStaleTemporaries.
    const fs::path probe =
        folder / (".write-check" + std::string(kTemporaryMark) + std::to_string(::getpid()) + "_" +
                  std::to_string(counter++));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Creating an empty file can succeed on a full disk, so a byte is written too.
    const uint8_t byte = 0;
    const bool ok = WriteAll(fd, &byte, 1);
    const int err = errno;
    const bool closed = ::close(fd) == 0;
    ::unlink(probe.c_str());
    if (!ok || !closed) {
        error = std::strerror(ok ? errno : err);
        return false;
    }
    return true;
}

}  // namespace eng::FileUtil
