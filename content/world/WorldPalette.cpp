/*
 * Holds the table of named surface colours and turns an entry into a shared material the first
 * time it is asked for. Get finds the entry, then looks in a process-wide cache keyed by the
 * entry's name, and builds the material if the slot is empty. Callers receive the shared object
 * itself, so changing a colour on it changes every template that uses that surface.
 */
#include "content/world/WorldPalette.h"

#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace cafe::content {

namespace {

// Warm, low-contrast colours that read well under the cafe's toon light.
const std::vector<WorldPalette::Entry> kEntries = {
    {"Floor", {0.78f, 0.70f, 0.60f, 1}, 0.1f},      {"Wall", {0.95f, 0.90f, 0.80f, 1}, 0.05f},
    {"WoodLight", {0.80f, 0.62f, 0.42f, 1}, 0.2f},  {"WoodDark", {0.45f, 0.30f, 0.20f, 1}, 0.25f},
    {"Counter", {0.93f, 0.93f, 0.90f, 1}, 0.5f},    {"Metal", {0.62f, 0.65f, 0.68f, 1}, 0.7f},
    {"Cardboard", {0.72f, 0.55f, 0.36f, 1}, 0.05f}, {"Fabric", {0.72f, 0.25f, 0.22f, 1}, 0.05f},
    {"Plant", {0.30f, 0.58f, 0.30f, 1}, 0.1f},      {"Accent", {0.18f, 0.55f, 0.55f, 1}, 0.3f},
    {"Dark", {0.15f, 0.15f, 0.17f, 1}, 0.3f},       {"Light", {0.98f, 0.98f, 0.96f, 1}, 0.2f},
    {"Street", {0.40f, 0.41f, 0.43f, 1}, 0.05f},    {"Grass", {0.42f, 0.66f, 0.32f, 1}, 0.0f},
    // The city block and the cafe building.
    {"Asphalt", {0.22f, 0.23f, 0.25f, 1}, 0.05f},   {"Pavement", {0.78f, 0.78f, 0.76f, 1}, 0.05f},
    {"LaneMark", {0.96f, 0.86f, 0.35f, 1}, 0.1f},   {"FloorWood", {0.72f, 0.52f, 0.34f, 1}, 0.25f},
    {"CounterDark", {0.33f, 0.22f, 0.15f, 1}, 0.3f}, {"CounterTop", {0.92f, 0.88f, 0.80f, 1}, 0.5f},
    {"FrameGreen", {0.12f, 0.30f, 0.20f, 1}, 0.3f},  {"Glass", {0.72f, 0.86f, 0.95f, 0.28f}, 0.8f},
    {"LampGlow", {1.00f, 0.92f, 0.72f, 1}, 0.6f},   {"Ceiling", {0.97f, 0.95f, 0.90f, 1}, 0.05f},
    {"Brass", {0.80f, 0.62f, 0.30f, 1}, 0.7f},
    // The neighbourhood round the cafe.
    {"Brick", {0.62f, 0.32f, 0.24f, 1}, 0.05f},     {"Stucco", {0.90f, 0.82f, 0.66f, 1}, 0.05f},
    {"Plaster", {0.78f, 0.84f, 0.86f, 1}, 0.05f},   {"Roof", {0.36f, 0.30f, 0.30f, 1}, 0.1f},
    {"WindowDark", {0.20f, 0.28f, 0.36f, 1}, 0.8f}, {"WindowLit", {0.98f, 0.86f, 0.58f, 1}, 0.6f},
    {"Bark", {0.36f, 0.25f, 0.17f, 1}, 0.05f},      {"Leaves", {0.30f, 0.52f, 0.26f, 1}, 0.05f},
    {"CarRed", {0.72f, 0.14f, 0.12f, 1}, 0.7f},     {"CarBlue", {0.16f, 0.32f, 0.62f, 1}, 0.7f},
    {"CarWhite", {0.92f, 0.92f, 0.90f, 1}, 0.7f},   {"Tyre", {0.08f, 0.08f, 0.09f, 1}, 0.1f},
    {"Skyline", {0.62f, 0.66f, 0.72f, 1}, 0.05f},
};

std::unordered_map<std::string, eng::Ref<eng::Material>>& Cache() {
    static std::unordered_map<std::string, eng::Ref<eng::Material>> cache;
    return cache;
}

// Exact, case-sensitive search in table order; the first match wins if a name is entered twice.
// The pointer stays valid because the table is constant.
const WorldPalette::Entry* Find(std::string_view name) {
    for (const auto& e : kEntries)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

const std::vector<WorldPalette::Entry>& WorldPalette::Entries() {
    return kEntries;
}

bool WorldPalette::Has(std::string_view name) {
    return Find(name) != nullptr;
}

eng::Material* WorldPalette::Get(std::string_view name) {
    const Entry* entry = Find(name);
    // The fallback is whichever entry stands first, now "Floor", so reordering the table changes
    // what unknown names look like.
    if (!entry) entry = &kEntries.front();
    // The key is the found entry's name, not the requested one: asking for an unknown "Marble"
    // shares the "Floor" slot instead of making a second material. A name not seen before gets an
    // empty slot here, which the next test treats like a dropped one.
    eng::Ref<eng::Material>& slot = Cache()[std::string(entry->name)];
    // A new engine context drops its materials; the palette makes them again.
    if (!slot) {
        eng::Material* m = eng::Material::Create("Cafe/ToonLit", "Palette/" + std::string(entry->name));
        // Colour and smoothness are set only when the material is made, so later calls do not
        // reset them. Of the present entries only "Glass", with alpha 0.28, also takes the later
        // render queue below.
        m->SetColor("_BaseColor", entry->color);
        m->SetFloat("_Smoothness", entry->smoothness);
        // Glass is seen through, both ways: blended after the opaque pass.
        if (entry->color.a < 1.f) m->SetRenderQueue(3000);
        slot = m;
    }
    return slot.Get();
}

}  // namespace cafe::content
