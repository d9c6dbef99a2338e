#pragma once
// A fresh folder under the system temporary directory, removed with everything in it when the
// object goes away.
#include <filesystem>
#include <string>

namespace cafe::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

}  // namespace cafe::test
