// The recipe licence page (rows of three licence cards), the cafe service page (one wide card
// per service) and the section page (rows of three section cards).
#include "content/orderapp/manage/ManagePageBuilders.h"

#include "content/core/DesignerWire.h"
#include "content/orderapp/manage/ManageBuilders.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "engine/core/Templates.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageCafeService.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowth.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowthItemList.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipe.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipeItemList.h"

// The builders below hand their finished objects to these functions instead of assigning component
// fields themselves. The tag is only declared, in the global namespace, and gives this file a
// specialization of its own; the alias G further down names it from cafe::content.
template <>
struct eng::Designer<struct ManagePagesTag> {
    // The members have no default values, so a brace initializer that leaves one out makes it null
    // without an error. LicenceCard uses designated initializers, which C++ requires in
    // declaration order, so moving a member here means moving it there too.
    struct Licence {
        eng::Transform* pivot;
        eng::RectTransform* center;
        eng::Image* icon;
        eng::Transform* locked;
        eng::Text* unlockCondition;
        eng::Transform* unlocked;
        // The price is not a text of its own: LicenceCard passes the title label of the priced
        // button.
        eng::Text *name, *line1, *line2, *price;
        eng::Transform *acquired, *notAcquired;
        cafe::VQPfUISimpleButton *acquire, *free, *forLocked;
        eng::Transform* hintAnchor;
    };
    static void SetLicence(cafe::VQPfUIOrderAppPageManageRecipeItem& c, const Licence& v) {
        using C = cafe::VQPfUIOrderAppPageManageRecipeItem;
        // Arguments after the component go in pairs, a member pointer and then its value. Several
        // neighbours share a type, for example the two ingredient lines, so swapping two values
        // still compiles and shows the wrong text.
        cafe::content::Wire(c, &C::_pivot, v.pivot, &C::_posCenter, v.center, &C::_iconRecipe, v.icon,
                            &C::_rootLocked, v.locked, &C::_textUnlockCondition, v.unlockCondition,
                            &C::_rootUnlocked, v.unlocked, &C::_textRecipeName, v.name, &C::_textIngredient,
                            v.line1, &C::_textIngredientExtended, v.line2, &C::_textRecipeAcquirePrice,
                            v.price, &C::_rootAcquired, v.acquired, &C::_rootNotAcquired, v.notAcquired,
                            &C::_btnAcquire, v.acquire, &C::_btnAcquireForFree, v.free, &C::_btnForLocked,
                            v.forLocked, &C::_parentArrowTutorial, v.hintAnchor);
    }
    // Shared by the licence and section rows: it works for a row component that has an _itemList
    // accepting a vector of card pointers. The card order in the vector is the order the row gets.
    template <class TRow, class TCard>
    static void Row(TRow& r, const std::vector<TCard*>& cards) {
        cafe::content::Wire(r, &TRow::_itemList, cards);
    }
    static void LicencePage(cafe::VQPfUIOrderAppPageManageRecipe& p, eng::RecyclingListView* list, std::string row) {
        using C = cafe::VQPfUIOrderAppPageManageRecipe;
        // The row name must be the one the template row was created with; LicencePage and
        // LicenceRow both take it from M::kLicenceRow, so change the constant and not one of the
        // uses.
        cafe::content::Wire(p, &C::_listViewRecipe, list, &C::_scrollViewPrefabItemName, std::move(row));
    }
    struct Service {
        eng::Transform* pivot;
        eng::RectTransform* center;
        eng::Transform *notOpened, *opened, *locked;
        eng::Image* icon;
        eng::Text *name, *description, *cost, *condition;
        cafe::VQPfUISimpleButton *open, *forLocked;
    };
    // Three state roots are wired side by side here: not opened, opened and locked. The condition
    // text lies outside all three, so switching a root leaves it alone.
    static void SetService(cafe::VQPfUIOrderAppPageManageCafeServiceItem& c, const Service& v) {
        using C = cafe::VQPfUIOrderAppPageManageCafeServiceItem;
        cafe::content::Wire(c, &C::_pivot, v.pivot, &C::_posCenter, v.center, &C::_rootNotOpened, v.notOpened,
                            &C::_rootOpened, v.opened, &C::_rootLocked, v.locked, &C::_imageIcon, v.icon,
                            &C::_textCafeServiceName, v.name, &C::_textCafeServiceDescription, v.description,
                            &C::_textOpeningCost, v.cost, &C::_textOpenCondition, v.condition,
                            &C::_btnOpenCafeService, v.open, &C::_btnForLocked, v.forLocked);
    }
    static void ServicePage(cafe::VQPfUIOrderAppPageManageCafeService& p, eng::RecyclingListView* list,
                            std::string card) {
        using C = cafe::VQPfUIOrderAppPageManageCafeService;
        // Here the list's item is the card itself, so the stored name is that of a single card
        // holder and not of a row of cards.
        cafe::content::Wire(p, &C::_listView, list, &C::_scrollViewPrefabItemName, std::move(card));
    }
    struct Section {
        eng::Transform* pivot;
        eng::RectTransform* center;
        eng::Transform *normal, *special, *specialEffect;
        eng::Text* specialEffectText;
        eng::Image* newServiceIcon;
        // Both are lists because one card can show the same value in more than one place.
        // SectionCard supplies two names, the normal one first and the special one second, and one
        // condition.
        std::vector<eng::Text*> names, conditions;
        eng::Text* price;
        eng::Transform *locked, *owned, *notOwned;
        cafe::VQPfUISimpleButton *buy, *forLocked;
        eng::Transform* hintAnchor;
    };
    static void SetSection(cafe::VQPfUIOrderAppPageManageGrowthItem& c, const Section& v) {
        using C = cafe::VQPfUIOrderAppPageManageGrowthItem;
        // The two vectors are wired whole, so the component sees as many labels as SectionCard
        // pushed; the other values are single pointers matched pair by pair.
        cafe::content::Wire(
            c, &C::_pivot, v.pivot, &C::_posCenter, v.center, &C::_rootNormalSection, v.normal,
            &C::_rootSpecialSection, v.special, &C::_rootSpecialEffect, v.specialEffect,
            &C::_textSpecialEffect, v.specialEffectText, &C::_imageNewServiceIcon, v.newServiceIcon,
            &C::_textSectionNames, v.names, &C::_textUnlockConditions, v.conditions, &C::_textUnlockPrice,
            v.price, &C::_rootLocked, v.locked, &C::_rootOwned, v.owned, &C::_rootNotOwned, v.notOwned,
            &C::_btnBuy, v.buy, &C::_btnForLocked, v.forLocked, &C::_parentArrowTutorial, v.hintAnchor);
    }
    static void SectionPage(cafe::VQPfUIOrderAppPageManageGrowth& p, eng::RecyclingListView* list, std::string row) {
        using C = cafe::VQPfUIOrderAppPageManageGrowth;
        cafe::content::Wire(p, &C::_listViewGrowth, list, &C::_scrollViewPrefabItemName, std::move(row));
    }
};

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;
using F = StoreBuilders;
using M = ManageBuilders;
using Tab = D::Tab;
using G = eng::Designer<ManagePagesTag>;

// Each size is used twice, for the card root and for the tap button of its locked state, so both
// stay equal when a number changes. Three licence or section cards take 3 x 424 = 1272 units
// before any gap.
constexpr eng::Vector2 kLicenceCard{424, 440};
constexpr eng::Vector2 kServiceCard{1260, 280};
constexpr eng::Vector2 kSectionCard{424, 430};

// The first text under a kit button: its title.
eng::Text* TitleOf(VQPfUISimpleButton* b) {
    // The result depends on the order in which children are found, so a second text placed ahead
    // of the title inside the button would be returned instead. A button without text gives null,
    // and that null would be wired as the price label.
    auto texts = b->gameObject()->GetComponentsInChildren<eng::Text>(true);
    return texts.empty() ? nullptr : texts.front();
}

// A tick and a short word: the state a card has reached.
eng::RectTransform* StateBadge(const char* name, eng::Transform* parent, eng::Vector2 pos, const std::string& word,
                               eng::Color color) {
    // The parts are laid out from the pill's centre, which reaches 110 units each way: the tick
    // covers -104 to -48 and the word box -51 to 99. The pill is returned so that a caller can use
    // it as a state root to switch on and off.
    eng::Image* pill = S::Inset(name, parent, pos, {220, 72});
    S::Icon("Tick", pill->transform(), "Sprites/UI/Symbols/Tick", {-76, 0}, {56, 56});
    S::Label("Word", pill->transform(), word, S::kTextSmall, {24, 0}, {150, 56}, color, true);
    return pill->rectTransform();
}

// --- licences --------------------------------------------------------------------------------

VQPfUIOrderAppPageManageRecipeItem* LicenceCard(eng::Transform* row, float x) {
    // CardRoot fills these three through reference parameters, so nothing may be parented to p
    // before that call. Content goes under p, while pivot and center are only passed on to the
    // component.
    eng::RectTransform *pivot = nullptr, *center = nullptr;
    eng::Transform* p = nullptr;
    auto* root = M::CardRoot("LicenceCard", row, {x, 0}, kLicenceCard, pivot, p, center);
    eng::Image* icon = S::Icon("Icon", p, "", {-124, 130}, {128, 128});
    // The name and the line below it share x 64 and width 260, so with left alignment both start
    // at 64 - 130 = -66. Change both together to keep them in line.
    eng::Text* name = F::FitLabel("Name", p, "", S::kTextBody, {64, 150}, {260, 56}, S::kInk, true,
                                  eng::TextAnchor::MiddleLeft);
    S::Label("Licence", p, P::Text("TextRecipeLicence", "Recipe licence"), S::kTextSmall, {64, 104}, {260, 40},
             S::kMuted, false, eng::TextAnchor::MiddleLeft);

    // Only the ingredient box hangs under this root. Hiding it leaves the name, the badge and the
    // buttons in place, since those are children of the panel itself.
    eng::RectTransform* unlocked = P::Stretch("Unlocked", p);
    eng::Image* list = S::Inset("Ingredients", unlocked, {0, -2}, {392, 128});
    eng::Text* line1 = F::FitLabel("Line1", list->transform(), "", S::kTextSmall, {0, 26}, {372, 44}, S::kInk, false,
                                   eng::TextAnchor::MiddleCenter);
    eng::Text* line2 = F::FitLabel("Line2", list->transform(), "", S::kTextSmall, {0, -24}, {372, 44}, S::kInk, false,
                                   eng::TextAnchor::MiddleCenter);

    // This badge and the "Licence needed" label below occupy the same 220 x 72 spot at (-84,
    // -150), so the two roots are alternatives and showing both would overlay the words.
    eng::RectTransform* acquired = StateBadge("Acquired", p, {-84, -150}, P::Text("TextLicensed", "Licensed"), S::kGood);
    eng::RectTransform* notAcquired = P::Stretch("NotAcquired", p);
    S::Label("Needed", notAcquired, P::Text("TextLicenceNeeded", "Licence needed"), S::kTextSmall, {-84, -150},
             {220, 72}, S::kBad, true);
    // The priced and free buttons also share one place and size. They are children of the panel,
    // not of NotAcquired, so hiding that root does not hide them and each button has to be
    // switched separately.
    VQPfUISimpleButton* priced = F::FitButton("Acquire", p, S::Face::Secondary, "$0", {104, -150}, {176, 96});
    VQPfUISimpleButton* free = F::FitButton("AcquireFree", p, S::Face::Primary, P::Text("TextFree", "Free"),
                                            {104, -150}, {176, 96});
    // The anchor sits at the centre of both buttons but belongs to the panel, so it stays active
    // whichever of the two is hidden.
    auto* anchor = eng::UIFactory::CreateRect("HintAnchor", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {104, -150}, {8, 8});

    // Added after the rest of the panel's content, so it is the last sibling and lies over the
    // buttons and the badge. Content added to p below this point would end up above the veil.
    eng::Image* veil = P::Veil("Locked", p, P::kLockedVeil);
    S::Icon("Lock", veil->transform(), "Sprites/UI/Symbols/Lock", {0, 40}, {104, 104});
    eng::Text* unlockText = F::FitLabel("Text", veil->transform(), "", S::kTextBody, {0, -60}, {390, 60}, S::kWhite,
                                        true, eng::TextAnchor::MiddleCenter);
    // The clear button is a child of the veil and as large as the card, so it takes taps while the
    // veil is active and disappears together with it.
    VQPfUISimpleButton* forLocked = S::Button("Tap", veil->transform(), S::Face::Clear, "", {0, 0}, kLicenceCard);
    S::Fill(forLocked);
    // The card starts without its veil; the component holds the veil's transform as the locked
    // root and can switch it on.
    veil->gameObject()->SetActive(false);

    // The component goes on the card root, and is wired last because the struct needs pointers to
    // objects created above.
    auto* card = root->gameObject()->AddComponent<VQPfUIOrderAppPageManageRecipeItem>();
    G::SetLicence(*card, {.pivot = pivot,
                          .center = center,
                          .icon = icon,
                          .locked = veil->transform(),
                          .unlockCondition = unlockText,
                          .unlocked = unlocked,
                          .name = name,
                          .line1 = line1,
                          .line2 = line2,
                          .price = TitleOf(priced),
                          .acquired = acquired,
                          .notAcquired = notAcquired,
                          .acquire = priced,
                          .free = free,
                          .forLocked = forLocked,
                          .hintAnchor = anchor});
    return card;
}

eng::RectTransform* LicenceRow(eng::Transform* list) {
    std::vector<VQPfUIOrderAppPageManageRecipeItem*> cards;
    // ThreeCards calls LicenceCard for the cards and collects the results in the vector. The row
    // component must be wired after that, or it would receive an empty list.
    auto* row = M::ThreeCards(M::kLicenceRow, list, kLicenceCard, &LicenceCard, cards);
    G::Row(*row->gameObject()->AddComponent<VQPfUIOrderAppPageManageRecipeItemList>(), cards);
    return row;
}

// --- cafe services ---------------------------------------------------------------------------

eng::RectTransform* ServiceCard(eng::Transform* list) {
    // The anchors stretch the holder across the top of the list, so its width follows the list and
    // only the height is fixed: 280 + 12 = 292, which leaves 12 units between neighbouring cards.
    auto* holder =
        eng::UIFactory::CreateRect(M::kServiceCard, list, {0, 1}, {1, 1}, {0, 0}, {0, kServiceCard.y + 12});
    eng::RectTransform *pivot = nullptr, *center = nullptr;
    eng::Transform* p = nullptr;
    M::CardRoot("ServiceCard", holder, {0, 0}, kServiceCard, pivot, p, center);
    // The icon is a child of the halo, so moving the halo moves both. It ends at -510 + 100 =
    // -410, just left of the texts, whose boxes begin at -120 - 280 = -400.
    eng::Image* halo = S::Inset("Halo", p, {-510, 0}, {200, 200});
    eng::Image* icon = S::Icon("Icon", halo->transform(), "", {0, 0}, {168, 168});
    eng::Text* name = F::FitLabel("Name", p, "", S::kTextButton, {-120, 90}, {560, 60}, S::kInk, true,
                                  eng::TextAnchor::MiddleLeft);
    eng::Text* description = F::FitLabel("Description", p, "", S::kTextSmall, {-120, 18}, {560, 80}, S::kMuted,
                                         false, eng::TextAnchor::MiddleLeft);
    // The strip belongs to the panel and not to a state root, so the conditions stay readable
    // whether the service is locked, not opened or opened.
    eng::Image* conditionBack = S::Inset("Conditions", p, {-120, -82}, {580, 72});
    conditionBack->SetColor({0.29f, 0.22f, 0.27f, 1});
    eng::Text* condition = F::FitLabel("Text", conditionBack->transform(), "", S::kTextSmall, {0, 0}, {556, 56},
                                       S::kWhite, true, eng::TextAnchor::MiddleCenter);
    // Rich text lets markup inside the string style single parts of it, for example one condition
    // among several; without it the tags would appear as plain characters.
    condition->SetSupportRichText(true);

    // The cost lies outside the state roots as well. This right-hand column begins at 280, the
    // left edge of the 300-wide button centred on 430, clear of the condition strip that ends at
    // -120 + 290 = 170.
    S::Icon("CostIcon", p, "Sprites/Icons/Currency/Money", {330, 70}, {64, 64});
    eng::Text* cost = F::FitLabel("Cost", p, "", S::kTextButton, {460, 70}, {190, 60}, S::kInk, true,
                                  eng::TextAnchor::MiddleLeft);
    // NotOpened, Opened and Locked each put their content at (430, -60), so one of them at a time
    // should be active.
    eng::RectTransform* notOpened = P::Stretch("NotOpened", p);
    VQPfUISimpleButton* open = F::FitButton("Open", notOpened, S::Face::Primary, P::Text("TextOpen", "Open"),
                                            {430, -60}, {300, 104});
    eng::RectTransform* opened = P::Stretch("Opened", p);
    // The returned badge is not needed, because its parent Opened is the root that gets wired.
    StateBadge("Badge", opened, {430, -60}, P::Text("TextOpened", "Opened"), S::kGood);
    eng::RectTransform* locked = P::Stretch("Locked", p);
    // A locked service gets a pill in the button's place instead of a veil over the whole card, so
    // its name, description and cost remain visible.
    eng::Image* lockPill = S::Inset("LockPill", locked, {430, -60}, {300, 104});
    S::Icon("Lock", lockPill->transform(), "Sprites/UI/Symbols/Lock", {-100, 0}, {72, 72});
    S::Label("Word", lockPill->transform(), P::Text("TextLocked", "Locked"), S::kTextBody, {30, 0}, {180, 60},
             S::kMuted, true);
    // Locked is the last root created, and this clear button spans the full 1260 x 280 card. While
    // the root is active, a tap anywhere on the card lands here, not just one on the pill.
    VQPfUISimpleButton* forLocked = S::Button("Tap", locked, S::Face::Clear, "", {0, 0}, kServiceCard);
    S::Fill(forLocked);

    // The component sits on the holder, which is the object the list uses as its template, and not
    // on the inner card root as in the licence and section cards.
    auto* card = holder->gameObject()->AddComponent<VQPfUIOrderAppPageManageCafeServiceItem>();
    G::SetService(*card, {.pivot = pivot,
                          .center = center,
                          .notOpened = notOpened,
                          .opened = opened,
                          .locked = locked,
                          .icon = icon,
                          .name = name,
                          .description = description,
                          .cost = cost,
                          .condition = condition,
                          .open = open,
                          .forLocked = forLocked});
    return holder;
}

// --- sections --------------------------------------------------------------------------------

VQPfUIOrderAppPageManageGrowthItem* SectionCard(eng::Transform* row, float x) {
    eng::RectTransform *pivot = nullptr, *center = nullptr;
    eng::Transform* p = nullptr;
    auto* root = M::CardRoot("SectionCard", row, {x, 0}, kSectionCard, pivot, p, center);
    // The order of pushes decides the index: the normal name becomes 0 and the special name 1.
    // Keep it when adding labels.
    std::vector<eng::Text*> names, conditions;

    eng::RectTransform* normal = P::Stretch("Normal", p);
    // This picture is not among the wired fields, so the normal look keeps the sprite named here;
    // the special look has an icon that is wired.
    S::Icon("Picture", normal, "Sprites/Icons/Section/Section1", {0, 112}, {168, 168});
    names.push_back(F::FitLabel("Name", normal, "", S::kTextButton, {0, 0}, {390, 60}, S::kInk, true,
                                eng::TextAnchor::MiddleCenter));

    // Normal and Special are two full-size looks of one card, with their names at the same
    // position, so they are meant to be shown in turn. What follows the special block is shared by
    // both.
    eng::RectTransform* special = P::Stretch("Special", p);
    eng::Image* glow = S::Inset("Glow", special, {0, 112}, {392, 176});
    glow->SetColor({1.f, 0.86f, 0.55f, 1});
    eng::Image* deskIcon = S::Icon("NewDesk", glow->transform(), "", {-100, 0}, {150, 150});
    S::Label("NewDeskLine", glow->transform(), P::Text("TextNewCashierDesk", "New counter"), S::kTextSmall, {80, 0},
             {200, 100}, S::kInk, true);
    names.push_back(F::FitLabel("Name", special, "", S::kTextButton, {0, 0}, {390, 60}, S::kAccent, true,
                                eng::TextAnchor::MiddleCenter));
    // The effect line has its own root inside Special: it can be hidden alone, and it vanishes
    // with Special in any case.
    eng::RectTransform* effect = P::Stretch("Effect", special);
    eng::Text* effectText = S::Label("Text", effect, P::Text("TextUnlockAdditionalCounter", "Opens another counter"),
                                     S::kTextSmall, {0, 40}, {390, 40}, S::kGood, true);

    // One condition label serves both looks, which is why it is parented to the panel and the list
    // holds a single entry.
    eng::Image* conditionBack = S::Inset("Conditions", p, {0, -62}, {392, 72});
    conditionBack->SetColor({0.29f, 0.22f, 0.27f, 1});
    eng::Text* condition = F::FitLabel("Text", conditionBack->transform(), "", S::kTextSmall, {0, 0}, {376, 56},
                                       S::kWhite, true, eng::TextAnchor::MiddleCenter);
    condition->SetSupportRichText(true);
    conditions.push_back(condition);

    // The price icon and text are children of the panel, so hiding NotOwned removes the buy button
    // but leaves the price on the card.
    S::Icon("PriceIcon", p, "Sprites/Icons/Currency/Money", {-170, -156}, {56, 56});
    eng::Text* price = F::FitLabel("Price", p, "", S::kTextBody, {-60, -156}, {160, 56}, S::kInk, true,
                                   eng::TextAnchor::MiddleLeft);
    // The badge and the buy button are both centred on (86, -156), so Owned and NotOwned are
    // alternatives.
    eng::RectTransform* owned = StateBadge("Owned", p, {86, -156}, P::Text("TextOwned", "Owned"), S::kGood);
    eng::RectTransform* notOwned = P::Stretch("NotOwned", p);
    VQPfUISimpleButton* buy = F::FitButton("Buy", notOwned, S::Face::Primary, P::Text("TextBuy", "Buy"), {86, -156},
                                           {220, 96});
    // Placed at the buy button's centre but outside NotOwned, so the anchor does not go inactive
    // with the button. Move it whenever the button moves.
    auto* anchor = eng::UIFactory::CreateRect("HintAnchor", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {86, -156}, {8, 8});
    eng::Image* veil = P::Veil("Locked", p, P::kLockedVeil);
    S::Icon("Lock", veil->transform(), "Sprites/UI/Symbols/Lock", {0, 0}, {112, 112});
    // Same arrangement as on the licence card: a clear button of the card's full size under the
    // veil, so taps do not reach the buy button while the veil is up.
    VQPfUISimpleButton* forLocked = S::Button("Tap", veil->transform(), S::Face::Clear, "", {0, 0}, kSectionCard);
    S::Fill(forLocked);

    auto* card = root->gameObject()->AddComponent<VQPfUIOrderAppPageManageGrowthItem>();
    G::SetSection(*card, {.pivot = pivot,
                          .center = center,
                          .normal = normal,
                          .special = special,
                          .specialEffect = effect,
                          .specialEffectText = effectText,
                          .newServiceIcon = deskIcon,
                          .names = names,
                          .conditions = conditions,
                          .price = price,
                          .locked = veil->transform(),
                          .owned = owned,
                          .notOwned = notOwned,
                          .buy = buy,
                          .forLocked = forLocked,
                          .hintAnchor = anchor});
    return card;
}

eng::RectTransform* SectionRow(eng::Transform* list) {
    std::vector<VQPfUIOrderAppPageManageGrowthItem*> cards;
    // The section counterpart of LicenceRow: ThreeCards fills the vector through SectionCard, and
    // the row component added next receives those cards.
    auto* row = M::ThreeCards(M::kSectionRow, list, kSectionCard, &SectionCard, cards);
    G::Row(*row->gameObject()->AddComponent<VQPfUIOrderAppPageManageGrowthItemList>(), cards);
    return row;
}

// Builds what the three pages have in common and returns two things: the page, and its list
// through the reference parameter. T is the page component to create. The row template and the
// page's own fields are left to the caller, as they differ per page.
template <class T>
T* ListPage(eng::Transform* area, Tab tab, eng::RecyclingListView*& list) {
    eng::RectTransform *show = nullptr, *move = nullptr;
    // The object name ends in the tab's numeric value, which keeps the names of pages for
    // different tabs apart. Page also fills show and move, so the list and SetPage must come after
    // it.
    auto* page = P::Page<T>("Page" + std::to_string(int(tab)), area, show, move);
    // The list is parented to move and not to the page, so it travels with that rect.
    list = P::List("List", move, {0, 0}, {M::kAreaWidth, M::kAreaHeight}, 8);
    D::SetPage(*page, {tab, show, move, {1400, 0, 0}, 0, nullptr, {}, Tab::None});
    return page;
}

}  // namespace

// The order matters: ListPage has to set the list before a row can be built under it, the row is
// then registered as the list's template, and last the page learns the list and the row name.
VQPfUIOrderAppPageBase* ManagePageBuilders::LicencePage(eng::Transform* area) {
    eng::RecyclingListView* list = nullptr;
    auto* page = ListPage<VQPfUIOrderAppPageManageRecipe>(area, Tab::Manage_License, list);
    P::AddRowTemplate(list, LicenceRow(list->transform()));
    G::LicencePage(*page, list, M::kLicenceRow);
    return page;
}

// The template here is one service card per list entry, so no row component with an _itemList is
// involved.
VQPfUIOrderAppPageBase* ManagePageBuilders::CafeServicePage(eng::Transform* area) {
    eng::RecyclingListView* list = nullptr;
    auto* page = ListPage<VQPfUIOrderAppPageManageCafeService>(area, Tab::Manage_ServiceGrowth, list);
    P::AddRowTemplate(list, ServiceCard(list->transform()));
    G::ServicePage(*page, list, M::kServiceCard);
    return page;
}

// Follows the licence page step by step with section rows; the name given to the page is the
// constant SectionRow used for its object.
VQPfUIOrderAppPageBase* ManagePageBuilders::SectionPage(eng::Transform* area) {
    eng::RecyclingListView* list = nullptr;
    auto* page = ListPage<VQPfUIOrderAppPageManageGrowth>(area, Tab::Manage_AreaGrowth, list);
    P::AddRowTemplate(list, SectionRow(list->transform()));
    G::SectionPage(*page, list, M::kSectionRow);
    return page;
}

}  // namespace cafe::content
