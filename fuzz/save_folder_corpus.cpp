// Writes the save-folder fuzzer's starter corpus: each save folder named on the command line
// packed as one input (SaveFolderFormat.h). Usage: save_folder_corpus <corpus folder> <save>...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "fuzz/SaveFolderFormat.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <save folder>...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const auto& names = cafe::fuzz::SaveFolderNames();
    int written = 0;
    for (int a = 2; a < argc; ++a) {
        // Each folder gets its own buffer, so an input never mixes files of two saves.
        std::vector<uint8_t> packed;
        for (size_t i = 0; i < names.size(); ++i) {
            auto bytes = eng::FileUtil::ReadAllBytes(std::filesystem::path(argv[a]) / names[i]);
            // A name that yields no bytes object is left out, and the index i tells the packer
            // which of the known names the bytes belong to, so gaps don't shift the later files.
            if (bytes) cafe::fuzz::Pack(packed, i, *bytes);
        }
        // A folder that packs nothing leaves a gap in the numbering: with the second of three
        // empty, save_1 and save_3 are written.
        if (packed.empty()) continue;
        std::ofstream file(out / ("save_" + std::to_string(a - 1)), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(packed.data()), std::streamsize(packed.size()));
        ++written;
    }
    std::printf("%d packed save folders in %s\n", written, out.string().c_str());
    return written > 0 ? 0 : 1;
}
