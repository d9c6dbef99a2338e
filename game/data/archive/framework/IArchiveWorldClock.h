#pragma once
// The cafe world's day clock as the staff record needs it; installed through ArchiveLinks by the
// cafe world while it exists.
namespace cafe {

class IArchiveWorldClock {
public:
    virtual ~IArchiveWorldClock() = default;
    virtual int CurrentDay() const = 0;
    virtual float ElapsedSeconds() const = 0;
    // Opening-hour seconds that have passed since the given day and day-clock second.
    virtual float ElapsedSecondsForWorkingHour(int startDay, float startSecond) const = 0;
};

}  // namespace cafe
