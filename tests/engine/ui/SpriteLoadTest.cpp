/*
 * Tests loading sprites by path, with size, pivot and border taken from JSON manifests under the
 * asset root and not from the image. Each test gets a temporary root with two manifests, one JSON
 * file that does not count as a manifest, and image files that hold only a short text. The asset
 * root and the sprite cache are shared by the whole program, so SetUp and TearDown both set the
 * root and clear the cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "TempDir.h"
#include "engine/core/Assets.h"
#include "engine/ui/Sprite.h"

namespace eng::test {
namespace {

class SpriteLoadTests : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _oldRoot = Assets::Root();
        // An ofstream does not create directories, so they must exist before the first Write.
        std::filesystem::create_directories(dir.Path() / "Sprites/UI");
        Write("Sprites/ui.manifest.json",
              R"({"Sprites/UI/Panel": {"width": 96, "height": 64, "pivot": [0.25, 1], "border": [40, 30, 20, 10]},
                  "Sprites/UI/Gone": {"width": 8, "height": 8}})");
        Write("Sprites/other.manifest.json", R"({"Sprites/UI/Hand": {"width": 128, "height": 128}})");
        Write("Sprites/notes.json", R"({"Sprites/UI/Note": {"width": 4, "height": 4}})");
        // Gone is listed but gets no file; Note gets a file, but only notes.json names it.
        for (const char* f : {"Sprites/UI/Panel.png", "Sprites/UI/Hand.png", "Sprites/UI/Note.png"})
            Write(f, "png");
        Assets::SetRoot(dir.Path());
        Sprite::ResetLoadCache();
    }
    void TearDown() override {
        // The old root goes back before the cache is cleared, so later tests load from their own
        // root and do not meet sprites cached here.
        Assets::SetRoot(_oldRoot);
        Sprite::ResetLoadCache();
        EngineTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the next call.
        std::ofstream(dir.Path() / rel) << text;
    }
    cafe::test::TempDir dir;
    std::filesystem::path _oldRoot;
};

TEST_F(SpriteLoadTests, SizesPivotAndBorderComeFromTheManifest) {
    Sprite* panel = Sprite::Load("Sprites/UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textureWidth(), 96);
    EXPECT_EQ(panel->textureHeight(), 64);
    EXPECT_EQ(panel->rect().width, 96.f);
    EXPECT_EQ(panel->pivot().x, 0.25f);
    EXPECT_EQ(panel->pivot().y, 1.f);
    // The border array maps in order, from 40 as x to 10 as w.
    EXPECT_EQ(panel->border().x, 40.f);
    EXPECT_EQ(panel->border().w, 10.f);
    EXPECT_EQ(panel->texture().path, "Sprites/UI/Panel");
    EXPECT_EQ(Sprite::Load("Sprites/UI/Panel"), panel) << "one sprite per path";
    Sprite* hand = Sprite::Load("Sprites/UI/Hand");  // from the second manifest, default pivot
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->pivot().x, 0.5f);
}

TEST_F(SpriteLoadTests, AnEntryWhoseSizeIsNoWholeNumberIsPassedOverAndTheRestStillLoad) {
    // The sizes are a string, a fraction, an array and a number too large for 32 bits. The image
    // files exist, so only the size can make these loads fail.
    Write("Sprites/bad.manifest.json",
          R"({"Sprites/UI/Hand2": {"width": "128", "height": 128}, "Sprites/UI/Hand3": {"width": 1.5, "height": [2]},
              "Sprites/UI/Hand4": {"width": 99999999999, "height": 4}})");
    for (const char* f : {"Sprites/UI/Hand2.png", "Sprites/UI/Hand3.png", "Sprites/UI/Hand4.png"})
        Write(f, "png");
    EXPECT_EQ(Sprite::Load("Sprites/UI/Hand2"), nullptr);
    EXPECT_EQ(Sprite::Load("Sprites/UI/Hand3"), nullptr);
    EXPECT_EQ(Sprite::Load("Sprites/UI/Hand4"), nullptr);
    EXPECT_NE(Sprite::Load("Sprites/UI/Panel"), nullptr);
}

TEST_F(SpriteLoadTests, MissingEntriesOrFilesAreNullAndKeptAsMisses) {
    EXPECT_EQ(Sprite::Load("Sprites/UI/Gone"), nullptr);   // listed, no file
    EXPECT_EQ(Sprite::Load("Sprites/UI/Note"), nullptr);   // file, but not in a manifest
    EXPECT_EQ(Sprite::Load("Sprites/UI/Absent"), nullptr);
    EXPECT_EQ(Sprite::Load(""), nullptr);
    // The misses come back sorted, not in load order, and the empty path is not among them.
    EXPECT_EQ(Sprite::LoadMisses(),
              (std::vector<std::string>{"Sprites/UI/Absent", "Sprites/UI/Gone", "Sprites/UI/Note"}));
}

TEST_F(SpriteLoadTests, ADestroyedSpriteIsLoadedAfresh) {
    Sprite* first = Sprite::Load("Sprites/UI/Panel");
    // This path was loaded before, so Load has to notice that its sprite is destroyed and not hand
    // it out again.
    Object::Destroy(first);
    Sprite* second = Sprite::Load("Sprites/UI/Panel");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());
}

}  // namespace
}  // namespace eng::test
