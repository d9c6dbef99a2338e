#include "engine/render/RenderAssets.h"

#include <algorithm>

namespace eng {
namespace {
// Never destroyed: freeing assets after the process's object table is gone would touch it.
std::vector<std::unique_ptr<Object>>& Owned() {
    static auto* v = new std::vector<std::unique_ptr<Object>>;
    return *v;
}
size_t g_sinceSweep = 0;
}  // namespace

void RenderAssets::AdoptObject(std::unique_ptr<Object> asset) {
    if (++g_sinceSweep > 256) Sweep();
    Owned().push_back(std::move(asset));
}

void RenderAssets::Sweep() {
    g_sinceSweep = 0;
    std::erase_if(Owned(), [](const std::unique_ptr<Object>& o) { return o->IsDestroyed(); });
}

size_t RenderAssets::Count() {
    return size_t(
        std::count_if(Owned().begin(), Owned().end(), [](const auto& o) { return !o->IsDestroyed(); }));
}

}  // namespace eng
