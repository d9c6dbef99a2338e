// The real game booted headless into the shipped cafe with a saved day: the cafe opens, walk-in
// customers come to the front desk through real navigation, and the player takes the desk over
// and serves them, tapping the levers, the cup, the tray and the payment token on the screen
// through the 3D click, until one has paid by card and one by cash.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayBootTest.h"
#include "PointerInput.h"
#include "PreparedSave.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/links/IVQPfUICheckoutMethodBase.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

template <>
struct eng::Designer<struct PlayerCheckoutPlayTag> {
    using P = cafe::VQPfCharacterPlayer;
    static void OpenCafe(P& p) { p._SetCafeOpened(true); }
    static bool TakeOver(P& p, cafe::VQPfCashierDeskBase* d) {
        return p._HandleInteractableActionStartCashierDeskCheckout(d);
    }
    static bool Leave(P& p, cafe::VQPfCashierDeskBase* d) {
        return p._HandleInteractableActionStopCashierDeskCheckout(d);
    }
    static void Press(P& p, cafe::VQInteractableType::VQInteractionType type, int32_t parameter) {
        p._OnInvokeInteractionType(nullptr, type, parameter);
    }
    static cafe::IVQPfUICheckoutMethodBase* Screen(const P& p) { return p._CheckoutScreen(); }
    static std::vector<cafe::VQPfInteractableObjectBase*> TrayItems(const cafe::VQPfCustomerTray& tray) {
        return tray._items.ToList();
    }
};

namespace cafe {
namespace {

using Play = eng::Designer<PlayerCheckoutPlayTag>;
using Status = VQPfCharacterPlayer::VQPlayerStatus;
using Pay = DescriptorElement::VQPaymentType;
using IT = VQInteractableType;

class PlayerCheckoutPlayTest : public test::PlayBootTest {
protected:
    void SetUp() override {
        PlayBootTest::SetUp();
        // The saved day: beans on a shelf, so the menu has coffee.
        test::PreparedSave::Write(*Cafe());
        VQGameManager::Instance()->Cleanup();
        VQSceneManager::LoadPlay();
        Frame();
        WaitForPlay();
    }
    void WaitForPlay() override {
        PlayBootTest::WaitForPlay();
        director = eng::FindObjectOfType<VQTaskMyGameMain>();
        player = director ? director->MainCharacter() : nullptr;
    }
    static VQPfNPCCustomer* CustomerAt(VQPfCashierDeskBase* desk) {
        return desk ? dynamic_cast<VQPfNPCCustomer*>(desk->PendingCustomer()) : nullptr;
    }

    // A finger's tap on the screen point of the collider's centre; false when it is off screen.
    bool Tap(eng::Collider* collider) {
        eng::Camera* camera = MyHelper::GetCamera();
        if (!collider || !camera) return false;
        const eng::Vector3 screen = camera->WorldToScreenPoint(collider->bounds().center);
        if (screen.z <= 0.f) return false;
        test::InjectTouch(eng::PointerPhase::Down, {screen.x, screen.y}, 3);
        Frame();
        test::InjectTouch(eng::PointerPhase::Up, {screen.x, screen.y}, 3);
        Frame();
        return true;
    }
    // Taps once the view has settled and the collider is on, so the tap lands where the view
    // shows it; false while it cannot.
    bool TapWhenShown(eng::Collider* collider) {
        auto* brain = MyHelper::GetCamera()->gameObject()->GetComponent<eng::CameraBrain>();
        if ((brain && brain->isBlending()) || !collider || !collider->isActiveAndEnabled()) return false;
        return Tap(collider);
    }
    // When to tap again: soon after a tap, at once when the tap could not be made.
    float RetryAfterTap(eng::Collider* collider) {
        return eng::Time::time() + (TapWhenShown(collider) ? 0.5f : 0.f);
    }
    static eng::Collider* ColliderOf(VQPfInteractableObjectBase* object) {
        if (!object) return nullptr;
        eng::Collider* collider = object->GetInteractableCollider();
        return collider ? collider : object->GetComponent<eng::Collider>();
    }
    static bool Contains(const std::vector<Pay>& list, Pay type) {
        return std::find(list.begin(), list.end(), type) != list.end();
    }

    VQTaskMyGameMain* director = nullptr;
    VQPfCharacterPlayer* player = nullptr;
};

TEST_F(PlayerCheckoutPlayTest, ThePlayerServesWalkInCustomersAtTheFrontDeskByCardAndByCash) {
    ASSERT_EQ(ActiveScene(), "scene_play");
    ASSERT_NE(player, nullptr);
    VQPfCashierDeskBase* desk =
        VQGameManager::Instance()->Stock()->CashierDesk_Get(IT::VQType::CashierDesk_FrontDesk1);
    ASSERT_NE(desk, nullptr);
    Play::OpenCafe(*player);
    ASSERT_TRUE(Cafe()->GlobalData().IsCafeOpened());
    const float moneyAtStart = Managers::Instance()->Archive()->Items().Money();

    std::vector<Pay> paidWith;
    float charged = 0.f;
    bool takenOver = false;
    Status last = player->PlayerStatus();
    // A tap that changed nothing is tried again a little later, as a player would.
    float nextTry = 0.f;
    bool acted = false;
    // Game time is bounded so a stuck step fails instead of hanging. The checkout hints alternate
    // the first customers' payment types, so the second customer pays the other way.
    const float deadline = eng::Time::time() + 600.f;
    while (eng::Time::time() < deadline &&
           !(Contains(paidWith, Pay::CreditCard) && Contains(paidWith, Pay::Cash))) {
        Frame();
        VQPfNPCCustomer* customer = CustomerAt(desk);
        if (!takenOver) {
            if (!customer) continue;
            // Whoever runs the desk steps aside for the player.
            ASSERT_TRUE(Play::TakeOver(*player, desk));
            takenOver = true;
        }
        if (player->PlayerStatus() != last) {
            last = player->PlayerStatus();
            acted = false;
            nextTry = 0.f;
        }
        if (acted || !customer || eng::Time::time() < nextTry) continue;
        VQPfBeverageMachineBase* machine = desk->PendingBeverageMachine();
        switch (last) {
            case Status::Order_WaitAccptOrder:
                Play::Press(*player, IT::VQInteractionType::Order_AcceptOrder, 0);
                acted = true;
                break;
            case Status::Order_WaitIngredientComplete:
                if (machine)
                    nextTry = RetryAfterTap(ColliderOf(machine->LeverOf(machine->CurrentReadyIngredient())));
                break;
            case Status::Order_WaitRecipe:
                if (machine) nextTry = RetryAfterTap(ColliderOf(machine->PeekCustomerCup()));
                break;
            case Status::Order_WaitDeliverOrder: {
                VQPfCustomerTray* tray = desk->PeekCustomerTray();
                const auto items = tray ? Play::TrayItems(*tray) : std::vector<VQPfInteractableObjectBase*>{};
                if (!items.empty()) nextTry = RetryAfterTap(ColliderOf(items.front()));
                break;
            }
            case Status::Checkout_WaitPayFromCustomer:
                nextTry = RetryAfterTap(ColliderOf(customer->GetComponentInChildren<VQPfPaymentMethod>()));
                break;
            case Status::Checkout_WaitPaymentComplete:
                if (IVQPfUICheckoutMethodBase* screen = Play::Screen(*player)) {
                    // The scripted player keys the total in, or counts the exact change back.
                    const Pay type = screen->PaymentType();
                    const float total = screen->TotalPrice();
                    const float value =
                        type == Pay::Cash ? AfxGlobal::RoundMoney(screen->SubmittedCash() - total) : total;
                    paidWith.push_back(type);
                    charged += total;
                    screen->OnCheckoutComplete()(type, value);
                    EXPECT_TRUE(customer->DidPaymentComplete());
                    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);
                    acted = true;
                }
                break;
            default:
                break;
        }
    }
    ASSERT_TRUE(Contains(paidWith, Pay::CreditCard));
    ASSERT_TRUE(Contains(paidWith, Pay::Cash));
    EXPECT_EQ(desk->OccupiedPlayer(), player);
    const float money = Managers::Instance()->Archive()->Items().Money();
    EXPECT_NEAR(money, moneyAtStart + charged, 0.01f);
    ASSERT_TRUE(Play::Leave(*player, desk));
    EXPECT_EQ(player->PlayerStatus(), Status::Normal);
}

}  // namespace
}  // namespace cafe
