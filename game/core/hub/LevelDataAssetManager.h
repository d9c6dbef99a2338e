/*
 * Maps level indices to level data using counts taken in Initialize, so lookups by virtual index
 * find nothing until that has run. Loading by real index goes straight to the resources and does
 * not need the counts. The class keeps the counts but no loaded data, so each request reads the
 * text again.
 */
#pragma once
// The hub's level data service: counts the level data assets per game mode at start and loads
// one on request.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/core/flow/VQJSONLevelData.h"
#include "game/core/hub/IGameManager.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class LevelDataAssetManager : public eng::Component, public IGameManager {
public:
    using VQGameMode = DescriptorElement::VQGameMode;

    ManagerStatus status() const override { return _status; }
    void Initialize() override {
        // The counts are taken before the status changes, so a service that reports Started can
        // already map indices.
        _Initialize();
        _status = ManagerStatus::Started;
    }
    int GetTotalLevelAssetCount(VQGameMode gameMode) const;
    int VirtualLevelIndexToRealLevelIndex(VQGameMode gameMode, int virtualLevelIndex) const;
    std::shared_ptr<VQJSONLevelData> GetLevelDataAssetByRealLevelIndex(VQGameMode gameMode,
                                                                       int realLevelIndex) const;
    std::shared_ptr<VQJSONLevelData> GetLevelDataAssetByVirtualLevelIndex(VQGameMode gameMode,
                                                                          int virtualLevelIndex) const;
    void Cleanup() {}

    // The path helpers are static and touch no counts, so they can be used without a started
    // service.
    static std::string _FolderOf(VQGameMode mode);
    static std::string _PrefixFilenameOf(VQGameMode mode);
    static std::string _GetReourcePathOf(VQGameMode mode, int number);
    static bool _IsLevelExistInFolder(VQGameMode mode, int number);
    static int _GetTotalLevelDataAssetCount(VQGameMode mode);

private:
    void _Initialize();
    ManagerStatus _status = ManagerStatus::Shutdown;
    // Keyed by the mode's integer value.
    std::map<int32_t, int> _totalAssetCount;
};

}  // namespace cafe
