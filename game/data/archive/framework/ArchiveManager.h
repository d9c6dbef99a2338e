/*
 * Player records are plain members, map records sit in a list reached by index, and cafe sets are
 * keyed by city type. Initialize fills them once, after which the reference accessors can be used
 * freely, while the current map and cafe come as pointers that may be null. The manager's own
 * timed save covers only the app-info record; the current map's record is saved on request.
 */
#pragma once
// Owns every save record: loads them when the hub starts it (writing first-run defaults for the
// missing ones), hands them out, and keeps the play-time counter going.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/OrderedMap.h"
#include "game/core/hub/IGameManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveAppInfo.h"
#include "game/data/archive/player/ArchiveBoosterStatus.h"
#include "game/data/archive/player/ArchiveCharacters.h"
#include "game/data/archive/player/ArchiveEquipments.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/player/ArchiveLevelClearStatus.h"
#include "game/data/archive/player/ArchiveLevelLog.h"
#include "game/data/archive/player/ArchiveLifeHeart.h"
#include "game/data/archive/player/ArchiveMapStatus.h"
#include "game/data/archive/player/ArchiveNotification.h"
#include "game/data/archive/player/ArchiveOption.h"
#include "game/data/archive/player/ArchiveRVStatus.h"
#include "game/data/archive/player/ArchiveStatus.h"
#include "game/data/archive/player/ArchiveTutorial.h"
#include "game/data/archive/player/ArchiveUnlockStatus.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

// Plays two roles: the hub drives it through status and Initialize, and the engine through the
// protected component callbacks. Records hold callbacks that point back at this object, so it must
// stay at one address.
class ArchiveManager : public eng::Component, public IGameManager {
public:
    // Measured in scaled time, so while the time scale is 0 no periodic save comes due.
    static constexpr float kAppInfoSavePeriod = 5.f;
    static constexpr float kFirstDayStartSeconds = 32400.f;

    ArchiveManager() = default;
    // Owns its records: not clonable.
    ArchiveManager(const ArchiveManager&) = delete;
    ~ArchiveManager() override;

    ManagerStatus status() const override { return _status; }
    void Initialize() override;

    // These references stay valid as long as the manager does. Before Initialize the records have
    // no file path, and the base Save then returns false without writing.
    ArchiveAppInfo& AppInfo() { return _archiveAppInfo; }
    ArchiveItems& Items() { return _archiveItems; }
    ArchiveEquipments& Equipments() { return _archiveEquipments; }
    ArchiveLevelClearStatus& LevelClearStatus() { return _archiveLevelClearStatus; }
    ArchiveLifeHeart& LifeHeart() { return _archiveLifeHeart; }
    ArchiveCharacters& Characters() { return _archiveCharacters; }
    ArchiveBoosterStatus& BoosterStatus() { return _archiveBoosterStatus; }
    ArchiveOption& Option() { return _archiveOption; }
    ArchiveStatus& Status() { return _archiveStatus; }
    ArchiveRVStatus& RVStatus() { return _archiveRVStatus; }
    ArchiveUnlockStatus& UnlockStatus() { return _archiveUnlockStatus; }
    ArchiveTutorial& Tutorial() { return _archiveTutorial; }
    ArchiveLevelLog& LevelLog() { return _archiveLevelLog; }
    ArchiveNotification& Notification() { return _archiveNotification; }

    // The record set of the status record's current cafe; null before Initialize.
    ArchiveCityDataWrapper* CurrentCityData() const;
    // Null when the index has no record, which is the case before Initialize.
    ArchiveMapStatus* MapStatus() const;
    int GetCurrentMapIndex() const { return _currentMap; }
    bool IsCurrentMapFirst() const { return _currentMap <= 0; }
    // With no maps loaded this compares 0 with -1 and is true, as is IsCurrentMapFirst, so neither
    // step moves the index.
    bool IsCurrentMapLast() const { return _currentMap >= int(_archiveMapStatus.size()) - 1; }
    // Moving stops at either end instead of wrapping round, and does not save the map being left.
    void MoveCurrentMapNext();
    void MoveCurrentMapPrevious();
    void MoveCurrentMapTo(DescriptorElement::VQMapType mapType);
    // Saves only the map the index points at, so call it before moving on from a map that has
    // changed.
    void SaveArchiveMapStatus() { _SaveArchiveMapStatus(_currentMap); }

    // Adds scaled play time and saves the app-info record every 5 s of it; the per-frame step.
    void AddPlayTime(float scaledDeltaTime);
    // The version text the app-info record takes at the first start: the platform's
    // (eng::Application::version()) unless overridden; an empty text drops the override.
    static void SetAppVersionText(const std::string& version);
    static std::string AppVersionText();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void _Initialize();
    // An index outside the list is ignored, so nothing is saved and no error is reported.
    void _SaveArchiveMapStatus(int index);
    void _TryToSaveArchiveAppInfo() { _archiveAppInfo.Save(); }
    // Expects one of this manager's own members, since it compares addresses; any other record
    // passes through unchanged.
    void ApplyFirstRunDefaults(FileArchiveBase& record);

    // Becomes Started only once every record has been through its load, so AddPlayTime cannot
    // change app-info data before that.
    ManagerStatus _status = ManagerStatus::Shutdown;
    ArchiveAppInfo _archiveAppInfo;
    ArchiveItems _archiveItems;
    ArchiveEquipments _archiveEquipments;
    ArchiveLevelClearStatus _archiveLevelClearStatus;
    ArchiveLifeHeart _archiveLifeHeart;
    ArchiveCharacters _archiveCharacters;
    ArchiveBoosterStatus _archiveBoosterStatus;
    ArchiveOption _archiveOption;
    ArchiveStatus _archiveStatus;
    ArchiveRVStatus _archiveRVStatus;
    ArchiveUnlockStatus _archiveUnlockStatus;
    ArchiveTutorial _archiveTutorial;
    ArchiveLevelLog _archiveLevelLog;
    ArchiveNotification _archiveNotification;
    // Follows the order of GetAllMaps: index 0 belongs to the file ending in "_1". Holding
    // pointers keeps each record at its address while the list grows.
    std::vector<std::unique_ptr<ArchiveMapStatus>> _archiveMapStatus;
    eng::OrderedMap<DescriptorElement::VQCityType, std::shared_ptr<ArchiveCityDataWrapper>> _archiveCityData;
    // Zero-based and not stored by the manager, so each run begins at the first map until
    // something moves it.
    int _currentMap = 0;
    // Scaled seconds since the last periodic save; the lasting total is in the app-info record.
    float _elapsedFromLastAppInfoSaving = 0;
};

}  // namespace cafe
