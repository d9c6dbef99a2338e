/*
 * Checks the image codec by round trip: a small picture is encoded to PNG and decoded again, so no
 * image file is needed on disk. The same encoder supplies the valid bytes that the refusal test
 * then cuts in half.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace eng {
namespace {

TEST(ImageCodec, APngComesBackPixelForPixelAndRowOrderFollowsTheFlag) {
    // 2 x 2: red, green on the top row; blue, white below.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const std::vector<uint8_t> png = ImageCodec::EncodePng(2, 2, rgba);
    ASSERT_FALSE(png.empty());
    ImageCodec::Pixels top, bottom;
    ASSERT_TRUE(ImageCodec::Decode(png, false, top));
    EXPECT_EQ(top.width, 2);
    EXPECT_EQ(top.height, 2);
    EXPECT_EQ(top.rgba, rgba);
    // The second decode asks for the bottom row first, so byte 0 is the red of the blue pixel, 0,
    // where top-first order would give 255.
    ASSERT_TRUE(ImageCodec::Decode(png, true, bottom));
    EXPECT_EQ(bottom.rgba[0], 0);  // blue first
    EXPECT_EQ(bottom.rgba[2], 255);
}

TEST(ImageCodec, FilesThatAreNotWholeImagesOrDeclareAHugeOneAreRefused) {
    const std::vector<uint8_t> png = ImageCodec::EncodePng(1, 1, std::vector<uint8_t>{1, 2, 3, 4});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"not an image", {'h', 'e', 'l', 'l', 'o'}},
        {"a PNG cut short", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2))},
        // 19 bytes of an uncompressed picture that says it is 57441 x 3840.
        {"a tiny file declaring a huge picture",
         {0x89, 0x01, 0x01, 0x00, 0x61, 0xe0, 0x00, 0x0f, 0xcc, 0xa4, 0x01, 0x37, 0x61, 0xe0, 0x00, 0x0f, 0x10,
          0x63, 0x30}},
    };
    for (const Case& c : cases) {
        // A fresh target for each case, so that no case can see pixels left by another.
        ImageCodec::Pixels out;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, false, out)) << c.what;
    }
}

}  // namespace
}  // namespace eng
