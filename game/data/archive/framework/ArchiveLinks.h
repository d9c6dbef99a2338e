#pragma once
// Single slots through which the records reach what is built above them: the designer tables,
// the cafe world's clock and the save manager's current cafe. Each owner sets its slot when it
// starts and clears it when it goes; an empty slot reads as "not there".
#include <functional>
#include <memory>

#include "game/data/archive/framework/IArchiveStaticLookup.h"
#include "game/data/archive/framework/IArchiveWorldClock.h"

namespace cafe {

class ArchiveCityDataWrapper;

class ArchiveLinks {
public:
    static void SetStaticLookup(std::shared_ptr<const IArchiveStaticLookup> lookup);
    static const IArchiveStaticLookup* StaticLookup();

    static void SetWorldClock(std::shared_ptr<const IArchiveWorldClock> clock);
    static const IArchiveWorldClock* WorldClock();

    static void SetCurrentCityDataSource(std::function<ArchiveCityDataWrapper*()> source);
    static ArchiveCityDataWrapper* CurrentCityData();
};

}  // namespace cafe
