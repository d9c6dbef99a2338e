/*
 * Indexes the skin table by type, then applies a chosen skin by writing its textures into the
 * listed materials; Initialize must run first, since lookups use only the cache.
 */
#include "game/core/hub/SkinManager.h"

namespace cafe {

void SkinManager::Initialize() {
    if (_storeSkins.empty()) return;
    for (const auto& info : _storeSkins)
        _skinDataCache[info.SkinType] = info;
    _status = ManagerStatus::Started;
}

void SkinManager::ChangeStoreSkinTo(DescriptorElement::VQSkinType skinType) {
    auto it = _skinDataCache.find(skinType);
    if (it == _skinDataCache.end() || it->second.SkinType == DescriptorElement::VQSkinType::None) return;
    for (const auto& data : it->second.SkinMaterialSet) {
        eng::Material* mat = data.MaterialForSkin.Get();
        if (!mat) continue;
        // Each texture slot is checked separately, so a missing texture or name leaves that slot
        // as it was.
        if (eng::Texture2D* t = data.BaseTexture.Get(); t && !data.BaseTextureName.empty())
            mat->SetTexture(data.BaseTextureName, t);
        if (eng::Texture2D* t = data.NormalTexture.Get(); t && !data.NormalTextureName.empty())
            mat->SetTexture(data.NormalTextureName, t);
    }
}

}  // namespace cafe
