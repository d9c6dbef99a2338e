/*
 * Starts the game's archives on damaged save files and checks what survives, what is reset and
 * what is reported. Most tests write a good save, replace one file, and start an ArchiveManager on
 * the result. The damaged bytes must end up in a .bad copy, the record must be written back whole,
 * and its name must be in SaveDamageNotice. That list is shared by the whole process, so the
 * fixture empties it around each test and PlayedSave empties it before the damage is done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "ArchiveTestSupport.h"
#include "engine/core/Log.h"
#include "engine/io/BinaryWriter.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/SaveDamageNotice.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;

// Maps each file name to its bytes, so that two states of the folder can be compared with ==.
// Subfolders are not entered.
std::map<std::string, Bytes> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, Bytes> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out[e.path().filename().string()] = ReadBytes(e.path().string());
    return out;
}

// Shortens but never pads: when keep is past the end, the bytes come back whole.
Bytes Cut(Bytes bytes, size_t keep) {
    bytes.resize(std::min(bytes.size(), keep));
    return bytes;
}

// The items file as the game writes it, with any values, in range or not.
Bytes ItemsFile(double money, int32_t gems, int32_t energy) {
    // Writing the bytes directly goes around the setters of the record, so values they might not
    // accept still reach the disk.
    eng::BinaryWriter w;
    w.WriteInt32(ArchiveItems::kSignature);
    w.WriteInt32(1);
    for (int i = 0; i < 3; ++i)
        w.WriteBool(false);
    w.WriteDouble(money);
    for (int32_t v : {gems, energy, 0, 1})
        w.WriteInt32(v);
    for (int i = 0; i < 3; ++i)
        w.WriteBool(false);
    for (int i = 0; i < 5; ++i)
        w.WriteInt32(0);
    return w.Bytes();
}

// Same idea for the clock record. The values go out unchecked, including NaN and negative days.
Bytes DayAndNightFile(int32_t day, float seconds) {
    eng::BinaryWriter w;
    w.WriteInt32(ArchiveCityDataDayAndNight::kSignature);
    w.WriteInt32(1);
    w.WriteInt32(day);
    w.WriteFloat(seconds);
    w.WriteBool(false);
    for (int i = 0; i < 3; ++i)
        w.WriteInt32(0);
    return w.Bytes();
}

class SaveDamage : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // Take returns the pending names and empties the list, so names left by an earlier test
        // cannot be counted in this one.
        SaveDamageNotice::Take();
    }
    void TearDown() override {
        SaveDamageNotice::Take();
        ArchiveTest::TearDown();
    }
    // A played cafe: money, energy, day 4 at 50000 s (13:53).
    void PlayedSave() {
        // The same four values are set on each call, so the cases of a loop start from equal
        // ground, whatever the case before left in the files.
        ArchiveManager manager;
        manager.Initialize();
        manager.Items().SetMoney(1234.5f);
        manager.Items().SetEnergy(77);
        manager.Items().Save();
        manager.CurrentCityData()->DayAndNight().SetCurrentDay(4, false);
        // The true saves the clock record together with the day set just before; the items needed
        // a Save of their own.
        manager.CurrentCityData()->DayAndNight().SetElapsedSeconds(50000, true);
        SaveDamageNotice::Take();
    }
};

TEST_F(SaveDamage, ACutItemsFileKeepsTheMoneyItReadTakesFirstRunValuesForTheRestAndIsTold) {
    PlayedSave();
    // Header, three reserved bytes and the money: the cut falls inside the gems.
    const Bytes cut = Cut(ReadBytes(File("abadata_it")), 8 + 3 + 8 + 2);
    // The file keeps 21 bytes. Energy is stored after the gems, so the 77 of the played save is
    // gone and 120 is expected below, while the money in front of the cut is still whole.
    WriteBytes(File("abadata_it"), cut);
    // Capturing has to begin before the manager starts, since the warning is logged while the
    // records load.
    eng::Log::Capture log(eng::LogLevel::Warning);
    {
        ArchiveManager manager;
        manager.Initialize();
        EXPECT_EQ(manager.Items().Money(), 1234.5f);
        EXPECT_EQ(manager.Items().Energy(), 120);
        EXPECT_EQ(manager.Items().LastLoad(), FileArchiveBase::LoadOutcome::CutShort);
        // The clock lies in another file and must not be touched by damage to the items.
        EXPECT_EQ(manager.CurrentCityData()->DayAndNight().GetElapsedSeconds(), 50000.f);
    }
    EXPECT_EQ(ReadBytes(File("abadata_it.bad")), cut);
    EXPECT_EQ(SaveDamageNotice::Take(), (std::vector<std::string>{"abadata_it"}));
    bool logged = false;
    // One line must hold both the record name and the reason; finding them in two separate lines
    // does not count.
    for (const std::string& line : log.Texts())
        logged = logged || (line.find("abadata_it") != std::string::npos && line.find("cut short") != std::string::npos);
    EXPECT_TRUE(logged);

    // Written back whole: the next start reads it cleanly and tells nothing again.
    ArchiveManager again;
    again.Initialize();
    EXPECT_EQ(again.Items().LastLoad(), FileArchiveBase::LoadOutcome::Loaded);
    EXPECT_EQ(again.Items().Money(), 1234.5f);
    EXPECT_TRUE(SaveDamageNotice::Pending().empty());
}

TEST_F(SaveDamage, ADamagedCafeRecordResetsOnlyItselfAndTheClockOnlyWithItsOwnRecord) {
    // Each case names a file by its suffix, the bytes to leave in it, and the day and time
    // expected after the next start. For the records that have nothing to do with the clock, these
    // stay at day 4 and 50000 s.
    struct Case {
        const char* suffix;
        size_t keep;  // bytes left of the file
        int day;
        float seconds;
    } cases[] = {
        {"_st_tip", 5, 4, 50000},
        {"_st_task", 3, 4, 50000},
        {"_or", 0, 4, 50000},
        // Cut after the day: the day stays and the clock starts at 9:00.
        {"_st_dan", 8 + 4 + 2, 4, 32400},
        // Not a clock record at all: day 1 at 9:00.
        {"_st_dan", 1000, 1, 32400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + " keeping " + std::to_string(c.keep));
        PlayedSave();
        const std::string name = std::string("abadata_city2_1") + c.suffix;
        Bytes damaged = Cut(ReadBytes(File(name)), c.keep);
        // 1000 is a marker and not a length: the clock file has only 29 bytes, so Cut returned it
        // whole. It is replaced by 20 bytes that carry no valid signature.
        if (c.keep == 1000) damaged = Bytes(20, 0x5A);
        WriteBytes(File(name), damaged);
        // Taken after the damage and before the start, so whatever differs later was written by
        // the manager.
        auto before = Snapshot(dir.Path());
        {
            ArchiveManager manager;
            manager.Initialize();
            EXPECT_EQ(manager.CurrentCityData()->DayAndNight().GetCurrentDay(), c.day);
            EXPECT_EQ(manager.CurrentCityData()->DayAndNight().GetElapsedSeconds(), c.seconds);
            EXPECT_EQ(manager.Items().Money(), 1234.5f);
        }
        auto after = Snapshot(dir.Path());
        EXPECT_EQ(after[name + ".bad"], damaged);
        after.erase(name + ".bad");
        before.erase(name + ".bad");
        // The start must already have written the record back in whole form, without waiting for
        // the game to save.
        EXPECT_NE(after[name], damaged);
        after.erase(name);
        before.erase(name);
        // The damaged record and its copy were removed from both maps above, so the rest of the
        // folder has to match byte for byte.
        EXPECT_EQ(after, before) << "only the damaged record is written";
        EXPECT_EQ(SaveDamageNotice::Take(), (std::vector<std::string>{name}));
        // Two cases damage the same clock file. Removing the copy makes sure that the next case
        // finds its own and not this one.
        std::filesystem::remove(File(name + ".bad"));
    }
}

TEST_F(SaveDamage, RestoredValuesOutOfRangeTakeTheirDefaultAreToldAndAreNotSavedBack) {
    // NaN compares false with every number, so a check such as "below the minimum or above the
    // maximum" would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Holds the file to replace, its new bytes, the field that must be refused, and the four
    // values expected after the start. Only the refused field takes its default: a NaN clock
    // becomes 32400 while day 5 from the same file is kept.
    struct Case {
        const char* name;
        const char* file;
        Bytes bytes;
        const char* field;
        float money;
        int energy;
        int day;
        float seconds;
    } cases[] = {
        {"NaN clock", "abadata_city2_1_st_dan", DayAndNightFile(5, nan), "clock", 1234.5f, 77, 5, 32400},
        {"clock past the day", "abadata_city2_1_st_dan", DayAndNightFile(5, 1e9f), "clock", 1234.5f, 77, 5, 32400},
        {"day 2147483647", "abadata_city2_1_st_dan", DayAndNightFile(2147483647, 40000), "day", 1234.5f, 77, 1,
         40000},
        {"day -1", "abadata_city2_1_st_dan", DayAndNightFile(-1, 40000), "day", 1234.5f, 77, 1, 40000},
        {"negative money", "abadata_it", ItemsFile(-5, 0, 77), "money", 350, 77, 4, 50000},
        {"infinite money", "abadata_it", ItemsFile(std::numeric_limits<double>::infinity(), 0, 77), "money", 350,
         77, 4, 50000},
        {"negative energy", "abadata_it", ItemsFile(1234.5, 0, -3), "energy", 1234.5f, 120, 4, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedSave();
        WriteBytes(File(c.file), c.bytes);
        {
            ArchiveManager manager;
            manager.Initialize();
            EXPECT_EQ(manager.Items().Money(), c.money);
            EXPECT_EQ(manager.Items().Energy(), c.energy);
            const ArchiveCityDataDayAndNight& dan = manager.CurrentCityData()->DayAndNight();
            EXPECT_EQ(dan.GetCurrentDay(), c.day);
            EXPECT_EQ(dan.GetElapsedSeconds(), c.seconds);
            // The cast gives both branches a common type. The two record classes are different, so
            // without it the conditional would not compile.
            const FileArchiveBase& record =
                std::string(c.file) == "abadata_it" ? static_cast<const FileArchiveBase&>(manager.Items()) : dan;
            // Corrected, not CutShort: the file was read to its end and only a value in it was
            // turned down.
            EXPECT_EQ(record.LastLoad(), FileArchiveBase::LoadOutcome::Corrected);
            EXPECT_EQ(record.RefusedFields(), (std::vector<std::string>{c.field}));
        }
        EXPECT_EQ(SaveDamageNotice::Take(), (std::vector<std::string>{c.file}));
        // The copy keeps the bytes as they were found, with the refused value still in them.
        EXPECT_EQ(ReadBytes(File(std::string(c.file) + ".bad")), c.bytes);
        // The file now holds the default, so the next start is clean.
        ArchiveManager again;
        again.Initialize();
        EXPECT_TRUE(SaveDamageNotice::Pending().empty());
        EXPECT_EQ(again.Items().Money(), c.money);
        EXPECT_EQ(again.CurrentCityData()->DayAndNight().GetCurrentDay(), c.day);
    }
}

TEST_F(SaveDamage, StockPastItsLayoutIsDroppedAtLoadAndTold) {
    auto tables = InstallTables();
    tables->inventory[T::FoodIngredient_CoffeeBean] = {};
    // Gives coffee beans a 3x3 space, and the line after next files them under the bean shelf
    // plate. This is the layout against which the 30 beans on the shelf are cut to 9.
    tables->inventory[T::FoodIngredient_CoffeeBean].SpaceType = VQInteractableType::VQContainerSpaceType::Space3x3Narrow;
    tables->storage[T::FoodIngredient_CoffeeBean] = {T::Plate_BeanShelf};
    ArchiveCityDataStocks stocks;
    stocks.Load(File("st"));
    auto box = std::make_shared<VQDataTypeInteractableInfo>();
    box->ItemID = 1001;
    box->SelfType = T::ContainerBox_BoxItemSmall;
    box->ContainerBoxSpaceType = VQInteractableType::VQContainerSpaceType::Space2x2Narrow;
    // Twenty children go into a box whose space type is 2x2, so four are left after the load.
    for (uint64_t id = 2000; id < 2020; ++id)
        box->PushChildID(id);
    auto shelf = std::make_shared<VQDataTypeInteractableInfo>();
    shelf->ItemID = 1002;
    shelf->SelfType = T::PlateContainerBeanShelf_BeanShelf;
    auto plate = std::make_shared<VQDataTypeInteractableInfo>();
    plate->SelfType = T::Plate_BeanShelf;
    plate->StockInPlate = T::FoodIngredient_CoffeeBean;
    for (uint64_t id = 3000; id < 3030; ++id)
        plate->PushChildID(id);
    shelf->AddNewPlateItemInfo(0, plate);
    stocks.AddNewStock(box, false);
    // This save writes both objects. The surplus is accepted here and dropped only when the file
    // is loaded.
    stocks.AddNewStock(shelf, true);

    ArchiveCityDataStocks back;
    // Load returns false although the file is complete, because correcting a value also counts as
    // a load that was not clean.
    EXPECT_FALSE(back.Load(File("st")));
    EXPECT_EQ(back.LastLoad(), FileArchiveBase::LoadOutcome::Corrected);
    EXPECT_EQ(back.StockOf(1001)->childCount(), 4);
    EXPECT_EQ(back.StockOf(1002)->GetPlateStockItemCount(0), 9);
    EXPECT_EQ(SaveDamageNotice::Take(), (std::vector<std::string>{"st"}));
}

TEST_F(SaveDamage, AHeldStockCountPastWhatACustomerCarriesIsRefused) {
    ArchiveCityDataStockInCustomer held;
    held.Load(File("sic"));
    // The setter takes the huge count as it is, so the file really contains it and the limit is
    // met at load.
    held.AddStockOfCustomer(1001, T::FoodIngredient_CoffeeBean, 0x7FFFFFFF, false);
    held.AddStockOfCustomer(1002, T::FoodIngredient_CoffeeBean, 2, true);
    ArchiveCityDataStockInCustomer back;
    EXPECT_FALSE(back.Load(File("sic")));
    EXPECT_EQ(back.LastLoad(), FileArchiveBase::LoadOutcome::Corrected);
    const auto* first = back.GetPendingStocksOf(1001);
    // Accepts both outcomes, the customer missing or the count at zero, so either way of dropping
    // the entry passes.
    EXPECT_TRUE(first == nullptr || first->GetOr(T::FoodIngredient_CoffeeBean, 0) == 0);
    ASSERT_NE(back.GetPendingStocksOf(1002), nullptr);
    // The valid count of the other customer must survive the refusal next to it.
    EXPECT_EQ(back.GetPendingStocksOf(1002)->GetOr(T::FoodIngredient_CoffeeBean, 0), 2);
}

// A term is the file name without its common prefix and without the city or map number, as in
// abadata_city2_12_id and SaveRecord_id. A name that has no record part, has a letter where the
// number belongs, or carries extra text after the map number gives an empty term.
TEST(SaveDamageNoticeTerms, EachRecordFileIsNamedByItsOwnTerm) {
    const std::pair<const char*, const char*> cases[] = {
        {"abadata_it", "SaveRecord_it"},
        {"abadata_appinfo", "SaveRecord_appinfo"},
        {"abadata_city2_1_st_dan", "SaveRecord_st_dan"},
        {"abadata_city2_12_id", "SaveRecord_id"},
        {"abadata_maps_1", "SaveRecord_maps"},
        {"abadata_vl02", "SaveRecord_vl02"},
        {"abadata_city2_1", ""},
        {"abadata_city2_x_id", ""},
        {"abadata_maps_1_x", ""},
        {"preferences.json", ""},
    };
    for (const auto& [file, term] : cases)
        EXPECT_EQ(SaveDamageNotice::TermOf(file), term) << file;
}

}  // namespace
}  // namespace cafe::test
