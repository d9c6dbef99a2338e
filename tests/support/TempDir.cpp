/*
 * Creates the folder with mkdtemp, which replaces the X's in the pattern's own buffer; on failure
 * the path stays empty.
 */
#include "TempDir.h"

#include <stdlib.h>

#include <system_error>

namespace cafe::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cafe-test-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) _path = made;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}

}  // namespace cafe::test
