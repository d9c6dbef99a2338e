/*
 * Drives a waiting line that hands out points to customers, either ordered, filling behind the
 * rearmost held point, or unordered, picking among the free ones. The fixture builds a line with
 * its points; the tests let plain objects occupy, change and leave them, and compare the returned
 * transforms with GetWaitPointAt. OccupyPoint lets the line choose, while ChangeOccupyingPoint
 * puts a customer at a given index, which is how the tests set up gaps. When there is no point to
 * give, the answer is null or -1.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

class WaitLineTest : public eng::test::EngineTest {
protected:
    // Point i stands at z = i below the line object and is passed at index i, so the vector runs
    // from front to back. A count of zero passes an empty vector.
    VQCustomerWaitLine* MakeLine(int points, bool ordered) {
        auto* go = eng::GameObject::Create("Line");
        std::vector<eng::Transform*> pts;
        for (int i = 0; i < points; ++i) {
            auto* p = eng::GameObject::Create("Point" + std::to_string(i), go->transform())->transform();
            p->SetLocalPosition({0, 0, float(i)});
            pts.push_back(p);
        }
        auto* line = go->AddComponent<VQCustomerWaitLine>();
        line->SetWaitPoints(pts, ordered);
        return line;
    }
    eng::GameObject* Customer() { return eng::GameObject::Create("Customer"); }
};

TEST_F(WaitLineTest, AnOrderedLineFillsFromTheFrontWhileTheTailRunIsFree) {
    VQCustomerWaitLine* line = MakeLine(4, true);
    std::vector<eng::GameObject*> c;
    for (int i = 0; i < 4; ++i) {
        c.push_back(Customer());
        ASSERT_EQ(line->OccupyPoint(c.back()), line->GetWaitPointAt(i)) << i;
    }
    EXPECT_TRUE(line->IsFull());
    EXPECT_EQ(line->OccupyPoint(Customer()), nullptr);
    // Asking again gives the same point and records nothing new.
    EXPECT_EQ(line->OccupyTail(c[2]), line->GetWaitPointAt(2));
    EXPECT_EQ(line->GetCurrentOccuypingPointCount(), 4);
}

TEST_F(WaitLineTest, APointWhoseHolderIsGoneIsFree) {
    for (bool ordered : {true, false}) {
        SCOPED_TRACE(ordered);
        VQCustomerWaitLine* line = MakeLine(2, ordered);
        eng::GameObject* front = Customer();
        eng::GameObject* back = Customer();
        ASSERT_NE(line->OccupyPoint(front), nullptr);
        ASSERT_NE(line->OccupyPoint(back), nullptr);
        // Asked while the customer still exists: an unordered line may have put it at 0 or 1, and
        // the checks below need the index after the object is gone.
        const int frontIndex = line->GetOccupyedPointIndex(front);
        ASSERT_TRUE(line->IsFull());
        // Gone without leaving the line.
        eng::Object::Destroy(front);
        Frame();
        EXPECT_FALSE(line->IsFull());
        EXPECT_EQ(line->GetCurrentOccuypingPointCount(), 1);
        eng::GameObject* newcomer = Customer();
        if (ordered) {
            // The queue moves up into the point, and the newcomer joins at the tail.
            ASSERT_EQ(frontIndex, 0);
            ASSERT_EQ(line->GetEmptyPointInFrontOf(1), 0);
            line->ChangeOccupyingPoint(back, 0);
            EXPECT_EQ(line->OccupyPoint(newcomer), line->GetWaitPointAt(1));
        } else {
            EXPECT_EQ(line->OccupyPoint(newcomer), line->GetWaitPointAt(frontIndex));
            // With two points the indexes are 0 and 1, so 1 - frontIndex is the other one.
            EXPECT_EQ(line->GetOccupyedPointIndex(back), 1 - frontIndex) << "the one still there keeps its point";
        }
        EXPECT_TRUE(line->IsFull());
    }
}

TEST_F(WaitLineTest, TheTailRuleLeavesFreePointsNearTheFrontUnusedWhenTheLastIsHeld) {
    struct Case {
        std::vector<int> held;
        int expected;  // -1: none
    };
    // The point given is the one behind the rearmost held. With {1} held that is 2, although 0 is
    // free; with {0, 3} nothing lies behind 3, so there is none, although 1 and 2 are free.
    const Case cases[] = {{{0, 3}, -1}, {{0}, 1}, {{1}, 2}, {{2}, 3}, {{}, 0}, {{0, 1, 2}, 3}};
    for (const Case& k : cases) {
        VQCustomerWaitLine* line = MakeLine(4, true);
        for (int i : k.held)
            line->ChangeOccupyingPoint(Customer(), i);
        // Peeking comes first, so an equal result from OccupyPoint shows that the peek named the
        // point without taking it.
        eng::Transform* peek = line->PeekPoint();
        eng::Transform* got = line->OccupyPoint(Customer());
        EXPECT_EQ(got, k.expected < 0 ? nullptr : line->GetWaitPointAt(k.expected)) << k.held.size();
        EXPECT_EQ(peek, got);
        EXPECT_EQ(line->GetCurrentOccuypingPointCount(), int(k.held.size()) + (got ? 1 : 0));
    }
}

TEST_F(WaitLineTest, CustomersStepForwardIntoAFreePointAndLeaveItBehind) {
    VQCustomerWaitLine* line = MakeLine(4, true);
    auto* a = Customer();
    auto* b = Customer();
    line->ChangeOccupyingPoint(a, 1);
    line->ChangeOccupyingPoint(b, 2);
    EXPECT_EQ(line->GetEmptyPointInFrontOf(2), -1);  // a stands in front
    EXPECT_EQ(line->GetEmptyPointInFrontOf(1), 0);
    // Index 0 has no point ahead of it, which reads the same as a held one: -1.
    EXPECT_EQ(line->GetEmptyPointInFrontOf(0), -1);
    line->ChangeOccupyingPoint(a, 0);
    EXPECT_EQ(line->GetOccupyedPointIndex(a), 0);
    EXPECT_EQ(line->GetEmptyPointInFrontOf(2), 1);
    line->ChangeOccupyingPoint(b, 1);
    EXPECT_EQ(line->GetCurrentOccuypingPointCount(), 2);
    // The points left behind are free again: the tail run now starts right behind b.
    EXPECT_EQ(line->PeekPoint(), line->GetWaitPointAt(2));
    line->UnoccupyPoint(a);
    // Leaving twice and leaving with null must both do nothing. b still holds point 1, so 0 then
    // counts as empty in front of it.
    line->UnoccupyPoint(a);
    line->UnoccupyPoint(nullptr);
    EXPECT_EQ(line->GetOccupyedPointIndex(a), -1);
    EXPECT_EQ(line->GetEmptyPointInFrontOf(1), 0);
    line->Cleanup();
    EXPECT_EQ(line->GetCurrentOccuypingPointCount(), 0);
    EXPECT_EQ(line->OccupyPoint(Customer()), line->GetWaitPointAt(0));
}

TEST_F(WaitLineTest, AnUnorderedLineHandsOutOnlyFreePointsUntilItIsFull) {
    RandomGenerator::Instance();
    // Seeding comes after the generator is created, so the fixed seed is the last thing set before
    // the line picks its points.
    eng::Random::InitState(7);
    VQCustomerWaitLine* line = MakeLine(5, false);
    // One of the five points is held beforehand, so the four rounds below must use up exactly the
    // other four.
    line->ChangeOccupyingPoint(Customer(), 2);
    std::set<eng::Transform*> given;
    for (int i = 0; i < 4; ++i) {
        eng::Transform* p = line->OccupyPoint(Customer());
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p, line->GetWaitPointAt(2));
        EXPECT_TRUE(given.insert(p).second) << "point handed out twice";
    }
    EXPECT_TRUE(line->IsFull());
    EXPECT_EQ(line->PeekPoint(), nullptr);
}

TEST_F(WaitLineTest, ALineWithoutPointsIsFullAndOutOfRangeIndexesGiveNothing) {
    VQCustomerWaitLine* line = MakeLine(0, true);
    EXPECT_TRUE(line->IsFull());
    EXPECT_EQ(line->OccupyPoint(Customer()), nullptr);
    EXPECT_EQ(line->GetWaitPointAt(-1), nullptr);
    VQCustomerWaitLine* three = MakeLine(3, true);
    EXPECT_EQ(three->GetWaitPointCount(), 3);
    EXPECT_EQ(three->GetWaitPointAt(3), nullptr);
}

}  // namespace
}  // namespace cafe
