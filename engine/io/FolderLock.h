#pragma once
// An exclusive lock on a folder for one process's lifetime: a lock file inside it, held with an
// advisory lock that the system releases when the process ends, however it ends. A second holder
// (another process, or another lock of this one) is refused and told the first holder's id.
#include <filesystem>
#include <string>

namespace eng {

class FolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    // Takes the lock on `folder` (which must exist). False when another holder has it (`error`
    // then names it) or the lock file cannot be made.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    void Release();
    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace eng
