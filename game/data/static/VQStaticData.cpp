/*
 * Sets up the single hub in Awake and takes it down in OnDestroy. Awake claims the instance, finds
 * the inventory wrapper, makes sure tables exist, initializes them and then connects them with the
 * saved records: the recipe table asks the current cafe about acquired recipes, and the records
 * get a lookup built on this hub.
 */
#include "game/data/static/VQStaticData.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/static/VQStaticDataArchiveLookup.h"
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

// Does nothing until tables are present, and Awake installs its own query, so a replacement has to
// be set after Awake.
void VQStaticData::SetMenuAcquiredQuery(VQStaticDataRecipeInfo::MenuAcquiredQuery query) {
    if (_assets && _assets->RecipeInfo) _assets->RecipeInfo->SetMenuAcquiredQuery(std::move(query));
}

void VQStaticData::Awake() {
    VQStaticData* current = _instance.Get();
    if (current != nullptr && current != this) {
        // A second copy leaves before installing anything, so its OnDestroy has nothing of the
        // first hub to undo.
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
    // The cafe is looked up at each call, so a switch of cafe takes effect without installing the
    // query again; with no cafe, nothing counts as acquired.
    SetMenuAcquiredQuery([](VQStaticDataRecipeInfo::VQRecipeType recipe) {
        ArchiveCityDataWrapper* city = ArchiveLinks::CurrentCityData();
        return city != nullptr && city->MenuPrice().IsMenuAcquired(recipe);
    });
    _archiveLookup = std::make_shared<VQStaticDataArchiveLookup>(this);
    ArchiveLinks::SetStaticLookup(_archiveLookup);
    if (gameObject() != nullptr) eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void VQStaticData::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
    if (_archiveLookup && ArchiveLinks::StaticLookup() == _archiveLookup.get()) {
        ArchiveLinks::SetStaticLookup(nullptr);
    }
    _archiveLookup.reset();
}

void VQStaticData::_Initialize() {
    // Needs _assets to be filled; Awake sees to that before calling.
    _assets->Initialize(_inventoryItemInfo.Get());
}

}  // namespace cafe
