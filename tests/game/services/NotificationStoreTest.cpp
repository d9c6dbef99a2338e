// The notification store: the file's bytes, old and damaged files, and a write that fails.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/FileUtil.h"
#include "game/services/notifications/VQDefaultSerializer.h"
#include "game/services/notifications/VQGameNotificationsManager.h"

namespace cafe::test {
namespace {

// Goes into the built bytes and is also the value expected after reading, so both sides of the
// time check share one source.
const int64_t kTicks = eng::DateTime::FromParts(2031, 6, 2, 20, 0).ticks;

// Builds a store file holding one item: 27 bytes for version 1, 25 for version 0. Other tests
// patch it by position: the count sits at offsets 1 to 4, the item starts at 5 and the data text
// takes 13 and 14. A longer title or a new field moves these offsets.
std::vector<uint8_t> OneItemFile(uint8_t version) {
    std::vector<uint8_t> b{version, 1, 0, 0, 0, 1, 7, 0, 0, 0, 1, 'T', 0};
    // Byte by byte: GCC 12 misreads a range insert into a short vector as out of bounds.
    const auto append = [&b](std::initializer_list<uint8_t> bytes) {
        for (uint8_t x : bytes) b.push_back(x);
    };
    if (version != 0) append({1, 'D'});
    append({0, 0, 0, 0});
    // Low byte first whatever the host's byte order: i = 0 stores bits 0 to 7, i = 7 stores bits
    // 56 to 63.
    for (int i = 0; i < 8; ++i)
        b.push_back(uint8_t(uint64_t(kTicks) >> (8 * i)));
    return b;
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next call reads them. Binary mode keeps a byte of value 10 from being expanded on Windows.
void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

TEST(NotificationStore, AFileReadsBackAndWritesAgainByteForByte) {
    TempDir dir;
    VQDefaultSerializer store(dir.Path() / "notifications.bin");
    WriteBytes(store.filename, OneItemFile(1));
    auto list = store.Deserialize(nullptr);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    const auto& p = *(*list)[0];
    EXPECT_EQ(p.Notification->Id(), 7);
    EXPECT_EQ(p.Notification->Title(), "T");
    EXPECT_EQ(p.Notification->Body(), "");
    EXPECT_EQ(p.Notification->Data(), "D");
    EXPECT_EQ(p.Notification->BadgeNumber(), 0);
    EXPECT_EQ(p.DeliveryTime.ticks, kTicks);
    // Reading leaves both flags off; Reschedule is set later, by the manager, when it restores in
    // the rescheduling mode.
    EXPECT_FALSE(p.Scheduled);
    EXPECT_FALSE(p.Reschedule);
    ASSERT_TRUE(store.Serialize(*list));
    EXPECT_EQ(*eng::FileUtil::ReadAllBytes(store.filename), OneItemFile(1));
}

TEST(NotificationStore, AVersionZeroFileHasNoDataAndIsWrittenBackAsVersionOne) {
    auto list = VQDefaultSerializer::Decode(OneItemFile(0), nullptr);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->Notification->Data(), "");
    // Starting from version 1 also fixes the expected first byte. Two bytes go and one zero length
    // comes in, so 27 become 26.
    std::vector<uint8_t> expected = OneItemFile(1);
    expected.erase(expected.begin() + 13, expected.begin() + 15);  // the data text, "D"
    expected.insert(expected.begin() + 13, 0);                     // written back empty
    EXPECT_EQ(VQDefaultSerializer::Encode(*list), expected);
}

TEST(NotificationStore, BrokenFilesGiveNoListAndAnError) {
    std::vector<uint8_t> two = OneItemFile(1);
    std::vector<uint8_t> countThree = two;
    countThree[1] = 3;
    countThree.insert(countThree.end(), two.begin() + 5, two.end());  // a second item, not a third
    std::vector<uint8_t> negative = OneItemFile(1);
    // Four 0xFF bytes make the count -1; with 0x7F on top, as in the next case, it is 2147483647,
    // far more items than the file holds.
    negative[1] = 0xFF, negative[2] = 0xFF, negative[3] = 0xFF, negative[4] = 0xFF;
    std::vector<uint8_t> huge = OneItemFile(1);
    huge[1] = 0xFF, huge[2] = 0xFF, huge[3] = 0xFF, huge[4] = 0x7F;
    // Cuts into the eight bytes of the delivery time, so the file ends inside its last field.
    std::vector<uint8_t> truncated(two.begin(), two.end() - 3);
    TempDir dir;
    VQDefaultSerializer store(dir.Path() / "notifications.bin");
    for (const auto& bytes : {countThree, negative, huge, truncated}) {
        WriteBytes(store.filename, bytes);
        // A new capture for each file, so the count of one error can't include an earlier file's
        // line.
        eng::Log::Capture log(eng::LogLevel::Error);
        EXPECT_FALSE(store.Deserialize(nullptr));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    std::filesystem::remove(store.filename);
    eng::Log::Capture log(eng::LogLevel::Error);
    EXPECT_FALSE(store.Deserialize(nullptr));  // no file: no list, no error
    EXPECT_TRUE(log.lines().empty());
}

TEST(NotificationStore, AFailedWriteIsLoggedAndKeepsTheOldStore) {
    TempDir dir;
    VQDefaultSerializer store(dir.Path() / "notifications.bin");
    WriteBytes(store.filename, OneItemFile(1));
    // A folder stands where the temporary file's target would be replaced.
    VQDefaultSerializer blocked(dir.Path() / "blocked" / "notifications.bin");
    // Makes "blocked" a plain file, so the path below it has no folder to be written in.
    WriteBytes(dir.Path() / "blocked", {1, 2, 3});
    eng::Log::Capture log(eng::LogLevel::Error);
    EXPECT_FALSE(blocked.Serialize({}));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(*eng::FileUtil::ReadAllBytes(dir.Path() / "blocked"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(*eng::FileUtil::ReadAllBytes(store.filename), OneItemFile(1));
}

TEST(NotificationStore, QueuedIdsAreNeverNegative) {
    struct Case {
        int32_t hash;
        int32_t id;
    };
    // The results are those of clearing the sign bit: INT_MIN is 0x80000000 and becomes 0, -1
    // becomes 0x7FFFFFFF. Taking the absolute value would give 1 for -1 and overflow for INT_MIN.
    for (Case c : {Case{INT_MIN, 0}, Case{-1, INT_MAX}, Case{5, 5}, Case{INT_MAX, INT_MAX}})
        EXPECT_EQ(VQGameNotificationsManager::IdFromHash(c.hash), c.id) << c.hash;
}

}  // namespace
}  // namespace cafe::test
