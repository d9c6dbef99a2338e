/*
 * Keeps what is being played apart from what was cleared. The current level's type and virtual
 * index are plain members, while the last cleared indices and the position in the order sit in the
 * status record. The order record holds the list of real level indices which that position points
 * into. InitializeName supplies the archive, folder and file prefix names, and the getters defined
 * here only read state.
 */
#pragma once
// Maps an endless run of virtual levels onto the finite set of level files through a stored
// order, rebuilt (and optionally shuffled) once every level was cleared, with bonus levels every
// few levels. Its state lives in two small records.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class VirtualLevels {
public:
    enum class LevelType : int32_t { None = -1, LevelNormal = 0, LevelBonus = 1 };

    struct VQVirtualLevelFileNameInfo {
        std::string ArchiveNameOrder;
        std::string ArchiveNameStatus;
        std::string LevelFolderName;
        std::string LevelBonusFolderName;
        std::string LevelFileNamePrefix;
        // Tests only that all five names are filled in; it does not look for the folders or files
        // they name.
        bool IsDataValid() const {
            return !ArchiveNameOrder.empty() && !ArchiveNameStatus.empty() && !LevelFolderName.empty() &&
                   !LevelBonusFolderName.empty() && !LevelFileNamePrefix.empty();
        }
    };

    class ArchiveVirtualLevelOrder : public FileArchiveBase {
    public:
        static constexpr int32_t kSignature = 0x4829CA3A;
        static constexpr int32_t kVersion = 1;
        int32_t totalUsedRealLevelCount = 0;
        std::vector<int32_t> realLevelIndexOrder;

    protected:
        void _OnClear() override;
        bool _OnLoad(eng::BinaryReader& reader) override;
        bool _OnSave(eng::BinaryWriter& writer) override;
    };

    // Has its own signature and version, apart from those of the order record, and the name info
    // carries a separate archive name for it.
    class ArchiveVirtualLevelStatus : public FileArchiveBase {
    public:
        static constexpr int32_t kSignature = 0x329DE4F1;
        static constexpr int32_t kVersion = 1;
        // -1 stands for nothing cleared yet, because 0 is a usable index.
        int32_t lastClearedRealLevelIndex = -1;
        int32_t lastClearedVirtualLevelIndex = -1;
        // A position in realLevelIndexOrder, not a real level index: with an order of {2, 0, 1},
        // position 0 means real level 2.
        int32_t currentIndexInLevelOrder = 0;
        int32_t lastClearedBonusRealLevelIndex = -1;
        int32_t levelClearCountAfterLastBonusLevel = 0;
        int32_t reserved1 = 0, reserved2 = 0, reserved3 = 0;

    protected:
        void _OnClear() override;
        bool _OnLoad(eng::BinaryReader& reader) override;
        bool _OnSave(eng::BinaryWriter& writer) override;
    };

    // One flag for the whole program, shared by all instances.
    static inline bool IsDebugTestLevel = false;

    // Stores a copy without checking it; IsDataValid is the separate test for missing names.
    void InitializeName(const VQVirtualLevelFileNameInfo& info) { _fileNameInfo = info; }
    void Initialize();

    std::string GetPathOfCurrentPlayingLevel() const;
    int GetCurrentPlayingLevelIndexInOrder() const {
        return _archiveVirtualLevelStatus.currentIndexInLevelOrder;
    }
    int GetCurrentRealLevelIndex() const;
    // Reads the plain member and not the status record, so it can differ from
    // GetLastClearedVirtualLevelIndex.
    int GetCurrentVirtualLevelIndex() const { return currentPlayingVirtualLevelIndex; }
    int GetCurrentVirtualLevelIndexOfNormal() const;
    int GetCurrentVirtualLevelIndexOfBonus() const;
    bool IsCurrentLevelBonus() const { return _currentPlayingLevelType == LevelType::LevelBonus; }
    LevelType CurrentLevelType() const { return _currentPlayingLevelType; }
    void NotifyCurrentLevelCleared();
    void MoveToNextVirtualLevel();
    int GetLastClearedVirtualLevelIndex() const {
        return _archiveVirtualLevelStatus.lastClearedVirtualLevelIndex;
    }
    int GetLastClearedRealLevelIndex() const { return _archiveVirtualLevelStatus.lastClearedRealLevelIndex; }
    void Cleanup();
    void CleanupForEaseUserData();

    // The two record getters return references to the live records, valid as long as this object;
    // copy one to keep a snapshot.
    const ArchiveVirtualLevelOrder& OrderRecord() const { return _archiveVirtualLevelOrder; }
    const ArchiveVirtualLevelStatus& StatusRecord() const { return _archiveVirtualLevelStatus; }
    int TotalBonusLevelCount() const { return _totalBonusLevelCount; }

    // Designer settings.
    LevelType _testPlayingLevelType = LevelType::LevelNormal;
    int32_t _testRealLevelIndex = 0;
    int32_t _testBonusRealLevelIndex = 0;
    bool _shuffleLevels = false;
    int32_t _EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING = 0;
    bool _UseBonusLevel = false;
    int32_t BONUS_LEVEL_PERIOD = 5;

    // Counts numbered files folder + "/" + prefix + n, assumed gap-free, in under 20 probes.
    static int _CalculateMaxLevelInFolder(const std::string& folder, const std::string& prefix,
                                          bool (*exists)(const std::string& path));
    // Has the signature of the `exists` parameter of _CalculateMaxLevelInFolder, so it can be
    // passed there as it is.
    static bool _IsLevelExistInFolder(const std::string& path);
    static int ShuffleCountFor(int total);

private:
    void _RebuildRealLevelIndexOrder(int total);
    void _AdvanceInOrder();

    VQVirtualLevelFileNameInfo _fileNameInfo;
    ArchiveVirtualLevelOrder _archiveVirtualLevelOrder;
    ArchiveVirtualLevelStatus _archiveVirtualLevelStatus;
    int32_t currentPlayingVirtualLevelIndex = 0;
    // Starts as LevelNormal and not None, so IsCurrentLevelBonus is false on a new object.
    LevelType _currentPlayingLevelType = LevelType::LevelNormal;
    int32_t _currentBonusRealLevelIndex = -1;
    int32_t _totalBonusLevelCount = 0;
};

}  // namespace cafe
