/*
 * Initialize loads the map records, then the player records, then the cafe sets, and last
 * publishes the current cafe through ArchiveLinks. From then on Update adds each frame's time to
 * the app-info record, which is saved periodically and at quit. The status flag ties this
 * together: it stops a second load, holds back play time until loading is done, and lets OnDestroy
 * withdraw only a link that was set. The current cafe comes from the status record, the current
 * map from an index kept in memory.
 */
#include "game/data/archive/framework/ArchiveManager.h"

#include "engine/core/Time.h"
#include "game/core/helpers/Define.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/archive/framework/ArchivePaths.h"

namespace cafe {

namespace {

// Empty until a caller overrides it: the platform's version text is used then.
std::string& VersionOverride() {
    static std::string version;
    return version;
}

std::string PathOf(const char* fileName) {
    return ArchivePaths::GetArchivePathForSavingFile(fileName);
}

}  // namespace

ArchiveManager::~ArchiveManager() = default;

void ArchiveManager::SetAppVersionText(const std::string& version) {
    VersionOverride() = version;
}
std::string ArchiveManager::AppVersionText() {
    // The override wins, then the platform's text. A null platform pointer becomes an empty
    // string, since building a std::string from null is undefined.
    const std::string& version = VersionOverride();
    if (!version.empty()) return version;
    const char* platform = eng::Application::version();
    return platform ? std::string(platform) : std::string();
}

void ArchiveManager::Initialize() {
    // A second run would append the map records again, doubling the list that _currentMap indexes.
    if (_status == ManagerStatus::Started) return;
    _Initialize();
    _status = ManagerStatus::Started;
}

void ArchiveManager::_Initialize() {
    // The folder must exist before the loops below, because records that fail to load are written
    // straight back.
    ArchivePaths::EnsureRoot();

    int mapNumber = 1;
    // Only the position counts here: the first map reads the file ending in "_1", the second "_2".
    // A changed order in GetAllMaps would therefore give a map another map's progress.
    for ([[maybe_unused]] DescriptorElement::VQMapType map : DescriptorElement::GetAllMaps()) {
        auto record = std::make_unique<ArchiveMapStatus>();
        record->Load(PathOf(Define::FileNameArchiveMapStatus) + "_" + std::to_string(mapNumber++));
        _archiveMapStatus.push_back(std::move(record));
    }

    const std::pair<FileArchiveBase*, const char*> players[] = {
        {&_archiveAppInfo, Define::FileNameArchiveAppInfo},
        {&_archiveItems, Define::FileNameArchiveItems},
        {&_archiveEquipments, Define::FileNameArchiveEquipments},
        {&_archiveLevelClearStatus, Define::FileNameArchiveLevelClearStatus},
        {&_archiveLifeHeart, Define::FileNameArchiveLifeHeart},
        {&_archiveCharacters, Define::FileNameArchiveCharacters},
        {&_archiveBoosterStatus, Define::FileNameArchiveBoosterStatus},
        {&_archiveOption, Define::FileNameArchiveOption},
        {&_archiveStatus, Define::FileNameArchiveStatus},
        {&_archiveRVStatus, Define::FileNameArchiveRVStatus},
        {&_archiveUnlockStatus, Define::FileNameArchiveUnlockStatus},
        {&_archiveTutorial, Define::FileNameArchiveTutorial},
        {&_archiveLevelLog, Define::FileNameArchiveLevelLog},
        {&_archiveNotification, Define::FileNameArchiveNotification},
    };
    // The first-run values go in before the file is read: a missing file holds them all, a file
    // cut short keeps what it gave and holds them for the rest, and only that record changes.
    for (const auto& [record, name] : players) {
        // The record keeps this lambda after the local table is gone, so it captures the pointer
        // by value. It may keep this as well, because the records are members of the manager.
        FileArchiveBase* target = record;
        record->SetLoadDefaults([this, target] { ApplyFirstRunDefaults(*target); });
        // Load is also false for a file that was read whole but had values corrected, so the save
        // replaces the refused values on disk too.
        if (!record->Load(PathOf(name))) record->Save();
    }

    // Each cafe record that fails is reset on its own; the clock only with its own record.
    int cityNumber = 1;
    // File numbers follow the list's order from 1, while lookups go by city type, so reordering
    // the list would swap the cafes' files.
    for (DescriptorElement::VQCityType city : DescriptorElement::GetAllCityTypes()) {
        auto set = std::make_shared<ArchiveCityDataWrapper>();
        set->Load(PathOf(Define::FileNameArchiveCityData) + "_" + std::to_string(cityNumber++));
        _archiveCityData.Set(city, set);
    }
    // Set after all loads, so a record that asks for the current cafe while loading gets nothing
    // from this manager. The lambda asks the manager anew each time, so a change of CurrentCity
    // needs no new source.
    eng::Ref<ArchiveManager> self(this);
    ArchiveLinks::SetCurrentCityDataSource(
        [self]() -> ArchiveCityDataWrapper* { return self ? self->CurrentCityData() : nullptr; });
}

// Called from the record's Load after it is cleared, and a second time if the file is refused. The
// record is told apart by address; one without a branch keeps its cleared state. Touch only the
// record passed in: the base blocks saves for that one alone, so a setter that saves another
// record could write over a file not yet read.
void ArchiveManager::ApplyFirstRunDefaults(FileArchiveBase& record) {
    if (&record == &_archiveAppInfo) {
        _archiveAppInfo.InstallDate = eng::Clock::UtcNow();
        _archiveAppInfo.AppVersion = AppVersionText();
    } else if (&record == &_archiveItems) {
        _archiveItems.SetMoney(Define::DefaultMoneyAtGameInstall);
        _archiveItems.SetEnergy(Define::DefaultEnergyAtGameInstall);
        _archiveItems.SetGem(Define::DefaultGemAtGameInstall);
        _archiveItems.SetItemSpeedUpCount(1);
    } else if (&record == &_archiveLifeHeart) {
        _archiveLifeHeart.AddRemainedHeart(ArchiveLifeHeart::MAX_HEART_COUNT, true);
    } else if (&record == &_archiveCharacters) {
        _archiveCharacters.AddCharacter(DescriptorElement::VQCharacterType::PlayerCharacter1, 1);
        _archiveCharacters.CurrentPlayerCharacterType = DescriptorElement::VQCharacterType::PlayerCharacter1;
    } else if (&record == &_archiveStatus) {
        _archiveStatus.CurrentCity = DescriptorElement::VQCityType::City1;
    }
}

ArchiveCityDataWrapper* ArchiveManager::CurrentCityData() const {
    // Find gives a pointer to the stored shared_ptr, so null has to be ruled out before the set
    // itself is taken from it.
    const auto* set = _archiveCityData.Find(_archiveStatus.CurrentCity);
    return set ? set->get() : nullptr;
}

ArchiveMapStatus* ArchiveManager::MapStatus() const {
    // Before Initialize the list is empty while the index is already 0, so the upper check is
    // needed even for the starting value.
    if (_currentMap < 0 || _currentMap >= int(_archiveMapStatus.size())) return nullptr;
    return _archiveMapStatus[size_t(_currentMap)].get();
}

void ArchiveManager::MoveCurrentMapNext() {
    if (!IsCurrentMapLast()) ++_currentMap;
}

void ArchiveManager::MoveCurrentMapPrevious() {
    if (_currentMap > 0) --_currentMap;
}

void ArchiveManager::MoveCurrentMapTo(DescriptorElement::VQMapType mapType) {
    // Map types count from 101 in list order: 101 gives index 0, 103 gives index 2. A type outside
    // the loaded maps leaves the current map as it was.
    const int index = int(mapType) - 101;
    if (index >= 0 && index < int(_archiveMapStatus.size())) _currentMap = index;
}

void ArchiveManager::_SaveArchiveMapStatus(int index) {
    if (index >= 0 && index < int(_archiveMapStatus.size())) _archiveMapStatus[size_t(index)]->Save();
}

void ArchiveManager::AddPlayTime(float scaledDeltaTime) {
    if (_status != ManagerStatus::Started) return;
    _archiveAppInfo.TotalSecondsSinceAppInstall += scaledDeltaTime;
    _elapsedFromLastAppInfoSaving += scaledDeltaTime;
    // The counter restarts at 0 and drops the overshoot: 4.99 s plus a 0.02 s frame saves at 5.01
    // and goes on from 0, not 0.01. The stored total loses nothing by this.
    if (_elapsedFromLastAppInfoSaving >= kAppInfoSavePeriod) {
        _archiveAppInfo.Save();
        _elapsedFromLastAppInfoSaving = 0;
    }
}

void ArchiveManager::Start() {
    // Without a current cafe, as when Initialize has not run yet, the unlock is skipped and not
    // retried here.
    if (ArchiveCityDataWrapper* city = CurrentCityData()) city->MenuPrice().UtilTryUnlockAllDefaultMenu(true);
}

void ArchiveManager::Update() {
    AddPlayTime(eng::Time::deltaTime());
}

void ArchiveManager::OnApplicationQuit() {
    // Writes the play time gathered since the last periodic save, which would otherwise be lost.
    _archiveAppInfo.Save();
}

void ArchiveManager::OnDestroy() {
    // A manager that never started has set no source, and clearing the slot anyway could remove
    // one set by another.
    if (_status == ManagerStatus::Started) ArchiveLinks::SetCurrentCityDataSource(nullptr);
}

}  // namespace cafe
