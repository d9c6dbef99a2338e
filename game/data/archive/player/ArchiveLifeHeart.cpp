/*
 * Runs a heart counter that refills by comparing the UTC clock with the last refill time, so time
 * spent with the app closed counts too. Callers that need a current count first go through
 * RecalculateAndSave, which grants the periods due and saves if the record changed. Unlimited mode
 * is checked before that in the use, consume and full tests, and then leaves the hearts alone.
 */
#include "game/data/archive/player/ArchiveLifeHeart.h"

#include <algorithm>

namespace cafe {

ArchiveLifeHeart::ArchiveLifeHeart() : _lastHeartRefilled(eng::Clock::UtcNow()) {}

// The sum is not capped, so 29 plus 5 gives 34. A count of 0 or less does nothing, not even a
// save.
void ArchiveLifeHeart::AddRemainedHeart(int count, bool updateLastRefillTime) {
    if (count <= 0) return;
    _remainedHeart += count;
    // Restarts the current period; without it, progress toward the next heart is kept.
    if (updateLastRefillTime) _lastHeartRefilled = eng::Clock::UtcNow();
    Save();
}

bool ArchiveLifeHeart::_RecalculateHeartCount() {
    const eng::DateTime now = eng::Clock::UtcNow();
    // While full, the refill time follows the clock, so no periods pile up to be granted after
    // hearts are spent.
    if (_remainedHeart >= MAX_HEART_COUNT) {
        _lastHeartRefilled = now;
        return true;
    }
    double elapsed = (now - _lastHeartRefilled).TotalSeconds();
    if (elapsed < REFILL_PERIOD) return false;
    int counted = 0;
    // Grants one heart per whole period and moves the refill time by just that much, keeping the
    // remainder. With 10 hearts and 800 seconds, two periods pass: 12 hearts, and 80 seconds
    // already count toward the next.
    while (elapsed >= REFILL_PERIOD) {
        _lastHeartRefilled = _lastHeartRefilled.AddSeconds(REFILL_PERIOD);
        ++counted;
        elapsed -= REFILL_PERIOD;
        // Reaching the maximum drops the leftover time: 29 hearts and 800 seconds stop at 30 after
        // one period.
        if (_remainedHeart + counted >= MAX_HEART_COUNT) {
            _remainedHeart = MAX_HEART_COUNT;
            _lastHeartRefilled = now;
            return true;
        }
    }
    _remainedHeart += counted;
    return true;
}

void ArchiveLifeHeart::RecalculateAndSave() {
    if (_RecalculateHeartCount()) Save();
}

int ArchiveLifeHeart::GetRemainedHeartCount(bool forceRecalculate) {
    if (forceRecalculate) RecalculateAndSave();
    return _remainedHeart;
}

float ArchiveLifeHeart::GetRemainedSecondsToNextRefill(bool forceRecalculate) {
    if (forceRecalculate) RecalculateAndSave();
    const double since = (eng::Clock::UtcNow() - _lastHeartRefilled).TotalSeconds();
    // An overdue refill that has not been recalculated gives 0 instead of a negative time.
    return float(std::max(0.0, REFILL_PERIOD - since));
}

// The end moment itself still counts as unlimited.
bool ArchiveLifeHeart::IsUnlimitedMode() const {
    return !(eng::Clock::UtcNow() > _unlimitedHeartTimeTo);
}

float ArchiveLifeHeart::GetRemainedUnlimitedSeconds() const {
    if (!IsUnlimitedMode()) return 0;
    return float(std::max(0.0, (_unlimitedHeartTimeTo - eng::Clock::UtcNow()).TotalSeconds()));
}

// Not a pure query: it can grant hearts and save.
bool ArchiveLifeHeart::CanUseHeart(int count) {
    if (IsUnlimitedMode()) return true;
    RecalculateAndSave();
    return _remainedHeart >= count;
}

bool ArchiveLifeHeart::ConsumeHeart(int count) {
    // A negative count would add hearts in the subtraction below.
    if (count < 0) return false;
    if (IsUnlimitedMode()) return true;
    RecalculateAndSave();
    if (_remainedHeart < count) return false;
    // Leaving the full state starts a whole new period from this moment.
    if (_remainedHeart >= MAX_HEART_COUNT) _lastHeartRefilled = eng::Clock::UtcNow();
    _remainedHeart -= count;
    Save();
    return true;
}

bool ArchiveLifeHeart::IsHeartFull(bool forceRecalculate) {
    if (IsUnlimitedMode()) return true;
    if (forceRecalculate) RecalculateAndSave();
    return _remainedHeart >= MAX_HEART_COUNT;
}

void ArchiveLifeHeart::_OnClear() {
    _remainedHeart = 0;
    _lastHeartRefilled = eng::Clock::UtcNow();
    // An end time in the far past switches unlimited mode off.
    _unlimitedHeartTimeTo = eng::DateTime::MinValue();
}

bool ArchiveLifeHeart::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return r.ReadInt32(_remainedHeart) && r.ReadDateTime(_lastHeartRefilled) &&
           r.ReadDateTime(_unlimitedHeartTimeTo);
}

bool ArchiveLifeHeart::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(_remainedHeart);
    w.WriteDateTime(_lastHeartRefilled);
    w.WriteDateTime(_unlimitedHeartTimeTo);
    WriteReserved(w, 3);
    return true;
}

}  // namespace cafe
