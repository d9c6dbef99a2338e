/*
 * Tests pointer input from the raycast up to the click: which graphic is hit, which object
 * receives the event, and how buttons react. Scenes are laid out around the screen centre (960,
 * 540), pointer events are fed in through the fixture's helpers, and Frame lets the event system
 * act on them. The global allocation operators are also replaced so that one test can prove that
 * repeated hit tests leave the heap alone. That replacement applies to the whole program, not just
 * to these tests.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIRaycaster.h"

// Counts heap allocations so hit tests can be checked for allocating nothing. The replacements
// pair malloc with free; an optimising GCC still takes the inlined new-expressions for the
// standard operator and calls their free mismatched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Constant-initialised, so it is ready even for allocations made by other static initialisers
// before main. It is atomic because allocations may come from several threads. Frees are not
// counted, so the value only rises and a difference between two reads is the number of allocations
// in between.
std::atomic<long> g_allocations{0};
}
namespace {
// A request for zero bytes becomes one byte, since malloc(0) may return null and the callers would
// take that for a failure.
void* CountedAlloc(std::size_t n) {
    ++g_allocations;
    return std::malloc(n ? n : 1);
}
// The size is rounded up to a multiple of the alignment, as aligned_alloc traditionally demands.
// For 20 bytes at alignment 16 this gives (20 + 15) / 16 * 16 = 32.
void* CountedAlignedAlloc(std::size_t n, std::align_val_t a) {
    ++g_allocations;
    const std::size_t al = std::size_t(a);
    return std::aligned_alloc(al, (n + al - 1) / al * al);
}
}  // namespace
// The throwing forms must never return null, so a failed allocation becomes bad_alloc here.
void* operator new(std::size_t n) {
    if (void* p = CountedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = CountedAlloc(n)) return p;
    throw std::bad_alloc();
}
// The nothrow forms hand a null straight back to the caller, who has to check it.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return CountedAlloc(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return CountedAlloc(n);
}
// Over-aligned types come through this overload. Without it their allocations would escape the
// count.
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = CountedAlignedAlloc(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = CountedAlignedAlloc(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return CountedAlignedAlloc(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return CountedAlignedAlloc(n, a);
}
// Each delete form ends in free, matching the malloc and aligned_alloc used above. Every new form
// needs its delete replaced along with it, or memory would be released by a different allocator
// than the one that supplied it. Null is fine, as free ignores it.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The size is not needed, because free finds it from the pointer.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
// Memory from aligned_alloc is released by plain free, so the alignment can be ignored.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace eng::test {
namespace {

// Records every pointer event it receives.
class Probe : public Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
public:
    // Borrowed, not owned: the vector must outlive any event sent to this probe. While it is null,
    // events are dropped silently.
    std::vector<std::string>* log = nullptr;
    // Entries have the form "Panel:down", so one log can hold the events of several objects in the
    // order they arrived.
    void Note(const char* what) {
        if (log) log->push_back(gameObject()->name() + ":" + what);
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

class EventSystemTests : public UITest {};

// Top is created later and so lies in front of Under. Top reaches 50 units from the centre and
// Under 150, so a tap 120 to the side meets only Under.
TEST_F(EventSystemTests, ClickReachesTheTopButtonAndNotOneUnderABlockingPanel) {
    int back = 0, front = 0;
    Button* under = UIFactory::CreateButton("Under", root(), "under", {0, 0}, {300, 300});
    Button* top = UIFactory::CreateButton("Top", root(), "top", {0, 0}, {100, 100});
    under->onClick().AddListener([&] { ++back; });
    top->onClick().AddListener([&] { ++front; });
    const Vector2 centre{960, 540};

    Tap(centre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Tap(centre + Vector2{120, 0});  // only the larger button there
    EXPECT_EQ(back, 1);

    // A dialog layer: a full-screen transparent blocker on a canvas drawn in front.
    Canvas* dialog = UIFactory::CreateCanvas("Dialog", nullptr, 10);
    // The blocker is on a canvas of order 10, so it takes the taps before either button, and both
    // counts stay as they were.
    UIFactory::CreateBlocker("Blocker", dialog->transform());
    Tap(centre);
    Tap(centre + Vector2{120, 0});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(UIRaycaster::IsPointOverUI({5, 5}));

    // Switching the dialog off must free the buttons at once, with nothing of the blocker left in
    // the hit tests.
    dialog->gameObject()->SetActive(false);
    Tap(centre);
    EXPECT_EQ(front, 2);
}

TEST_F(EventSystemTests, ClickNeedsTheReleaseOverThePressedObject) {
    int clicks = 0;
    Button* b = UIFactory::CreateButton("B", root(), "b", {0, 0}, {200, 100});
    b->onClick().AddListener([&] { ++clicks; });
    Touch(PointerPhase::Down, 0, {960, 540});
    Frame();
    // The button spans x from 860 to 1060, so a release at 1500 lies outside and must not click.
    Touch(PointerPhase::Up, 0, {1500, 540});
    Frame();
    EXPECT_EQ(clicks, 0);
    // Leaving and coming back before the release still clicks.
    Touch(PointerPhase::Down, 0, {960, 540});
    // The pointer leaves and returns between press and release. Only the object under the release
    // counts, not the path taken to it.
    Touch(PointerPhase::Move, 0, {1500, 540});
    Touch(PointerPhase::Move, 0, {965, 540});
    Touch(PointerPhase::Up, 0, {965, 540});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTests, EventsGoToTheNearestHandlerUpTheHierarchyInOrder) {
    std::vector<std::string> log;
    Image* panel = UIFactory::CreateImage("Panel", root(), {0, 0}, {400, 400});
    panel->gameObject()->AddComponent<Probe>()->log = &log;
    Image* icon = UIFactory::CreateImage("Icon", panel->transform(), {0, 0}, {50, 50});
    (void)icon;  // has no handler: its events bubble to the panel
    Mouse(PointerPhase::Move, {960, 540});
    Mouse(PointerPhase::Down, {960, 540});
    Mouse(PointerPhase::Up, {960, 540});
    // The panel spans 760 to 1160 in x, so moving to (100, 100) leaves it and yields the exit.
    Mouse(PointerPhase::Move, {100, 100});
    Frame();
    // The whole log is compared, so a repeated enter or an extra event fails just as a missing one
    // does. The click has to follow the up.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:up", "Panel:click",
                                             "Panel:exit"}));
}

TEST_F(EventSystemTests, RaycastAllListsHitsFrontToBackAcrossCanvases) {
    Image* a = UIFactory::CreateImage("A", root(), {0, 0}, {500, 500});
    Image* b = UIFactory::CreateImage("B", a->transform(), {0, 0}, {300, 300});
    Canvas* front = UIFactory::CreateCanvas("Front", nullptr, 5);
    Image* c = UIFactory::CreateImage("C", front->transform(), {0, 0}, {100, 100});
    Image* off = UIFactory::CreateImage("Off", root(), {0, 0}, {600, 600});
    // Off is a later sibling of A and larger, so it would be listed ahead of B and A if it still
    // took hits.
    off->SetRaycastTarget(false);
    Canvas* back = UIFactory::CreateCanvas("Back", nullptr, -5);
    Image* d = UIFactory::CreateImage("D", back->transform(), {0, 0}, {800, 800});

    std::vector<RaycastResult> hits;
    UIRaycaster::RaycastAll({960, 540}, hits);
    std::vector<std::string> names;
    for (auto& h : hits)
        names.push_back(h.gameObject->name());
    // C is on the canvas with order 5, B is a child drawn over A, and D is on the canvas with
    // order -5.
    EXPECT_EQ(names, (std::vector<std::string>{"C", "B", "A", "D"}));
    EXPECT_EQ(hits[0].layer, 5);
    EXPECT_EQ(hits[0].sortingOrder, 5);

    // A sort order set at run time reorders the canvases.
    back->SetSortingOrder(50);
    UIRaycaster::RaycastAll({960, 540}, hits);
    // D started last and must now lead, although nothing was rebuilt and no frame ran after the
    // order changed.
    EXPECT_EQ(hits.front().gameObject.Get(), d->gameObject());
    (void)b;
    (void)c;
}

TEST_F(EventSystemTests, NestedCanvasesJoinTheirParentUnlessTheyOverrideSorting) {
    Image* panel = UIFactory::CreateImage("Panel", root(), {0, 0}, {400, 400});
    RectTransform* popupRoot =
        UIFactory::CreateRect("Popup", panel->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Canvas* popup = popupRoot->gameObject()->AddComponent<Canvas>();
    Image* inPopup = UIFactory::CreateImage("InPopup", popupRoot, {0, 0}, {100, 100});
    Image* cover = UIFactory::CreateImage("Cover", root(), {0, 0}, {200, 200});  // later sibling: in front
    // A canvas below another canvas is not a root. Until it overrides sorting it keeps its place
    // in the parent's hierarchy order, so the later sibling Cover lies in front of the popup's
    // image.
    EXPECT_FALSE(popup->isRootCanvas());
    EXPECT_EQ(popup->rootCanvas(), canvas);
    std::vector<RaycastResult> hits;
    UIRaycaster::RaycastAll({960, 540}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), cover->gameObject());
    // With the override on, the popup sorts by its own order, 299, and overtakes Cover even though
    // its place in the hierarchy is unchanged.
    popup->SetOverrideSorting(true);
    popup->SetSortingOrder(299);
    UIRaycaster::RaycastAll({960, 540}, hits);
    EXPECT_EQ(hits[0].gameObject.Get(), inPopup->gameObject());
    EXPECT_EQ(hits[0].sortingOrder, 299);
}

TEST_F(EventSystemTests, MasksHideTheirChildrenOutsideTheMaskRect) {
    RectTransform* view =
        UIFactory::CreateRect("View", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    view->gameObject()->AddComponent<RectMask2D>();
    // The image spans 460 to 1460 in x while the mask spans only 860 to 1060. The view has no
    // graphic of its own, so it adds no hit.
    Image* wide = UIFactory::CreateImage("Wide", view, {0, 0}, {1000, 100});
    std::vector<RaycastResult> hits;
    UIRaycaster::RaycastAll({960, 540}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), wide->gameObject());
    // The vector still holds the earlier hit, so the check below also requires RaycastAll to empty
    // it first.
    UIRaycaster::RaycastAll({1300, 540}, hits);  // inside the image, outside the mask
    EXPECT_TRUE(hits.empty());
}

TEST_F(EventSystemTests, InactiveDisabledAndNonTargetGraphicsTakeNoHits) {
    Image* img = UIFactory::CreateImage("Img", root(), {0, 0}, {100, 100});
    EXPECT_TRUE(UIRaycaster::IsPointOverUI({960, 540}));
    img->SetEnabled(false);
    EXPECT_FALSE(UIRaycaster::IsPointOverUI({960, 540}));
    // Each switch is restored before the next is tried, so each of the three is shown to stop hits
    // by itself.
    img->SetEnabled(true);
    img->gameObject()->SetActive(false);
    EXPECT_FALSE(UIRaycaster::IsPointOverUI({960, 540}));
    img->gameObject()->SetActive(true);
    img->SetRaycastTarget(false);
    EXPECT_FALSE(UIRaycaster::IsPointOverUI({960, 540}));
}

TEST_F(EventSystemTests, HitTestsAllocateNothingAfterTheFirstCall) {
    for (int i = 0; i < 50; ++i)
        UIFactory::CreateImage("I" + std::to_string(i), root(), {i * 10.f, 0}, {100, 100});
    std::vector<RaycastResult> hits;
    // Room for more than the 50 images, so filling the result never makes the vector grow.
    hits.reserve(64);
    Frame();
    // The first calls may allocate working buffers; counting starts only after them.
    UIRaycaster::RaycastAll({960, 540}, hits);
    (void)UIRaycaster::IsPointOverUI({960, 540});
    ASSERT_FALSE(hits.empty());
    // Nothing but hit tests may run between this read and the one after the loop, since any
    // allocation in the program would be counted.
    const long before = g_allocations.load();
    for (int i = 0; i < 10; ++i) {
        UIRaycaster::RaycastAll({960.f + i, 540}, hits);
        (void)UIRaycaster::IsPointOverUI({960.f + i, 540});
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST_F(EventSystemTests, PointerOverUIFollowsEachFinger) {
    UIFactory::CreateImage("Img", root(), {0, 0}, {100, 100});
    Touch(PointerPhase::Down, 3, {960, 540});
    Touch(PointerPhase::Down, 4, {100, 100});
    Frame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(4));
    // Lifting the finger must also discard its pointer data, not just clear the hover, so the
    // lookup returns null afterwards.
    Touch(PointerPhase::Up, 3, {960, 540});
    Frame();
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(3));
    EXPECT_EQ(eventSystem->GetPointerData(3), nullptr);
}

TEST_F(EventSystemTests, ButtonTintsAndRespectsInteractable) {
    int clicks = 0, downs = 0, ups = 0;
    Button* b = UIFactory::CreateButton("B", root(), "b", {0, 0}, {200, 100});
    b->onClick().AddListener([&] { ++clicks; });
    b->onPointerDownEvent().AddListener([&] { ++downs; });
    b->onPointerUpEvent().AddListener([&] { ++ups; });
    Touch(PointerPhase::Down, 0, {960, 540});
    Frame();
    // The tint is read while the finger is still down; the release has to bring back the normal
    // colour.
    EXPECT_EQ(b->targetGraphic()->tint(), b->colors().pressedColor);
    Touch(PointerPhase::Up, 0, {960, 540});
    Frame();
    EXPECT_EQ(b->targetGraphic()->tint(), b->colors().normalColor);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    b->SetInteractable(false);
    // No frame runs in between, so the disabled tint has to be applied by the setter itself.
    EXPECT_EQ(b->targetGraphic()->tint(), b->colors().disabledColor);
    Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    b->InvokeClick();  // code may click regardless
    EXPECT_EQ(clicks, 2);
    b->onClick().RemoveAllListeners();
    b->InvokeClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTests, ClonedButtonsKeepPersistentBindingsToTheirOwnCopies) {
    struct Counter : public Component {
        int hits = 0;
        void Hit() { ++hits; }
    };
    Button* b = UIFactory::CreateButton("B", root(), "b", {0, 0}, {200, 100});
    Counter* counter = b->gameObject()->AddComponent<Counter>();
    // The listener's target sits on the button's own object, so cloning must redirect it to the
    // Counter on the copy. The original's count staying at 0 shows that the binding was not merely
    // copied.
    b->onClick().AddPersistentListener(counter, &Counter::Hit);
    // Clicking the original would trigger this failure, so only the copy may be invoked in this
    // test.
    b->onClick().AddListener([] { FAIL() << "run-time listeners are not cloned"; });
    GameObject* copy = Instantiate(b->gameObject(), root());
    copy->GetComponent<Button>()->InvokeClick();
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(counter->hits, 0);
}

}  // namespace
}  // namespace eng::test
