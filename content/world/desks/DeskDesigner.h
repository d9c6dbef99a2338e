/*
 * Links the finished parts of a desk into its components and reads them back for checks. In
 * BuildCashierDesk the tray point, terminal, tip box and wait line are made first, then the desk
 * component is added, and only then do the setters here fill it, all inside one BuildScope so that
 * creation callbacks see the values. Machine areas come by a separate call, ConnectMachineAreas.
 * The setters accept null without complaint; the functions ending in Complete are what turn a
 * missing part into a false result.
 */
#pragma once
// Designer access for the desk templates: the values a designer sets on the cashier desks, their
// trays, terminals and tip boxes and on the payment token, which the game keeps private. The
// interactable and facility fields they share with the machines are set through MachineDesigner.
#include <utility>
#include <vector>

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Sprite.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/desks/VQPfEffectMoneyForTipBox.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/desks/VQPfPosDevice.h"
#include "game/world/desks/VQPfTipBox.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"

template <>
struct eng::Designer<struct DeskContentTag> {
    using VQType = cafe::VQInteractableType::VQType;

    // The line may be null: AddWaitLine returns null for a desk built with no wait points, and
    // that null is stored here as it is.
    static void SetWaitLine(cafe::VQPfInteractableObjectBase& o, cafe::VQCustomerWaitLine* line) {
        o._waitLine = line;
    }
    // BuildCashierDesk passes the same transform it gives to SetFacility as the worker's stand
    // point, so moving that point moves the indicator with it.
    static void SetIndicator(cafe::VQPfInteractableObjectBase& o, eng::Transform* point) {
        o._pointIndicator = point;
    }
    // The three points share one type, so the compiler cannot catch a swap: the tray point comes
    // first, then where change starts, then where it goes.
    static void SetDesk(cafe::VQPfCashierDeskBase& d, eng::Transform* trayPoint, eng::Transform* changeFrom,
                        eng::Transform* changeTo, cafe::VQPfPosDeviceBase* pos, cafe::VQPfTipBox* tipBox) {
        d._posTray = trayPoint;
        d._pointCashChangeFrom = changeFrom;
        d._pointCashChangeTo = changeTo;
        // The half range is the same for each desk set up here; a counter that needs another
        // spread would need a new parameter.
        d._cashChangeHalfRange = eng::Vector2{0.1f, 0.1f};
        d._posDevice = pos;
        d._tipBox = tipBox;
    }
    static void SetMachineAreas(cafe::VQPfCashierDeskBase& d,
                                const std::vector<cafe::VQPfFurnitureInstallableArea*>& areas) {
        // The list is replaced and not added to, so pass all areas of a desk in one call. A second
        // call drops the first set, and an empty vector clears it.
        d._installableAreaForBeverageMachine.assign(areas.begin(), areas.end());
    }

    // The tray builder hangs the body under the pivot, and the plate, the places and the hand
    // point under the body, so moving the body carries them along.
    static void SetTray(cafe::VQPfCustomerTray& t, eng::Transform* pivot, eng::Transform* body,
                        eng::GameObject* plate, const std::vector<eng::Transform*>& points,
                        eng::Transform* hand) {
        t._pivot = pivot;
        t._rootTray = body;
        t._objPlate = plate;
        // Order is kept. The tray builder adds the front row first, so indices 0 to 2 are the
        // front places and 3 to 5 the back ones.
        t._placePoints.assign(points.begin(), points.end());
        t._posTutorialHandClick = hand;
    }
    static void SetTrash(cafe::VQPfCustomerTrayTrash& t, eng::Transform* pivot, eng::Transform* coffee,
                         eng::Transform* glass, eng::Transform* cash) {
        t._pivot = pivot;
        t._trashCoffeeCup = coffee;
        t._trashGlassCup = glass;
        t._rootCash = cash;
    }

    // A block that the caller does not set stays null, and PosComplete then returns false.
    struct PosBlocks {
        eng::GameObject* title = nullptr;
        eng::GameObject* waiting = nullptr;
        eng::GameObject* card = nullptr;
        eng::GameObject* cash = nullptr;
        eng::GameObject* correct = nullptr;
    };
    // The labels are named fields because six pointers of one type would be easy to mix up as
    // plain arguments. Both totals have to be set, as PosComplete tests each of them.
    struct PosLabels {
        eng::WorldText* title = nullptr;
        eng::WorldText* total1 = nullptr;
        eng::WorldText* total2 = nullptr;
        eng::WorldText* received = nullptr;
        eng::WorldText* change = nullptr;
        eng::WorldText* giving = nullptr;
    };
    struct PosGuides {
        eng::SpriteRenderer* total = nullptr;
        eng::SpriteRenderer* change = nullptr;
        eng::Transform* totalPoint = nullptr;
        eng::Transform* changePoint = nullptr;
        // Both colours default to the same opaque black, so a flicker between them shows no change
        // until the caller sets at least one. Flicker returns the pair for comparison.
        eng::Color from{0, 0, 0, 1};
        eng::Color to{0, 0, 0, 1};
        float duration = 0.15f;
    };
    // The card and its end position are both transforms, so their order matters: the card that
    // moves comes first, the position second.
    static void SetPos(cafe::VQPfPosDevice& p, const PosBlocks& b, const PosLabels& l, eng::Transform* card,
                       eng::Transform* cardEnd, eng::AnimationCurve cardArc, const PosGuides& g) {
        p._rootTitlePayment = b.title;
        p._rootWaitingPayment = b.waiting;
        p._rootPaymentCard = b.card;
        p._rootPaymentCash = b.cash;
        p._rootTitleEffectPaymentCorrect = b.correct;
        p._textPaymentTitle = l.title;
        p._textTotalPrice1 = l.total1;
        p._textTotalPrice2 = l.total2;
        p._textCashReceived = l.received;
        p._textCashChange = l.change;
        p._textCashGiving = l.giving;
        p._creditCardInPosDevice = card;
        p._creditCardInPosDevicePosition = cardEnd;
        p._creditCardMovePattern = std::move(cardArc);
        p._tutorialMoneyGuide_Total = g.total;
        p._tutorialMoneyGuide_Change = g.change;
        p._tutorialPosMoneyGuide_Total = g.totalPoint;
        p._tutorialPosMoneyGuide_Change = g.changePoint;
        p._tutorialColorFlickerFrom = g.from;
        p._tutorialColorFlickerTo = g.to;
        p._tutorialColorFlickerDuration = g.duration;
    }
    // The scale root and the arrival point are also of one type and easy to swap. TipBoxComplete
    // would not notice, since it only tests that both are there.
    static void SetTipBox(cafe::VQPfTipBox& b, eng::Renderer* money, eng::Transform* scale,
                          eng::Transform* arrive, eng::AnimationCurve arc) {
        b._rendererMoney = money;
        b._rootScale = scale;
        b._moneyMoveArrive = arrive;
        b._patternMonveMove = std::move(arc);
    }
    static void SetToken(cafe::VQPfPaymentMethod& t, eng::Transform* credit, eng::Transform* cash) {
        t._rootCredit = credit;
        t._rootCash = cash;
        // A token starts as a card. This sets only the type and neither shows nor hides the two
        // roots.
        t._paymentType = cafe::VQPfPaymentMethod::VQPaymentType::CreditCard;
    }

    // What the load-time checks read back.
    static eng::Transform* TrayPoint(const cafe::VQPfCashierDeskBase& d) { return d._posTray.Get(); }
    static eng::Transform* ChangeFrom(const cafe::VQPfCashierDeskBase& d) {
        return d._pointCashChangeFrom.Get();
    }
    static eng::Transform* ChangeTo(const cafe::VQPfCashierDeskBase& d) { return d._pointCashChangeTo.Get(); }
    static cafe::VQPfPosDeviceBase* Pos(const cafe::VQPfCashierDeskBase& d) { return d._posDevice.Get(); }
    static cafe::VQPfTipBox* Tip(const cafe::VQPfCashierDeskBase& d) { return d._tipBox.Get(); }
    static eng::Transform* Working(const cafe::VQPfStaffOccupyFacilityBase& f) {
        return f._posStaffWorking.Get();
    }
    static eng::Transform* Ready(const cafe::VQPfStaffOccupyFacilityBase& f) {
        return f._posStaffReady.Get();
    }
    static size_t TrayPlaces(const cafe::VQPfCustomerTray& t) { return t._placePoints.size(); }
    static bool TrayPlacesComplete(const cafe::VQPfCustomerTray& t) {
        // The empty test is needed because the loop below never runs on an empty list and would
        // let such a tray pass. The hand point is not tested.
        if (!t._pivot || !t._rootTray || !t._objPlate || t._placePoints.empty()) return false;
        for (const auto& p : t._placePoints)
            if (!p) return false;
        return true;
    }
    static std::pair<eng::Color, eng::Color> Flicker(const cafe::VQPfPosDevice& p) {
        return {p._tutorialColorFlickerFrom, p._tutorialColorFlickerTo};
    }
    // True means that the blocks, the labels, the card with its end position and both guide
    // sprites are set. It says nothing about the guide points, the card's curve, the colours or
    // the duration.
    static bool PosComplete(const cafe::VQPfPosDevice& p) {
        return p._rootTitlePayment && p._rootWaitingPayment && p._rootPaymentCard && p._rootPaymentCash &&
               p._rootTitleEffectPaymentCorrect && p._textPaymentTitle && p._textTotalPrice1 &&
               p._textTotalPrice2 && p._textCashReceived && p._textCashChange && p._textCashGiving &&
               p._creditCardInPosDevice && p._creditCardInPosDevicePosition && p._tutorialMoneyGuide_Total &&
               p._tutorialMoneyGuide_Change;
    }
    static bool TipBoxComplete(const cafe::VQPfTipBox& b) {
        return b._rendererMoney && b._rootScale && b._moneyMoveArrive;
    }
    static bool TrashComplete(const cafe::VQPfCustomerTrayTrash& t) {
        return t._pivot && t._trashCoffeeCup && t._trashGlassCup && t._rootCash;
    }
};

namespace cafe::content {
using DeskDesigner = eng::Designer<DeskContentTag>;
}  // namespace cafe::content
