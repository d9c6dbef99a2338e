/*
 * Builds resource paths from a mode's folder, file prefix and a number, and loads and parses the
 * level data found there. The asset count is taken once at initialization, and virtual indices
 * wrap around it. Real indices start at zero while the numbers in the file names start at one.
 */
#include "game/core/hub/LevelDataAssetManager.h"

#include "engine/core/Assets.h"
#include "game/core/flow/VirtualLevels.h"
#include "game/core/helpers/Define.h"

namespace cafe {

std::string LevelDataAssetManager::_FolderOf(VQGameMode mode) {
    return mode == VQGameMode::Normal ? Define::LevelDataAssetFolderNameNormal : "";
}

std::string LevelDataAssetManager::_PrefixFilenameOf(VQGameMode mode) {
    return mode == VQGameMode::Normal ? Define::LevelAssetDataFileName : "";
}

std::string LevelDataAssetManager::_GetReourcePathOf(VQGameMode mode, int number) {
    return _FolderOf(mode) + "/" + _PrefixFilenameOf(mode) + std::to_string(number);
}

bool LevelDataAssetManager::_IsLevelExistInFolder(VQGameMode mode, int number) {
    if (_FolderOf(mode).empty()) return false;
    return eng::Resources::TextExists(_GetReourcePathOf(mode, number));
}

int LevelDataAssetManager::_GetTotalLevelDataAssetCount(VQGameMode mode) {
    if (_FolderOf(mode).empty()) return 0;
    // VirtualLevels does the search for the highest level; the callback only tells it whether a
    // given path exists.
    return VirtualLevels::_CalculateMaxLevelInFolder(
        _FolderOf(mode), _PrefixFilenameOf(mode),
        [](const std::string& path) { return eng::Resources::TextExists(path); });
}

void LevelDataAssetManager::_Initialize() {
    _totalAssetCount[int32_t(VQGameMode::Normal)] = _GetTotalLevelDataAssetCount(VQGameMode::Normal);
}

int LevelDataAssetManager::GetTotalLevelAssetCount(VQGameMode gameMode) const {
    auto it = _totalAssetCount.find(int32_t(gameMode));
    // A mode that was never counted has no entry and reports zero, as does every mode before
    // initialization.
    return it == _totalAssetCount.end() ? 0 : it->second;
}

int LevelDataAssetManager::VirtualLevelIndexToRealLevelIndex(VQGameMode gameMode,
                                                             int virtualLevelIndex) const {
    int n = GetTotalLevelAssetCount(gameMode);
    // Leaving here also keeps a zero count out of the modulo. With 10 assets, virtual index 23
    // maps to real index 3.
    if (n <= 0) return -1;
    return virtualLevelIndex % n;
}

std::shared_ptr<VQJSONLevelData> LevelDataAssetManager::GetLevelDataAssetByRealLevelIndex(
    VQGameMode gameMode, int realLevelIndex) const {
    if (_FolderOf(gameMode).empty()) return nullptr;
    // Real index 0 reads file number 1. The index is not compared with the count; a number without
    // a file ends as null.
    auto text = eng::Resources::LoadText(_GetReourcePathOf(gameMode, realLevelIndex + 1));
    if (!text) return nullptr;
    auto data = VQJSONLevelData::LoadFromJsonText(*text);
    // The data carries the zero-based index, not the number in its file name.
    if (data) data->SetRealLevelIndex(realLevelIndex);
    return data;
}

std::shared_ptr<VQJSONLevelData> LevelDataAssetManager::GetLevelDataAssetByVirtualLevelIndex(
    VQGameMode gameMode, int virtualLevelIndex) const {
    int n = GetTotalLevelAssetCount(gameMode);
    if (n <= 0) return nullptr;
    int r = virtualLevelIndex % n;
    // The remainder keeps the sign of the index: -3 with 10 assets stays -3, so a negative index
    // ends as null.
    if (r < 0) return nullptr;
    return GetLevelDataAssetByRealLevelIndex(gameMode, r);
}

}  // namespace cafe
