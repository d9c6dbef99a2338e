/*
 * Pins the exact bytes of save records and what a record holds after loading a missing, foreign,
 * cut or garbled file. Expected files are built by hand with BinaryWriter, broken ones go to disk
 * through WriteBytes, and both are compared with what the record saves or answers. Load comes
 * first even when there is no file, because it gives the record the path that Save writes to. A
 * Load that returns false still leaves a usable record: what was read before the failure stays and
 * the rest holds defaults.
 */
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "engine/io/BinaryWriter.h"
#include "game/data/archive/cafe/ArchiveCityDataDayAndNight.h"
#include "game/data/archive/cafe/ArchiveCityDataID.h"
#include "game/data/archive/cafe/ArchiveCityDataStocks.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/player/ArchiveMapStatus.h"
#include "game/data/archive/player/ArchiveOption.h"
#include "game/data/archive/player/ArchiveStatus.h"
#include "game/data/archive/player/ArchiveTutorial.h"

namespace cafe::test {
namespace {

// Lays the values end to end as 32-bit integers, so a list that starts with a signature and a
// version makes a record header.
Bytes Int32s(std::initializer_list<int32_t> values) {
    eng::BinaryWriter w;
    for (int32_t v : values)
        w.WriteInt32(v);
    return w.Bytes();
}

using RecordFramework = ArchiveTest;

TEST_F(RecordFramework, MissingFileLoadsFalseKeepsPathAndSaveCreatesIt) {
    ArchiveCityDataDayAndNight rec;
    EXPECT_FALSE(rec.Save());  // no path yet
    EXPECT_FALSE(rec.Load(File("dan")));
    EXPECT_EQ(rec.GetCurrentDay(), 1);
    // A file that does not exist is no damage, so no copy is set aside even though Load returned
    // false.
    EXPECT_FALSE(eng::FileUtil::Exists(File("dan.bad")));
    EXPECT_TRUE(rec.Save());
    EXPECT_TRUE(eng::FileUtil::Exists(File("dan")));
}

TEST_F(RecordFramework, DayAndNightFileIsByteExact) {
    ArchiveCityDataDayAndNight rec;
    rec.Load(File("dan"));
    rec.SetCurrentDay(3, false);
    rec.SetElapsedSeconds(32400, false);
    // No Save call follows, so the true passed here is what puts the three values on disk; the two
    // setters before it pass false.
    rec.SetPlayerClickedCloseCafe(true, true);
    eng::BinaryWriter w;
    w.WriteInt32(1211442);
    w.WriteInt32(1);
    w.WriteInt32(3);
    w.WriteFloat(32400);
    w.WriteBool(true);
    // Three zero integers close the layout, which makes the file 8 + 4 + 4 + 1 + 12 = 29 bytes
    // long.
    for (int i = 0; i < 3; ++i)
        w.WriteInt32(0);
    EXPECT_EQ(ReadBytes(File("dan")), w.Bytes());
}

TEST_F(RecordFramework, ItemsFileIsByteExactWithMoneyAsDouble) {
    ArchiveItems rec;
    rec.Load(File("it"));
    rec.SetMoney(12.34f);
    rec.SetEnergy(120);
    rec.SetGem(7);
    rec.SetVideoTicket(2);
    rec.SetItemSpeedUpCount(1);
    ASSERT_TRUE(rec.Save());
    eng::BinaryWriter w;
    w.WriteInt32(1111438555);
    w.WriteInt32(1);
    for (int i = 0; i < 3; ++i)
        w.WriteBool(false);
    // The float is widened, not the decimal literal: double(12.34f) and 12.34 differ in their low
    // bits, so the literal would fail the byte comparison.
    w.WriteDouble(double(12.34f));
    // The order on disk is gems, energy, tickets, speed-up count, which is not the order of the
    // setter calls above.
    for (int32_t v : {7, 120, 2, 1})
        w.WriteInt32(v);
    for (int i = 0; i < 3; ++i)
        w.WriteBool(false);
    for (int i = 0; i < 5; ++i)
        w.WriteInt32(0);
    EXPECT_EQ(ReadBytes(File("it")), w.Bytes());

    ArchiveItems back;
    ASSERT_TRUE(back.Load(File("it")));
    // Exact equality holds because a float widened to double and narrowed again is the same float.
    EXPECT_EQ(back.Money(), 12.34f);
}

TEST_F(RecordFramework, IdFileIsByteExact) {
    ArchiveCityDataID rec;
    rec.Load(File("id"));
    // Handing out 1001 also writes the file, which then stores 1002 as the next ID. No Save call
    // is needed for that.
    EXPECT_EQ(rec.GetNextOrderID(), 1001u);
    eng::BinaryWriter w;
    w.WriteInt32(17987500);
    w.WriteInt32(1);
    w.WriteInt32(1);
    w.WriteInt32(101);
    w.WriteUInt64(1002);
    for (int i = 0; i < 5; ++i)
        w.WriteInt32(0);
    EXPECT_EQ(ReadBytes(File("id")), w.Bytes());
}

TEST_F(RecordFramework, WrongSignatureOrVersionLoadsDefaultsAndKeepsABadCopy) {
    // The first file has a wrong signature, the second the right one with version 2. The 9 sits
    // where the day would be, so a load that ignored the header would show day 9 and not 1.
    for (const Bytes& file : {Int32s({1, 1, 9}), Int32s({1211442, 2, 9})}) {
        WriteBytes(File("dan"), file);
        ArchiveCityDataDayAndNight rec;
        EXPECT_FALSE(rec.Load(File("dan")));
        EXPECT_EQ(rec.GetCurrentDay(), 1);
        EXPECT_EQ(ReadBytes(File("dan.bad")), file);
    }
}

TEST_F(RecordFramework, BadCopyReplacesAnOlderOne) {
    // The older copy is longer than the new one, so a write that did not truncate it would leave
    // 97 stale bytes behind.
    WriteBytes(File("dan.bad"), Bytes(100, 0xAA));
    WriteBytes(File("dan"), Bytes{1, 2, 3});
    ArchiveCityDataDayAndNight rec;
    EXPECT_FALSE(rec.Load(File("dan")));
    EXPECT_EQ(ReadBytes(File("dan.bad")), (Bytes{1, 2, 3}));
}

TEST_F(RecordFramework, FileCutInsideAMapKeepsThePairsReadBefore) {
    // Text keys make each pair longer than the smallest a pair can be, so the count still fits
    // the bytes left and the cut is met inside the third pair.
    ArchiveTutorial full;
    full.Load(File("tt"));
    full.AddTutorialShowCountForTutorialID(10, 100, 1);
    full.AddTutorialShowCountForTutorialID(20, 200, 2);
    full.AddTutorialShowCountForTutorialID(30, 300, 3);
    ASSERT_TRUE(full.Save());
    Bytes bytes = ReadBytes(File("tt"));
    // One length byte, six bytes of key text and a four-byte count make 11 bytes.
    const size_t pair = 1 + 6 + 4;
    // Header, the count of the empty level map, the count of this map, two pairs and five bytes of
    // the third: 43 bytes. After the counts 27 are left, enough for three pairs of the smallest
    // size, 5 bytes each.
    bytes.resize(8 + 4 + 4 + pair * 2 + 5);
    WriteBytes(File("tt"), bytes);

    ArchiveTutorial cut;
    EXPECT_FALSE(cut.Load(File("tt")));
    EXPECT_EQ(cut.GetTutorialShowCountForTutorialID(10, 100), 1);
    EXPECT_EQ(cut.GetTutorialShowCountForTutorialID(20, 200), 2);
    EXPECT_EQ(cut.GetTutorialShowCountForTutorialID(30, 300), 0);
}

TEST_F(RecordFramework, MapCountLargerThanTheBytesLeftFailsBeforeAnyPair) {
    ArchiveTutorial full;
    full.Load(File("tt"));
    for (int level : {1, 2, 3})
        full.AddTutorialLevelShownCount(level, level);
    ASSERT_TRUE(full.Save());
    Bytes bytes = ReadBytes(File("tt"));
    // Leaves 22 bytes after the count, while three pairs of 8 bytes need 24. The count is refused
    // at once, so level 1 reads 0 although its own pair is intact in the file.
    bytes.resize(8 + 4 + 8 * 2 + 6);
    WriteBytes(File("tt"), bytes);
    ArchiveTutorial cut;
    EXPECT_FALSE(cut.Load(File("tt")));
    EXPECT_EQ(cut.GetTutorialLevelShownCount(1), 0);
}

TEST_F(RecordFramework, CutAfterAFieldKeepsTheFieldAndDefaultsTheRest) {
    // Sound off is read; the file ends before the music flag, which keeps its default (on).
    Bytes bytes = Int32s({499466046, 1});
    bytes.push_back(0);
    WriteBytes(File("op"), bytes);
    ArchiveOption rec;
    EXPECT_FALSE(rec.Load(File("op")));
    EXPECT_FALSE(rec.Sfx());
    EXPECT_TRUE(rec.Music());
    EXPECT_TRUE(rec.Vibration());
    EXPECT_EQ(rec.Sensitivity(), 0.5f);
}

TEST_F(RecordFramework, HugeOrNegativeCountsFailWithoutReadingItems) {
    // The last count looks plausible but needs 3 * 86 = 258 bytes where 100 follow. The first
    // would overflow 32 bits if multiplied by the object size.
    for (int32_t count : {0x7FFFFFFF, -1, 3}) {
        Bytes bytes = Int32s({1098162, 1, count});
        bytes.resize(bytes.size() + 100, 0);  // not enough for three 86-byte objects
        WriteBytes(File("st"), bytes);
        ArchiveCityDataStocks rec;
        EXPECT_FALSE(rec.Load(File("st"))) << count;
        EXPECT_TRUE(rec.GetAllStocks().Empty());
    }
}

TEST_F(RecordFramework, GarbageLoadsFalseWithDefaults) {
    Bytes garbage;
    // A fixed formula keeps the bytes the same on each run; the cast wraps them modulo 256.
    for (int i = 0; i < 300; ++i)
        garbage.push_back(uint8_t(i * 37 + 11));
    WriteBytes(File("s"), garbage);
    ArchiveStatus rec;
    EXPECT_FALSE(rec.Load(File("s")));
    EXPECT_EQ(rec.CurrentCity, DescriptorElement::VQCityType::City1);
}

TEST_F(RecordFramework, MapStatusHasNoVersionAndNeedsItsDate) {
    WriteBytes(File("maps"), Int32s({608138910}));
    ArchiveMapStatus rec;
    EXPECT_FALSE(rec.Load(File("maps")));

    // The clock is fixed so that the ticks read back can be compared exactly.
    eng::Clock::SetUtcNow(eng::DateTime{637'000'000'000'000'000LL, eng::DateTimeKind::Utc});
    rec.SaveLastActiveTimeToNow();
    ASSERT_TRUE(rec.Save());
    const Bytes bytes = ReadBytes(File("maps"));
    ASSERT_EQ(bytes.size(), 4u + 8u + 16u);
    // The date starts at offset 4 in little-endian order, so byte 11 is its highest byte, and the
    // top two bits of that byte hold the kind.
    EXPECT_EQ(bytes[11] & 0xC0, 0x40);  // UTC kind
    ArchiveMapStatus back;
    EXPECT_TRUE(back.Load(File("maps")));
    EXPECT_EQ(back.LastActiveTime().ticks, 637'000'000'000'000'000LL);
}

TEST_F(RecordFramework, SaveIntoAMissingFolderFailsAndKeepsTheRecord) {
    ArchiveCityDataDayAndNight rec;
    rec.Load(File("gone/dan"));
    rec.SetCurrentDay(4, false);
    // The folder is not created by Save, and the failed write must not reset the day held in
    // memory.
    EXPECT_FALSE(rec.Save());
    EXPECT_EQ(rec.GetCurrentDay(), 4);
}

}  // namespace
}  // namespace cafe::test
