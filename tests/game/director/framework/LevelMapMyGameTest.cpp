// The cafe level: its navigation entries follow its enabled state, and its HUD accessors answer
// safely while the chain to the HUD is broken.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "support/EngineFixture.h"

// This specialisation, keyed by a tag type of the test's own, lets the test write _navMeshData
// directly. Data is held through a shared_ptr, so an entry keeps its mesh alive by itself.
template <>
struct eng::Designer<struct LevelMapMyGameTestTag> {
    static void AddNavMesh(cafe::VQLevelMapMyGame& level, std::shared_ptr<eng::NavMeshData> data,
                           eng::Vector3 offset) {
        level._navMeshData.push_back({std::move(data), offset});
        level._navMeshData.push_back({nullptr, eng::Vector3{0}});  // an entry without data is skipped
    }
};

namespace cafe {
namespace {

class LevelMapMyGameTest : public eng::test::EngineTest {};

// The search reaches 0.5 around p, so a mesh 50 units away can't answer for the origin.
bool OnMesh(eng::Vector3 p) {
    eng::NavMeshHit hit;
    return eng::NavMesh::SamplePosition(p, hit, 0.5f);
}

TEST_F(LevelMapMyGameTest, NavigationEntriesArePlacedAtTheirOffsetWhileTheLevelIsEnabled) {
    auto* floor = eng::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.1f, 0});
    auto* src = floor->AddComponent<eng::NavMeshSource>();
    src->SetBox({4, 0.2f, 4});
    src->SetArea(eng::NavMesh::kWalkable);
    auto* surface = eng::GameObject::Create("Surface")->AddComponent<eng::NavMeshSurface>();
    ASSERT_TRUE(surface->BuildNavMesh());
    std::shared_ptr<eng::NavMeshData> data = surface->navMeshData();
    // With the surface destroyed, the baked data lives on only through the shared_ptr. The check
    // after the frame shows the origin is off the mesh, so later hits must come from the level.
    eng::Object::Destroy(surface->gameObject());
    Frame();
    ASSERT_FALSE(OnMesh({0, 0, 0}));

    auto* go = eng::GameObject::Create("Level");
    // Inactive first, so the entries are in place before the level is enabled for the first time.
    go->SetActive(false);
    auto* level = go->AddComponent<VQLevelMapMyGame>();
    eng::Designer<LevelMapMyGameTestTag>::AddNavMesh(*level, data, {50, 0, 0});
    go->SetActive(true);
    EXPECT_TRUE(OnMesh({50, 0, 0}));
    // The mesh was baked around the origin; a hit here would mean it was placed without its
    // offset.
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    go->SetActive(false);
    EXPECT_FALSE(OnMesh({50, 0, 0}));
    // The second enabling shows that disabling takes the mesh out of the world but keeps the
    // entry.
    go->SetActive(true);
    EXPECT_TRUE(OnMesh({50, 0, 0}));
}

TEST_F(LevelMapMyGameTest, WithoutAControllerTheHUDAccessorsAnswerEmpty) {
    auto* level = eng::GameObject::Create("Level")->AddComponent<VQLevelMapMyGame>();
    EXPECT_EQ(level->MenuPlaying(), nullptr);
    EXPECT_EQ(level->UINextTaskGetPosition(), (eng::Vector3{0, float(eng::Screen::height()), 0}));
    EXPECT_EQ(level->UIOrderApp_GetButton(), nullptr);
    EXPECT_EQ(level->UISpecialSkinEvent_GetButton(), nullptr);
    EXPECT_FALSE(level->UISpecialSkinEvent_IsVisible());
    // These three return nothing to compare; the test passes if they come back without a HUD to
    // act on.
    level->UIShowNextTask(true);
    level->UIOrderApp_ShowButton(true);
    level->UIDayAndTime_CafeLevel_Refresh(true, 3);
}

}  // namespace
}  // namespace cafe
