/*
 * Counts shown hints in three separate maps: by level, by level and tutorial id together, and by
 * tutorial id alone. The add methods read the old count, with 0 for a missing entry, and store the
 * sum. They update just their own map, so a caller that wants both the per-level and the overall
 * count of an id must call both overloads.
 */
#include "game/data/archive/player/ArchiveTutorial.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

int ArchiveTutorial::GetTutorialLevelShownCount(int realLevelIndex) const {
    return _tutorialLevelShownCount.GetOr(realLevelIndex, 0);
}

void ArchiveTutorial::AddTutorialLevelShownCount(int realLevelIndex, int count) {
    _tutorialLevelShownCount.Set(realLevelIndex, _tutorialLevelShownCount.GetOr(realLevelIndex, 0) + count);
}

int ArchiveTutorial::GetTutorialShowCountForTutorialID(int realLevelIndex, int id) const {
    return _tutorialCTAShownCount.GetOr(_ToKeyForTwoInt(realLevelIndex, id), 0);
}

void ArchiveTutorial::AddTutorialShowCountForTutorialID(int realLevelIndex, int id, int newCount) {
    const std::string key = _ToKeyForTwoInt(realLevelIndex, id);
    _tutorialCTAShownCount.Set(key, _tutorialCTAShownCount.GetOr(key, 0) + newCount);
}

int ArchiveTutorial::GetTutorialShowCountForTutorialID(int id) const {
    return _tutorialIDShownCount.GetOr(id, 0);
}

void ArchiveTutorial::AddTutorialShowCountForTutorialID(int id, int newCount) {
    _tutorialIDShownCount.Set(id, _tutorialIDShownCount.GetOr(id, 0) + newCount);
}

// The separator keeps pairs apart: (1, 23) gives "1-23" and (12, 3) gives "12-3", where plain
// joining would give "123" for both. The keys are saved with the map, so with a changed format
// stored counts would no longer be found.
std::string ArchiveTutorial::_ToKeyForTwoInt(int a, int b) {
    return std::to_string(a) + "-" + std::to_string(b);
}

void ArchiveTutorial::_OnClear() {
    _tutorialLevelShownCount.Clear();
    _tutorialCTAShownCount.Clear();
    _tutorialIDShownCount.Clear();
}

bool ArchiveTutorial::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return ArchiveCodec::GetMap(r, _tutorialLevelShownCount) &&
           ArchiveCodec::GetMap(r, _tutorialCTAShownCount) && ArchiveCodec::GetMap(r, _tutorialIDShownCount);
}

bool ArchiveTutorial::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _tutorialLevelShownCount);
    ArchiveCodec::PutMap(w, _tutorialCTAShownCount);
    ArchiveCodec::PutMap(w, _tutorialIDShownCount);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
