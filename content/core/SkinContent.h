#pragma once
// The skin content: one shared material per skin kind and, for every skin of the designer skin
// table, the textures under "Skin/Textures/" that applying it puts on that material.
#include <string>
#include <vector>

#include "game/core/hub/VQSkinManager.h"

namespace cafe::content {

// The shared material a skin of this kind re-textures ("SkinCafeWall", "SkinCafeFloor",
// "SkinStaffUniform"); made on first use, null for None.
eng::Material* SkinMaterialOf(DescriptorElement::VQSkinKind kind);
// Texture asset names of one skin: "<SkinType>_Base", and "<SkinType>_Normal" for the cafe and
// floor kinds (staff uniforms have no normal map).
std::string SkinBaseTextureName(DescriptorElement::VQSkinType type);
std::string SkinNormalTextureName(DescriptorElement::VQSkinType type);
// One entry per skin row of "tables/skin.json", in table order; rows that do not name a skin
// type are left out.
std::vector<VQSkinManager::_VQStoreSkinInfo> BuildSkinTable();
// The skin types the designer table lists, in table order.
std::vector<DescriptorElement::VQSkinType> SkinTypesOfDesignerTable();

}  // namespace cafe::content
