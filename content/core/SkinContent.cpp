/*
 * Turns the designer skin table into the entries the skin manager uses. BuildSkinTable takes the
 * types that SkinTypesOfDesignerTable reads from the file and joins each to the material of its
 * kind and to texture names derived from its enum name. Renaming an enum value therefore also
 * changes the texture files looked for.
 */
#include "content/core/SkinContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe::content {

namespace {

using Kind = DescriptorElement::VQSkinKind;
using Type = DescriptorElement::VQSkinType;

// Creates the material when the slot yields null and stores it there, so later calls for the same
// kind return the same one.
eng::Material* Shared(eng::Ref<eng::Material>& slot, const char* name) {
    if (eng::Material* m = slot.Get()) return m;
    eng::Material* m = eng::Material::Create(nullptr, name);
    slot = m;
    return m;
}

}  // namespace

eng::Material* SkinMaterialOf(Kind kind) {
    static eng::Ref<eng::Material> wall, floor, uniform;
    switch (kind) {
        case Kind::Cafe:
            return Shared(wall, "SkinCafeWall");
        case Kind::CafeFloor:
            return Shared(floor, "SkinCafeFloor");
        case Kind::Staff:
            return Shared(uniform, "SkinStaffUniform");
        default:
            return nullptr;
    }
}

std::string SkinBaseTextureName(Type type) {
    const std::string_view name = VQEnumNames::NameOf(type);
    // None and unnamed types give an empty name, which CheckSkinTable passes over.
    return name.empty() || type == Type::None ? std::string() : std::string(name) + "_Base";
}

std::string SkinNormalTextureName(Type type) {
    const Kind kind = DescriptorElement::SkinKindOf(type);
    if (kind != Kind::Cafe && kind != Kind::CafeFloor) return {};
    return std::string(VQEnumNames::NameOf(type)) + "_Normal";
}

std::vector<Type> SkinTypesOfDesignerTable() {
    std::vector<Type> out;
    const auto text = eng::Assets::ReadText("tables/skin.json");
    if (!text) return out;
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // is_object test then rejects.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("_skinItems") || !doc["_skinItems"].is_array()) return out;
    for (const auto& row : doc["_skinItems"]) {
        if (!row.is_object() || !row.contains("SkinType") || !row["SkinType"].is_string()) continue;
        Type type = Type::None;
        // TryParse must come first, as the tests after it read the type it fills in. Rows are not
        // compared with each other, so a repeated skin is listed twice.
        if (VQEnumNames::TryParse(row["SkinType"].get<std::string>(), type) && type != Type::None &&
            DescriptorElement::SkinKindOf(type) != Kind::None)
            out.push_back(type);
    }
    return out;
}

std::vector<VQSkinManager::_VQStoreSkinInfo> BuildSkinTable() {
    std::vector<VQSkinManager::_VQStoreSkinInfo> table;
    for (Type type : SkinTypesOfDesignerTable()) {
        VQSkinManager::_VQSkinMaterialData data;
        data.MaterialForSkin = SkinMaterialOf(DescriptorElement::SkinKindOf(type));
        data.BaseTextureAssetName = SkinBaseTextureName(type);
        data.NormalTextureAssetName = SkinNormalTextureName(type);
        table.push_back({type, {data}});
    }
    return table;
}

}  // namespace cafe::content
