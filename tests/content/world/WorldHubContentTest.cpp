/*
 * Boots the game into a temporary folder and checks that one world hub survives from the splash to
 * the play scene with its parts in place. Two further tests need no boot: one feeds the hub
 * checker incomplete, complete and null hubs, the other builds primitive shapes and inspects their
 * collider, layer and material.
 */
#include <gtest/gtest.h>

#include "content/core/CoreContent.h"
#include "content/world/WorldContentChecks.h"
#include "content/world/WorldPalette.h"
#include "content/world/WorldPrimitives.h"
#include "content/world/managers/WorldHubObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/TagName.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cafe {
namespace {

class WorldHubContentTest : public eng::test::EngineTest {
protected:
    // The save root and the preferences path are moved to the temporary folder before content is
    // registered and the splash loads, so the boot reads and writes there. LoadSplash only
    // requests the scene; ProcessPendingLoad carries the load out.
    void Boot() {
        GameState::ResetAll();
        ArchivePaths::SetRoot(dir.Path().string());
        eng::PlayerPrefs::SetFilePath(dir.Path() / eng::PlayerPrefs::kFileName);
        content::RegisterCoreContent();
        VQSceneManager::LoadSplash();
        eng::SceneManager::ProcessPendingLoad();
    }
    test::TempDir dir;
};

TEST_F(WorldHubContentTest, TheBootKeepsOnePersistentWorldHubWithAllItsPartsIntoThePlayScene) {
    Boot();
    ASSERT_TRUE(VQGameManager::HasInstance());
    // Taken right after the splash and compared again after the frames below, so a hub that was
    // destroyed or replaced on the way would be noticed.
    eng::Ref<VQGameManager> hub = VQGameManager::Instance();
    // Enough frames for the boot to reach the play scene by itself; the next assertion stops the
    // test if it has not.
    Frames(600);
    ASSERT_EQ(eng::SceneManager::GetActiveScene()->name(), "scene_play");
    ASSERT_TRUE(hub);
    EXPECT_EQ(VQGameManager::Instance(), hub.Get());
    EXPECT_EQ(eng::FindObjectsOfType<VQGameManager>().size(), 1u);
    EXPECT_TRUE(hub->gameObject()->scene()->isPersistent());
    EXPECT_EQ(hub->Sequences().size(), 7u);
    EXPECT_TRUE(content::CheckWorldHub(hub.Get()).empty());
    // The roots travel with the hub, so what the managers create outlives the daily reload too.
    for (const char* root :
         {"_rootInteractableObject", "_rootCustomer", "_rootCar", "_rootStaff", "_rootDeliveryMan"}) {
        eng::GameObject* go = eng::GameObject::Find(root);
        ASSERT_NE(go, nullptr) << root;
        EXPECT_EQ(go->transform()->parent(), hub->transform()) << root;
    }
    // The director's day start has started the managers.
    EXPECT_TRUE(hub->DayAndNight()->IsGameStarted());
}

TEST_F(WorldHubContentTest, TheCheckNamesEveryMissingPartOfAHubObject) {
    auto* go = eng::GameObject::Create("Broken");
    // Switched off before the components are added, so the managers do not start up with their
    // parts missing.
    go->SetActive(false);
    go->AddComponent<VQGameManagerStock>();
    auto* hub = go->AddComponent<VQGameManager>();
    const auto findings = content::CheckWorldHub(hub);
    // Six sub-managers and the stock's root.
    EXPECT_EQ(findings.size(), 7u);
    EXPECT_TRUE(content::CheckWorldHub(content::BuildWorldHubObject()).empty());
    // A null hub gives one finding of its own instead of an empty list, which would read as a
    // complete hub.
    EXPECT_EQ(content::CheckWorldHub(nullptr).size(), 1u);
}

TEST_F(WorldHubContentTest, PrimitivesCarryAColliderOfTheirShapeOnTheNamedLayerWithAPaletteMaterial) {
    // The layer is looked up by name, so the name must be bound to number 10 before the box is
    // built.
    eng::LayerMask::SetLayerName(10, TagName::LayerObstacle);
    auto* wall = content::WorldPrimitives::Box("Wall", nullptr, {0, 1.5f, 3}, {6, 3, 0.2f}, "Wall",
                                               TagName::LayerObstacle);
    EXPECT_EQ(wall->layer(), 10);
    EXPECT_NE(wall->GetComponent<eng::BoxCollider>(), nullptr);
    // The requested size ends up as the object's scale.
    EXPECT_EQ(wall->transform()->localScale(), eng::Vector3(6, 3, 0.2f));
    auto* renderer = wall->GetComponent<eng::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares pointers: asking the palette twice for one name gives the same shared material.
    EXPECT_EQ(renderer->sharedMaterial(), content::WorldPalette::Get("Wall"));
    EXPECT_EQ(content::WorldPalette::Get("Wall")->shader()->name(), "Cafe/ToonLit");
    EXPECT_NE(content::WorldPalette::Get("Wall"), content::WorldPalette::Get("Floor"));

    content::WorldPrimitives::Shape ball;
    ball.type = eng::PrimitiveType::Sphere;
    ball.name = "Ball";
    ball.isTrigger = true;
    auto* sphere = content::WorldPrimitives::Build(ball, nullptr);
    ASSERT_NE(sphere->GetComponent<eng::SphereCollider>(), nullptr);
    EXPECT_TRUE(sphere->GetComponent<eng::SphereCollider>()->isTrigger());
    // The shape names no layer, so the object stays on layer 0.
    EXPECT_EQ(sphere->layer(), 0);
}

}  // namespace
}  // namespace cafe
