/*
 * Holds the selected character plus two independent maps, one for unlocks and one for levels.
 * Unlocking a character does not give it a level, and adding one does not unlock it. Changes stay
 * in memory until the caller saves.
 */
#pragma once
// Player characters of the level-game template.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class ArchiveCharacters : public FileArchiveBase {
public:
    using VQCharacterType = DescriptorElement::VQCharacterType;
    static constexpr int32_t kSignature = 269545388;

    void AddCharacter(VQCharacterType character, int level) { _retainedCharacter.TryAdd(character, level); }
    void UnlockCharacter(VQCharacterType character) { _unlockedCharacter.TryAdd(character, true); }
    bool IsCharacterUnlocked(VQCharacterType character) const {
        return _unlockedCharacter.Contains(character);
    }
    // Hands out the live map, not a copy, so it may include entries whose level is 0, which
    // IsCharacterRetained rejects.
    const eng::OrderedMap<VQCharacterType, int32_t>& GetAllRetainedCharacters() const {
        return _retainedCharacter;
    }
    // Retained means a level above 0; an entry alone is not enough.
    bool IsCharacterRetained(VQCharacterType character) const {
        return _retainedCharacter.GetOr(character, 0) > 0;
    }
    // An absent character is taken as level 1 and so is stored at 2; one at level 3 goes to 4.
    void UpgradeCharacterLevel(VQCharacterType type) {
        _retainedCharacter.Set(type, _retainedCharacter.GetOr(type, 1) + 1);
    }
    // Changes an existing entry only; an absent character is ignored, not added.
    void SetCharacterLevel(VQCharacterType type, int level) {
        if (int32_t* l = _retainedCharacter.Find(type)) *l = level;
    }
    int GetCharacterLevel(VQCharacterType type) const { return _retainedCharacter.GetOr(type, 0); }

    VQCharacterType CurrentPlayerCharacterType = VQCharacterType::PlayerCharacter1;

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<VQCharacterType, bool> _unlockedCharacter;
    eng::OrderedMap<VQCharacterType, int32_t> _retainedCharacter;
};

}  // namespace cafe
