/*
 * Turns a material name into a shared engine material. A lookup tries the world palette first,
 * then the materials already made here, and only then builds one from the paint table. The cache
 * is shared by every caller, so changing a returned material changes every object painted with
 * that name.
 */
#include "content/world/objects/ObjectMaterials.h"

#include <string>
#include <unordered_map>

#include "content/world/WorldPalette.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace cafe::content {

namespace {

// An entry may leave out the trailing fields: it is then opaque with a smoothness of 0.2.
struct Paint {
    eng::Color color;
    bool transparent = false;
    float smoothness = 0.2f;
};

// Built on the first call and kept for the whole run. The keys are views of string literals, which
// live as long as the program; a key made from a temporary string would dangle.
const std::unordered_map<std::string_view, Paint>& Paints() {
    static const std::unordered_map<std::string_view, Paint> paints{
        {"CardboardDark", {{0.55f, 0.4f, 0.25f, 1}}},
        {"Tape", {{0.86f, 0.78f, 0.6f, 1}, false, 0.6f}},
        {"Paper", {{0.96f, 0.95f, 0.92f, 1}}},
        {"Kraft", {{0.66f, 0.5f, 0.33f, 1}}},
        {"KraftDark", {{0.45f, 0.33f, 0.2f, 1}}},
        {"Wicker", {{0.76f, 0.6f, 0.36f, 1}}},
        {"Dark", {{0.12f, 0.12f, 0.13f, 1}}},
        {"Red", {{0.85f, 0.2f, 0.18f, 1}}},
        {"Gold", {{0.95f, 0.76f, 0.2f, 1}, false, 0.8f}},
        {"Glass", {{0.8f, 0.92f, 0.97f, 0.3f}, true, 0.9f}},
        {"Plastic", {{0.92f, 0.95f, 0.97f, 0.5f}, true, 0.7f}},
        {"AdPanel", {{0.2f, 0.35f, 0.75f, 1}}},
        {"OpenGreen", {{0.18f, 0.65f, 0.3f, 1}}},
        {"ClosedRed", {{0.78f, 0.16f, 0.15f, 1}}},
        {"OutlineGreen", {{0.2f, 1.f, 0.35f, 0.8f}, true}},
        {"SkyBlue", {{0.55f, 0.78f, 0.95f, 1}}},
        {"NightBlue", {{0.12f, 0.16f, 0.38f, 1}}},
        {"MilkBlue", {{0.3f, 0.55f, 0.85f, 1}}},
        {"Pot", {{0.76f, 0.4f, 0.26f, 1}}},
        {"Soil", {{0.3f, 0.2f, 0.12f, 1}}},
        {"LeafDark", {{0.16f, 0.42f, 0.2f, 1}}},
        {"Mint", {{0.6f, 0.88f, 0.75f, 1}}},
        {"Pink", {{0.95f, 0.6f, 0.72f, 1}}},
        {"CoffeeBrown", {{0.42f, 0.26f, 0.15f, 1}}},
        {"Espresso", {{0.22f, 0.12f, 0.06f, 1}, false, 0.7f}},
        {"Foam", {{0.83f, 0.7f, 0.55f, 1}}},
        {"Latte", {{0.75f, 0.58f, 0.4f, 1}}},
        {"Chocolate", {{0.36f, 0.2f, 0.12f, 1}}},
        {"ChocolateDark", {{0.24f, 0.13f, 0.08f, 1}, false, 0.5f}},
        {"Cinnamon", {{0.6f, 0.33f, 0.16f, 1}}},
        {"Cream", {{0.98f, 0.94f, 0.84f, 1}}},
        {"Cheese", {{0.98f, 0.9f, 0.62f, 1}}},
        {"Caramel", {{0.8f, 0.55f, 0.26f, 1}}},
        {"Pastry", {{0.9f, 0.68f, 0.36f, 1}}},
        {"Bread", {{0.93f, 0.82f, 0.62f, 1}}},
        {"Carrot", {{0.85f, 0.52f, 0.25f, 1}}},
        {"Orange", {{0.98f, 0.58f, 0.12f, 1}}},
        {"AppleRed", {{0.82f, 0.12f, 0.14f, 1}, false, 0.6f}},
        {"AppleGreen", {{0.62f, 0.78f, 0.3f, 1}}},
        {"Strawberry", {{0.9f, 0.15f, 0.22f, 1}, false, 0.5f}},
        {"Cherry", {{0.7f, 0.05f, 0.12f, 1}, false, 0.6f}},
        {"Blueberry", {{0.25f, 0.28f, 0.6f, 1}}},
        {"Mango", {{1.f, 0.74f, 0.2f, 1}}},
        {"SodaRed", {{0.8f, 0.1f, 0.12f, 1}, false, 0.7f}},
        {"JuiceOrange", {{1.f, 0.62f, 0.1f, 0.9f}, true, 0.6f}},
        {"JuiceApple", {{0.95f, 0.85f, 0.45f, 0.9f}, true, 0.6f}},
        {"SmoothieStrawberry", {{0.95f, 0.45f, 0.55f, 1}}},
        {"SmoothieMango", {{1.f, 0.78f, 0.3f, 1}}},
    };
    return paints;
}

}  // namespace

// Tells a known name from one that ObjectMaterial would answer with its fallback colour, without
// creating a material.
bool HasObjectMaterial(std::string_view name) {
    return WorldPalette::Has(name) || Paints().count(name) != 0;
}

eng::Material* ObjectMaterial(std::string_view name) {
    // Surfaces the whole world shares come from its palette; the food and packaging colours of
    // the objects are their own.
    if (WorldPalette::Has(name)) return WorldPalette::Get(name);
    static std::unordered_map<std::string, eng::Ref<eng::Material>> made;
    // The key is copied into a string, so the caller's view need not outlive the call. A new name
    // gets an empty slot, which the code below fills through this reference.
    auto& slot = made[std::string(name)];
    // An empty reference means the material was never made or is gone, and both cases fall through
    // to making it.
    if (eng::Material* m = slot.Get()) return m;
    const auto it = Paints().find(name);
    // The fallback gives only a colour, so it is opaque with the default smoothness. It is cached
    // under the unknown name like any other material.
    const Paint paint = it != Paints().end() ? it->second : Paint{{1, 0, 1, 1}};
    // The transparent flag picks the shader: "Tape" is opaque and gets the lit one with smoothness
    // 0.6, while "Glass" gets the unlit transparent one and keeps its alpha of 0.3.
    eng::Material* m = eng::Material::Create(paint.transparent ? "Cafe/UnlitTransparent" : "Cafe/ToonLit",
                                             std::string(name));
    m->SetMainColor(paint.color);
    if (!paint.transparent) m->SetFloat("_Smoothness", paint.smoothness);
    slot = m;
    return m;
}

}  // namespace cafe::content
