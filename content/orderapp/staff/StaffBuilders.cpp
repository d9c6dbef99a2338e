/*
 * Builds the staff tab: a router with one list page per staff tab, the staff card those lists use
 * as their row, and the barista card with a choice of counters. StaffCard serves both the lists
 * and the hire dialog, so it works out its layout from the width it is given. The two card
 * builders make their widgets first, keep the pointers, then add the component and pass the
 * pointers on through StaffDesigner. StaffRouter builds its pages as part of the phone, while
 * RegisterDialogCards only hands over functions that build a card into a slot later.
 */
#include "content/orderapp/staff/StaffBuilders.h"

#include "content/orderapp/manage/ManageBuilders.h"
#include "content/orderapp/staff/StaffDesigner.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "content/orderapp/widgets/OrderAppWidgetBuilders.h"
#include "content/ui/dialogs/QueryDialogCards.h"
#include "engine/core/Templates.h"

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;
using SD = StaffDesigner;
using Tab = D::Tab;
using Staff = DescriptorElement::VQStaffType;
using Desk = VQInteractableType::VQType;
using A = eng::TextAnchor;

constexpr const char* kEnergyIcon = "Sprites/Icons/Currency/Energy";
constexpr const char* kMoneyIcon = "Sprites/Icons/Currency/Money";

// Fills its parent, so children keep the panel's centre-based coordinates while one transform
// stands for the whole group.
eng::RectTransform* Group(std::string name, eng::Transform* parent) {
    return P::Stretch(std::move(name), parent);
}

}  // namespace

// Goes through FitLabel, which shrinks text from `size` down to kTextSmall. A label made with
// kTextSmall itself therefore has no room to shrink and keeps one size.
eng::Text* StaffBuilders::Fit(std::string name, eng::Transform* parent, float size, eng::Vector2 pos,
                              eng::Vector2 box, eng::Color color, bool bold, A anchor) {
    return StoreBuilders::FitLabel(std::move(name), parent, "", size, pos, box, color, bold, anchor);
}

// Returns the value text, not the root, so callers can write the number without looking it up. The
// icon covers -115 to -61 and the text -58 to 114, which leaves 3 between them and the pair about
// centred. That is 229 across, just under the 239 wide column of the dialog's card.
eng::Text* StaffBuilders::Amount(std::string name, eng::Transform* parent, const char* icon, eng::Vector2 pos) {
    auto* root = eng::UIFactory::CreateRect(std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {240, 60});
    S::Icon("Icon", root, icon, {-88, 0}, {54, 54});
    return Fit("Value", root, S::kTextButton, {28, 0}, {172, 60}, S::kInk, true, A::MiddleLeft);
}

// The left part, with the person and the workplace, has a fixed width counted from `left`; the
// right part takes what remains. The not purchased, purchased and locked views are all built on
// that same right part, one over the other, so the component has to show one at a time.
VQPfUIOrderAppPageStaffItem* StaffBuilders::StaffCard(eng::Transform* parent, float width) {
    eng::BuildScope scope;
    const float h = kCardHeight - 10;
    const eng::Vector2 size{width, h};
    const float left = -width * 0.5f;
    auto* root = eng::UIFactory::CreateRect("Card", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    eng::RectTransform* pivot = P::Stretch("Pivot", root);
    eng::Image* panel = S::Panel("Panel", pivot, {0, 0}, size);
    eng::Transform* p = panel->transform();
    auto* center = eng::UIFactory::CreateRect("Center", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Collects the pointers while the parts are made. SetCard copies them at the end, so a member
    // set after that call would not reach the component, and one never set would arrive as null.
    SD::Card c{};
    c.pivot = pivot;
    c.center = center;
    c.staff = Staff::Barista1;

    // Who: icon, role, name and what the job is; a barista's counter below.
    c.icon = S::Icon("Icon", p, "", {left + 95, 65}, {140, 140});
    c.role = Fit("Role", p, S::kTextSmall, {left + 320, 112}, {250, 40}, S::kMuted, false, A::MiddleLeft);
    c.name = Fit("Name", p, S::kTextButton, {left + 320, 66}, {250, 56}, S::kInk, true, A::MiddleLeft);
    c.description = S::Label("Description", p, "", S::kTextSmall, {left + 230, -38}, {420, 80}, S::kMuted, false,
                             A::MiddleLeft);
    // The workplace line is a group of its own, so it can be hidden for staff who have no counter.
    eng::RectTransform* workPlace = Group("WorkPlace", p);
    c.workPlace = workPlace;
    c.workPlaceText = S::Label("Text", workPlace, "", S::kTextSmall, {left + 120, -120}, {200, 76}, S::kInk, true,
                               A::MiddleLeft);
    c.changeWorkPlace = StoreBuilders::FitButton("Change", workPlace, S::Face::Secondary,
                                                 P::Text("TextChange", "Change"), {left + 340, -118}, {220, 96});

    // The right side holds one of three views.
    const float rightLeft = left + 470, rightRight = width * 0.5f - 20;
    // The centre xr comes out at 225 for either width, as the width cancels out; only wr changes.
    // At 1240, wr is 750 and col 359, with columns centred on 37.5 and 412.5. At 1000, wr is 510
    // and col 239, with columns on 97.5 and 352.5. Taking 16 off each column leaves that much
    // between the two boxes and 8 at the outer sides.
    const float xr = (rightLeft + rightRight) * 0.5f, wr = rightRight - rightLeft;
    const float col = wr * 0.5f - 16;
    const float x1 = xr - wr * 0.25f, x2 = xr + wr * 0.25f;

    eng::RectTransform* notPurchased = Group("NotPurchased", p);
    c.notPurchased = notPurchased;
    eng::Image* fullBox = S::Inset("FullTime", notPurchased, {x1, 0}, {col, h - 30});
    // The box is only a background, so it must not take pointer hits; the same goes for the other
    // inset boxes of these two views.
    fullBox->SetRaycastTarget(false);
    c.fullTime = Fit("Hours", notPurchased, S::kTextSmall, {x1, 110}, {col - 20, 44}, S::kMuted, true);
    c.permanentCost = Amount("Cost", notPurchased, kEnergyIcon, {x1, 50});
    c.hirePermanently = StoreBuilders::FitButton("HirePermanently", notPurchased, S::Face::Primary,
                                                 P::Text("TextHire", "Hire"), {x1, -75}, {col - 40, 110});
    eng::Image* partBox = S::Inset("PartTime", notPurchased, {x2, 0}, {col, h - 30});
    partBox->SetRaycastTarget(false);
    c.partTime = Fit("Hours", notPurchased, S::kTextSmall, {x2, 110}, {col - 20, 44}, S::kMuted, true);
    c.temporaryCost = Amount("Cost", notPurchased, kEnergyIcon, {x2, 50});
    // The two temporary buttons share a root so that they can be switched together. The free trial
    // button below lies on the same spot but outside this root: the pair and the free trial must
    // not be active at once.
    eng::RectTransform* temporary = Group("HireTemporarily", notPurchased);
    c.temporaryButtons = temporary;
    // Sized so that both buttons and the 12 between them are as wide as the single free trial
    // button. With col 359, half is 153.5, and 153.5 + 12 + 153.5 gives 319, which is col - 40.
    const float half = (col - 52) * 0.5f;
    c.hireByAD = StoreBuilders::FitButton("ByAD", temporary, S::Face::Secondary, P::Text("TextWatchAD", "Watch"),
                                          {x2 - half * 0.5f - 6, -75}, {half, 110}, "Sprites/UI/Symbols/Ad");
    c.hireByEnergy = StoreBuilders::FitButton("ByEnergy", temporary, S::Face::Primary, P::Text("TextHire", "Hire"),
                                              {x2 + half * 0.5f + 6, -75}, {half, 110}, "Sprites/UI/Symbols/Energy");
    c.hireForFree = StoreBuilders::FitButton("ForFree", notPurchased, S::Face::Primary,
                                             P::Text("TextFreeTrial", "Free trial"), {x2, -75}, {col - 40, 110});

    // Reuses the two columns of the hiring view: the present level and speed on the left, the next
    // level with its cost and the training button on the right.
    eng::RectTransform* purchased = Group("Purchased", p);
    c.purchased = purchased;
    eng::Image* levelBox = S::Inset("LevelBox", purchased, {x1, 0}, {col, h - 30});
    levelBox->SetRaycastTarget(false);
    c.level = Fit("Level", purchased, S::kTextButton, {x1, 105}, {col - 20, 56}, S::kInk, true);
    c.dots = OrderAppWidgetBuilders::LevelDots(purchased, {x1, 50});
    S::Label("SpeedCaption", purchased, P::Text("TextSpeed", "Speed"), S::kTextSmall, {x1, -20}, {col - 20, 40},
             S::kMuted);
    c.speed = Fit("Speed", purchased, S::kTextTitle, {x1, -80}, {col - 20, 72}, S::kInk, true);
    eng::Image* trainBox = S::Inset("TrainBox", purchased, {x2, 0}, {col, h - 30});
    trainBox->SetRaycastTarget(false);
    S::Label("NextCaption", purchased, P::Text("TextNextLevel", "Next level"), S::kTextSmall, {x2, 110},
             {col - 20, 40}, S::kMuted);
    c.speedOnUpgrade = Fit("SpeedOnUpgrade", purchased, S::kTextButton, {x2, 66}, {col - 20, 52}, S::kGood, true);
    c.upgradeCost = Amount("Cost", purchased, kMoneyIcon, {x2, 14});
    c.upgrade = StoreBuilders::FitButton("Train", purchased, S::Face::Primary, P::Text("TextTRAIN", "TRAIN"),
                                         {x2, -80}, {col - 40, 104});

    // Made after the other two views, so it draws above them. Its children are placed from the
    // veil's own centre, not the panel's, which is why their x is 0 instead of xr.
    eng::Image* lockedVeil = S::Inset("Locked", p, {xr, 0}, {wr, h - 30});
    lockedVeil->SetColor(P::kLockedVeil);
    c.locked = lockedVeil->transform();
    S::Icon("Lock", c.locked, "Sprites/UI/Symbols/Lock", {0, 70}, {104, 104});
    c.unlockCondition = Fit("Condition", c.locked, S::kTextBody, {0, -60}, {wr - 40, 110}, S::kWhite, true);
    // Lets the unlock condition carry markup such as colour tags.
    c.unlockCondition->SetSupportRichText(true);
    // Comes after the lock and the text and spans the whole veil, so a tap anywhere on the locked
    // part reaches this button.
    c.forLocked = S::Button("Tap", c.locked, S::Face::Clear, "", {0, 0}, {wr, h - 30});
    S::Fill(c.forLocked);

    // The hand points at the free trial, the first offer of a new hire.
    c.hintAnchor = c.hireForFree->GetCenterPoint();
    // Sits on the outer root, while the `pivot` handed to it is the child holding all the visuals.
    auto* card = root->gameObject()->AddComponent<VQPfUIOrderAppPageStaffItem>();
    SD::SetCard(*card, c);
    return card;
}

// Unlike StaffCard this has no sized root: the pivot fills the slot and carries the component
// itself. Positions are fixed, so the slot has to be wide enough for a row of desks whose centres
// reach from -520 to 520.
VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem* StaffBuilders::WorkstationCard(eng::Transform* slot) {
    eng::BuildScope scope;
    eng::RectTransform* pivot = P::Stretch("BaristaCard", slot);
    auto* center = eng::UIFactory::CreateRect("Center", pivot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    eng::Image* icon = S::Icon("Icon", pivot, "", {-585, 172}, {120, 120});
    eng::Text* role = Fit("Role", pivot, S::kTextSmall, {-385, 196}, {260, 40}, S::kMuted, false, A::MiddleLeft);
    eng::Text* name = Fit("Name", pivot, S::kTextButton, {-385, 154}, {260, 52}, S::kInk, true, A::MiddleLeft);
    eng::Text* description = S::Label("Description", pivot, "", S::kTextSmall, {270, 172}, {760, 90}, S::kMuted,
                                      false, A::MiddleLeft);
    std::vector<VQPfUICashierDeskItem*> desks;
    // Five desks in steps of 260 start at -520 and end at 520, centred on 0. With another count
    // the start must change too: half of (count - 1) * 260, negated.
    float x = -520;
    for (Desk d : {Desk::CashierDesk_FrontDesk1, Desk::CashierDesk_FrontDesk2, Desk::CashierDesk_FrontDesk3,
                   Desk::CashierDesk_DriveThru1, Desk::CashierDesk_Delivery1}) {
        desks.push_back(OrderAppWidgetBuilders::CashierDesk(pivot, {x, -22}, d));
        x += 260;
    }
    VQPfUISimpleButton* confirm = StoreBuilders::FitButton("Confirm", pivot, S::Face::Primary,
                                                           P::Text("TextConfirm", "Confirm"), {0, -208}, {340, 96});
    auto* card = pivot->gameObject()->AddComponent<VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem>();
    SD::SetWorkstation(*card, pivot, center, role, name, description, icon, desks, confirm);
    return card;
}

// The same tab list goes to the router and to the page builder, so the two cannot drift apart. The
// lambda keeps its own copy and returns the pages in that order.
VQPfUIOrderAppPageStaff* StaffBuilders::StaffRouter(eng::Transform* parent) {
    const std::vector<Tab> tabs{Tab::Staff_Barista, Tab::Staff_StockClerk, Tab::Staff_Busser};
    return ManageBuilders::Router<VQPfUIOrderAppPageStaff>(
        parent, Tab::Staff, tabs, [tabs](eng::Transform* area) {
            std::vector<VQPfUIOrderAppPageBase*> pages;
            for (Tab tab : tabs) {
                eng::RectTransform *show = nullptr, *move = nullptr;
                auto* page =
                    P::Page<VQPfUIOrderAppPageStaffBase>("Page" + std::to_string(int(tab)), area, show, move);
                // The row built below is a single template for the list. It takes its width from
                // the list, through anchors at both sides and a width of 0, and its height from
                // kCardHeight; the card in it is 10 lower, leaving 5 above and below.
                eng::RecyclingListView* list =
                    P::List("List", move, {0, 0}, {ManageBuilders::kAreaWidth, ManageBuilders::kAreaHeight}, 10);
                // The list row holds the card, which sits centred on it.
                auto* row = eng::UIFactory::CreateRect(kStaffCard, list->transform(), {0, 1}, {1, 1}, {0, 0},
                                                       {0, kCardHeight});
                StaffCard(row, kListCardWidth);
                P::AddRowTemplate(list, row);
                // The name must equal the one the row was created with, hence the shared constant.
                StaffDesigner::List(*page, list, kStaffCard);
                // A leaf page: no strip, no child pages and Tab::None as its tab. The sideways
                // offset of 1400 is more than the width of the phone's content area, 1320.
                D::SetPage(*page, {tab, show, move, {1400, 0, 0}, 0, nullptr, {}, Tab::None});
                pages.push_back(page);
            }
            return pages;
        });
}

// Registers one builder per card kind. The lambdas capture nothing, so they do not depend on any
// object staying alive, and each call builds a new card in the slot it is given.
void StaffBuilders::RegisterDialogCards() {
    QueryDialogCards::Register(QueryDialogCards::Card::StaffItem, [](eng::Transform* slot) -> eng::Component* {
        return StaffCard(slot, kDialogCardWidth);
    });
    QueryDialogCards::Register(QueryDialogCards::Card::StaffQueryBaristaWorkstationItem,
                               [](eng::Transform* slot) -> eng::Component* { return WorkstationCard(slot); });
}

}  // namespace cafe::content
