// Feeds arbitrary bytes to every record loader. The first byte picks the record. A load must
// never crash, and whatever a load accepts must save and load back to the same bytes (to the same
// layout for records whose stored angles may move by a bit).
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "fuzz/RecordKinds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto& kinds = cafe::fuzz::RecordKinds();
    const cafe::fuzz::RecordKind& kind = kinds[data[0] % kinds.size()];

    auto first = kind.make();
    eng::BinaryReader reader(std::span(data + 1, size - 1));
    if (!first->Load(reader)) return 0;

    // A file the game writes must always load again, and come out of the next save unchanged.
    eng::BinaryWriter saved;
    if (!first->Save(saved)) __builtin_trap();
    auto second = kind.make();
    eng::BinaryReader again(saved.Bytes());
    if (!second->Load(again)) __builtin_trap();
    eng::BinaryWriter resaved;
    if (!second->Save(resaved)) __builtin_trap();
    if (kind.exactResave ? resaved.Bytes() != saved.Bytes()
                         : resaved.Bytes().size() != saved.Bytes().size()) {
        __builtin_trap();
    }
    return 0;
}
