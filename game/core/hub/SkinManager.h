#pragma once
// The older skin applier: its table holds the textures themselves instead of names to load.
// Kept beside VQSkinManager; nothing in the game starts or calls it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/hub/IGameManager.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class SkinManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    struct _VQSkinMaterialData {
        eng::Ref<eng::Material> MaterialForSkin;
        std::string BaseTextureName = "_BaseMap";
        eng::Ref<eng::Texture2D> BaseTexture;
        std::string NormalTextureName = "_BumpMap";
        eng::Ref<eng::Texture2D> NormalTexture;
    };
    struct _VQStoreSkinInfo {
        DescriptorElement::VQSkinType SkinType = DescriptorElement::VQSkinType::None;
        std::vector<_VQSkinMaterialData> SkinMaterialSet;
    };

    ManagerStatus status() const override { return _status; }
    // Builds the cache and reports Started; an empty table leaves both undone.
    void Initialize() override;
    void ChangeStoreSkinTo(DescriptorElement::VQSkinType skinType);

private:
    std::vector<_VQStoreSkinInfo> _storeSkins;
    ManagerStatus _status = ManagerStatus::Shutdown;
    std::map<DescriptorElement::VQSkinType, _VQStoreSkinInfo> _skinDataCache;
};

}  // namespace cafe
