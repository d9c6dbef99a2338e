/*
 * Builds the city template as the game does, with the cafe's section 3 shown, and tests it from
 * several sides. The base fixture makes the city and gathers named points and wait lines from its
 * hierarchy; one derived fixture adds a character controller that is walked against walls and
 * counters, another loads the city's baked navigation data and asks for paths between those
 * points. Other tests run the content checks on sound and on deliberately broken input, to prove
 * that they both pass and catch. The preview scene has a fixture of its own, because it loads its
 * scene instead of instantiating the template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/core/CoreContent.h"
#include "content/scenes/Scenes.h"
#include "content/world/city/CityContentChecks.h"
#include "content/world/city/CityLayout.h"
#include "content/world/city/WorldPreviewDirector.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SplinePath.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/TagName.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/static/VQStaticDataCafeSection.h"
#include "game/data/static/VQStaticDataLoader.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/delivery/VQPfDeliveryOrderScreen.h"
#include "game/world/delivery/VQPfDeliveryOrderScreenItemOrder.h"
#include "game/world/delivery/VQPfDeliveryOrderScreenItemRecipe.h"
#include "game/world/delivery/VQPfDeliveryOrderTV.h"
#include "game/world/delivery/VQPfPosDeviceDelivery.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfPosDeviceBase.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/world/trash/VQPfTrashCanBase.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using namespace content::city;

// The city template, built as the director builds it, with its largest section shown.
class CityTemplateTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterCoreContent();
        // The template is found by its pool path, so the content has to be registered before this
        // line.
        root = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
        ASSERT_NE(root, nullptr);
        city = root->GetComponent<VQPfCity>();
        ASSERT_NE(city, nullptr);
        ASSERT_NE(city->Cafe(), nullptr);
        // Done before the frame below, so that the parts this section brings in have had an update
        // when a test looks at them.
        city->Cafe()->SetSection(3);
        Frame();
    }
    eng::Transform* Find(const std::string& name) const {
        for (eng::Transform* t : root->GetComponentsInChildren<eng::Transform>(true))
            if (t->gameObject()->name() == name) return t;
        return nullptr;
    }
    // Matches by the start of the name: rfind with position 0 can only find the prefix at the very
    // front, so "Ready" finds a "Ready2" but not a "NotReady". Inactive objects are left out.
    std::vector<eng::Transform*> All(const std::string& prefix) const {
        std::vector<eng::Transform*> out;
        for (eng::Transform* t : root->GetComponentsInChildren<eng::Transform>())
            if (t->gameObject()->name().rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }
    // Every desk's and self-service line's wait points that are shown.
    std::vector<eng::Vector3> WaitPoints() const {
        std::vector<eng::Vector3> out;
        for (VQCustomerWaitLine* line : root->GetComponentsInChildren<VQCustomerWaitLine>()) {
            for (int i = 0; i < line->GetWaitPointCount(); ++i)
                out.push_back(line->GetWaitPointAt(i)->position());
        }
        return out;
    }

    eng::GameObject* root = nullptr;
    VQPfCity* city = nullptr;
};

TEST_F(CityTemplateTest, TheShippedCityPassesItsChecks) {
    VQStaticDataCafeSection table;
    std::vector<std::optional<VQStaticDataCafeSection::Row>> rows(3);
    // Index i holds level i + 1, so rows[1] below is level 2.
    for (int i = 0; i < 3; ++i)
        rows[size_t(i)].emplace().SectionLevel = i + 1;
    // The rows are set to what the shown city adds at each level: a can at level 1, the second
    // desk at level 2, the third desk and another can at level 3.
    rows[0]->NewIndoorTrashCanCount = 1;
    rows[1]->UnlockCashierDesk = VQInteractableType::VQType::CashierDesk_FrontDesk2;
    rows[2]->UnlockCashierDesk = VQInteractableType::VQType::CashierDesk_FrontDesk3;
    rows[2]->NewIndoorTrashCanCount = 1;
    table.SetRows(rows);
    table.InitializeData();
    const auto findings = CheckCity(city, &table);
    // Each finding becomes a failure of its own, so one run lists them all.
    for (const std::string& f : findings)
        ADD_FAILURE() << f;

    // A table one level short is caught, and so is a level whose desk the cafe does not add.
    rows.pop_back();
    // Level 2 now names the desk that belongs to level 3. With the last row gone as well, this
    // gives one finding for the count, one for level 2 and two for what level 3 adds.
    rows[1]->UnlockCashierDesk = VQInteractableType::VQType::CashierDesk_FrontDesk3;
    VQStaticDataCafeSection shorter;
    shorter.SetRows(rows);
    shorter.InitializeData();
    // The section count, the level-2 desk, and level 3's desk and can that the table lacks.
    const auto caught = CheckCity(city, &shorter);
    EXPECT_EQ(caught.size(), 4u);
}

TEST_F(CityTemplateTest, TheLoadTimeCheckWakesTheTemplateAndFindsItSound) {
    // What the game runs at load: its own city, woken, against the shipped section table, with the
    // director's look at the same built city put first.
    VQStaticDataReport report;
    // Unlike the test above, this one uses the section table that ships with the game.
    VQStaticDataAssets tables = VQStaticDataLoader::LoadAll(eng::Assets::Root(), report);
    tables.Initialize(nullptr);
    int looks = 0;
    // Stands in for the director's look. It counts its calls, checks that the city it is handed is
    // awake, and returns a marker finding whose place in the result can be tested.
    const CityTemplateCheck director = [&looks](VQPfCity& built) {
        ++looks;
        EXPECT_TRUE(built.gameObject()->activeInHierarchy());
        return std::vector<std::string>{"director finding"};
    };
    const auto sound = CheckCityTemplate(tables.CafeSection.get(), director);
    EXPECT_EQ(looks, 1);
    ASSERT_FALSE(sound.empty());
    // The marker must come first; whatever follows it is a real finding about the shipped city and
    // is reported as a failure.
    EXPECT_EQ(sound.front(), "director finding");
    for (size_t i = 1; i < sound.size(); ++i)
        ADD_FAILURE() << sound[i];
    // A template without its cafe is caught by the same check.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1),
                             [](eng::Transform* p) {
                                 // Registered under the same path as the shipped city, so the next
                                 // check builds this one: it has the city component but no cafe.
                                 auto* go = eng::GameObject::Create("VQPfCity1", p);
                                 go->AddComponent<VQPfCity>();
                                 return go;
                             });
    const auto findings = CheckCityTemplate(tables.CafeSection.get());
    EXPECT_NE(std::find(findings.begin(), findings.end(), "city has no cafe"), findings.end());
    // A template that builds no city is one finding, and the further look is not taken.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1),
                             [](eng::Transform* p) { return eng::GameObject::Create("NoCity", p); });
    // The counter from the first check must still be 1 afterwards, which shows that the director's
    // look is skipped when there is no city to hand over.
    const auto noCity = CheckCityTemplate(tables.CafeSection.get(), director);
    EXPECT_EQ(looks, 1);
    ASSERT_EQ(noCity.size(), 1u);
    EXPECT_NE(noCity.front().find("has no city"), std::string::npos);
}

TEST_F(CityTemplateTest, TheCityIsConfiguredAndItsLaneStopsAtTheWindow) {
    EXPECT_EQ(city->CityType(), DescriptorElement::VQCityType::City1);
    // The navigation tests load this data, so without it they would have no mesh to search.
    ASSERT_NE(city->navMeshData(), nullptr);
    EXPECT_FLOAT_EQ(city->GetStartingRotationAngle(), 180.f);
    EXPECT_EQ(city->GetOutdoorTrashCans().size(), kOutdoorCans.size());
    VQPfCafe* cafe = city->Cafe();
    ASSERT_NE(cafe->DriveThruDrivingPath(), nullptr);
    // The cafe stores the stop as a distance along the driving path; turning it into a point shows
    // whether cars halt in front of the window.
    const eng::Vector3 stop =
        cafe->DriveThruDrivingPath()->GetPointAtDistance(cafe->DrivingDistanceToCashierDesk());
    EXPECT_NEAR(stop.z, kLaneWindowZ, 0.1f);
    EXPECT_NEAR(stop.x, kLaneX, 0.1f);
    // Every box lands on the pavement left of the door.
    for (int i = 0; i < 50; ++i) {
        // Asked for fifty times because the point may differ from call to call, and each one has
        // to lie within the strip.
        const eng::Vector3 p = city->GetDeliveryPoint();
        EXPECT_LT(p.x, -kDoorHalfWidth);
        // In z the strip runs from the near edge of the road to the cafe's front, less a wall's
        // thickness; the box must be strictly inside both.
        EXPECT_LT(p.z, kPavementFrontZ - kWallThickness);
        EXPECT_GT(p.z, kRoadNearZ);
        EXPECT_EQ(p.y, 0.f);
    }
}

TEST_F(CityTemplateTest, TheDeliveryTerminalCarriesASecondOrderScreenForTheWorker) {
    VQPfDeliveryDesk* desk = city->Cafe()->DeliveryDesk();
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(desk->PosDevice(), nullptr);
    auto* terminal = desk->PosDevice()->GetComponent<VQPfPosDeviceDelivery>();
    ASSERT_NE(terminal, nullptr);
    VQPfDeliveryOrderScreen* second = terminal->OrderScreen();
    ASSERT_NE(second, nullptr);
    auto* tv = eng::FindObjectOfType<VQPfDeliveryOrderTV>();
    ASSERT_NE(tv, nullptr);
    ASSERT_NE(tv->OrderScreen(), nullptr);
    // The terminal needs a screen of its own; returning the TV's would pass the null checks above.
    EXPECT_NE(second, tv->OrderScreen());
    // Both pages with all their rows, like the TV's.
    EXPECT_EQ(second->gameObject()->GetComponentsInChildren<VQPfDeliveryOrderScreenItemOrder>(true).size(),
              tv->OrderScreen()
                  ->gameObject()
                  ->GetComponentsInChildren<VQPfDeliveryOrderScreenItemOrder>(true)
                  .size());
    EXPECT_EQ(second->gameObject()->GetComponentsInChildren<VQPfDeliveryOrderScreenItemRecipe>(true).size(),
              tv->OrderScreen()
                  ->gameObject()
                  ->GetComponentsInChildren<VQPfDeliveryOrderScreenItemRecipe>(true)
                  .size());
    // Text is read from a face's -z side: the TV's faces the customers' floor, the terminal's the
    // worker behind the counter, above the counter top by the terminal.
    EXPECT_GT(tv->OrderScreen()->transform()->forward().z, 0.5f);
    // Facing opposite ways along z is what lets the customers read one screen and the worker the
    // other; 0.5 allows for a tilted screen.
    EXPECT_LT(second->transform()->forward().z, -0.5f);
    const eng::Vector3 at = second->transform()->position();
    EXPECT_GT(at.y, kCounterHeight);
    // Within 0.6 m of the terminal in all three axes together, so the screen cannot hang somewhere
    // else along the counter.
    EXPECT_LT(glm::length(at - desk->PosDevice()->transform()->position()), 0.6f);
}

// A character a little wider than the player's 0.3 m.
class CityPhysicsTest : public CityTemplateTest {
protected:
    void SetUp() override {
        CityTemplateTest::SetUp();
        walker = eng::GameObject::Create("Walker");
        auto* c = walker->AddComponent<eng::CharacterController>();
        c->SetRadius(0.35f);
        c->SetHeight(1.8f);
        // The capsule is 1.8 m high, so half of it is 0.9 m; with its middle at 0.92 m it starts 2
        // cm clear of the ground when the walker is placed at y = 0.
        c->SetCenter({0, 0.92f, 0});
        c->SetStepOffset(0.3f);
        controller = c;
    }
    // Jumps straight to the point without testing for collisions on the way. The frame afterwards
    // lets the physics take up the new place before the next move.
    void PlaceAt(eng::Vector3 p) {
        walker->transform()->SetPosition(p);
        Frame();
    }
    // Walks in 5 cm steps towards each point in turn; where it ends up.
    eng::Vector3 Walk(std::initializer_list<eng::Vector3> points) {
        for (eng::Vector3 target : points) {
            // At 5 cm a step this allows up to 100 m for each point. A walker held by a wall uses
            // up its steps and goes on to the next point, so the walk ends in any case.
            for (int i = 0; i < 2000; ++i) {
                eng::Vector3 to = target - walker->transform()->position();
                // Height is left to the controller; only the distance over the ground decides when
                // a point is reached.
                to.y = 0;
                const float d = glm::length(to);
                // Stopping within 2 cm also keeps d away from zero, by which the next line
                // divides.
                if (d < 0.02f) break;
                // The step is never longer than what remains: 2 m away the factor is 0.025, which
                // gives 5 cm, while 3 cm away it is 1 and the walker lands on the point.
                controller->Move(to * (std::min(d, 0.05f) / d));
            }
        }
        return walker->transform()->position();
    }
    // Leaves out height, so a walker standing slightly above a target at y = 0 still counts as
    // having arrived.
    static float Flat(eng::Vector3 a, eng::Vector3 b) {
        return glm::length(eng::Vector2{a.x - b.x, a.z - b.z});
    }

    eng::GameObject* walker = nullptr;
    eng::CharacterController* controller = nullptr;
};

TEST_F(CityPhysicsTest, WalksOutToTheDeliveryAreaAndBackAndBehindTheCounter) {
    PlaceAt(kStartPoint);
    const eng::Vector3 outside{0, 0, -7.f};
    // The first leg lines the walker up with the doorway before it goes out. The walk back begins
    // where this one ended, so a failure here can make the next check fail too.
    EXPECT_LT(Flat(Walk({{0, 0, -4.6f}, outside, kDeliveryAreaCentre}), kDeliveryAreaCentre), 0.1f);
    EXPECT_LT(Flat(Walk({outside, {0, 0, -4.6f}, kStartPoint}), kStartPoint), 0.1f);
    // Through the staff way into the staff zone, behind desk 11.
    const eng::Vector3 behind11{kFrontDesk11.Centre(), 0, 2.6f};
    // The route bends on purpose: up to the staff way at x = 5.1, through it, and only then along
    // the back of the counter to desk 11.
    EXPECT_LT(Flat(Walk({{5.1f, 0, -1.f}, {5.1f, 0, 1.95f}, {3.f, 0, 2.8f}, behind11}), behind11), 0.1f);
}

TEST_F(CityPhysicsTest, WallsAndCountersStopTheWalker) {
    struct Case {
        const char* what;
        eng::Vector3 from, to;
        // The walker must end on this side of the plane: coordinate `axis` below or above `limit`.
        int axis;
        float limit;
        bool below;
    };
    // Each case aims at a point past its barrier, so the walker has to be stopped to pass. The
    // front, east and west walls leave its middle 0.3 m of play beyond the inner face; the back
    // wall and the counters leave none.
    const Case cases[] = {
        {"front wall", {-3, 0, -3}, {-3, 0, -8}, 2, kInteriorFrontZ - 0.3f, false},
        {"east wall", {4, 0, -3}, {9, 0, -3}, 0, kInteriorEastX + 0.3f, true},
        {"west wall of the largest plan", {-10, 0, -3}, {-15, 0, -3}, 0, kSectionWestX[3] - 0.3f, false},
        {"back wall", {-2, 0, 3.f}, {-2, 0, 9}, 2, kInteriorBackZ, true},
        {"counter of desk 11", {-3, 0, -1}, {-3, 0, 3}, 2, kCounterFrontZ, true},
        {"delivery desk", {1.8f, 0, -1}, {1.8f, 0, 3}, 2, kCounterFrontZ, true},
        {"counter from behind", {-3, 0, 2.8f}, {-3, 0, -1}, 2, kCounterBackZ, false},
        {"back counter", {-3, 0, 2.8f}, {-3, 0, 6}, 2, kBackCounterFrontZ, true},
    };
    for (const Case& c : cases) {
        // Each case is placed anew, so it does not depend on where the last one was stopped.
        PlaceAt(c.from);
        const eng::Vector3 end = Walk({c.to});
        // Axis 0 compares x; the other cases use 2 and compare z.
        const float v = c.axis == 0 ? end.x : end.z;
        if (c.below) {
            EXPECT_LT(v, c.limit) << c.what;
        } else {
            EXPECT_GT(v, c.limit) << c.what;
        }
    }
}

TEST_F(CityPhysicsTest, AFiveMetreRayFromInsideHitsATaggedWall) {
    for (eng::Vector3 dir : {eng::Vector3{0, 0, -1}, eng::Vector3{1, 0, 0}, eng::Vector3{-1, 0, 0}}) {
        eng::RaycastHit hit;
        // The ray may run 12 m because the side walls of the largest plan can be farther off than
        // five; only the front wall, the direction without an x part, is held to 5 m.
        ASSERT_TRUE(eng::Physics::Raycast({-3.5f, 2.7f, -2.5f}, dir, hit, 12.f)) << dir.x;
        if (dir.x == 0) {
            EXPECT_LE(hit.distance, 5.f);
        }
        ASSERT_NE(hit.gameObject(), nullptr);
        EXPECT_EQ(hit.gameObject()->tag(), TagName::TagWall) << hit.gameObject()->name();
        // The layer is looked up by name, so the test holds even if the layers are numbered
        // differently.
        EXPECT_EQ(hit.gameObject()->layer(), eng::LayerMask::NameToLayer(TagName::LayerObstacle));
    }
}

// Real paths over the city's own baked data.
class CityNavigationTest : public CityTemplateTest {
protected:
    void SetUp() override {
        CityTemplateTest::SetUp();
        // Whatever navigation data is already loaded goes first, so that the paths run over one
        // copy of the city's own mesh and nothing else.
        eng::NavMesh::RemoveAllNavMeshData();
        eng::NavMesh::AddNavMeshData(city->navMeshData());
        // Obstacles have to be cut into the new data before the first path is asked for.
        eng::NavMesh::UpdateObstacles();
    }
    // A path counts only if it was found, is complete and ends within 0.3 m of the goal. The order
    // matters: back() may be called only once the corners are known not to be empty.
    static bool Complete(eng::Vector3 a, eng::Vector3 b, eng::NavMeshPath& path) {
        return eng::NavMesh::CalculatePath(a, b, eng::NavMesh::AllAreas, path) &&
               path.status() == eng::NavMeshPathStatus::PathComplete && !path.corners().empty() &&
               glm::length(path.corners().back() - b) < 0.3f;
    }
    static bool InsideACounter(eng::Vector3 p) {
        // The 5 cm inset lets a path touch the counter's edge, where its corners naturally fall,
        // and rejects only points well inside.
        const bool inLine = p.z > kCounterFrontZ + 0.05f && p.z < kCounterBackZ - 0.05f &&
                            p.x > kSectionWestX[3] && p.x < kStaffWayWestX - 0.05f;
        // There is no upper limit in z, because the back counter stands against the back wall.
        const bool inBack = p.z > kBackCounterFrontZ + 0.05f && p.x < kDriveThruDeskWestX;
        return inLine || inBack;
    }
    // Tries every start with every goal and looks at each corner on the way, since a path can be
    // complete and still have been led through a counter.
    void ExpectPaths(const std::vector<eng::Vector3>& from, const std::vector<eng::Vector3>& to,
                     const char* what) {
        for (eng::Vector3 a : from) {
            for (eng::Vector3 b : to) {
                eng::NavMeshPath path;
                EXPECT_TRUE(Complete(a, b, path))
                    << what << " (" << a.x << ", " << a.z << ") -> (" << b.x << ", " << b.z << ")";
                for (eng::Vector3 corner : path.corners()) {
                    EXPECT_FALSE(InsideACounter(corner))
                        << what << " corner " << corner.x << ", " << corner.z;
                }
            }
        }
    }
    // Built on All(), so it takes names by their beginning and leaves out hidden objects.
    std::vector<eng::Vector3> Positions(const std::string& prefix) const {
        std::vector<eng::Vector3> out;
        for (eng::Transform* t : All(prefix))
            out.push_back(t->position());
        return out;
    }
};

TEST_F(CityNavigationTest, CustomersReachTheDoorEveryLineTheCansAndTheCrate) {
    const std::vector<eng::Vector3> spawns = Positions("PavementEnd");
    ASSERT_EQ(spawns.size(), 4u);
    std::vector<eng::Vector3> targets = WaitPoints();
    // At least 16 points. Without this minimum, lines that failed to show would simply shorten the
    // list and the test would still pass.
    ASSERT_GE(targets.size(), 4u + 3 + 3 + 3 + 3);
    targets.push_back(city->Cafe()->GetFrontDoorRoot()->position());
    // The goal is 0.7 m to the -z side of the can and not the can's middle, where nobody can
    // stand.
    for (VQPfTrashCanBase* can : city->GetOutdoorTrashCans())
        targets.push_back(can->transform()->position() + eng::Vector3{0, 0, -0.7f});
    targets.push_back(city->GetADContainerBoxSpawnPoint()->position());
    targets.push_back(kDeliveryAreaCentre);
    ExpectPaths(spawns, targets, "customer");
}

TEST_F(CityNavigationTest, RidersAndStaffReachTheirPoints) {
    const eng::Vector3 riderPoint = city->Cafe()->DeliveryDesk()->GetDeliveryManPoint()->position();
    ExpectPaths({city->GetDeliveryManSpawnPoint()->position()}, {riderPoint}, "rider in");
    // Riders go home to a point of its own and not to the one they came from, so the way back is a
    // separate path to test.
    ExpectPaths({riderPoint}, {city->GetDeliveryManHomePoint()->position()}, "rider home");
    // Behind every desk, at desk 31, and the ready points.
    std::vector<eng::Vector3> working = {
        {kFrontDesk11.Centre(), 0, 2.2f},      {kFrontDesk12.Centre(), 0, 2.2f},
        {kFrontDesk13.Centre(), 0, 2.2f},      {kDeliveryDesk41.Centre(), 0, 2.2f},
        {kDriveThruDeskWestX - 0.5f, 0, 3.3f}, {-3.f, 0, 3.7f}};
    for (eng::Vector3 p : Positions("Ready"))
        working.push_back(p);
    // Each desk's own stand point for its worker.
    VQPfCafe* cafe = city->Cafe();
    // The casts bring the desks to one base type, which the list in braces needs to deduce its
    // element type.
    for (VQPfCashierDeskBase* desk :
         {static_cast<VQPfCashierDeskBase*>(cafe->FrontDesk()), cafe->GetCashierDeskOfSection(2),
          cafe->GetCashierDeskOfSection(3), static_cast<VQPfCashierDeskBase*>(cafe->DeliveryDesk())}) {
        // Checked one at a time, because a section that was not shown or a desk without its stand
        // point would otherwise be dereferenced on the next lines.
        ASSERT_NE(desk, nullptr);
        ASSERT_NE(desk->GetStaffWorkingPoint(), nullptr);
        working.push_back(desk->GetStaffWorkingPoint()->position());
    }
    ExpectPaths({city->Cafe()->GetStaffSpawnPoint(DescriptorElement::VQStaffType::Barista1)->position()},
                working, "staff");
}

// A body brushing the staff side of the counter line can step back into the room where it
// stands: no thin strip of mesh along the counter joins the rest only at the line's end.
TEST_F(CityNavigationTest, FromTheCounterEdgeTheRoomIsOneStepAway) {
    // Tests a spot every 25 cm along the counter, from half a metre inside the west wall to just
    // short of the staff way.
    for (float x = kSectionWestX[3] + 0.5f; x < kStaffWayWestX - 0.3f; x += 0.25f) {
        eng::NavMeshHit edge;
        // Spots with no mesh within 0.4 m are passed over, as nobody can be standing there.
        if (!eng::NavMesh::SamplePosition({x, 0, kCounterBackZ + 0.2f}, edge, 0.4f)) continue;
        // Straight back from the point that was found, at the same x, so that the direct way is as
        // short as it can be.
        const eng::Vector3 room{edge.position.x, 0, kCounterBackZ + 1.2f};
        eng::NavMeshPath path;
        // Where something fills the room point and cannot be walked to, there is nothing to
        // compare.
        if (!Complete(edge.position, room, path)) continue;
        float length = 0.f;
        for (size_t i = 1; i < path.corners().size(); ++i)
            length += glm::length(path.corners()[i] - path.corners()[i - 1]);
        // If the room point is 1 m away, the path has to stay under 2 m. That allows a small bend,
        // but not a walk to the end of the counter and back.
        EXPECT_LT(length, 2.f * glm::length(room - edge.position))
            << "from (" << edge.position.x << ", " << edge.position.z << ") the way round is " << length << " m";
    }
}

TEST_F(CityNavigationTest, EveryStandAndWaitPointLiesOnTheMesh) {
    std::vector<eng::Vector3> points = WaitPoints();
    for (const char* prefix : {"PavementEnd", "Ready", "StaffSpawn", "StartPosition", "DeliveryPoint",
                               "DeliveryManWorkingPoint", "DeliveryManSpawnPoint", "DeliveryManHomePoint",
                               "ADContainerBoxSpawnPoint", "FurnitureInstallCandidate"}) {
        const auto found = Positions(prefix);
        // A marker that was renamed or left out would add no points and go unnoticed, so each
        // prefix has to find something.
        EXPECT_FALSE(found.empty()) << prefix;
        points.insert(points.end(), found.begin(), found.end());
    }
    for (eng::Vector3 p : points) {
        eng::NavMeshHit hit;
        // The point may be up to 25 cm off the mesh, which allows for the margin the mesh keeps
        // from walls, but its height must be exactly zero.
        EXPECT_TRUE(eng::NavMesh::SamplePosition(p, hit, 0.25f)) << p.x << ", " << p.z;
        EXPECT_EQ(p.y, 0.f);
    }
}

// The preview scene: the city with walkers that come in from the pavements and queue.
class WorldPreviewTest : public eng::test::EngineTest {};

TEST_F(WorldPreviewTest, WalkersComeFromTheStreetTowardsTheLines) {
    content::RegisterCoreContent();
    eng::SceneManager::LoadScene(content::kSceneWorldPreview);
    // The load is only queued by LoadScene; this call carries it out, and the frame after it lets
    // the scene's objects start.
    eng::SceneManager::ProcessPendingLoad();
    Frame();
    auto* director = eng::FindObjectOfType<content::city::WorldPreviewDirector>();
    ASSERT_NE(director, nullptr);
    ASSERT_NE(eng::Camera::main(), nullptr);
    // Counted after the first frame, so these are the walkers the director sets out at the start.
    // Those that come from the street are the increase seen 240 frames later.
    const int queued = director->WalkerCount();
    EXPECT_GE(queued, 4);
    Frames(240);
    EXPECT_GT(director->WalkerCount(), queued);
    // Every walker that came from the street is off its spawn point and heading in.
    int moving = 0;
    for (eng::NavMeshAgent* agent : eng::FindObjectsOfType<eng::NavMeshAgent>()) {
        const eng::Vector3 p = agent->transform()->position();
        // abs() treats both ends of the street alike. The walker must be over 1 m in from the end
        // of the walk and still over 1 m outside the east wall's distance, which leaves out those
        // already queueing indoors.
        if (std::abs(p.x) < kWalkEndX - 1.f && std::abs(p.x) > kInteriorEastX + 1.f) ++moving;
    }
    EXPECT_GE(moving, 1);
}

TEST_F(CityTemplateTest, ABoxCarriedToAnOutdoorCanWhereTheGuideLeadsTouchesNoWall) {
    // A box in the player's hands, as the drop's wall check sees it: its middle 0.7 m ahead of
    // where the player stands, 1 m up, half a metre each way.
    constexpr float kAhead = 0.7f, kHeight = 1.f;
    const eng::Vector3 half{0.5f, 0.35f, 0.5f};
    // No frame runs between building the city and the query, so moved transforms are handed to the
    // physics here.
    eng::Physics::SyncTransforms();
    for (VQPfTrashCanBase* can : city->GetOutdoorTrashCans()) {
        ASSERT_NE(can, nullptr);
        eng::Transform* stand = can->GetStaffWorkingPoint();
        ASSERT_NE(stand, nullptr);
        // Flattened before it is normalised, so a difference in height between can and stand point
        // does not shorten the reach over the ground.
        eng::Vector3 towards = can->transform()->position() - stand->position();
        towards.y = 0;
        // With the stand point at z = -8 and the can at z = -7, the way points along +z and the
        // middle of the box comes to z = -7.3, 1 m up.
        const eng::Vector3 box =
            stand->position() + eng::Math::Normalize(towards) * kAhead + eng::Vector3{0, kHeight, 0};
        // The box keeps to the world's axes and is not turned towards the can. Triggers are
        // ignored, and of the solid colliders it meets only those tagged as wall count, so
        // touching the can itself is allowed.
        for (const eng::Collider* hit :
             eng::Physics::OverlapBox(box, half, eng::Quaternion(1, 0, 0, 0), eng::LayerMask::kAll,
                                      eng::QueryTriggerInteraction::Ignore))
            EXPECT_FALSE(hit && hit->gameObject()->CompareTag(TagName::TagWall))
                << "a box carried to the can at " << can->transform()->position().x << " touches "
                << hit->gameObject()->name();
    }
}

}  // namespace
}  // namespace cafe
