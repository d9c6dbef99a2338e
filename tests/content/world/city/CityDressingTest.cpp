#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/core/CoreContent.h"
#include "content/world/WorldModels.h"
#include "content/world/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/render/WorldText.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using namespace content::city;

// The street and the cafe's dressing as the shipped city builds them, its largest plan shown.
class CityDressingTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterCoreContent();
        root = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GetComponent<VQPfCity>()->Cafe(), nullptr);
        root->GetComponent<VQPfCity>()->Cafe()->SetSection(3);
        Frame();
    }

    std::vector<eng::Transform*> Named(const std::string& name) const {
        std::vector<eng::Transform*> out;
        for (eng::Transform* t : root->GetComponentsInChildren<eng::Transform>())
            // The holder, not the model's part of the same name under it.
            if (t->gameObject()->name() == name && !(t->parent() && t->parent()->gameObject()->name() == name))
                out.push_back(t);
        return out;
    }

    // The model meshes drawn under `t`, and the box round them in the world.
    static std::vector<const eng::Mesh*> Meshes(eng::Transform* t, eng::Bounds& seen) {
        std::vector<const eng::Mesh*> out;
        for (auto* r : t->gameObject()->GetComponentsInChildren<eng::MeshRenderer>()) {
            const auto* f = r->GetComponent<eng::MeshFilter>();
            const eng::Mesh* m = f ? f->sharedMesh() : nullptr;
            if (!m || m->name().rfind("Models/", 0) != 0) continue;
            if (out.empty()) seen = r->bounds();
            else seen.Encapsulate(r->bounds());
            out.push_back(m);
        }
        return out;
    }

    eng::GameObject* root = nullptr;
};

TEST_F(CityDressingTest, EveryModelTheStreetAndTheCafeNameIsFound) {
    EXPECT_EQ(content::WorldModels::Missing(), std::vector<std::string>{});
    for (const char* name : {"StreetLamp", "Tree", "ParkedCar", "Bench", "Planter", "SkylineBlockSouth",
                             "SkylineBlockNorth", "TileBay", "PanelBay", "WallShelf", "MenuBoard"}) {
        SCOPED_TRACE(name);
        const auto found = Named(name);
        ASSERT_FALSE(found.empty());
        for (eng::Transform* t : found) {
            eng::Bounds seen;
            EXPECT_EQ(Meshes(t, seen).size(), 1u);
        }
    }
}

// Every lamp, tree or bench along the block draws the same buffers; each keeps a collider of
// its own, standing where the model stands and on the ground.
TEST_F(CityDressingTest, RepeatedStreetPropsShareOneMeshAndStandInTheirColliders) {
    struct Case {
        const char* name;
        size_t distinctMeshes;  // paints of one model count apart
    };
    for (const Case& c : {Case{"StreetLamp", 1}, Case{"Tree", 1}, Case{"ParkedCar", 3}, Case{"Bench", 1},
                          Case{"Planter", 1}, Case{"SkylineBlockSouth", 4}}) {
        SCOPED_TRACE(c.name);
        std::vector<const eng::Mesh*> meshes;
        for (eng::Transform* t : Named(c.name)) {
            eng::Bounds seen;
            for (const eng::Mesh* m : Meshes(t, seen)) meshes.push_back(m);
            EXPECT_NEAR(seen.min().y, 0.f, 0.05f) << "floats or sinks at " << t->position().x;
            const auto* box = t->gameObject()->GetComponent<eng::BoxCollider>();
            if (std::string(c.name).rfind("Skyline", 0) == 0) continue;
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isTrigger());
            const eng::Bounds hit = box->bounds();
            EXPECT_TRUE(seen.Contains({hit.center.x, seen.center.y, hit.center.z}))
                << "collider at " << hit.center.x << ", " << hit.center.z;
            EXPECT_LE(hit.min().y, seen.min().y + 0.05f);
        }
        std::sort(meshes.begin(), meshes.end());
        meshes.erase(std::unique(meshes.begin(), meshes.end()), meshes.end());
        EXPECT_EQ(meshes.size(), c.distinctMeshes);
    }
}

// The neighbours' brick, stucco and plaster walls show their two-metre pictures repeated over
// their size, so a brick is a brick's size on a narrow house and on a wide shop alike.
TEST_F(CityDressingTest, NeighboursWallsRepeatTheirPicturesByTheirSize) {
    int textured = 0;
    for (eng::Transform* t : Named("Walls")) {
        const auto* r = t->gameObject()->GetComponent<eng::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        const eng::Material* m = r->sharedMaterial();
        if (!m || !m->GetTexture("_BaseMap")) continue;
        ++textured;
        const eng::Bounds b = r->bounds();
        const eng::Vector2 scale = m->GetTextureScale("_BaseMap");
        EXPECT_NEAR(b.size().x / scale.x, 2.f, 0.6f) << t->position().x;
        EXPECT_NEAR(b.size().y / scale.y, 2.f, 0.6f) << t->position().x;
    }
    const auto walls = Named("Walls");
    ASSERT_FALSE(walls.empty());
    EXPECT_EQ(textured, int(walls.size()));
}

// The back wall's tiles run in whole bays over the back counter, from the west wall to the
// drive-through desk, without a gap or an overlap, above the counter top and in the wall's plane.
TEST_F(CityDressingTest, TheBackWallIsTiledOverTheWholeBackCounter) {
    std::vector<float> xs;
    for (eng::Transform* t : Named("TileBay")) {
        eng::Bounds seen;
        Meshes(t, seen);
        EXPECT_GE(seen.min().y, kBackCounterHeight - 0.01f);
        EXPECT_LE(seen.max().z, kInteriorBackZ + 0.01f);
        EXPECT_GE(seen.min().z, kInteriorBackZ - 0.06f);
        xs.push_back(seen.center.x);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_FALSE(xs.empty());
    EXPECT_NEAR(xs.front() - 0.5f, kSectionWestX[3], 0.02f);
    EXPECT_NEAR(xs.back() + 0.5f, kDriveThruDeskWestX, 0.35f);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 1.f, 0.02f) << "at " << xs[i];
}

// A menu board reads as a list from the room: each line's picture to the left of its words (the
// room looks at the back wall down +z, so left is -x), the lines top to bottom, all inside the
// board's frame and in front of its slate.
TEST_F(CityDressingTest, MenuBoardsReadFromTheRoom) {
    const auto boards = Named("MenuBoard");
    ASSERT_EQ(boards.size(), 2u);
    for (eng::Transform* board : boards) {
        eng::Bounds frame;
        Meshes(board, frame);
        std::vector<eng::WorldText*> lines;
        std::vector<eng::SpriteRenderer*> pictures;
        for (auto* t : board->parent()->gameObject()->GetComponentsInChildren<eng::WorldText>()) {
            const eng::Vector3 p = t->transform()->position();
            if (frame.Contains({p.x, p.y, frame.center.z}) && t->gameObject()->name() == "MenuItem")
                lines.push_back(t);
        }
        for (auto* s : board->parent()->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>()) {
            const eng::Vector3 p = s->transform()->position();
            if (frame.Contains({p.x, p.y, frame.center.z}) && s->gameObject()->name() == "MenuPicture")
                pictures.push_back(s);
        }
        ASSERT_EQ(lines.size(), 4u);
        ASSERT_EQ(pictures.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const eng::Vector3 text = lines[i]->transform()->position(), pic = pictures[i]->transform()->position();
            EXPECT_FALSE(lines[i]->text().empty());
            EXPECT_NE(pictures[i]->sprite(), nullptr);
            EXPECT_EQ(lines[i]->anchor(), eng::WorldTextAnchor::Left);
            EXPECT_LT(pic.x, text.x) << lines[i]->text();
            EXPECT_NEAR(pic.y, text.y, 0.01f);
            EXPECT_LT(text.z, kInteriorBackZ - 0.035f) << "behind the slate";
            if (i > 0) {
                EXPECT_LT(text.y, lines[i - 1]->transform()->position().y);
            }
        }
    }
}

}  // namespace
}  // namespace cafe
