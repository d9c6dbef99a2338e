/*
 * Holds the three links in one process-wide object that the setters replace and the getters read,
 * without any locking.
 */
#include "game/data/archive/framework/ArchiveLinks.h"

namespace cafe {

namespace {

struct Slots {
    std::shared_ptr<const IArchiveStaticLookup> lookup;
    std::shared_ptr<const IArchiveWorldClock> clock;
    std::function<ArchiveCityDataWrapper*()> city;
};

// Built on first use, so a caller running during static initialisation still finds it constructed.
Slots& TheSlots() {
    static Slots s;
    return s;
}

}  // namespace

void ArchiveLinks::SetStaticLookup(std::shared_ptr<const IArchiveStaticLookup> lookup) {
    TheSlots().lookup = std::move(lookup);
}
const IArchiveStaticLookup* ArchiveLinks::StaticLookup() {
    return TheSlots().lookup.get();
}

void ArchiveLinks::SetWorldClock(std::shared_ptr<const IArchiveWorldClock> clock) {
    TheSlots().clock = std::move(clock);
}
const IArchiveWorldClock* ArchiveLinks::WorldClock() {
    return TheSlots().clock.get();
}

void ArchiveLinks::SetCurrentCityDataSource(std::function<ArchiveCityDataWrapper*()> source) {
    TheSlots().city = std::move(source);
}
ArchiveCityDataWrapper* ArchiveLinks::CurrentCityData() {
    // The source is asked on each call, so the answer follows a change of cafe. Calling an empty
    // std::function would throw, hence the test.
    return TheSlots().city ? TheSlots().city() : nullptr;
}

}  // namespace cafe
