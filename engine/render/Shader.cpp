/*
 * Builds the table of built-in shaders on first use and maps property names to integer ids. The
 * Shader constructor registers its property names through PropertyToID, so FindProperty compares
 * only integers afterwards. Both tables are created on demand and never freed, so pointers from
 * Find, Default and All stay valid for the life of the process.
 */
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace eng {
namespace {

// The two members are inverses: names[ids[x]] == x for every registered name.
struct Names {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
Names& N() {
    // Created on first call because building the built-in shaders already needs it, whatever the
    // order of static initialisation.
    static auto* n = new Names;
    return *n;
}

using PT = ShaderPropertyType;
// Packs red, green, blue and alpha into x, y, z and w of the default; F below uses x alone.
ShaderProperty C(std::string n, Color c) {
    return {std::move(n), PT::Color, {c.r, c.g, c.b, c.a}};
}
ShaderProperty F(std::string n, float v) {
    return {std::move(n), PT::Float, {v, 0, 0, 0}};
}
ShaderProperty T(std::string n) {
    return {std::move(n), PT::Texture, {0, 0, 0, 0}};
}

// Each shader is held by pointer, so its address does not change as the list grows.
std::vector<std::unique_ptr<Shader>>& Builtins() {
    static auto* v = [] {
        auto* list = new std::vector<std::unique_ptr<Shader>>;
        auto add = [&](std::string name, ShaderModel m, bool transparent, std::vector<ShaderProperty> p) {
            list->push_back(std::make_unique<Shader>(std::move(name), m, transparent, std::move(p)));
        };
        const Color white = Color::White();
        // Has to stay first: Default() returns the front of the list.
        add("Cafe/ToonLit", ShaderModel::Lit, false,
            {C("_BaseColor", white), T("_BaseMap"), T("_BumpMap"), F("_Smoothness", 0.2f)});
        add("Cafe/Unlit", ShaderModel::Unlit, false, {C("_BaseColor", white), T("_BaseMap")});
        add("Cafe/UnlitTransparent", ShaderModel::Unlit, true, {C("_BaseColor", white), T("_BaseMap")});
        add("Cafe/LiquidStream", ShaderModel::LiquidStream, true,
            {C("_LiquidColor", {0.45f, 0.25f, 0.1f, 1}), F("_LiquidState", 0.f), F("_FlowAmount", 0.001f),
             T("_BaseMap")});
        // Shares the Fill model with "Cafe/Fill" but is blended, so it gets queue 3000 where that
        // one gets 2000.
        add("Cafe/BlenderLiquid", ShaderModel::Fill, true,
            {C("_Start_Color", white), C("_Smoothie_Color", white), F("_FillAmount", 0.f),
             F("_Blend_Speed", 1.f), F("_WavePower", 0.f), F("_WaveHeight", 0.f), F("_ColorBlend", 0.f)});
        add("Cafe/Fill", ShaderModel::Fill, false,
            {C("_BaseColor", white), T("_BaseMap"), F("_FillAmount", 0.f)});
        add("Cafe/Sprite", ShaderModel::Sprite, true, {C("_BaseColor", white), T("_MainTex")});
        add("UI/Default", ShaderModel::UI, true, {C("_Color", white), T("_MainTex")});
        add("UI/GrayScale", ShaderModel::UIGrayScale, true, {C("_Color", white), T("_MainTex")});
        add("Cafe/Outline", ShaderModel::Outline, false,
            {C("_OutlineColor", Color::Green()), F("_OutlineWidth", 2.f)});
        // The ghosts are plain unlit shaders; the blended flag and an alpha of 0.45 make them
        // see-through.
        add("Cafe/GhostInstallable", ShaderModel::Unlit, true, {C("_BaseColor", {0.2f, 1.f, 0.3f, 0.45f})});
        add("Cafe/GhostNotInstallable", ShaderModel::Unlit, true,
            {C("_BaseColor", {1.f, 0.2f, 0.2f, 0.45f})});
        add("Cafe/Skybox", ShaderModel::Skybox, false,
            {C("_SkyTint", {0.55f, 0.7f, 0.9f, 1}), C("_GroundColor", {0.35f, 0.33f, 0.3f, 1}),
             F("_Exposure", 1.f)});
        return list;
    }();
    return *v;
}

}  // namespace

Shader::Shader(std::string name, ShaderModel model, bool transparent, std::vector<ShaderProperty> props)
    : _name(std::move(name)), _model(model), _transparent(transparent), _properties(std::move(props)) {
    // Reads _properties because props has been moved from. _ids runs parallel to it: _ids[i] is
    // the id of _properties[i].
    for (auto& p : _properties)
        _ids.push_back(PropertyToID(p.name));
}

const Shader* Shader::Find(std::string_view name) {
    for (auto& s : Builtins())
        if (s->name() == name) return s.get();
    return nullptr;
}

const Shader* Shader::Default() {
    return Builtins().front().get();
}

std::vector<const Shader*> Shader::All() {
    std::vector<const Shader*> v;
    for (auto& s : Builtins())
        v.push_back(s.get());
    return v;
}

// Ids are dense and never reused: with 12 names known, a new one gets 12. Each call builds and
// hashes a string, so fetch an id once and keep it.
int Shader::PropertyToID(std::string_view name) {
    auto& n = N();
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    const int id = int(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

// Unknown ids give a static empty string, as a reference needs something lasting to point to.
// Registering a new name may move the stored strings, so do not hold on to the reference.
const std::string& Shader::PropertyName(int id) {
    static const std::string empty;
    auto& n = N();
    return id >= 0 && id < int(n.names.size()) ? n.names[size_t(id)] : empty;
}

// A linear scan is enough: the longest built-in list has seven properties. Null means this shader
// does not declare the id, even if the name is registered.
const ShaderProperty* Shader::FindProperty(int id) const {
    for (size_t i = 0; i < _ids.size(); ++i)
        if (_ids[i] == id) return &_properties[i];
    return nullptr;
}

}  // namespace eng
