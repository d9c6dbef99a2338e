// Feeds arbitrary bytes to every record loader. The first byte picks the record. A load must
// never crash, and whatever a load accepts must save and load back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/data/archive/ArchiveAppInfo.h"
#include "game/data/archive/ArchiveBoosterStatus.h"
#include "game/data/archive/ArchiveCharacters.h"
#include "game/data/archive/ArchiveCityDataWrapper.h"
#include "game/data/archive/ArchiveEquipments.h"
#include "game/data/archive/ArchiveItems.h"
#include "game/data/archive/ArchiveLevelClearStatus.h"
#include "game/data/archive/ArchiveLevelLog.h"
#include "game/data/archive/ArchiveLifeHeart.h"
#include "game/data/archive/ArchiveMapStatus.h"
#include "game/data/archive/ArchiveNotification.h"
#include "game/data/archive/ArchiveOption.h"
#include "game/data/archive/ArchiveRVStatus.h"
#include "game/data/archive/ArchiveSpecialMission.h"
#include "game/data/archive/ArchiveStatus.h"
#include "game/data/archive/ArchiveTutorial.h"
#include "game/data/archive/ArchiveUnlockStatus.h"

namespace {

using Factory = std::function<std::unique_ptr<cafe::FileArchiveBase>()>;

template <class R>
Factory Make() {
    return [] { return std::make_unique<R>(); };
}

const std::vector<Factory>& Records() {
    static const std::vector<Factory> all = {
        Make<cafe::ArchiveAppInfo>(),
        Make<cafe::ArchiveItems>(),
        Make<cafe::ArchiveOption>(),
        Make<cafe::ArchiveStatus>(),
        Make<cafe::ArchiveTutorial>(),
        Make<cafe::ArchiveLevelLog>(),
        Make<cafe::ArchiveMapStatus>(),
        Make<cafe::ArchiveEquipments>(),
        Make<cafe::ArchiveUnlockStatus>(),
        Make<cafe::ArchiveLevelClearStatus>(),
        Make<cafe::ArchiveLifeHeart>(),
        Make<cafe::ArchiveCharacters>(),
        Make<cafe::ArchiveBoosterStatus>(),
        Make<cafe::ArchiveNotification>(),
        Make<cafe::ArchiveRVStatus>(),
        Make<cafe::ArchiveSpecialMission>(),
        Make<cafe::ArchiveCityDataID>(),
        Make<cafe::ArchiveCityDataGlobal>(),
        Make<cafe::ArchiveCityDataOrder>(),
        Make<cafe::ArchiveCityDataStocks>(),
        Make<cafe::ArchiveCityDataMenuPrice>(),
        Make<cafe::ArchiveCityDataTrashInTable>(),
        Make<cafe::ArchiveCityDataStockInCustomer>(),
        Make<cafe::ArchiveCityDataTask>(),
        Make<cafe::ArchiveCityDataDayAndNight>(),
        Make<cafe::ArchiveCityDataDailyReport>(),
        Make<cafe::ArchiveCityDataStaff>(),
        Make<cafe::ArchiveCityDataExpansionPack>(),
        Make<cafe::ArchiveCityDataTipBox>(),
        Make<cafe::ArchiveCityDataDeliveryItems>(),
        Make<cafe::ArchiveCityDataSkin>(),
    };
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto& records = Records();
    const Factory& make = records[data[0] % records.size()];

    auto first = make();
    eng::BinaryReader reader(std::span(data + 1, size - 1));
    if (!first->Load(reader)) return 0;

    eng::BinaryWriter saved;
    if (!first->Save(saved)) __builtin_trap();
    auto second = make();
    eng::BinaryReader again(saved.Bytes());
    if (!second->Load(again)) __builtin_trap();
    eng::BinaryWriter resaved;
    second->Save(resaved);
    if (resaved.Bytes() != saved.Bytes()) __builtin_trap();
    return 0;
}
