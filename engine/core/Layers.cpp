/*
 * Keeps the table of 32 layer names and the set of known tags, both built on first use and shared
 * by the whole program. Name lookups read the table at call time, so a renamed layer affects later
 * lookups but not masks already computed.
 */
#include "engine/core/Layers.h"

#include <array>
#include <set>

namespace eng {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
std::set<std::string, std::less<>>& TagSet() {
    static std::set<std::string, std::less<>> s{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
                                                "GameController"};
    return s;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 at start.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[size_t(layer)] : std::string{};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        const int l = NameToLayer(n);
        // Shifting an unsigned 1 keeps layer 31 well defined. "Water" and "UI" give 16 | 32 = 48.
        if (l >= 0) mask |= int(1u << unsigned(l));
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[size_t(layer)] = std::move(name);
}

void LayerMask::ResetNames() {
    auto& n = Names();
    // Drops custom names too; the defaults below must match those in Names().
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

void Tags::Add(std::string tag) { TagSet().insert(std::move(tag)); }
bool Tags::Exists(std::string_view tag) { return TagSet().find(tag) != TagSet().end(); }

}  // namespace eng
