/*
 * Checks how a light map preset is put in place: the manager picks a config, fills the global
 * scene list with the shared maps followed by the preset's own, and the applier then points the
 * renderers at their entries. Entry indexes refer to that combined list, so shared maps shift
 * where a preset's maps begin. The scene list is global state, which is why it is cleared after
 * each test. Renderers start with a marker index, so an untouched one can be told from one that
 * was reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/world/lightmap/VQLightMapSetter.h"
#include "game/world/lightmap/VQLightmapApplier.h"
#include "game/world/lightmap/VQLightmapConfig.h"
#include "game/world/managers/VQGameManagerLightMap.h"
#include "support/EngineFixture.h"

// Hands the manager its shared config and presets directly, in place of values set up in a scene.
template <>
struct eng::Designer<struct LightMapTestTag> {
    static void Configs(cafe::VQGameManagerLightMap& m, cafe::VQLightmapConfig* shared,
                        std::vector<cafe::VQLightmapConfig*> presets) {
        m._lightMapConfigCommonInFront = shared;
        m._lightMapConfigs.assign(presets.begin(), presets.end());
    }
};

namespace cafe {
namespace {

using Entry = VQLightMapSetter::VQLightMapSettingInfoItem;

class LightMapPresetsTest : public eng::test::EngineTest {
protected:
    // The scene list outlives the objects of a test, so maps left in it would leak into the next
    // one.
    void TearDown() override {
        eng::LightmapSettings::Clear();
        EngineTest::TearDown();
    }
    // A config of `pairs` texture pairs; each texture is named after the config and its place.
    VQLightmapConfig* Config(const std::string& name, int pairs, bool withColor = true) {
        // The fixture owns the configs. The raw pointer given out stays valid when the vector
        // grows, because only the unique_ptr moves and not the config.
        auto& c = configs.emplace_back(std::make_unique<VQLightmapConfig>());
        for (int i = 0; i < pairs; ++i) {
            auto* dir = eng::Texture2D::Create(1, 1);
            dir->SetName(name + "dir" + std::to_string(i));
            // Without colour textures the pair is still added, with a direction map alone, which
            // makes a config that is present but not valid.
            auto* col = withColor ? eng::Texture2D::Create(1, 1) : nullptr;
            c->LightMapTextures.push_back({dir, col});
        }
        return c.get();
    }
    VQGameManagerLightMap* Manager(VQLightmapConfig* shared, std::vector<VQLightmapConfig*> presets) {
        auto* m = eng::GameObject::Create("World")->AddComponent<VQGameManagerLightMap>();
        eng::Designer<LightMapTestTag>::Configs(*m, shared, std::move(presets));
        return m;
    }
    // The cafe object with renderers; `entries` per renderer (empty optional: no setter).
    VQLightmapApplier* Cafe(std::vector<std::optional<std::vector<Entry>>> entries) {
        auto* cafe = eng::GameObject::Create("Cafe");
        for (size_t i = 0; i < entries.size(); ++i) {
            auto* go = eng::GameObject::Create("Piece" + std::to_string(i), cafe->transform());
            auto* r = go->AddComponent<eng::MeshRenderer>();
            // No entry in these tests uses index 7, so reading 7 later means that the renderer was
            // not touched.
            r->SetLightmapIndex(7);
            renderers.push_back(r);
            if (entries[i]) go->AddComponent<VQLightMapSetter>()->SetLightMapData(*entries[i]);
        }
        return cafe->AddComponent<VQLightmapApplier>();
    }
    // Gives an empty string both for an index past the end and for a slot without a direction map,
    // so tests check the list size separately.
    static std::string DirName(size_t i) {
        const auto& maps = eng::LightmapSettings::lightmaps();
        return i < maps.size() && maps[i].lightmapDir ? maps[i].lightmapDir->name() : std::string();
    }
    std::vector<std::unique_ptr<VQLightmapConfig>> configs;
    std::vector<eng::MeshRenderer*> renderers;
};

TEST_F(LightMapPresetsTest, SharedMapsComeFirstAndEachRendererPointsAtItsPresetEntry) {
    VQGameManagerLightMap* m = Manager(Config("shared", 2), {Config("p0", 1), Config("p1", 3)});
    VQLightmapApplier* applier = Cafe({
        std::vector<Entry>{{0, 2, {1, 1, 0, 0}}, {1, 4, {0.5f, 0.5f, 0.25f, 0}}},
        std::nullopt,                                                    // no setter: keeps its settings
        std::vector<Entry>{{0, 2, {1, 1, 0, 0}}},                        // no entry for preset 1
        std::vector<Entry>{{1, 2, {1, 1, 0, 0}}, {1, 3, {2, 2, 0, 0}}},  // the later entry wins
    });
    ASSERT_TRUE(m->ApplyLightMap(1, applier));
    // Two shared maps plus the three of preset 1 make five. Preset 0 adds nothing, and p1dir0
    // lands at index 2.
    ASSERT_EQ(eng::LightmapSettings::lightmaps().size(), 5u);
    EXPECT_EQ(DirName(0), "shareddir0");
    EXPECT_EQ(DirName(1), "shareddir1");
    EXPECT_EQ(DirName(2), "p1dir0");
    EXPECT_EQ(DirName(4), "p1dir2");
    // The entry for preset 1 says 4 and is used as it stands, with no offset added: slot 4 of the
    // combined list is p1dir2.
    EXPECT_EQ(renderers[0]->lightmapIndex(), 4);
    EXPECT_EQ(renderers[0]->lightmapScaleOffset(), eng::Vector4(0.5f, 0.5f, 0.25f, 0));
    EXPECT_EQ(renderers[1]->lightmapIndex(), 7);
    // A setter without an entry for the chosen preset resets its renderer to -1 and a zero scale
    // offset, unlike a renderer with no setter, which keeps what it had.
    EXPECT_EQ(renderers[2]->lightmapIndex(), -1);
    EXPECT_EQ(renderers[2]->lightmapScaleOffset(), eng::Vector4(0));
    EXPECT_EQ(renderers[3]->lightmapIndex(), 3);
}

TEST_F(LightMapPresetsTest, PresetIndexesAreClampedToTheConfigs) {
    VQGameManagerLightMap* m = Manager(nullptr, {Config("p0", 1), Config("p1", 2)});
    VQLightmapApplier* applier = Cafe({std::vector<Entry>{{0, 0, {1, 1, 0, 0}}, {1, 1, {1, 1, 0, 0}}}});
    // With two presets, 9 is clamped to 1 and -3 to 0. Both calls succeed, so an index out of
    // range is not reported to the caller.
    ASSERT_TRUE(m->ApplyLightMap(9, applier));
    EXPECT_EQ(eng::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(DirName(0), "p1dir0");
    EXPECT_EQ(renderers[0]->lightmapIndex(), 1);
    ASSERT_TRUE(m->ApplyLightMap(-3, applier));
    EXPECT_EQ(eng::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(DirName(0), "p0dir0");
    EXPECT_EQ(renderers[0]->lightmapIndex(), 0);
}

TEST_F(LightMapPresetsTest, NothingToApplyAnswersFalseAndLeavesTheSceneMaps) {
    VQLightmapConfig* one = Config("keep", 1);
    eng::LightmapSettings::SetLightmaps({{one->LightMapTextures[0].TextureDirection, nullptr}});
    VQLightmapApplier* applier = Cafe({std::vector<Entry>{{0, 0, {1, 1, 0, 0}}}});
    // These four refusals are no presets, no applier, a preset without maps and a null preset.
    // Shared maps alone are not enough to go ahead, and each refusal comes before the scene list
    // or a renderer is changed.
    EXPECT_FALSE(Manager(nullptr, {})->ApplyLightMap(0, applier));
    EXPECT_FALSE(Manager(nullptr, {Config("p0", 1)})->ApplyLightMap(0, nullptr));
    EXPECT_FALSE(Manager(Config("shared", 2), {Config("empty", 0)})->ApplyLightMap(0, applier));
    EXPECT_FALSE(Manager(Config("shared", 2), {nullptr})->ApplyLightMap(0, applier));
    ASSERT_EQ(eng::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(DirName(0), "keepdir0");
    EXPECT_EQ(renderers[0]->lightmapIndex(), 7);

    // An applier whose object has no renderers at all answers false after the scene list changed.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<VQLightmapApplier>();
    EXPECT_FALSE(Manager(nullptr, {Config("p0", 1)})->ApplyLightMap(0, bare));
}

TEST_F(LightMapPresetsTest, InactiveChildrenKeepTheirMapsAndASingleConfigLeavesGapsForMissingTextures) {
    VQLightmapApplier* applier =
        Cafe({std::vector<Entry>{{0, 1, {1, 1, 0, 0}}}, std::vector<Entry>{{0, 1, {1, 1, 0, 0}}}});
    renderers[1]->gameObject()->SetActive(false);
    // The applier is called without the manager, so the renderers get their index although the
    // scene list was not filled. The inactive one is skipped and needs another apply once it is
    // shown.
    EXPECT_TRUE(applier->ApplyLightMapInRenderer(0));
    EXPECT_EQ(renderers[0]->lightmapIndex(), 1);
    EXPECT_EQ(renderers[1]->lightmapIndex(), 7);

    VQLightmapConfig* partial = Config("half", 2, false);
    EXPECT_FALSE(partial->IsValid());
    EXPECT_TRUE(Config("full", 1)->IsValid());
    EXPECT_FALSE(Config("none", 0)->IsValid());
    applier->_ApplyLightMapInScene(partial);
    // Both incomplete pairs keep their slots with the direction map left empty. Dropping them
    // would shorten the list and shift the indexes that renderers hold.
    ASSERT_EQ(eng::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_FALSE(eng::LightmapSettings::lightmaps()[0].lightmapDir);
}

}  // namespace
}  // namespace cafe
