/*
 * Pins down the byte format shared by BinaryWriter and BinaryReader, and how the reader behaves on
 * bad input. Tests write values and compare the raw bytes, or feed hand-made bytes to a reader, so
 * that a matching mistake on both sides would still show. Values have to be read in the order they
 * were written, as the format stores no types. A failed read leaves its output argument alone and
 * puts the reader in a failed state that later reads do not leave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace eng {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(BinaryEncoding, ScalarsAreLittleEndian) {
    BinaryWriter w;
    w.WriteInt32(-2);
    w.WriteFloat(1.0f);
    w.WriteDouble(-2.0);
    w.WriteUInt64(0x0102030405060708ull);
    w.WriteBool(true);
    w.WriteBool(false);
    w.WriteByte(0xAB);
    // Low byte first: -2 is FE FF FF FF, 1.0f (0x3F800000) is 00 00 80 3F, and -2.0 is seven zero
    // bytes and C0. The 64-bit value comes out reversed, and the three single bytes close the
    // list.
    const Bytes expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0,    0,    0,    0,    0,   0,
                            0x00, 0xC0, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x01, 0x00, 0xAB};
    EXPECT_EQ(w.Bytes(), expected);

    BinaryReader r(w.Bytes());
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadFloat(), 1.0f);
    EXPECT_EQ(r.ReadDouble(), -2.0);
    EXPECT_EQ(r.ReadUInt64(), 0x0102030405060708ull);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_EQ(r.ReadByte(), 0xAB);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(BinaryEncoding, AnyNonZeroByteReadsAsTrue) {
    BinaryReader r(Bytes{2, 0xFF, 0});
    EXPECT_TRUE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
}

TEST(BinaryEncoding, U64ReadAsSignedKeepsTheBits) {
    BinaryWriter w;
    w.WriteUInt64(0xFFFFFFFFFFFFFFF0ull);
    BinaryReader r(w.Bytes());
    // The same 64 bits read as two's complement: 0xFFFFFFFFFFFFFFF0 is 16 below zero.
    EXPECT_EQ(r.ReadInt64(), -16);
}

TEST(BinaryEncoding, TextHasSevenBitLengthPrefix) {
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // Each prefix byte carries seven bits, lowest group first, and its top bit says that another
    // byte follows. 127 is the last length to fit in one byte; 200 is 72 + 128, so it gives 0x48
    // with the top bit set (0xC8), then 0x01.
    const Case cases[] = {{0, {0x00}},         {1, {0x01}},         {127, {0x7F}},
                          {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases) {
        const std::string text(c.length, 'a');
        BinaryWriter w;
        w.WriteString(text);
        ASSERT_EQ(w.Size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(w.Bytes().begin(), w.Bytes().begin() + c.prefix.size()), c.prefix) << c.length;
        BinaryReader r(w.Bytes());
        EXPECT_EQ(r.ReadString(), text);
        EXPECT_TRUE(r.Ok());
    }
}

TEST(BinaryEncoding, TextLengthCountsUtf8Bytes) {
    BinaryWriter w;
    w.WriteString("caf\xC3\xA9");  // 4 characters, 5 bytes
    EXPECT_EQ(w.Bytes(), (Bytes{0x05, 'c', 'a', 'f', 0xC3, 0xA9}));
}

TEST(BinaryEncoding, InvalidUtf8ReadsAsReplacementCharacters) {
    struct Case {
        Bytes raw;
        std::string expected;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // One U+FFFD stands for each longest piece that could have begun a valid character. E2 82 is
    // such a piece and gives one, while ED cannot be followed by A0, so ED, A0 and 80 give one
    // each.
    const Case cases[] = {
        {{'a', 0xFF, 'b'}, "a" + fffd + "b"},
        {{0xC3}, fffd},                                  // cut short
        {{0xE2, 0x82}, fffd},                            // truncated three-byte form is one subpart
        {{0xC0, 0xAF}, fffd + fffd},                     // overlong
        {{0xED, 0xA0, 0x80}, fffd + fffd + fffd},        // surrogate
        {{0xE2, 0x82, 0xAC}, "\xE2\x82\xAC"},            // valid euro sign
        {{0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"},  // valid four-byte
    };
    for (const Case& c : cases) {
        // Each raw text is shorter than 128 bytes, so its size fits in a single prefix byte.
        Bytes data{uint8_t(c.raw.size())};
        data.insert(data.end(), c.raw.begin(), c.raw.end());
        BinaryReader r(data);
        EXPECT_EQ(r.ReadString(), c.expected);
        // Malformed text is repaired, not treated as a read error, so the reader stays usable.
        EXPECT_TRUE(r.Ok());
    }
}

TEST(BinaryEncoding, BadTextPrefixIsAReadError) {
    const Bytes cases[] = {
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},  // runs past five bytes
        {0x80, 0x80},                          // runs past the end
        {0x05, 'a', 'b'},                      // length past the end
        {0xFF, 0xFF, 0xFF, 0xFF, 0x07},        // above the int32 range
    };
    for (const Bytes& c : cases) {
        BinaryReader r(c);
        // Filled beforehand to show that a failed read does not touch the output, not even to
        // clear it.
        std::string s = "kept";
        EXPECT_FALSE(r.ReadString(s));
        EXPECT_EQ(s, "kept");
        EXPECT_TRUE(r.Failed());
    }
}

TEST(BinaryEncoding, DateTimeCarriesTheKindInBit62) {
    const DateTime utc{637'000'000'000'000'000LL, DateTimeKind::Utc};
    BinaryWriter w;
    w.WriteDateTime(utc);
    w.WriteDateTime(DateTime::MinValue());
    const Bytes& b = w.Bytes();
    ASSERT_EQ(b.size(), 16u);
    // Byte 7 is the highest one, so its mask 0xC0 covers bits 62 and 63, and 0x40 means that only
    // bit 62 is set. The tick count used here is far below 2^62 and does not reach those bits.
    EXPECT_EQ(b[7] & 0xC0, 0x40);
    EXPECT_EQ(Bytes(b.begin() + 8, b.end()), Bytes(8, 0));

    BinaryReader r(b);
    const DateTime back = r.ReadDateTime();
    EXPECT_EQ(back.ticks, utc.ticks);
    EXPECT_EQ(back.kind, DateTimeKind::Utc);
    EXPECT_EQ(r.ReadDateTime().ticks, 0);
}

TEST(BinaryEncoding, ReadPastTheEndFailsForGoodAndKeepsOutputs) {
    // Holds one whole int32 and a single spare byte, so the second int32 read comes up three bytes
    // short.
    BinaryReader r(Bytes{1, 0, 0, 0, 9});
    EXPECT_EQ(r.ReadInt32(), 1);
    int32_t v = 42;
    EXPECT_FALSE(r.ReadInt32(v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(r.Failed());
    // The byte that is still there is not handed out after the failure.
    uint8_t b = 7;
    EXPECT_FALSE(r.ReadByte(b));
    EXPECT_EQ(b, 7);
    // The form that returns its value gives 0 once the reader has failed, so callers have to ask
    // Ok() or Failed() to tell this from a stored zero.
    EXPECT_EQ(r.ReadInt32(), 0);
}

TEST(BinaryEncoding, CountsMustFitTheBytesLeft) {
    struct Case {
        int32_t count;
        size_t itemBytes;
        bool ok;
    };
    // Eight bytes follow the count.
    const Case cases[] = {{0, 4, true},           {2, 4, true}, {3, 4, false}, {-1, 4, false},
                          {0x7FFFFFFF, 1, false}, {8, 0, true}, {9, 0, false}};
    for (const Case& c : cases) {
        BinaryWriter w;
        w.WriteInt32(c.count);
        for (int i = 0; i < 8; ++i)
            w.WriteByte(0);
        BinaryReader r(w.Bytes());
        int32_t n = -5;
        EXPECT_EQ(r.ReadCount(n, c.itemBytes), c.ok) << c.count;
        EXPECT_EQ(r.Ok(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(n, -5);
        }
    }
}

TEST(BinaryEncoding, ListsAndMapsAreCountThenItems) {
    OrderedMap<int32_t, float> m;
    m.Set(7, 1.5f);
    m.Set(-1, 2.0f);
    BinaryWriter w;
    w.WriteList(std::vector<int32_t>{3, 4}, [](BinaryWriter& o, int32_t v) { o.WriteInt32(v); });
    w.WriteMap(
        m, [](BinaryWriter& o, int32_t k) { o.WriteInt32(k); },
        [](BinaryWriter& o, float v) { o.WriteFloat(v); });
    // Each container is an int32 count and then its items. The map keeps insertion order, so key 7
    // with 1.5f (00 00 C0 3F) comes before key -1 with 2.0f.
    const Bytes expected = {2, 0, 0, 0, 3, 0, 0,    0,    4,    0,    0,    0,    2, 0, 0, 0,
                            7, 0, 0, 0, 0, 0, 0xC0, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x40};
    EXPECT_EQ(w.Bytes(), expected);

    BinaryReader r(w.Bytes());
    std::vector<int32_t> list;
    // The 4 is the size of one int32 item. The callback reads one item per call and reports
    // whether that worked; the map's bytes stay unread behind the list.
    EXPECT_TRUE(r.ReadItems(4, [&](BinaryReader& in) {
        int32_t v;
        if (!in.ReadInt32(v)) return false;
        list.push_back(v);
        return true;
    }));
    EXPECT_EQ(list, (std::vector<int32_t>{3, 4}));
}

}  // namespace
}  // namespace eng
