/*
 * Checks how a list of colours with start positions is painted into a texture and shown by a UI
 * image or a mesh renderer. The first test takes the pure path from BuildSegments to ColorAt; the
 * others go through ApplyGradient and read back the sprite, texture or material in use. The last
 * test counts live objects to show that repeated applies do not pile up textures and sprites, and
 * that Revert or destroying the owner releases the final ones.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureResolver.h"
#include "engine/ui/Image.h"
#include "game/ui/gradient/VQTextureGradientMakerMesh.h"
#include "game/ui/gradient/VQTextureGradientMakerUIImage.h"

template <>
struct eng::Designer<struct GradientTestTag> {
    static void Image(cafe::VQTextureGradientMakerUIImage& g, eng::Image* img, float spread) {
        g._image = img;
        g._spread = spread;
    }
    static void Mesh(cafe::VQTextureGradientMakerMesh& g, eng::MeshRenderer* r) { g._renderer = r; }
};

namespace cafe::test {
namespace {

using D = eng::Designer<GradientTestTag>;
using G = VQTextureGradientMakerBase;
// Both are fully opaque, so a clear pixel in a painted texture can only get its alpha from the
// sprite.
const eng::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class GradientMaker : public eng::test::EngineTest {
protected:
    // A UI image over a w x h sprite whose left half is opaque and right half see-through.
    VQTextureGradientMakerUIImage* Maker(int w, int h, float spread, eng::Image*& img) {
        eng::Texture2D* tex = eng::Texture2D::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                tex->SetPixel(x, y, {0.3f, 0.3f, 0.3f, x < w / 2 ? 1.f : 0.f});
        tex->Apply();
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Image");
        img = go->AddComponent<eng::Image>();
        img->SetSprite(eng::TextureResolver::CreateSprite(tex, {0, 0, float(w), float(h)}, {0.5f, 0.5f}));
        // A grey tint, different from white, lets a test see both the change made by an apply and
        // its undoing by Revert.
        img->SetColor({0.5f, 0.5f, 0.5f, 1});
        auto* maker = go->AddComponent<VQTextureGradientMakerUIImage>();
        D::Image(*maker, img, spread);
        return maker;
    }
    // Looks up whatever sprite the image has now. An apply swaps the sprite, so call this again
    // afterwards instead of keeping the old pointer.
    static eng::Texture2D* Shown(eng::Image* img) { return eng::TextureResolver::TextureOf(img->sprite()); }
};

TEST_F(GradientMaker, SegmentColoursAlongTheTexture) {
    struct Case {
        float spread;
        std::vector<VQGradientColorItem> items;
        float p;
        eng::Color expected;
    };
    // Each item holds from its start to the next one's. With a spread of 0.1 the blend is centred
    // on the border at 0.5: 0.44 is still pure red, 0.5 is an even mix and 0.56 is pure blue.
    const std::vector<VQGradientColorItem> redBlue = {{0, kRed}, {0.5f, kBlue}};
    // The first item starts at 0.2, so the stretch before it has no colour of its own and comes
    // out white.
    const std::vector<VQGradientColorItem> late = {{0.2f, kRed}, {0.6f, kBlue}};
    const std::vector<Case> cases = {
        {0.1f, redBlue, 0.f, kRed},
        {0.1f, redBlue, 0.44f, kRed},
        {0.1f, redBlue, 0.5f, {0.5f, 0, 0.5f, 1}},
        {0.1f, redBlue, 0.56f, kBlue},
        {0.1f, redBlue, 0.99f, kBlue},
        {0.f, late, 0.1f, eng::Color::White()},
        {0.f, late, 0.3f, kRed},
        {0.f, late, 0.7f, kBlue},
        {0.1f, {{0, kBlue}}, 0.7f, kBlue},
    };
    for (const Case& c : cases) {
        const eng::Color got = G::ColorAt(G::BuildSegments(c.items, c.spread), c.p);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << "p " << c.p << " spread " << c.spread;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f);
    }
}

TEST_F(GradientMaker, AUIImageGetsTheBandsWithItsSpritesAlphaAndRevertsExactly) {
    eng::Image* img = nullptr;
    VQTextureGradientMakerUIImage* maker = Maker(256, 4, 0.1f, img);
    eng::Sprite* original = img->sprite();
    maker->ApplyGradient({{0, kRed}, {0.5f, kBlue}}, G::VQShaderKind::ShaderSprite, false);
    eng::Texture2D* tex = Shown(img);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 256);
    // The tint is reset because it would otherwise multiply the painted colours and darken the
    // bands.
    EXPECT_EQ(img->color(), eng::Color::White());
    EXPECT_NEAR(tex->GetPixel(100, 0).r, 1.f, 1e-2f);  // 0.39: red
    EXPECT_NEAR(tex->GetPixel(100, 0).a, 1.f, 1e-2f);  // the sprite's opaque half
    EXPECT_NEAR(tex->GetPixel(200, 3).b, 1.f, 1e-2f);  // 0.78: blue
    EXPECT_NEAR(tex->GetPixel(200, 3).a, 0.f, 1e-2f);  // the sprite's clear half
    maker->Revert();
    // The same sprite object must return, not an equal copy.
    EXPECT_EQ(img->sprite(), original);
    EXPECT_EQ(img->color(), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    maker->ApplyGradient({}, G::VQShaderKind::ShaderSprite, false);
    EXPECT_EQ(img->sprite(), original) << "an empty list does nothing";
}

TEST_F(GradientMaker, AVerticalGradientIsTheSameInEveryColumn) {
    eng::Image* img = nullptr;
    VQTextureGradientMakerUIImage* maker = Maker(8, 64, 0.05f, img);
    maker->ApplyGradient({{0, kRed}, {0.5f, kBlue}}, G::VQShaderKind::ShaderSprite, true);
    eng::Texture2D* tex = Shown(img);
    // Rows 31 and 33 lie on either side of the border at row 32, where a spread of 0.05 covers
    // about three rows, so blended rows are compared as well. Alpha is left out, since the
    // sprite's right half is clear.
    for (int y : {0, 20, 31, 33, 50})
        for (int x = 1; x < 8; ++x) {
            EXPECT_EQ(tex->GetPixel(x, y).r, tex->GetPixel(0, y).r) << x << "," << y;
            EXPECT_EQ(tex->GetPixel(x, y).b, tex->GetPixel(0, y).b) << x << "," << y;
        }
    EXPECT_GT(tex->GetPixel(0, 10).r, 0.9f);
    EXPECT_GT(tex->GetPixel(0, 60).b, 0.9f);
}

TEST_F(GradientMaker, TheMeshMakerSetsTheRenderersOwnMaterialByShaderKind) {
    auto* go = eng::GameObject::Create("Mesh");
    auto* r = go->AddComponent<eng::MeshRenderer>();
    auto* shared = eng::Material::Create("Cafe/ToonLit", "Shared");
    // The shared material starts without a main texture, so a texture found on it later would mean
    // that the maker had written to the wrong material.
    r->SetSharedMaterial(shared);
    auto* maker = go->AddComponent<VQTextureGradientMakerMesh>();
    D::Mesh(*maker, r);
    maker->ApplyGradient({{0, kRed}, {0.5f, kBlue}}, G::VQShaderKind::ShaderToonLit, false);
    ASSERT_NE(r->material()->mainTexture(), nullptr);
    EXPECT_EQ(r->material()->mainTexture()->width(), 256);
    EXPECT_EQ(shared->mainTexture(), nullptr) << "the shared material stays as it was";
    // The same maker is used again with another shader kind, which fills a different texture slot
    // and sets the water colour to black.
    maker->ApplyGradient({{0, kRed}}, G::VQShaderKind::ShaderWaterElemental, false);
    EXPECT_EQ(r->material()->GetColor(VQTextureGradientMakerMesh::kWaterColor), (eng::Color{0, 0, 0, 1}));
    EXPECT_NE(r->material()->GetTexture(VQTextureGradientMakerMesh::kWaterTexture), nullptr);
}

TEST_F(GradientMaker, EachApplyReleasesWhatTheLastOneMade) {
    eng::Image* img = nullptr;
    VQTextureGradientMakerUIImage* maker = Maker(16, 4, 0.05f, img);
    const eng::Sprite* original = img->sprite();
    maker->ApplyGradient({{0, kRed}, {0.5f, kBlue}}, G::VQShaderKind::ShaderSprite, false);
    Frame();
    // These references do not keep their objects alive: they turn false once the object is
    // destroyed, which is what the checks after the loop rely on.
    eng::Ref<eng::Sprite> firstSprite(img->sprite());
    eng::Ref<eng::Texture2D> firstTexture(Shown(img));
    // Taken after one apply and one frame, the same point at which the loop ends. The baseline
    // thus already holds one painted sprite and texture, and five more applies must not raise it.
    const size_t live = eng::ObjectTable::LiveCount();
    for (int i = 0; i < 5; ++i) {
        maker->ApplyGradient({{0, kBlue}, {0.5f, kRed}}, G::VQShaderKind::ShaderSprite, false);
        Frame();
    }
    EXPECT_EQ(eng::ObjectTable::LiveCount(), live) << "one painted texture and sprite at a time";
    EXPECT_FALSE(firstSprite);
    EXPECT_FALSE(firstTexture);
    // The loop's list has its colours swapped, so blue at the first pixel proves that the newest
    // texture is the one shown.
    EXPECT_GT(Shown(img)->GetPixel(0, 0).b, 0.9f);

    eng::Ref<eng::Sprite> painted(img->sprite());
    eng::Ref<eng::Texture2D> paintedTexture(Shown(img));
    maker->Revert();
    Frame();
    EXPECT_EQ(img->sprite(), original);
    EXPECT_FALSE(painted) << "nothing shows the painted sprite after a revert";
    EXPECT_FALSE(paintedTexture);

    // The mesh maker keeps the texture its material shows, and only that one.
    auto* go = eng::GameObject::Create("Mesh");
    auto* r = go->AddComponent<eng::MeshRenderer>();
    r->SetSharedMaterial(eng::Material::Create("Cafe/ToonLit", "Shared"));
    auto* mesh = go->AddComponent<VQTextureGradientMakerMesh>();
    D::Mesh(*mesh, r);
    mesh->ApplyGradient({{0, kRed}}, G::VQShaderKind::ShaderToonLit, false);
    Frame();
    eng::Ref<eng::Texture2D> meshFirst(r->material()->mainTexture());
    // Counted after the first apply, so whatever that one creates just once is already part of the
    // baseline.
    const size_t meshLive = eng::ObjectTable::LiveCount();
    for (int i = 0; i < 3; ++i) {
        mesh->ApplyGradient({{0, kBlue}}, G::VQShaderKind::ShaderToonLit, false);
        Frame();
    }
    EXPECT_EQ(eng::ObjectTable::LiveCount(), meshLive);
    EXPECT_FALSE(meshFirst);
    eng::Ref<eng::Texture2D> meshLast(r->material()->mainTexture());
    // Confirms that the texture is alive before its owner is destroyed; without this the final
    // check could pass on a reference that was empty from the start.
    EXPECT_TRUE(meshLast);
    eng::Object::Destroy(go);
    Frame();
    EXPECT_FALSE(meshLast) << "the maker's last texture goes with it";
}

}  // namespace
}  // namespace cafe::test
