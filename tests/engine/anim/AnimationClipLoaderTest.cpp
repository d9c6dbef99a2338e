/*
 * Feeds JSON text and files to AnimationClipLoader and checks the clip or the errors that come
 * back. A good text gives a clip, which is then sampled onto an object so that the numbers in the
 * file can be followed to its transform; a bad one gives no clip and a list of messages that start
 * with the file name passed in. Load takes a path under the asset root, so its test swaps that
 * shared root for a temporary folder and must put it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationClipLoader.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

using AnimationClipLoaderTest = EngineTest;

TEST_F(AnimationClipLoaderTest, DesignerFileDrivesEveryNamedChannel) {
    // A key is time and value, optionally followed by two slopes. With slope 2 from 0 to 2 over
    // one second the position curve is a straight line, so half a second gives 1; the slope of 90
    // does the same for the angle.
    const auto result = AnimationClipLoader::LoadText(R"({
        "loop": true,
        "curves": {
            "position.y": {"keys": [[0, 0, 2, 2], [1, 2, 2, 2]]},
            "euler.z": {"keys": [[0, 0, 90, 90], [1, 90, 90, 90]]},
            "scale.x": {"keys": [[0, 1], [2, 3]]}
        }
    })",
                                                      "bob.json");
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_TRUE(result.clip->loop);
    EXPECT_FLOAT_EQ(result.clip->length(), 2.f);  // the longest curve
    auto* go = GameObject::Create("sign");
    result.clip->SampleAnimation(go, 0.5f);
    EXPECT_NEAR(go->transform()->localPosition().y, 1.f, 1e-5f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 45.f, 1e-3f);
    // Keys without slopes are flat at both ends. Half a second is a quarter of the two-second
    // curve, and 3 x 0.25^2 - 2 x 0.25^3 = 0.15625 of the rise from 1 to 3.
    EXPECT_NEAR(go->transform()->localScale().x, 1.f + 2.f * 0.15625f, 1e-4f);  // flat keys ease
    // 2.5 s less one round of 2 s is 0.5 s again, hence the same scale as above.
    result.clip->SampleAnimation(go, 2.5f);  // looped over the clip's length
    EXPECT_NEAR(go->transform()->localScale().x, 1.f + 2.f * 0.15625f, 1e-4f);
}

TEST(AnimationClipLoader, BadFilesGiveNoClipAndSayWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"curves\": ", "anim/x.json: not valid JSON"},
        {"[1, 2]", "anim/x.json: the file must hold one object"},
        {R"({"loop": "yes", "curves": {"position.x": {"keys": [[0, 0]]}}})",
         "anim/x.json: \"loop\" must be true or false"},
        {R"({"loop": true})", "anim/x.json: \"curves\" must be an object of channel name to curve"},
        {R"({"curves": []})", "anim/x.json: \"curves\" must be an object of channel name to curve"},
        {R"({"curves": {}})", "anim/x.json: \"curves\" is empty"},
        {R"({"curves": {"rotation.y": {"keys": [[0, 0]]}}})", "anim/x.json: unknown channel \"rotation.y\""},
        {R"({"curves": {"color.a": {"keys": []}}})", "anim/x.json: channel \"color.a\" has no keys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = AnimationClipLoader::LoadText(c.text, "anim/x.json");
        EXPECT_FALSE(result.ok());
        // Asserted, since the next line reads the first element.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0], c.error);
    }
    // Malformed curves: a ragged key, a string value, an unknown wrap, keys not a list.
    for (const char* curve : {R"({"keys": [[0, 0, 1]]})", R"({"keys": [[0, "a"]]})",
                              R"({"keys": [[0, 0]], "post": "bounce"})", R"({"keys": 3})", "7"}) {
        SCOPED_TRACE(curve);
        const auto result =
            AnimationClipLoader::LoadText(std::string(R"({"curves": {"scale.y": )") + curve + "}}", "f.json");
        EXPECT_FALSE(result.ok());
        ASSERT_EQ(result.errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the rest of the message is left open.
        EXPECT_EQ(result.errors[0].rfind("f.json: channel \"scale.y\": ", 0), 0u) << result.errors[0];
    }
    // Every problem is reported, not only the first.
    const auto several = AnimationClipLoader::LoadText(
        R"({"loop": 1, "curves": {"size": {"keys": [[0, 0]]}, "color.r": {"keys": [[0, 1]]}}})", "f.json");
    // The number given for "loop" and the unknown channel "size" make one error each; "color.r" is
    // well formed and adds none.
    EXPECT_FALSE(several.ok());
    EXPECT_EQ(several.errors.size(), 2u);
}

TEST(AnimationClipLoader, ChannelNamesRoundTrip) {
    // Walks the enum by number, so it covers the values from 0 to ColorA; a property placed after
    // ColorA would need a new upper bound.
    for (int i = 0; i <= int(AnimatedProperty::ColorA); ++i) {
        const auto p = AnimatedProperty(i);
        EXPECT_EQ(AnimationClipLoader::PropertyFromName(AnimationClipLoader::PropertyName(p)), p);
    }
    // Names are matched with their case.
    EXPECT_FALSE(AnimationClipLoader::PropertyFromName("Position.X"));
}

TEST(AnimationClipLoader, AssetsAreReadFromTheRootAndMissingOnesAreLogged) {
    const auto oldRoot = Assets::Root();
    const auto root = std::filesystem::temp_directory_path() / "cafe_clip_loader_test";
    std::filesystem::create_directories(root / "anim");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(root / "anim" / "fade.json") << R"({"curves": {"color.a": {"keys": [[0, 1], [1, 0]]}}})";
    Assets::SetRoot(root);
    const auto clip = AnimationClipLoader::Load("anim/fade.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->loop);
    {
        // The block keeps the capture to the one load that is expected to complain.
        Log::Capture log;
        EXPECT_EQ(AnimationClipLoader::Load("anim/none.json"), nullptr);
        EXPECT_TRUE(log.Contains("anim/none.json: file not found"));
    }
    Assets::SetRoot(oldRoot);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace eng::test
