/*
 * Gathers one cafe's records as members held by value and gives callers references to them, so
 * game code changes a record in place. The set has no byte format of its own: it replaces the
 * path-based Load and Save of FileArchiveBase, and its stream hooks refuse. ArchiveManager builds
 * one set per city type, loads it from a numbered base path and finds the current one through the
 * status record.
 */
#pragma once
// One cafe's record set: sixteen record files sharing a base path, loaded as a whole.
#include <string>

#include "game/data/archive/cafe/ArchiveCityDataDailyReport.h"
#include "game/data/archive/cafe/ArchiveCityDataDayAndNight.h"
#include "game/data/archive/cafe/ArchiveCityDataDeliveryItems.h"
#include "game/data/archive/cafe/ArchiveCityDataExpansionPack.h"
#include "game/data/archive/cafe/ArchiveCityDataGlobal.h"
#include "game/data/archive/cafe/ArchiveCityDataID.h"
#include "game/data/archive/cafe/ArchiveCityDataMenuPrice.h"
#include "game/data/archive/cafe/ArchiveCityDataOrder.h"
#include "game/data/archive/cafe/ArchiveCityDataSkin.h"
#include "game/data/archive/cafe/ArchiveCityDataStaff.h"
#include "game/data/archive/cafe/ArchiveCityDataStockInCustomer.h"
#include "game/data/archive/cafe/ArchiveCityDataStocks.h"
#include "game/data/archive/cafe/ArchiveCityDataTask.h"
#include "game/data/archive/cafe/ArchiveCityDataTipBox.h"
#include "game/data/archive/cafe/ArchiveCityDataTrashInTable.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveCityDataWrapper : public FileArchiveBase {
public:
    // A record's file is the base path plus its suffix. ArchiveManager ends the base path with "_"
    // and the city's position from 1, so the first cafe's ID record ends in "_1_id". Changing a
    // suffix leaves existing saves unfound, and the record then comes up as missing and holds its
    // defaults.
    static constexpr const char* _suffix_id = "_id";
    static constexpr const char* _suffix_globaldata = "_gd";
    static constexpr const char* _suffix_order = "_or";
    // This record and the next share the type ArchiveCityDataStocks, so the suffix is what keeps
    // their files apart; equal suffixes would make one overwrite the other.
    static constexpr const char* _suffix_stock_containerbox = "_st_cbox";
    static constexpr const char* _suffix_stock_etc = "_st_etc";
    static constexpr const char* _suffix_menu_price = "_st_mpr";
    static constexpr const char* _suffix_trash_in_table = "_st_tit";
    static constexpr const char* _suffix_temp_stock_in_customer = "_st_sic";
    static constexpr const char* _suffix_task = "_st_task";
    static constexpr const char* _suffix_day_and_night = "_st_dan";
    static constexpr const char* _suffix_dailyreport = "_st_dailyr";
    static constexpr const char* _suffix_staff = "_st_stf";
    static constexpr const char* _suffix_expansionpack = "_st_expp";
    static constexpr const char* _suffix_tipbox = "_st_tip";
    static constexpr const char* _suffix_delivery_items = "_st_deli";
    static constexpr const char* _suffix_skin = "_st_skn";
    // Must stay equal to the number of suffixes above and record members below; a new record needs
    // a change in all three places.
    static constexpr int kRecordCount = 16;
    // The clock of a new cafe, and of one whose clock record was lost: 9:00.
    static constexpr float kFirstDayStartSeconds = 32400.f;

    // The references point into this object and are good only as long as the set lives.
    ArchiveCityDataID& ID() { return _id; }
    ArchiveCityDataGlobal& GlobalData() { return _globalData; }
    const ArchiveCityDataGlobal& GlobalData() const { return _globalData; }
    ArchiveCityDataOrder& Order() { return _order; }
    ArchiveCityDataStocks& StockContainerBox() { return _stockContainerBox; }
    ArchiveCityDataStocks& StockEtc() { return _stockEtc; }
    ArchiveCityDataMenuPrice& MenuPrice() { return _menuPrice; }
    ArchiveCityDataTrashInTable& TrashInTable() { return _trashInTable; }
    ArchiveCityDataStockInCustomer& StockInCustomer() { return _stockInCustomer; }
    ArchiveCityDataTask& Task() { return _task; }
    ArchiveCityDataDayAndNight& DayAndNight() { return _dayAndNight; }
    ArchiveCityDataDailyReport& DailyReport() { return _dailyReport; }
    ArchiveCityDataStaff& Staff() { return _staff; }
    ArchiveCityDataExpansionPack& ExpansionPack() { return _expansionPack; }
    ArchiveCityDataTipBox& TipBox() { return _tipBox; }
    ArchiveCityDataDeliveryItems& DeliveryItems() { return _deliveryItems; }
    ArchiveCityDataSkin& Skin() { return _skin; }

    // Loads every record from strPath + its suffix, writing back each that fails; true when all
    // sixteen loaded. A lost ID record is re-seeded above the IDs the other records hold.
    bool Load(const std::string& strPath) override;
    // The inherited version cannot serve here: it would call _OnSave, get false, and delete the
    // file at the kept path instead of writing one.
    bool Save() override;

protected:
    // The base declares both hooks pure, so they have to exist for the class to be created.
    // Returning false makes a stream load or save through the base report failure.
    bool _OnLoad(eng::BinaryReader&) override { return false; }
    bool _OnSave(eng::BinaryWriter&) override { return false; }

private:
    // Has to run after the other records are read, because the IDs they hold set the lower bound
    // for new ones. Starting again from the bottom could hand out an ID that is already in use.
    void ReseedIDs();

    ArchiveCityDataID _id;
    ArchiveCityDataGlobal _globalData;
    ArchiveCityDataOrder _order;
    ArchiveCityDataStocks _stockContainerBox;
    ArchiveCityDataStocks _stockEtc;
    ArchiveCityDataMenuPrice _menuPrice;
    ArchiveCityDataTrashInTable _trashInTable;
    ArchiveCityDataStockInCustomer _stockInCustomer;
    ArchiveCityDataTask _task;
    ArchiveCityDataDayAndNight _dayAndNight;
    ArchiveCityDataDailyReport _dailyReport;
    ArchiveCityDataStaff _staff;
    ArchiveCityDataExpansionPack _expansionPack;
    ArchiveCityDataTipBox _tipBox;
    ArchiveCityDataDeliveryItems _deliveryItems;
    ArchiveCityDataSkin _skin;
};

}  // namespace cafe
