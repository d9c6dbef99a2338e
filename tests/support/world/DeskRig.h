/*
 * Builds the cashier side of the cafe for tests in two ways. The Build and Make functions create
 * objects in the scene at once and return pointers to them. The Register functions only store a
 * factory under a pool type's path, and the tray, trash or money object comes into being when
 * something asks the templates for that path. Both ways wire fields through the Designer
 * specialisation and, where a component has references to receive, activate the object after the
 * wiring. BuildTestDesk joins the terminal and the tip box to a front desk.
 */
#pragma once
// Desks, trays, terminals and tip boxes built in code for the desk tests, with small interactables
// to put on trays.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/desks/VQPfEffectMoneyForTipBox.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfPosDevice.h"
#include "game/world/desks/VQPfTipBox.h"
#include "world/MachineRig.h"
#include "world/WorldFixture.h"

// Writes the fields of the desk classes directly. The functions assign what they are given and
// check nothing, so a null argument ends up as a null reference in the component.
template <>
struct eng::Designer<struct DeskRigTag> {
    // The stamp has to be the type whose path the template was registered under, otherwise the
    // item would name a different pool from the one it came from. The Register functions use one
    // `type` constant for both.
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
    static void SetType(cafe::VQPfInteractableObjectBase& o, cafe::VQInteractableType::VQType type) {
        o._interactableType = type;
    }
    // The order of `points` is the order of the places on the tray.
    static void SetTray(cafe::VQPfCustomerTray& t, eng::Transform* pivot, eng::Transform* body,
                        eng::GameObject* plate, std::vector<eng::Ref<eng::Transform>> points) {
        t._pivot = pivot;
        t._rootTray = body;
        t._objPlate = plate;
        t._placePoints = std::move(points);
    }
    static void SetTrash(cafe::VQPfCustomerTrayTrash& t, eng::Transform* pivot, eng::Transform* coffee,
                         eng::Transform* glass, eng::Transform* cash) {
        t._pivot = pivot;
        t._trashCoffeeCup = coffee;
        t._trashGlassCup = glass;
        t._rootCash = cash;
    }
    // Takes the cashier base class but always sets the type CashierDesk_FrontDesk2. The delivery
    // desk has its own SetDesk in the delivery rig, with a type and references of its own.
    static void SetDesk(cafe::VQPfCashierDeskBase& d, eng::Transform* trayPoint, eng::Transform* from,
                        eng::Transform* to, cafe::VQPfPosDeviceBase* pos, cafe::VQPfTipBox* tip) {
        d._interactableType = cafe::VQInteractableType::VQType::CashierDesk_FrontDesk2;
        d._posTray = trayPoint;
        d._pointCashChangeFrom = from;
        d._pointCashChangeTo = to;
        d._posDevice = pos;
        d._tipBox = tip;
    }
    // The members have no initialisers, so create this with braces, as PosRig does; a plain local
    // variable would hold garbage pointers until each one is assigned.
    struct PosParts {
        eng::GameObject *title, *waiting, *card, *cash, *correct;
        eng::WorldText *titleText, *total1, *total2, *received, *change, *giving;
        eng::Transform *cardModel, *cardEnd;
        eng::SpriteRenderer *guideTotal, *guideChange;
    };
    // `from` and `to` are the two ends of the colour flicker on the money guides. The parts are
    // copied as pointers, so the struct need not outlive the call.
    static void SetPos(cafe::VQPfPosDevice& p, const PosParts& s, eng::Color from, eng::Color to) {
        p._rootTitlePayment = s.title;
        p._rootWaitingPayment = s.waiting;
        p._rootPaymentCard = s.card;
        p._rootPaymentCash = s.cash;
        p._rootTitleEffectPaymentCorrect = s.correct;
        p._textPaymentTitle = s.titleText;
        p._textTotalPrice1 = s.total1;
        p._textTotalPrice2 = s.total2;
        p._textCashReceived = s.received;
        p._textCashChange = s.change;
        p._textCashGiving = s.giving;
        p._creditCardInPosDevice = s.cardModel;
        p._creditCardInPosDevicePosition = s.cardEnd;
        p._tutorialMoneyGuide_Total = s.guideTotal;
        p._tutorialMoneyGuide_Change = s.guideChange;
        p._tutorialColorFlickerFrom = from;
        p._tutorialColorFlickerTo = to;
    }
    // Sets the type as well as the references, so the tip box needs no separate SetType call.
    static void SetTipBox(cafe::VQPfTipBox& b, eng::Transform* scale, eng::Transform* arrive) {
        b._interactableType = cafe::VQInteractableType::VQType::TipBox;
        b._rootScale = scale;
        b._moneyMoveArrive = arrive;
    }
};

namespace cafe::test {

using VQType = VQInteractableType::VQType;

// A plain item for trays: a cup, a mug or a cake by its type.
class TrayItem : public VQPfInteractableObjectBase {
public:
    // Nothing to prepare: the item has no state beyond its counter.
    void InitializeObjectPool() override {}
    // Delay and duration are ignored, so the item goes back at once. The count goes up first,
    // because the object may be destroyed or handed back by the next call.
    void DestroySelf(float, float) override {
        ++returns;
        ReturnToPoolOrDestroy(this);
    }
    // Both action lists are empty, so an interaction seen in a test comes from the tray or the
    // desk and not from the item.
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase*) override { return {}; }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase*) override { return {}; }
    // No cleanup resets this, so it adds up over all returns of a reused item.
    int returns = 0;
};

// The item gets an interactable type but no pool stamp, since it is created directly and not
// through a template. Its type is set while it is inactive, so activation already sees the right
// one.
inline TrayItem* MakeTrayItem(VQType type, eng::Transform* parent = nullptr) {
    auto* go = eng::GameObject::Create("Item", parent);
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider>();
    auto* item = go->AddComponent<TrayItem>();
    eng::Designer<DeskRigTag>::SetType(*item, type);
    go->SetActive(true);
    return item;
}

// A tray template with `points` place points and a recording tap detector.
inline void RegisterTestTray(int points) {
    const auto type = VQObjectPoolItemType::VQPfCustomerTray;
    // The factory runs after this function has returned, so `type` and `points` are captured by
    // value; references would dangle.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [type, points](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Tray", parent);
        go->SetActive(false);
        // The detector is added before the tray component, so it is already on the object when the
        // tray arrives. It starts disabled, and its Click does nothing until the tray enables it
        // and sets a handler.
        go->AddComponent<RecordingInputHandler3DClick>();
        auto* tray = go->AddComponent<VQPfCustomerTray>();
        auto* pivot = eng::GameObject::Create("_pivot", go->transform())->transform();
        // The body hangs under the pivot, and the plate and place points hang under the body.
        // Moving the body therefore carries the plate and the items, while the tray root stays
        // where it is.
        auto* body = eng::GameObject::Create("_rootTray", pivot)->transform();
        auto* plate = eng::GameObject::Create("_objPlate", body);
        std::vector<eng::Ref<eng::Transform>> list;
        for (int i = 0; i < points; ++i) {
            auto* p = eng::GameObject::Create("_placePoint" + std::to_string(i), body)->transform();
            // Places lie 0.1 apart on x and 0.02 above the tray body: with three points, x is 0,
            // 0.1 and 0.2. The distinct values let a test tell from the position which place an
            // item took.
            p->SetLocalPosition({0.1f * float(i), 0.02f, 0});
            list.emplace_back(p);
        }
        eng::Designer<DeskRigTag>::SetTray(*tray, pivot, body, plate, std::move(list));
        eng::Designer<DeskRigTag>::Stamp(*tray, type);
        go->SetActive(true);
        return go;
    });
}

// Each call registers one template for the tray trash path; no object exists until that template
// is used.
inline void RegisterTestTrayTrash() {
    const auto type = VQObjectPoolItemType::VQPfCustomerTrayTrash;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [type](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("TrayTrash", parent);
        go->SetActive(false);
        go->AddComponent<eng::BoxCollider>();
        auto* trash = go->AddComponent<VQPfCustomerTrayTrash>();
        // The models start hidden, so one that is visible later was switched on by the trash
        // itself.
        auto model = [go](const char* n) {
            auto* m = eng::GameObject::Create(n, go->transform());
            m->SetActive(false);
            return m->transform();
        };
        // The trash object serves as its own pivot. The three models are created inside the
        // argument list, where C++ does not fix the order of evaluation, so find them by name and
        // not by child index.
        eng::Designer<DeskRigTag>::SetTrash(*trash, go->transform(), model("_trashCoffeeCup"),
                                            model("_trashGlassCup"), model("_rootCash"));
        eng::Designer<DeskRigTag>::SetType(*trash, VQType::CustomerTrayTrash);
        eng::Designer<DeskRigTag>::Stamp(*trash, type);
        go->SetActive(true);
        return go;
    });
}

// The money needs no inactive phase, as there are no references to wire; the pool stamp is its
// only setting.
inline void RegisterTestMoney() {
    const auto type = VQObjectPoolItemType::VQPfEffectMoneyForTipBox;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [type](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Money", parent);
        auto* money = go->AddComponent<VQPfEffectMoneyForTipBox>();
        eng::Designer<DeskRigTag>::Stamp(*money, type);
        return go;
    });
}

// The device together with its parts, so a test can read the texts and see which pages are shown
// without going through the device.
struct PosRig {
    VQPfPosDevice* pos = nullptr;
    eng::Designer<DeskRigTag>::PosParts parts{};
};

// Builds one child for each part, named after the field it fills. The caller picks the flicker
// colours, so a test can compare the guides with known ends.
inline PosRig BuildTestPos(eng::Transform* parent, eng::Color from, eng::Color to) {
    PosRig rig;
    auto* go = eng::GameObject::Create("PosDevice", parent);
    go->SetActive(false);
    auto obj = [go](const char* n) { return eng::GameObject::Create(n, go->transform()); };
    // Captures `obj` by reference, which is fine because both lambdas are used only inside this
    // function.
    auto text = [&obj](const char* n) { return obj(n)->AddComponent<eng::WorldText>(); };
    // A reference into the result: filling `s` fills the parts that the caller receives.
    auto& s = rig.parts;
    s.title = obj("_rootTitlePayment");
    s.waiting = obj("_rootWaitingPayment");
    s.card = obj("_rootPaymentCard");
    s.cash = obj("_rootPaymentCash");
    s.correct = obj("_rootTitleEffectPaymentCorrect");
    s.titleText = text("_textPaymentTitle");
    s.total1 = text("_textTotalPrice1");
    s.total2 = text("_textTotalPrice2");
    s.received = text("_textCashReceived");
    s.change = text("_textCashChange");
    s.giving = text("_textCashGiving");
    s.cardModel = obj("_creditCardInPosDevice")->transform();
    s.cardEnd = obj("_creditCardInPosDevicePosition")->transform();
    // The card's end position is 0.1 above its start, so a finished card move shows up as a change
    // in local y.
    s.cardEnd->SetLocalPosition({0, 0.1f, 0});
    s.guideTotal = obj("_tutorialMoneyGuide_Total")->AddComponent<eng::SpriteRenderer>();
    s.guideChange = obj("_tutorialMoneyGuide_Change")->AddComponent<eng::SpriteRenderer>();
    rig.pos = go->AddComponent<VQPfPosDevice>();
    eng::Designer<DeskRigTag>::SetPos(*rig.pos, s, from, to);
    go->SetActive(true);
    return rig;
}

// The box has a collider and a kinematic body, so it can be hit by physics queries but does not
// fall during stepped frames.
inline VQPfTipBox* BuildTestTipBox(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("TipBox", parent);
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    // The scale root is a separate child, so scaling it leaves the collider on the tip box object
    // at its size.
    auto* scale = eng::GameObject::Create("_rootScale", go->transform())->transform();
    auto* arrive = eng::GameObject::Create("_moneyMoveArrive", go->transform())->transform();
    // Money arrives 0.2 above the box's origin, which sets the end of its flight apart from the
    // box's own position.
    arrive->SetLocalPosition({0, 0.2f, 0});
    auto* box = go->AddComponent<VQPfTipBox>();
    eng::Designer<DeskRigTag>::SetTipBox(*box, scale, arrive);
    go->SetActive(true);
    return box;
}

// Borrowed pointers; the desk's objects belong to the scene. The terminal comes as a whole PosRig,
// so its texts can be checked too.
struct DeskRig {
    VQPfFrontDesk* desk = nullptr;
    PosRig pos;
    VQPfTipBox* tipBox = nullptr;
    eng::Transform* trayPoint = nullptr;
};

// Makes a root object with all parts below it, so destroying the desk object takes the terminal
// and the tip box with it.
inline DeskRig BuildTestDesk() {
    DeskRig rig;
    auto* go = eng::GameObject::Create("FrontDesk");
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    rig.trayPoint = eng::GameObject::Create("_posTray", go->transform())->transform();
    // Both cash change points get no offset and so share the desk's origin. A test that needs a
    // visible path between them has to move one.
    auto* from = eng::GameObject::Create("_pointCashChangeFrom", go->transform())->transform();
    auto* to = eng::GameObject::Create("_pointCashChangeTo", go->transform())->transform();
    rig.pos = BuildTestPos(go->transform(), {1, 1, 1, 1}, {1, 1, 0, 1});
    rig.tipBox = BuildTestTipBox(go->transform());
    // Comes after the terminal and the tip box, whose pointers SetDesk stores. Activation follows
    // last, when no reference is open.
    rig.desk = go->AddComponent<VQPfFrontDesk>();
    eng::Designer<DeskRigTag>::SetDesk(*rig.desk, rig.trayPoint, from, to, rig.pos.pos, rig.tipBox);
    go->SetActive(true);
    return rig;
}

}  // namespace cafe::test
