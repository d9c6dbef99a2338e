// Loads every record file in a save folder with the record class that owns it, in a process of
// its own that shares nothing with the game that wrote them, and writes nothing into the folder.
// One line a file ("ok NAME" or "failed NAME: why"; the game's lock file is passed over), then the
// figures a play test compares with the game it ran:
//   money M, energy E, day D, seconds S, task T, boxes B, income I, expense X, stock N, ordered O,
//   level L, rewards R
// (income and expense: the day's report; stock: the units in boxes, on plates and held by
// customers; ordered: the items of the stock orders on their way).
// Exit status: 0 when every file loaded, 1 when one did not, 2 for a bad command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/FileUtil.h"
#include "engine/io/FolderLock.h"
#include "game/core/flow/VirtualLevels.h"
#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/core/helpers/Define.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveAppInfo.h"
#include "game/data/archive/player/ArchiveBoosterStatus.h"
#include "game/data/archive/player/ArchiveCharacters.h"
#include "game/data/archive/player/ArchiveEquipments.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/player/ArchiveLevelClearStatus.h"
#include "game/data/archive/player/ArchiveLevelLog.h"
#include "game/data/archive/player/ArchiveLifeHeart.h"
#include "game/data/archive/player/ArchiveMapStatus.h"
#include "game/data/archive/player/ArchiveNotification.h"
#include "game/data/archive/player/ArchiveOption.h"
#include "game/data/archive/player/ArchiveRVStatus.h"
#include "game/data/archive/player/ArchiveStatus.h"
#include "game/data/archive/player/ArchiveTutorial.h"
#include "game/data/archive/player/ArchiveUnlockStatus.h"

namespace {

using namespace cafe;
namespace fs = std::filesystem;

// What the folder's files held once loaded, for the closing lines.
struct Figures {
    ArchiveItems items;
    ArchiveCityDataDayAndNight clock;
    ArchiveCityDataTask task;
    ArchiveCityDataStocks boxes;
    ArchiveCityDataStocks others;
    ArchiveCityDataDailyReport report;
    ArchiveCityDataStockInCustomer held;
    ArchiveCityDataOrder orders;
    ArchiveCityDataGlobal global;
    bool haveItems = false;
    bool haveCity = false;
};

// A fresh record of the class that owns `name`, or null for a name no record uses. Records the
// closing figures come from are the ones in `figures`.
FileArchiveBase* RecordFor(const std::string& name, Figures& figures,
                           std::vector<std::unique_ptr<FileArchiveBase>>& owned) {
    auto make = [&owned](std::unique_ptr<FileArchiveBase> r) {
        owned.push_back(std::move(r));
        return owned.back().get();
    };
    using Factory = std::function<std::unique_ptr<FileArchiveBase>()>;
    const std::pair<const char*, Factory> players[] = {
        {Define::FileNameArchiveAppInfo, [] { return std::make_unique<ArchiveAppInfo>(); }},
        {Define::FileNameArchiveEquipments, [] { return std::make_unique<ArchiveEquipments>(); }},
        {Define::FileNameArchiveLevelClearStatus, [] { return std::make_unique<ArchiveLevelClearStatus>(); }},
        {Define::FileNameArchiveLifeHeart, [] { return std::make_unique<ArchiveLifeHeart>(); }},
        {Define::FileNameArchiveCharacters, [] { return std::make_unique<ArchiveCharacters>(); }},
        {Define::FileNameArchiveBoosterStatus, [] { return std::make_unique<ArchiveBoosterStatus>(); }},
        {Define::FileNameArchiveOption, [] { return std::make_unique<ArchiveOption>(); }},
        {Define::FileNameArchiveStatus, [] { return std::make_unique<ArchiveStatus>(); }},
        {Define::FileNameArchiveRVStatus, [] { return std::make_unique<ArchiveRVStatus>(); }},
        {Define::FileNameArchiveUnlockStatus, [] { return std::make_unique<ArchiveUnlockStatus>(); }},
        {Define::FileNameArchiveTutorial, [] { return std::make_unique<ArchiveTutorial>(); }},
        {Define::FileNameArchiveLevelLog, [] { return std::make_unique<ArchiveLevelLog>(); }},
        {Define::FileNameArchiveNotification, [] { return std::make_unique<ArchiveNotification>(); }},
        {Define::FileNameArchiveVirtualLevelOrder,
         [] { return std::make_unique<VirtualLevels::ArchiveVirtualLevelOrder>(); }},
        {Define::FileNameArchiveVirtualLevelStatus,
         [] { return std::make_unique<VirtualLevels::ArchiveVirtualLevelStatus>(); }},
    };
    if (name == Define::FileNameArchiveItems) {
        figures.haveItems = true;
        return &figures.items;
    }
    for (const auto& [file, factory] : players)
        if (name == file) return make(factory());
    const std::string maps = std::string(Define::FileNameArchiveMapStatus) + "_";
    if (name.starts_with(maps) && name.find_first_not_of("0123456789", maps.size()) == std::string::npos &&
        name.size() > maps.size())
        return make(std::make_unique<ArchiveMapStatus>());

    // The first cafe's records: its base name, "_1", then the record's own suffix.
    const std::string city = std::string(Define::FileNameArchiveCityData) + "_";
    if (!name.starts_with(city)) return nullptr;
    const size_t digits = name.find_first_not_of("0123456789", city.size());
    if (digits == std::string::npos || digits == city.size()) return nullptr;
    const bool first = name.substr(city.size(), digits - city.size()) == "1";
    const std::string suffix = name.substr(digits);
    using W = ArchiveCityDataWrapper;
    if (suffix == W::_suffix_day_and_night && first) {
        figures.haveCity = true;
        return &figures.clock;
    }
    if (suffix == W::_suffix_task && first) return &figures.task;
    if (suffix == W::_suffix_stock_containerbox && first) return &figures.boxes;
    if (suffix == W::_suffix_stock_etc && first) return &figures.others;
    if (suffix == W::_suffix_order && first) return &figures.orders;
    if (suffix == W::_suffix_dailyreport && first) return &figures.report;
    if (suffix == W::_suffix_temp_stock_in_customer && first) return &figures.held;
    if (suffix == W::_suffix_globaldata && first) return &figures.global;
    const std::pair<const char*, Factory> cityRecords[] = {
        {W::_suffix_id, [] { return std::make_unique<ArchiveCityDataID>(); }},
        {W::_suffix_globaldata, [] { return std::make_unique<ArchiveCityDataGlobal>(); }},
        {W::_suffix_order, [] { return std::make_unique<ArchiveCityDataOrder>(); }},
        {W::_suffix_stock_containerbox, [] { return std::make_unique<ArchiveCityDataStocks>(); }},
        {W::_suffix_stock_etc, [] { return std::make_unique<ArchiveCityDataStocks>(); }},
        {W::_suffix_menu_price, [] { return std::make_unique<ArchiveCityDataMenuPrice>(); }},
        {W::_suffix_trash_in_table, [] { return std::make_unique<ArchiveCityDataTrashInTable>(); }},
        {W::_suffix_temp_stock_in_customer, [] { return std::make_unique<ArchiveCityDataStockInCustomer>(); }},
        {W::_suffix_task, [] { return std::make_unique<ArchiveCityDataTask>(); }},
        {W::_suffix_day_and_night, [] { return std::make_unique<ArchiveCityDataDayAndNight>(); }},
        {W::_suffix_dailyreport, [] { return std::make_unique<ArchiveCityDataDailyReport>(); }},
        {W::_suffix_staff, [] { return std::make_unique<ArchiveCityDataStaff>(); }},
        {W::_suffix_expansionpack, [] { return std::make_unique<ArchiveCityDataExpansionPack>(); }},
        {W::_suffix_tipbox, [] { return std::make_unique<ArchiveCityDataTipBox>(); }},
        {W::_suffix_delivery_items, [] { return std::make_unique<ArchiveCityDataDeliveryItems>(); }},
        {W::_suffix_skin, [] { return std::make_unique<ArchiveCityDataSkin>(); }},
    };
    for (const auto& [own, factory] : cityRecords)
        if (suffix == own) return make(factory());
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAVE_FOLDER\n", argc > 0 ? argv[0] : "play_records_reload");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::fprintf(stderr, "%s is not a folder\n", folder.string().c_str());
        return 2;
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());

    Figures figures;
    std::vector<std::unique_ptr<FileArchiveBase>> owned;
    int failed = 0;
    for (const std::string& name : names) {
        // The running game's lock on its folder is no record.
        if (name == eng::FolderLock::kFileName) continue;
        // Nor is the preferences store (the install id, the publisher kit's counters).
        if (name == eng::PlayerPrefs::kFileName) continue;
        // A copy set aside by a load that failed in the game, or a write it never finished.
        if (name.ends_with(FileArchiveBase::kBadSuffix) || eng::FileUtil::IsTemporaryName(name)) {
            std::printf("failed %s: left by a record that did not load or save\n", name.c_str());
            ++failed;
            continue;
        }
        FileArchiveBase* record = RecordFor(name, figures, owned);
        if (!record) {
            std::printf("failed %s: no record has this name\n", name.c_str());
            ++failed;
            continue;
        }
        // Read from the bytes, not the path: a path load of a damaged file would set a copy aside
        // in the folder this checks.
        auto bytes = eng::FileUtil::ReadAllBytes(folder / name);
        eng::BinaryReader reader(bytes.value_or(std::vector<uint8_t>{}));
        if (bytes && record->Load(reader)) {
            std::printf("ok %s\n", name.c_str());
        } else {
            std::printf("failed %s: does not load\n", name.c_str());
            ++failed;
        }
    }
    if (names.empty()) {
        std::printf("failed %s: holds no record\n", folder.string().c_str());
        ++failed;
    }
    if (figures.haveItems) std::printf("money %.2f\nenergy %d\n", double(figures.items.Money()), figures.items.Energy());
    if (figures.haveCity) {
        std::printf("day %d\nseconds %.0f\n", figures.clock.GetCurrentDay(), double(figures.clock.GetElapsedSeconds()));
        std::printf("task %d\nboxes %zu\n", figures.task.GetCurrentWorkingTaskIndex(),
                    figures.boxes.GetAllStocks().Count());
        long units = 0;
        std::function<void(const VQDataTypeInteractableInfo&)> count = [&](const VQDataTypeInteractableInfo& info) {
            units += info.childCount();
            for (const auto& [index, plate] : info.PlateData())
                count(*plate);
        };
        for (const ArchiveCityDataStocks* stocks : {&figures.boxes, &figures.others})
            for (const auto& [id, info] : stocks->GetAllStocks())
                count(*info);
        for (const auto& [customer, counts] : figures.held.GetAllPendingStocks())
            for (const auto& [type, n] : counts)
                units += n;
        size_t ordered = 0;
        for (const auto& order : figures.orders.GetAllPendingOrders())
            ordered += order ? order->OrderItems.size() : 0;
        std::printf("income %.2f\nexpense %.2f\nstock %ld\nordered %zu\n", double(figures.report.GetTotalIncome()),
                    double(figures.report.GetTotalExpense()), units, ordered);
        // Level-ups pay money the day's report does not book: what every level reached so far paid.
        const int level = figures.global.CafeLevel_GetCurrentLevel();
        float rewards = 0;
        for (int l = 2; l <= level; ++l)
            rewards += AfxNumberBalancing::RewardMoneyForCafeLevelUpgrade(l);
        std::printf("level %d\nrewards %.2f\n", level, double(rewards));
    }
    return failed == 0 ? 0 : 1;
}
