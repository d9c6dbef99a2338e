// The shipped cafe level and the checks of what the director needs of a level and a city.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/director/DirectorContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "support/EngineFixture.h"
#include "world/CityRig.h"

// Fills wiring fields of the city and the trash can directly, bypassing whatever normally sets
// them. The specialization is picked by a tag type named after this test. That name has to stay
// unique in the program, since two different specializations for the same tag would break the
// one-definition rule.
template <>
struct eng::Designer<struct DirectorLevelContentTestTag> {
    static void SetGiftCratePoint(cafe::VQPfCity& city, eng::Transform* t) {
        city._posADContainerBoxSpawnPoint = t;
    }
    static void SetCanPoints(cafe::VQPfTrashCanBase& can, eng::Transform* indicator,
                             eng::Transform* working) {
        can._pointIndicator = indicator;
        can._posStaffWorking = working;
    }
    static void SetNavMesh(cafe::VQPfCity& city, std::shared_ptr<eng::NavMeshData> data) {
        city._navmeshData = std::move(data);
    }
};

namespace cafe::content {
namespace {

using TD = eng::Designer<DirectorLevelContentTestTag>;

class DirectorLevelContentTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterDirectorContent();
    }
    // Compares whole strings, not parts of them, so the texts below must follow the wording of the
    // checks letter for letter. That matters most for an EXPECT_FALSE, which would also pass if
    // the wording had merely changed.
    static bool Has(const std::vector<std::string>& findings, const std::string& text) {
        return std::find(findings.begin(), findings.end(), text) != findings.end();
    }
};

TEST_F(DirectorLevelContentTest, TheShippedLevelIsOneStageWhoseOneTaskIsTheDirector) {
    EXPECT_TRUE(CheckDirectorLevel().empty());
    eng::GameObject* go = eng::Templates::Instantiate("Levels/Level1");
    auto* level = go ? go->GetComponent<VQLevelMapMyGame>() : nullptr;
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetDirectionalLightAngle(), (eng::Vector3{60, -40, 60}));
    EXPECT_TRUE(level->IsWired());
    EXPECT_FALSE(level->SuccessEffectPositions().empty());
}

TEST_F(DirectorLevelContentTest, ACityWithoutADeliveryAreaGiftPointOrCanPointsIsNamed) {
    test::CityRig rig;
    // The bare rig does have a start point, so the last check below shows that a finding is left
    // out when its part is present.
    rig.Build();  // a delivery area of no size, a can without points, no gift-crate point
    const auto findings = CheckDirectorCity(*rig.city);
    EXPECT_TRUE(Has(findings, "the delivery area has no size: every box lands on one spot"));
    EXPECT_TRUE(Has(findings, "the city has no gift-crate point"));
    EXPECT_TRUE(Has(findings, "an outdoor trash can has no staff working point"));
    EXPECT_FALSE(Has(findings, "the city has no start point"));
}

TEST_F(DirectorLevelContentTest, StaffPointsOffTheBakedMeshAreNamed) {
    auto* floor = eng::GameObject::Create("Floor");
    // The centre lies at -0.1 and the floor is 0.2 thick, so its top, and with it the walkable
    // surface, is at height 0.
    floor->transform()->SetPosition({0, -0.1f, 0});
    auto* src = floor->AddComponent<eng::NavMeshSource>();
    src->SetBox({10, 0.2f, 10});
    src->SetArea(eng::NavMesh::kWalkable);
    auto* surface = eng::GameObject::Create("Surface")->AddComponent<eng::NavMeshSurface>();
    ASSERT_TRUE(surface->BuildNavMesh());
    // This shared pointer keeps the baked data alive after the surface object is destroyed; the
    // rig callback copies it and hands it to the city.
    std::shared_ptr<eng::NavMeshData> data = surface->navMeshData();
    eng::Object::Destroy(surface->gameObject());  // the check places the city's own copy
    Frame();

    test::CityRig rig;
    rig.Build(2, {1.5f, 0, 1}, 1, [data](test::CityRig& r) {
        using ST = DescriptorElement::VQStaffType;
        // The two staff points share x and z and differ in height: 0.05 above the floor counts as
        // on the mesh, 0.5 does not. The gift point and the can points are wired as well, so that
        // their absence adds no findings.
        eng::Transform* nearMesh = r.Point("StaffSpawn", {0, 0.05f, -3});
        eng::Transform* aboveMesh = r.Point("BusserReady", {0, 0.5f, -3});
        test::CityRig::D::SetStaffPoints(*r.cafe, nearMesh, {},
                                         {{ST::Busser1, eng::Ref<eng::Transform>(aboveMesh)}});
        TD::SetGiftCratePoint(*r.city, r.Point("Gift", {2, 0, -3}));
        TD::SetNavMesh(*r.city, data);
        TD::SetCanPoints(*r.outdoorCans[0], r.Point("Indicator", {4, 1, -3}), r.Point("Working", {4, 0, -2}));
    });
    const auto findings = CheckDirectorCity(*rig.city);
    // Exactly one finding means the point at 0.05 was accepted. The message tests for an empty
    // list first, because findings[0] would be undefined there.
    ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "" : findings[0]);
    EXPECT_NE(findings[0].find("ready point of staff 401"), std::string::npos) << findings[0];
}

}  // namespace
}  // namespace cafe::content
