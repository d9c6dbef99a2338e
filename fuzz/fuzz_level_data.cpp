// Feeds arbitrary JSON to the level-data loader; what loads must write out and load again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/core/flow/VQJSONLevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto level = cafe::VQJSONLevelData::LoadFromJsonData(std::span(data, size));
    if (!level) return 0;
    const std::string json = level->ObjectToJSON();
    if (!cafe::VQJSONLevelData::LoadFromJsonText(json)) __builtin_trap();
    return 0;
}
