#include "game/data/static/VQStaticData.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/data/static/VQStaticDataLoader.h"
#include "game/data/static/VQStaticDataValidator.h"

namespace cafe {

eng::Ref<VQStaticData> VQStaticData::_instance;

VQStaticData* VQStaticData::Instance() {
    return _instance.Get();
}

bool VQStaticData::HasInstance() {
    return _instance.Get() != nullptr;
}

void VQStaticData::SetMenuAcquiredQuery(VQStaticDataRecipeInfo::MenuAcquiredQuery query) {
    if (_assets && _assets->RecipeInfo) _assets->RecipeInfo->SetMenuAcquiredQuery(std::move(query));
}

void VQStaticData::Awake() {
    VQStaticData* current = _instance.Get();
    if (current != nullptr && current != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    _inventoryItemInfo =
        gameObject() ? gameObject()->GetComponent<VQStaticDataInventoryItemInfoWrapper>() : nullptr;
    if (!_assets) {
        _assets = VQStaticDataLoader::LoadAll(eng::Assets::Root(), _loadReport);
        VQStaticDataValidator::Validate(*_assets, _loadReport);
        for (const auto& problem : _loadReport.Problems())
            eng::Log::Warning("[ VQStaticData ] " + problem.ToString());
    }
    _Initialize();
    if (gameObject() != nullptr) eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void VQStaticData::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void VQStaticData::_Initialize() {
    _assets->Initialize(_inventoryItemInfo.Get());
}

}  // namespace cafe
