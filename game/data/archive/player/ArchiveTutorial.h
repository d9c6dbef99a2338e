/*
 * Offers a getter and an adder for three independent counts; the two overloads of the tutorial-id
 * methods differ in whether the level is part of the key. The clear hook empties all three maps
 * together.
 */
#pragma once
// How often each tutorial hint has been shown.
#include <string>

#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveTutorial : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 839970593;

    int GetTutorialLevelShownCount(int realLevelIndex) const;
    void AddTutorialLevelShownCount(int realLevelIndex, int count);
    int GetTutorialShowCountForTutorialID(int realLevelIndex, int id) const;
    // newCount is added to the stored count, not stored in its place: 2 stored and 1 passed gives
    // 3.
    void AddTutorialShowCountForTutorialID(int realLevelIndex, int id, int newCount);
    // Keyed by the hint's tutorial id.
    int GetTutorialShowCountForTutorialID(int id) const;
    void AddTutorialShowCountForTutorialID(int id, int newCount);

    static std::string _ToKeyForTwoInt(int a, int b);

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<int32_t, int32_t> _tutorialLevelShownCount;
    // Keys come from _ToKeyForTwoInt.
    eng::OrderedMap<std::string, int32_t> _tutorialCTAShownCount;
    eng::OrderedMap<int32_t, int32_t> _tutorialIDShownCount;
};

}  // namespace cafe
