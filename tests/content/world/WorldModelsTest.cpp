#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/core/CoreContent.h"
#include "content/world/WorldModels.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/trash/TrashCanTemplate.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

constexpr float kSlack = 0.06f;  // metres a model may stand past its colliders, and they past it

class WorldModelsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterCoreContent();
    }

    static bool Grow(eng::Bounds& into, const eng::Bounds& b, bool& any) {
        if (!any) {
            into = b;
            any = true;
        } else {
            into.Encapsulate(b);
        }
        return true;
    }

    // A collider's world box from its own shape, switched on or not (levers wait switched off).
    static eng::Bounds BoxOf(const eng::Collider& c) {
        const auto* box = dynamic_cast<const eng::BoxCollider*>(&c);
        if (!box) return c.bounds();
        eng::Bounds out{box->transform()->TransformPoint(box->center()), eng::Vector3{0}};
        for (int i = 0; i < 8; ++i) {
            const eng::Vector3 corner = box->center() + box->size() * 0.5f *
                                                            eng::Vector3{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f,
                                                                         i & 4 ? 1.f : -1.f};
            out.Encapsulate(box->transform()->TransformPoint(corner));
        }
        return out;
    }

    static bool Within(const eng::Bounds& inner, const eng::Bounds& outer, float slack) {
        const eng::Vector3 lo = inner.min() - (outer.min() - eng::Vector3{slack});
        const eng::Vector3 hi = (outer.max() + eng::Vector3{slack}) - inner.max();
        return lo.x >= 0 && lo.y >= 0 && lo.z >= 0 && hi.x >= 0 && hi.y >= 0 && hi.z >= 0;
    }

    // Whether `go` shows a model, and what of it stands outside what can be hit or lets its own
    // collider stand past it. With `ownPiecesOnly`, only the model parts placed on `go` itself.
    static bool Fit(const std::string& name, eng::GameObject* go, bool ownPiecesOnly,
                    std::vector<std::string>& findings, bool neverHit = false) {
        eng::Bounds seen, hit;
        bool anySeen = false, anyHit = false;
        for (auto* r : go->GetComponentsInChildren<eng::MeshRenderer>(true)) {
            auto* filter = r->GetComponent<eng::MeshFilter>();
            const eng::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
            if (!mesh || mesh->name().rfind("Models/", 0) != 0) continue;
            if (ownPiecesOnly && r->transform()->parent() != go->transform()) continue;
            Grow(seen, r->bounds(), anySeen);
        }
        // Everything that stops a walker or takes a tap: colliders (tap targets among them) and
        // the navigation obstacles walkers keep clear of.
        for (auto* c : go->GetComponentsInChildren<eng::Collider>(true)) Grow(hit, BoxOf(*c), anyHit);
        for (auto* o : go->GetComponentsInChildren<eng::NavMeshObstacle>(true)) {
            const eng::Vector3 s = o->transform()->lossyScale();
            Grow(hit, eng::Bounds{o->transform()->TransformPoint(o->center()), glm::abs(o->size() * s) * 0.5f},
                 anyHit);
        }
        auto* own = go->GetComponent<eng::Collider>();
        if (!anySeen) return false;
        // What is seen can be hit, and the object's own collider has something to see over it.
        if (neverHit ? anyHit : (!anyHit || !Within(seen, hit, kSlack)))
            findings.push_back(name + ": model " + Text(seen) + " outside its colliders " + Text(hit));
        if (own && !own->isTrigger() && !Within(BoxOf(*own), seen, kSlack))
            findings.push_back(name + ": collider " + Text(BoxOf(*own)) + " past its model " + Text(seen));
        return true;
    }

    static std::string Text(const eng::Bounds& b) {
        const eng::Vector3 lo = b.min(), hi = b.max();
        return "(" + std::to_string(lo.x) + ", " + std::to_string(lo.y) + ", " + std::to_string(lo.z) + ")-(" +
               std::to_string(hi.x) + ", " + std::to_string(hi.y) + ", " + std::to_string(hi.z) + ")";
    }
};

TEST_F(WorldModelsTest, EveryShippedModelLoadsWithPartsAndMaterials) {
    const std::vector<std::string> files = eng::Assets::List("Models", ".glb");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const eng::ModelAsset* model = eng::ModelAsset::Load("Models/" + file.substr(0, file.size() - 4));
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->parts().empty());
        EXPECT_GT(model->triangleCount(), 12);
        for (const eng::ModelAsset::Part& part : model->parts()) {
            ASSERT_NE(part.mesh.Get(), nullptr) << part.name;
            EXPECT_EQ(int(part.materials.size()), part.mesh->subMeshCount()) << part.name;
            EXPECT_GT(part.mesh->bounds().extents.y, 0.f) << part.name;
        }
    }
}

TEST_F(WorldModelsTest, EveryModelATemplateNamesFitsItsColliders) {
    std::vector<std::string> findings;
    std::set<VQObjectPoolItemType> withModels;
    for (VQObjectPoolItemType type : ObjectPoolItemTypes::All()) {
        if (type == VQObjectPoolItemType::VQPfCity1) continue;
        eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
        if (!go) continue;
        // The tray is carried and set down by the desk; nothing aims at it or walks round it.
        const bool neverHit = type == VQObjectPoolItemType::VQPfCustomerTray;
        if (Fit(ObjectPoolItemTypes::NameOf(type), go, false, findings, neverHit)) withModels.insert(type);
        eng::Object::Destroy(go);
    }
    Frame();
    EXPECT_EQ(findings, std::vector<std::string>{});
    EXPECT_EQ(content::WorldModels::Missing(), std::vector<std::string>{});
    // What the player recognises in the cafe takes its looks from models.
    using P = VQObjectPoolItemType;
    for (P type : {P::VQPfCoffeeMachine, P::VQPfJuiceMachine, P::VQPfBlenderMachine, P::VQPfTableTableAnd2Chair,
                   P::VQPfTableTableAnd4Chair, P::VQPfPlateContainerPastryCase, P::VQPfPlateContainerBeanShelf,
                   P::VQPfPlateContainerFridgeSmall, P::VQPfPlateContainerFridgeMedium, P::VQPfPlateContainerBasket,
                   P::VQPfPlateContainerProductShelf, P::VQPfDecoratorPictureSmall1, P::VQPfDecoratorPictureSmall6,
                   P::VQPfDecoratorPlantSmall1, P::VQPfDecoratorPlantSmall6, P::VQPfDecoratorShelfBook,
                   P::VQPfDecoratorShelfPlant, P::VQPfContainerBoxItemSmall, P::VQPfContainerBoxFurnitureSmall,
                   P::VQPfCustomerCupCoffee, P::VQPfCustomerCupJuiceToGo, P::VQPfCustomerCupSmoothie,
                   P::VQPfCustomerTray, P::VQPfCustomerTrayTrash})
        EXPECT_TRUE(withModels.count(type)) << ObjectPoolItemTypes::NameOf(type) << " shows no model";
}

// The furniture built outside the pool: the trash cans whole, the tip jar whole, and the
// counters by the pieces of their own (the register on top stands over the counter's box).
TEST_F(WorldModelsTest, TheCountersTrashCansAndTipJarFitTheirColliders) {
    struct Case {
        const char* name;
        eng::GameObject* (*build)();
        bool ownPiecesOnly;
    };
    const Case cases[] = {
        {"TrashCan", [] { return content::BuildVQPfTrashCan(nullptr); }, false},
        {"TrashCanIndoor", [] { return content::BuildVQPfTrashCanIndoor(nullptr); }, false},
        {"TipBox", [] { return content::BuildVQPfTipBox(nullptr); }, false},
        {"FrontDesk 1.4 m",
         [] { return content::BuildVQPfFrontDesk(nullptr, VQInteractableType::VQType::CashierDesk_FrontDesk1, 1.4f, 2); },
         true},
        {"FrontDesk 3 m",
         [] { return content::BuildVQPfFrontDesk(nullptr, VQInteractableType::VQType::CashierDesk_FrontDesk1, 3.f, 2); },
         true},
        {"DriveThruDesk", [] { return content::BuildVQPfDriveThruDesk(nullptr, 2.f); }, true},
    };
    std::vector<std::string> findings;
    for (const Case& c : cases) {
        eng::GameObject* go = c.build();
        ASSERT_NE(go, nullptr) << c.name;
        EXPECT_TRUE(Fit(c.name, go, c.ownPiecesOnly, findings)) << c.name << " shows no model";
        eng::Object::Destroy(go);
    }
    Frame();
    EXPECT_EQ(findings, std::vector<std::string>{});
    EXPECT_EQ(content::WorldModels::Missing(), std::vector<std::string>{});
}

}  // namespace
}  // namespace cafe
