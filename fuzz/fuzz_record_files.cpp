// Loads arbitrary bytes as a record file through the path, as the game does at start: the first
// byte picks the record. A file that does not load must be set aside whole as NAME.bad, and the
// record the owner then saves must load cleanly: a damaged file is never written back damaged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/io/FileUtil.h"
#include "fuzz/RecordKinds.h"
#include "game/data/archive/SaveDamageNotice.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("cafe-fuzz-records-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto& kinds = cafe::fuzz::RecordKinds();
    const cafe::fuzz::RecordKind& kind = kinds[data[0] % kinds.size()];
    const std::string path = (Folder() / "record").string();
    const std::string bad = path + cafe::FileArchiveBase::kBadSuffix;
    eng::FileUtil::Delete(bad);
    const std::span<const uint8_t> file(data + 1, size - 1);
    if (!eng::FileUtil::WriteAllBytesAtomic(path, file)) return 0;

    auto record = kind.make();
    if (record->Load(path)) {
        if (eng::FileUtil::Exists(bad)) __builtin_trap();
        return 0;
    }
    auto kept = eng::FileUtil::ReadAllBytes(bad);
    if (!kept || !std::equal(kept->begin(), kept->end(), file.begin(), file.end())) __builtin_trap();
    cafe::SaveDamageNotice::Take();
    // What the owner writes back loads whole.
    if (!record->Save()) __builtin_trap();
    auto again = kind.make();
    if (!again->Load(path)) __builtin_trap();
    return 0;
}
