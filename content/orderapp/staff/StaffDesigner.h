/*
 * Writes the references of finished staff widgets into the fields of the staff components.
 * StaffBuilders creates the widgets, then calls List for a page, SetCard for a staff card or
 * SetWorkstation for the barista card. Nothing is created or checked here: pointers are stored as
 * they come, null included, and the widgets stay owned elsewhere.
 */
#pragma once
// The designer values of the staff tab's templates: the card references a designer would set.
#include <vector>

#include "game/orderapp/staff/VQPfUIOrderAppPageStaffBase.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffItem.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem.h"

// StaffTag is declared right here in the template argument and needs no definition; it only tells
// this specialisation apart from other Designer types.
template <>
struct eng::Designer<struct StaffTag> {
    // cardName has to match the name of the row object added to the list as its template.
    static void List(cafe::VQPfUIOrderAppPageStaffBase& p, eng::RecyclingListView* list, std::string cardName) {
        p._listView = list;
        p._scrollViewPrefabItemName = std::move(cardName);
    }
    // Carries the many references by name, since a long argument list of equal pointer types would
    // let two be swapped unnoticed. A new reference needs a member here, a value in StaffCard and
    // a line in SetCard; without the last, the component never receives it.
    struct Card {
        eng::Transform* pivot = nullptr;
        eng::RectTransform* center = nullptr;
        eng::Text *role = nullptr, *name = nullptr, *description = nullptr;
        eng::Image* icon = nullptr;
        // Root of one of three views that share the card's right side; notPurchased and purchased
        // are the other two.
        eng::Transform* locked = nullptr;
        eng::Text* unlockCondition = nullptr;
        cafe::VQPfUISimpleButton* forLocked = nullptr;
        eng::Transform* notPurchased = nullptr;
        eng::Text *permanentCost = nullptr, *temporaryCost = nullptr, *partTime = nullptr, *fullTime = nullptr;
        cafe::VQPfUISimpleButton* hirePermanently = nullptr;
        // Parent of hireByAD and hireByEnergy only. hireForFree lies outside it, so it can be
        // shown while this root is hidden.
        eng::Transform* temporaryButtons = nullptr;
        cafe::VQPfUISimpleButton *hireByAD = nullptr, *hireByEnergy = nullptr, *hireForFree = nullptr;
        eng::Transform* purchased = nullptr;
        eng::Text* level = nullptr;
        cafe::VQPfUIDotImageLevelProgress* dots = nullptr;
        eng::Text *speed = nullptr, *speedOnUpgrade = nullptr, *upgradeCost = nullptr;
        cafe::VQPfUISimpleButton* upgrade = nullptr;
        eng::Transform* workPlace = nullptr;
        eng::Text* workPlaceText = nullptr;
        cafe::VQPfUISimpleButton* changeWorkPlace = nullptr;
        eng::Transform* hintAnchor = nullptr;
        // None means no staff type was chosen; StaffCard replaces it with Barista1 before the
        // copy.
        cafe::DescriptorElement::VQStaffType staff = cafe::DescriptorElement::VQStaffType::None;
    };
    // Copies each member once and keeps no link to v, so v may be a local of the caller.
    static void SetCard(cafe::VQPfUIOrderAppPageStaffItem& c, const Card& v) {
        c._pivot = v.pivot;
        c._posCenter = v.center;
        c._textStaffRole = v.role;
        c._textStaffName = v.name;
        c._textStaffDescription = v.description;
        c._iconStaff = v.icon;
        c._rootLocked = v.locked;
        c._textUnlockCondition = v.unlockCondition;
        c._btnForLocked = v.forLocked;
        c._rootNotPurchased = v.notPurchased;
        c._textPermanantHiringCost = v.permanentCost;
        c._textTemopraryHiringCost = v.temporaryCost;
        c._textPartTimeWorking = v.partTime;
        c._textFullTimeWorking = v.fullTime;
        c._btnHirePermanantly = v.hirePermanently;
        c._rootButtonHireTemporiry = v.temporaryButtons;
        c._btnHireTemporarilyByAD = v.hireByAD;
        c._btnHireTemporarilyByEnergy = v.hireByEnergy;
        c._btnHireForFree = v.hireForFree;
        c._rootPurchased = v.purchased;
        c._textStaffLevel = v.level;
        c._levelProgress = v.dots;
        c._textCurrentSpeed = v.speed;
        c._textAdditionalSpeedOnUpgrade = v.speedOnUpgrade;
        c._textUpgradeCost = v.upgradeCost;
        c._btnUpgrade = v.upgrade;
        c._rootWorkPlace = v.workPlace;
        c._textWorkPlace = v.workPlaceText;
        c._btnChangeWorkPlace = v.changeWorkPlace;
        c._parentArrowTutorial = v.hintAnchor;
        c._staffType = v.staff;
    }
    // Role, name and description are three neighbouring arguments of one type, so the compiler
    // will not notice a wrong order.
    static void SetWorkstation(cafe::VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem& c, eng::Transform* pivot,
                               eng::RectTransform* center, eng::Text* role, eng::Text* name, eng::Text* description,
                               eng::Image* icon, const std::vector<cafe::VQPfUICashierDeskItem*>& desks,
                               cafe::VQPfUISimpleButton* confirm) {
        c._pivot = pivot;
        c._posCenter = center;
        c._textStaffRole = role;
        c._textStaffName = name;
        c._textStaffDescription = description;
        c._iconStaff = icon;
        // Emptied first so that a second call replaces the desks instead of adding to them; the
        // loop then keeps the caller's order.
        c._cashierDeskItems.clear();
        for (auto* d : desks)
            c._cashierDeskItems.emplace_back(d);
        c._btnConfirm = confirm;
    }
};

namespace cafe::content {
using StaffDesigner = eng::Designer<StaffTag>;
}  // namespace cafe::content
