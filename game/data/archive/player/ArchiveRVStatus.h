/*
 * Keeps two public reward dates, open to direct access, and a private day stamp that
 * _RecalculateDatePerDay and loading change. The constructor sets the public dates to the current
 * UTC time.
 */
#pragma once
// Rewarded-video dates of the level-game template shop.
#include "engine/core/DateTime.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class ArchiveRVStatus : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 280712503;

    ArchiveRVStatus();

    void _RecalculateDatePerDay();

    eng::DateTime NextRewardGoldInShop;
    eng::DateTime NextRewardCoinInShop;
    // Not saved.
    DescriptorElement::VQMapType MapType = DescriptorElement::VQMapType::None;

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    // Compared by year, month and day only.
    eng::DateTime _resetDateForDay;
};

}  // namespace cafe
