/*
 * Keeps a heart count, the time of the last refill and the end of an unlimited period. There is no
 * timer: the count catches up when a method recalculates, which is why several queries are not
 * const and may save. Passing false for forceRecalculate reads the stored state, which can lag
 * behind the clock.
 */
#pragma once
// Lives of the level-game template, refilled one per period up to the maximum.
#include "engine/core/DateTime.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveLifeHeart : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 11206827;
    static constexpr int MAX_HEART_COUNT = 30;
    // In seconds. Going from 0 to 30 hearts takes 30 times 360, or 10800 seconds, which is three
    // hours.
    static constexpr int REFILL_PERIOD = 360;

    ArchiveLifeHeart();

    void AddRemainedHeart(int count, bool updateLastRefillTime);
    int GetRemainedHeartCount(bool forceRecalculate);
    float GetRemainedSecondsToNextRefill(bool forceRecalculate);
    bool IsUnlimitedMode() const;
    float GetRemainedUnlimitedSeconds() const;
    bool CanUseHeart(int count);
    // Returns false and takes nothing when there are too few hearts; in unlimited mode it succeeds
    // without taking any.
    bool ConsumeHeart(int count);
    bool IsHeartFull(bool forceRecalculate);

    eng::DateTime LastHeartRefilled() const { return _lastHeartRefilled; }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    // True when it changed the record.
    bool _RecalculateHeartCount();
    void RecalculateAndSave();

    int32_t _signature = kSignature;
    int32_t _version = 1;
    int32_t _remainedHeart = 0;
    // Start of the running period, not always the moment a heart was granted, since it moves in
    // whole periods.
    eng::DateTime _lastHeartRefilled;
    eng::DateTime _unlimitedHeartTimeTo;
};

}  // namespace cafe
