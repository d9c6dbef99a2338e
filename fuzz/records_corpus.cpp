// Writes the starter corpus of the record fuzzers: every record saved empty and filled, each file
// led by the byte that makes the fuzzer pick that record; with a second argument, a dictionary of
// every record's header (signature and version). Usage: records_corpus <folder> [<dict>].
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/BinaryWriter.h"
#include "fuzz/RecordKinds.h"

namespace {

bool WriteSeed(const std::filesystem::path& file, uint8_t pick, cafe::FileArchiveBase& record) {
    eng::BinaryWriter writer;
    if (!record.Save(writer)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(pick));
    const auto& bytes = writer.Bytes();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> [<dictionary>]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto& kinds = cafe::fuzz::RecordKinds();
    int written = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const auto pick = static_cast<uint8_t>(i);
        const std::string stem = "record_" + std::to_string(i);
        auto empty = kinds[i].make();
        if (!WriteSeed(folder / (stem + "_empty"), pick, *empty)) return 1;
        ++written;
        if (!kinds[i].fill) continue;
        auto filled = kinds[i].make();
        kinds[i].fill(*filled);
        if (!WriteSeed(folder / (stem + "_filled"), pick, *filled)) return 1;
        ++written;
    }
    if (argc == 3) {
        std::ofstream dict(argv[2], std::ios::trunc);
        for (const auto& kind : kinds) {
            auto record = kind.make();
            eng::BinaryWriter writer;
            if (!record->Save(writer)) continue;
            const auto& bytes = writer.Bytes();
            dict << '"';
            for (size_t i = 0; i < bytes.size() && i < 8; ++i) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", bytes[i]);
                dict << hex;
            }
            dict << "\"\n";
        }
    }
    std::printf("%d seed files in %s\n", written, folder.string().c_str());
    return 0;
}
