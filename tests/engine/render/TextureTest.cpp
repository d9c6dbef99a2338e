/*
 * Covers textures made at run time, textures decoded from PNG bytes, and sprites cut from a
 * texture. The PNG input is encoded in memory by a writer compiled into this file with internal
 * linkage, so no image file is needed. Textures and sprites are destroyed by hand at the end of
 * each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureResolver.h"
#include "engine/ui/Sprite.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {
namespace {

// Encodes tightly packed RGBA rows, w * 4 bytes apart. The writer hands its output to the
// callback, which appends it to the vector passed as context, so output in several pieces would
// still join up in order.
std::vector<uint8_t> EncodePng(int w, int h, const std::vector<uint8_t>& rgbaTopRowFirst) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w, h, 4, rgbaTopRowFirst.data(), w * 4);
    return out;
}

TEST(Texture2D, RuntimeTexturePixelsRoundTripAndStayInside) {
    Texture2D* t = Texture2D::Create(256, 1, TextureFormat::ARGB32, false);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->mipChain());
    const uint32_t v0 = t->version();
    t->SetPixel(10, 0, {1, 0, 0, 0.5f});
    t->SetPixel(300, 0, Color::Blue());  // outside: ignored
    t->Apply();
    EXPECT_GT(t->version(), v0);
    const Color c = t->GetPixel(10, 0);
    EXPECT_NEAR(c.r, 1.f, 1e-6f);
    // Eight bits cannot hold 0.5 exactly: 127 / 255 and 128 / 255 are both about 0.002 away,
    // within this tolerance.
    EXPECT_NEAR(c.a, 0.5f, 0.003f);
    EXPECT_EQ(t->GetPixel(-1, 0), Color::Clear());
    // Three colours cannot fill 256 pixels, so the call must report failure.
    EXPECT_FALSE(t->SetPixels(std::vector<Color>(3)));
    EXPECT_EQ(Texture2D::Create(0, 4), nullptr);
    EXPECT_EQ(Texture2D::Create(9000, 4), nullptr);
    Object::Destroy(t);
}

TEST(Texture2D, PngDecodesBottomRowFirstAndGarbageIsRefused) {
    // Top row red, bottom row green.
    const std::vector<uint8_t> px = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 128, 0, 255, 0, 128};
    Texture2D* t = Texture2D::Decode("tiny", EncodePng(2, 2, px));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 2);
    // Row 0 is the bottom one, so the green pixels, last in the PNG data, are read here and the
    // red ones at y = 1.
    EXPECT_EQ(t->GetPixel(0, 0).g, 1.f);
    EXPECT_NEAR(t->GetPixel(1, 0).a, 128 / 255.f, 1e-6f);
    EXPECT_EQ(t->GetPixel(0, 1).r, 1.f);
    const std::vector<uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_EQ(Texture2D::Decode("junk", junk), nullptr);
    EXPECT_EQ(Texture2D::Load("Skin/Textures/DoesNotExist"), nullptr);
    Object::Destroy(t);
}

TEST(Texture2D, SpriteFromTextureKeepsRectPivotBorderAndReadsAlpha) {
    Texture2D* t = Texture2D::Create(64, 32);
    t->SetPixel(5, 6, {1, 1, 1, 0.f});
    t->Apply();
    Sprite* s = TextureResolver::CreateSprite(t, {0, 0, 32, 32}, {0.5f, 0}, 50.f, {4, 4, 4, 4});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rect(), (Rect{0, 0, 32, 32}));
    EXPECT_EQ(s->pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(s->pixelsPerUnit(), 50.f);
    EXPECT_EQ(s->border(), Vector4(4, 4, 4, 4));
    EXPECT_EQ(s->textureWidth(), 64);
    EXPECT_EQ(TextureResolver::TextureOf(s), t);
    EXPECT_EQ(s->GetPixelAlpha(5, 6), 0.f);
    // This pixel was never written, so a new texture has to start out opaque.
    EXPECT_EQ(s->GetPixelAlpha(6, 6), 1.f);
    EXPECT_EQ(TextureResolver::CreateSprite(nullptr, {}, {}), nullptr);
    // The texture goes first on purpose: the sprite outlives it, and the resolver must then answer
    // null instead of a dangling pointer.
    Object::Destroy(t);
    EXPECT_EQ(TextureResolver::TextureOf(s), nullptr);
    Object::Destroy(s);
}

}  // namespace
}  // namespace eng
