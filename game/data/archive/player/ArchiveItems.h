/*
 * Holds money, gems, energy, video tickets and a speed-up item count behind accessors that keep
 * the currencies at 0 or above. The speed-up count follows its own rule, where a negative value
 * stands for unlimited use. Callers check CanUseItemSpeedUp before ConsumeItemSpeedUp, since the
 * latter reports nothing back.
 */
#pragma once
// The player's currencies and item counts.
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveItems : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 1111438555;

    // Setters store negatives (and non-finite money) as 0; none saves or broadcasts.
    float Money() const { return _money; }
    void SetMoney(float money);
    int Gem() const { return _gem; }
    void SetGem(int gem) { _gem = gem < 0 ? 0 : gem; }
    int Energy() const { return _energy; }
    void SetEnergy(int energy) { _energy = energy < 0 ? 0 : energy; }
    int VideoTicket() const { return _videoTicket; }
    void SetVideoTicket(int ticket) { _videoTicket = ticket < 0 ? 0 : ticket; }

    // Tests for non-zero rather than above zero so that a negative count passes.
    bool CanUseItemSpeedUp() const { return _itemCountSpeedUp != 0; }
    // Takes 5 to 4, but leaves 0 and -1 as they are.
    void ConsumeItemSpeedUp() {
        if (_itemCountSpeedUp > 0) --_itemCountSpeedUp;
    }
    // Stores the count unclamped, unlike the currency setters, so that negative values survive.
    void SetItemSpeedUpCount(int count) { _itemCountSpeedUp = count; }
    int ItemSpeedUpCount() const { return _itemCountSpeedUp; }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    bool _reservedBytesHead[3] = {};
    float _money = 0;
    int32_t _gem = 0;
    int32_t _energy = 0;
    int32_t _videoTicket = 0;
    int32_t _itemCountSpeedUp = 0;
    bool _reservedBytesTail[3] = {};
};

}  // namespace cafe
