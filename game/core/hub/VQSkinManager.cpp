/*
 * Keeps one manager alive across scene loads and swaps textures on shared materials when a skin is
 * chosen. ChangeStoreSkinTo finds the entry in a cache built from _storeSkins; _ChangeSkinTo loads
 * and assigns the new set, then releases the old one of that kind. Between changes, an entry in a
 * _loadedTextures list stands for one hold in _holdCount, and a texture is unloaded when its last
 * hold goes.
 */
#include "game/core/hub/VQSkinManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace cafe {

VQSkinManager* VQSkinManager::Instance() {
    if (VQSkinManager* m = _instance.Get()) return m;
    VQSkinManager* found = eng::FindObjectOfType<VQSkinManager>();
    if (!found) return nullptr;
    _instance = found;
    // This can run before the manager's own Awake, which then finds itself registered and returns,
    // so initialisation is not repeated.
    found->_Initialize();
    return found;
}

void VQSkinManager::Awake() {
    if (VQSkinManager* registered = _instance.Get()) {
        // A second manager removes its whole game object; the registered one keeps its cache and
        // texture holds.
        if (registered != this) eng::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    _Initialize();
}

void VQSkinManager::_Initialize() {
    _VerifyAwake();
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void VQSkinManager::_VerifyAwake() {
    // An empty list leaves the flag unset, so a later call tries again; once filled, the cache is
    // not rebuilt.
    if (_awakeVerified || _storeSkins.empty()) return;
    for (const auto& info : _storeSkins) {
        if (info.SkinType == DescriptorElement::VQSkinType::None) continue;
        // When two entries carry the same skin type, the later one wins.
        _skinDataCache[info.SkinType] = info;
    }
    _awakeVerified = true;
}

void VQSkinManager::ChangeStoreSkinTo(DescriptorElement::VQSkinType skinType) {
    auto it = _skinDataCache.find(skinType);
    if (it == _skinDataCache.end()) return;
    _ChangeSkinTo(DescriptorElement::SkinKindOf(skinType), &it->second);
}

void VQSkinManager::_ChangeSkinTo(DescriptorElement::VQSkinKind kind, const _VQStoreSkinInfo* entry) {
    _VerifyAwake();
    if (!entry || entry->SkinType == DescriptorElement::VQSkinType::None || entry->SkinMaterialSet.empty())
        return;
    // New textures are loaded and assigned before the old ones go, so a missing file leaves a
    // material on a texture that is still loaded.
    std::vector<eng::Ref<eng::Texture2D>> loaded;
    // The reference stays valid through the loading below because std::map does not move its
    // elements. For a kind's first skin it is an empty list.
    const std::vector<eng::Ref<eng::Texture2D>>& previous = _loadedTextures[kind];
    auto apply = [&](eng::Material* mat, const std::string& property, const std::string& asset) {
        if (asset.empty() || property.empty()) return;
        if (eng::Texture2D* t = _LoadTexture(loaded, asset)) {
            mat->SetTexture(property, t);
            return;
        }
        // The material keeps its texture; hold it if it is one this kind is about to release.
        eng::Texture2D* kept = mat->GetTexture(property);
        // A destroyed texture and an empty material slot both read as null, and the !kept test
        // stops them from matching. One hold per slot is enough, hence the break.
        for (const auto& r : previous) {
            if (r.Get() != kept || !kept) continue;
            loaded.emplace_back(kept);
            ++_holdCount[kept->GetInstanceID()];
            break;
        }
    };
    for (const auto& data : entry->SkinMaterialSet) {
        eng::Material* mat = data.MaterialForSkin.Get();
        if (!mat) continue;
        apply(mat, data.BaseTextureName, data.BaseTextureAssetName);
        apply(mat, data.NormalTextureName, data.NormalTextureAssetName);
    }
    // When the new set holds a texture the old set also had, its count has gone from 1 to 2 by now
    // and drops back to 1 here, so it stays loaded.
    _UnloadAllTextures(kind);
    _loadedTextures[kind] = std::move(loaded);
}

eng::Texture2D* VQSkinManager::_LoadTexture(std::vector<eng::Ref<eng::Texture2D>>& into,
                                            const std::string& name) {
    if (name.empty()) return nullptr;
    eng::Texture2D* t = eng::Texture2D::Load(std::string(kTextureFolder) + name);
    if (!t) return nullptr;
    into.emplace_back(t);
    ++_holdCount[t->GetInstanceID()];
    return t;
}

void VQSkinManager::_Release(std::vector<eng::Ref<eng::Texture2D>>& textures) {
    for (auto& ref : textures) {
        eng::Texture2D* t = ref.Get();
        if (!t) continue;
        auto it = _holdCount.find(t->GetInstanceID());
        if (it != _holdCount.end() && --it->second > 0) continue;
        if (it != _holdCount.end()) _holdCount.erase(it);
        eng::Texture2D::Unload(t);
    }
    textures.clear();
}

void VQSkinManager::_UnloadAllTextures(DescriptorElement::VQSkinKind kind) {
    auto it = _loadedTextures.find(kind);
    if (it != _loadedTextures.end()) _Release(it->second);
}

std::vector<eng::Texture2D*> VQSkinManager::LoadedTexturesOf(DescriptorElement::VQSkinKind kind) const {
    std::vector<eng::Texture2D*> out;
    auto it = _loadedTextures.find(kind);
    if (it == _loadedTextures.end()) return out;
    // Gives one pointer per hold, so a texture held twice by this kind appears twice; destroyed
    // ones are left out.
    for (const auto& r : it->second)
        if (eng::Texture2D* t = r.Get()) out.push_back(t);
    return out;
}

}  // namespace cafe
