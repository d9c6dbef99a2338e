/*
 * Unpack splits an input into named files and Pack appends one file in the same layout. Both
 * depend on the order of SaveFolderNames: a name is stored as its index there, so inserting or
 * moving one renames files in existing inputs. Unpack has no failing input; it wraps large indexes
 * and clips lengths.
 */
#pragma once
// The save-folder fuzzer's input: a run of files, each a byte picking the file's name, a
// little-endian 16-bit length and the file's bytes. The corpus tool packs real save folders so.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::fuzz {

inline const std::vector<std::string>& SaveFolderNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = {"abadata_appinfo", "abadata_it", "abadata_eq", "abadata_lc", "abadata_lh",
                                        "abadata_ch",      "abadata_bs", "abadata_op", "abadata_s",  "abadata_rv",
                                        "abadata_us",      "abadata_tt", "abadata_ll", "abadata_no", "abadata_maps_1",
                                        "abadata_vl01",    "abadata_vl02"};
        for (const char* suffix : {"_id", "_gd", "_or", "_st_cbox", "_st_etc", "_st_mpr", "_st_tit", "_st_sic",
                                   "_st_task", "_st_dan", "_st_dailyr", "_st_stf", "_st_expp", "_st_tip", "_st_deli",
                                   "_st_skn"})
            out.push_back(std::string("abadata_city2_1") + suffix);
        return out;
    }();
    return names;
}

struct PackedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

inline std::vector<PackedFile> Unpack(const uint8_t* data, size_t size) {
    std::vector<PackedFile> files;
    const auto& names = SaveFolderNames();
    size_t pos = 0;
    // Fewer than three bytes left cannot hold a header and are dropped; an empty input gives no
    // files.
    while (pos + 3 <= size) {
        PackedFile f;
        f.name = names[data[pos] % names.size()];
        // Low byte first: 0x2C then 0x01 gives 44 + 256 = 300.
        const size_t length = size_t(data[pos + 1]) | (size_t(data[pos + 2]) << 8);
        pos += 3;
        // A length beyond the end takes what is left, so a cut input still yields its last file.
        const size_t take = std::min(length, size - pos);
        f.bytes.assign(data + pos, data + pos + take);
        pos += take;
        files.push_back(std::move(f));
    }
    return files;
}

inline void Pack(std::vector<uint8_t>& out, size_t nameIndex, const std::vector<uint8_t>& bytes) {
    // Longer files are cut to 65535 bytes, the most the 16-bit length can state.
    const size_t length = std::min<size_t>(bytes.size(), 0xFFFF);
    out.push_back(uint8_t(nameIndex));
    out.push_back(uint8_t(length & 0xFF));
    out.push_back(uint8_t(length >> 8));
    out.insert(out.end(), bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
}

}  // namespace cafe::fuzz
