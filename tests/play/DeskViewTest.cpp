// What the player sees at the front desk: the customer ordering stands under the top bar with the
// order bubble in sight, and while a customer pays the payment hint, the task panel, the top bar's
// readouts, the payment screen and the register's display each stay in sight, on a phone's window,
// its half and a wider phone's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeskHands.h"
#include "DeskStage.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/director/tutorial/VQPfUITutorialCheckoutChatDialog.h"
#include "game/ui/checkout/VQPfUICheckoutCard.h"
#include "game/ui/checkout/VQPfUICheckoutCash.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfPosDeviceBase.h"

namespace cafe::test {
namespace {

struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

struct Box {
    std::string name;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const {
        return x0 < o.x1 - 0.5f && o.x0 < x1 - 0.5f && y0 < o.y1 - 0.5f && o.y0 < y1 - 0.5f;
    }
    bool Holds(eng::Vector3 p) const { return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1; }
};

Box BoxOf(const eng::Transform* t, std::string name) {
    Box b{std::move(name)};
    const eng::RectTransform* rt = eng::RectTransform::Of(t);
    if (!rt) return b;
    eng::Vector3 c[4];
    rt->GetWorldCorners(c);
    b.x0 = b.x1 = c[0].x;
    b.y0 = b.y1 = c[0].y;
    for (const auto& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// What stood on the screen the first frame a payment's hint was up, for each kind of payment.
struct PaymentView {
    bool seen = false;
    int framesUp = 0;
    Box hint;
    Box screen;
    std::vector<Box> hud;
    eng::Vector3 register_{0};
};

constexpr int kSettleFrames = 45;

class PaymentViewWatch : public eng::Component {
public:
    PaymentView card, cash;
    // The highest the order bubble and the head of the customer ordering at the desk stood on the
    // screen.
    eng::Vector3 bubbleHigh{0, -1e9f, 0}, headHigh{0, -1e9f, 0};

protected:
    void Update() override {
        VQPfCharacterPlayer* at = PlayWorld::Player();
        VQPfCashierDeskBase* atDesk = at ? at->CurrentCashierDesk() : nullptr;
        auto* customer = atDesk ? dynamic_cast<VQPfNPCCustomer*>(atDesk->PendingCustomer()) : nullptr;
        const bool ordering =
            at && at->PlayerStatus() == VQPfCharacterPlayer::VQPlayerStatus::Order_WaitAccptOrder;
        if (eng::Camera* cam = eng::Camera::main(); customer && cam && ordering) {
            const eng::Vector3 head =
                cam->WorldToScreenPoint(customer->transform()->position() + eng::Vector3{0, 1.7f, 0});
            if (head.y > headHigh.y) headHigh = head;
            if (VQPfChatDialogRecipe* b = customer->ChatDialogRecipe();
                b && b->gameObject()->activeInHierarchy()) {
                const eng::Vector3 p = cam->WorldToScreenPoint(b->transform()->position());
                if (p.y > bubbleHigh.y) bubbleHigh = p;
            }
        }
        VQPfUITutorialCheckoutChatDialog* dialog = nullptr;
        for (auto* d : eng::FindObjectsOfType<VQPfUITutorialCheckoutChatDialog>())
            if (d->gameObject()->activeInHierarchy()) dialog = d;
        eng::Transform* bubble = dialog ? dialog->transform()->Find("Pivot/Bubble") : nullptr;
        if (!bubble || !bubble->gameObject()->activeInHierarchy()) return;
        eng::Transform* screen = nullptr;
        PaymentView* view = nullptr;
        if (auto* s = eng::FindObjectOfType<VQPfUICheckoutCard>();
            s && s->gameObject()->activeInHierarchy()) {
            view = &card;
            screen = s->transform()->Find("Pivot");
        } else if (auto* c = eng::FindObjectOfType<VQPfUICheckoutCash>();
                   c && c->gameObject()->activeInHierarchy()) {
            view = &cash;
            screen = c->transform()->Find("Pivot");
        }
        if (!view || view->seen || !screen) return;
        // The payment screen slides in; the view is read once it stands.
        if (++view->framesUp < kSettleFrames) return;
        VQPfCharacterPlayer* player = PlayWorld::Player();
        VQPfCashierDeskBase* desk = player ? player->CurrentCashierDesk() : nullptr;
        VQPfPosDeviceBase* pos = desk ? desk->PosDevice() : nullptr;
        auto* hud = eng::FindObjectOfType<VQPfUIMenuPlaying>();
        eng::Camera* camera = eng::Camera::main();
        if (!pos || !hud || !camera) return;
        view->seen = true;
        // A window lays its canvases out over the screen each frame; headless, the watch does.
        for (auto* c : eng::FindObjectsOfType<eng::Canvas>())
            c->FitToScreen();
        view->hint = BoxOf(bubble, "payment hint");
        view->screen = BoxOf(screen, "payment screen");
        view->hud = {BoxOf(hud->UINextTask()->transform(), "task panel"),
                     BoxOf(hud->UIDayAndTime()->transform(), "day and time"),
                     BoxOf(hud->UIMoney()->transform(), "money"),
                     BoxOf(hud->UIEnergy()->transform(), "energy")};
        eng::Transform* display = pos->GetMoneyGuidePoint_Total();
        view->register_ =
            camera->WorldToScreenPoint(display ? display->position() : pos->transform()->position());
    }
};

void ExpectInSight(const PaymentView& v, const char* kind) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(v.seen) << "no " << kind << " payment showed its hint";
    EXPECT_FALSE(v.hint.Overlaps(v.screen)) << "the hint covers the payment screen";
    for (const Box& b : v.hud)
        EXPECT_FALSE(v.hint.Overlaps(b)) << "the hint covers the " << b.name;
    EXPECT_FALSE(v.hint.Holds(v.register_)) << "the hint covers the register's display";
    EXPECT_FALSE(v.screen.Holds(v.register_)) << "the payment screen covers the register's display";
    EXPECT_GE(v.hint.x0, -0.5f);
    EXPECT_LE(v.hint.x1, float(eng::Screen::width()) + 0.5f);
}

TEST(DeskViewTest, TheOrderingCustomerThePaymentHintTheTaskPanelAndTheRegisterStayInSight) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{960, 540}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TempDir dir;
        EngineGuard guard;
        eng::Log::Capture errors(eng::LogLevel::Error);
        int first = -1, after = -1;
        ASSERT_NO_FATAL_FAILURE(OpenTheCafe(dir, PlayDriver::Seed(), {}, first, after));
        eng::Screen::SetSize(width, height);
        for (auto* c : eng::FindObjectsOfType<eng::Canvas>())
            c->FitToScreen();
        auto* watch = eng::GameObject::Create("PaymentViewWatch")->AddComponent<PaymentViewWatch>();
        std::string why;
        ASSERT_TRUE(TakeTheFrontDesk(why)) << why;
        // The hint comes with the first payments of each kind.
        for (int served = 0; served < 10 && !(watch->card.seen && watch->cash.seen); ++served)
            ASSERT_TRUE(ServeTheNextCustomer(why)) << why;
        ASSERT_GT(watch->bubbleHigh.y, 0.f) << "no customer ordered with a bubble";
        // The customer ordering stands under the top bar: the order bubble and the head in sight.
        for (const Box& bar : watch->card.hud) {
            if (bar.name == "task panel") continue;
            EXPECT_FALSE(bar.Holds(watch->bubbleHigh)) << "the " << bar.name << " covers the order bubble";
            EXPECT_FALSE(bar.Holds(watch->headHigh)) << "the " << bar.name << " covers the customer's head";
        }
        EXPECT_LT(watch->headHigh.y, float(height)) << "the customer's head is off the top of the screen";
        ExpectInSight(watch->card, "card");
        ExpectInSight(watch->cash, "cash");
    }
}

}  // namespace
}  // namespace cafe::test
