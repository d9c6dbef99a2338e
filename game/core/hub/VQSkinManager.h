#pragma once
// Applies skins by swapping the textures of shared materials. Textures are loaded by name from
// "Skin/Textures/" when a skin is applied; per skin kind only the current skin's stay loaded.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQSkinManager : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr const char* kTextureFolder = "Skin/Textures/";

    struct _VQSkinMaterialData {
        eng::Ref<eng::Material> MaterialForSkin;
        std::string BaseTextureName = "_BaseMap";
        std::string BaseTextureAssetName;
        std::string NormalTextureName = "_BumpMap";
        std::string NormalTextureAssetName;
    };
    struct _VQStoreSkinInfo {
        DescriptorElement::VQSkinType SkinType = DescriptorElement::VQSkinType::None;
        std::vector<_VQSkinMaterialData> SkinMaterialSet;
    };

    // The registered manager, else the first one found in the loaded scenes (registered then);
    // never creates one.
    static VQSkinManager* Instance();
    static bool HasInstance() { return static_cast<bool>(_instance); }

    void ChangeStoreSkinTo(DescriptorElement::VQSkinType skinType);

    // Textures currently held for a kind, in load order.
    std::vector<eng::Texture2D*> LoadedTexturesOf(DescriptorElement::VQSkinKind kind) const;

protected:
    void Awake() override;

private:
    void _Initialize();
    void _VerifyAwake();
    void _ChangeSkinTo(DescriptorElement::VQSkinKind kind, const _VQStoreSkinInfo* entry);
    eng::Texture2D* _LoadTexture(std::vector<eng::Ref<eng::Texture2D>>& into, const std::string& name);
    void _Release(std::vector<eng::Ref<eng::Texture2D>>& textures);
    void _UnloadAllTextures(DescriptorElement::VQSkinKind kind);

    static inline eng::Ref<VQSkinManager> _instance;
    std::vector<_VQStoreSkinInfo> _storeSkins;
    std::map<DescriptorElement::VQSkinType, _VQStoreSkinInfo> _skinDataCache;
    std::map<DescriptorElement::VQSkinKind, std::vector<eng::Ref<eng::Texture2D>>> _loadedTextures;
    // Holds per texture across kinds, so a texture two kinds share stays loaded.
    std::unordered_map<uint32_t, int> _holdCount;
    bool _awakeVerified = false;
};

}  // namespace cafe
