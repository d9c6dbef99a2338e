/*
 * Checks a display crate that shows a stock with its count and a countdown, turns its frame
 * towards the camera and cannot be carried. Crates come from the object pool through the fixture,
 * and the tests look at both the crate's own values and its child objects, the pivot that is
 * switched on and off and the text label.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "game/core/helpers/MyHelper.h"
#include "game/world/objects/ObjectsTestKit.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;

class ADContainerBoxTest : public ObjectsTest {
protected:
    VQPfADContainerBox* Crate() {
        return Popup<VQPfADContainerBox>(VQObjectPoolItemType::VQPfADContainerBoxItem);
    }
    static eng::Transform* PivotOf(VQPfADContainerBox* crate) { return crate->transform()->Find("Pivot"); }
    // Passing true includes inactive children, so the label is found even while it is hidden.
    static eng::WorldText* Label(VQPfADContainerBox* crate) {
        return crate->GetComponentInChildren<eng::WorldText>(true);
    }
};

TEST_F(ADContainerBoxTest, ShowBoxNeedsAStockAndACount) {
    struct Case {
        T type;
        int count;
        bool shown;
    };
    // A stock and a count above zero are both needed. A refused call stores neither value: with
    // None and 6 the count reads 0, not 6.
    for (const Case c : {Case{T::None, 6, false}, Case{T::FoodCake_Chocolate, 0, false},
                         Case{T::FoodCake_Chocolate, -2, false}, Case{T::FoodCake_Chocolate, 6, true}}) {
        SCOPED_TRACE(c.count);
        VQPfADContainerBox* crate = Crate();
        crate->ShowBox(c.type, c.count);
        EXPECT_EQ(crate->IsVisible(), c.shown);
        EXPECT_EQ(PivotOf(crate)->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(crate->ADProductType(), c.shown ? c.type : T::None);
        EXPECT_EQ(crate->ADProductCount(), c.shown ? c.count : 0);
        crate->DestroySelf(0, 0);
    }
}

TEST_F(ADContainerBoxTest, TheCountdownIsWrittenAsMinutesAndSecondsOnlyWhenItChanges) {
    VQPfADContainerBox* crate = Crate();
    struct Case {
        int seconds;
        const char* text;
    };
    // 119 gives 01:59, so minutes are cut down and not rounded, and 5 shows both parts padded to
    // two digits.
    for (const Case c : {Case{75, "01:15"}, Case{120, "02:00"}, Case{119, "01:59"}, Case{5, "00:05"}}) {
        crate->SetRemainedTime(c.seconds);
        EXPECT_EQ(Label(crate)->text(), c.text);
    }
    // The label is overwritten behind the crate's back. Setting 5 again leaves that text alone,
    // which shows that an unchanged time is not written.
    Label(crate)->SetText("kept");
    crate->SetRemainedTime(5);
    EXPECT_EQ(Label(crate)->text(), "kept");
}

TEST_F(ADContainerBoxTest, TheFrameTurnsToTheCameraAboutTheVerticalOnly) {
    auto* cameraObject = eng::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<eng::Camera>();
    cameraObject->transform()->SetPosition({5, 3, 0});
    // Called once the tagged camera is in place, so the crate's lookup starts afresh and finds
    // this one.
    MyHelper::ResetCamera();
    VQPfADContainerBox* crate = Crate();
    crate->transform()->SetPosition({0, 0, 0});
    Frame();
    eng::Transform* frame = PivotOf(crate)->Find("Frame");
    const eng::Vector3 forward = frame->forward();
    // The camera lies at (5, 3, 0) from the crate. With the height dropped the direction is (1, 0,
    // 0); with it, y would be about 0.51.
    EXPECT_NEAR(forward.x, 1.f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.f, 1e-3f);
    MyHelper::ResetCamera();
}

TEST_F(ADContainerBoxTest, TheCrateIsNeverCarriedAndCleanupEmptiesIt) {
    VQPfADContainerBox* crate = Crate();
    // The crate is filled first, so the refusals below cannot come from its being empty, and
    // Cleanup has something to clear.
    crate->ShowBox(T::FoodCake_Chocolate, 6);
    crate->SetRemainedTime(42);
    EXPECT_FALSE(crate->CanPickUp());
    EXPECT_TRUE(crate->GetInteractableActionsForTarget(nullptr).empty());
    EXPECT_TRUE(crate->GetInteractableActionsForHolding(nullptr).empty());
    EXPECT_FALSE(crate->GetAvailableAimingTypesOnHolding().has_value());
    crate->Cleanup();
    EXPECT_FALSE(crate->IsVisible());
    EXPECT_EQ(crate->ADProductType(), T::None);
    EXPECT_EQ(crate->ADProductCount(), 0);
    EXPECT_EQ(crate->RemainedSecond(), 0);
    EXPECT_EQ(Label(crate)->text(), "00:00");
}

}  // namespace
}  // namespace cafe::test
