// The management tab: the router's strip over the four pages, and the menu price page with its
// rows of three price cards.
#include "content/orderapp/manage/ManageBuilders.h"

#include "content/core/DesignerWire.h"
#include "content/orderapp/OrderAppContent.h"
#include "content/orderapp/manage/ManagePageBuilders.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "content/ui/dialogs/QueryDialogCards.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPrice.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItemList.h"

// Wires the price card, the row of cards and the price page, each through member pointers that the
// compiler checks against the component's fields.
template <>
struct eng::Designer<struct ManagePriceTag> {
    // Carries the parts of one card by name, since many share a type and would be easy to swap as
    // plain arguments. The initializer in PriceCard must follow this field order, and a pointer
    // left out of it becomes null.
    struct Card {
        eng::Transform* pivot;
        eng::RectTransform* center;
        eng::Image* icon;
        eng::Text *name, *price, *cost, *market, *profit, *min, *max, *energy;
        eng::Slider* slider;
        cafe::VQPfUISimpleButton* confirm;
        cafe::VQPfUISimpleContinuousButton *minus, *plus;
        eng::Transform *dragFrom, *dragTo;
    };
    static void SetCard(cafe::VQPfUIOrderAppPageManageMenuPriceItem& c, const Card& v) {
        using C = cafe::VQPfUIOrderAppPageManageMenuPriceItem;
        cafe::content::Wire(c, &C::_pivot, v.pivot, &C::_posCenter, v.center, &C::_iconMenu, v.icon,
                            &C::_textMenuName, v.name, &C::_textCurrentPrice, v.price, &C::_textCost, v.cost,
                            &C::_textMarketPrice, v.market, &C::_textProfit, v.profit, &C::_textMinPrice,
                            v.min, &C::_textMaxPrice, v.max, &C::_textEnergyPrice, v.energy, &C::_sliderPrice,
                            v.slider, &C::_btnConfirm, v.confirm, &C::_btnMinus, v.minus, &C::_btnPlus,
                            v.plus, &C::_tutorialDragFrom, v.dragFrom, &C::_tutorialDragTo, v.dragTo);
    }
    static void Row(cafe::VQPfUIOrderAppPageManageMenuPriceItemList& r,
                    const std::vector<cafe::VQPfUIOrderAppPageManageMenuPriceItem*>& cards) {
        using R = cafe::VQPfUIOrderAppPageManageMenuPriceItemList;
        cafe::content::Wire(r, &R::_itemList, cards);
    }
    static void Page(cafe::VQPfUIOrderAppPageManageMenuPrice& p, eng::RecyclingListView* list, std::string row) {
        using C = cafe::VQPfUIOrderAppPageManageMenuPrice;
        // The row name must match the name of the registered template; PriceRow and MenuPricePage
        // both take it from kPriceRow.
        cafe::content::Wire(p, &C::_listViewRecipe, list, &C::_scrollViewPrefabItemName, std::move(row));
    }
};

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;
using Tab = D::Tab;
using M = eng::Designer<ManagePriceTag>;
using F = StoreBuilders;

// Also sets the row's layout: ThreeCards steps by 424 + 14 = 438, so the cards sit at -438, 0 and
// 438 and their outer edges at 650 stay inside the area's half width of 660.
constexpr eng::Vector2 kPriceCard{424, 560};

// A caption on the left of a card line and its value on the right.
eng::Text* Line(eng::Transform* p, const char* name, const std::string& caption, float y, bool bold = false) {
    // The caption covers x -190 to 10 and the value 25 to 195, so a long value does not reach the
    // caption. Only the value is returned, because the caption never changes after this.
    S::Label(std::string(name) + "Caption", p, caption, S::kTextSmall, {-90, y}, {200, 40}, S::kMuted, false,
             eng::TextAnchor::MiddleLeft);
    // Here `bold` chooses just the colour, kGood instead of kInk.
    return F::FitLabel(name, p, "", S::kTextSmall, {110, y}, {170, 40}, bold ? S::kGood : S::kInk, true,
                       eng::TextAnchor::MiddleRight);
}

// The kit's bar pictures on a slider, a round handle riding along the track.
eng::Slider* PriceSlider(eng::Transform* p, eng::Vector2 pos, eng::Vector2 size) {
    eng::Slider* slider = eng::UIFactory::CreateSlider("PriceSlider", p, pos, size);
    // The slider's own object serves as the background. A null sprite marks the handle, which
    // takes the toggle picture unsliced so that it stays round instead of being stretched by its
    // borders.
    const std::pair<eng::Component*, const char*> parts[] = {
        {slider, "Sprites/UI/BarBack"}, {slider->fillRect(), "Sprites/UI/BarFill"}, {slider->handleRect(), nullptr}};
    for (const auto& [part, sprite] : parts) {
        auto* image = part ? part->GetComponent<eng::Image>() : nullptr;
        // A slider may come without a fill or handle, or with a part that has no image; such a
        // part is passed over and the others are still styled.
        if (!image) continue;
        image->SetSprite(S::Sprite(sprite ? sprite : "Sprites/UI/ToggleHandle"));
        image->SetType(sprite ? eng::Image::Type::Sliced : eng::Image::Type::Simple);
        image->SetColor(S::kWhite);
    }
    return slider;
}

// Adapts PriceCard to the plain function pointer that ThreeCards expects, which passes only an x.
VQPfUIOrderAppPageManageMenuPriceItem* PriceCardAt(eng::Transform* row, float x) {
    return ManageBuilders::PriceCard(row, {x, 0});
}

// Builds the row template. ThreeCards appends the cards from left to right, and the row component
// receives them in that order, so an index in its item list is also a position on screen.
eng::RectTransform* PriceRow(eng::Transform* list) {
    std::vector<VQPfUIOrderAppPageManageMenuPriceItem*> cards;
    auto* row = ManageBuilders::ThreeCards(ManageBuilders::kPriceRow, list, kPriceCard, &PriceCardAt, cards);
    M::Row(*row->gameObject()->AddComponent<VQPfUIOrderAppPageManageMenuPriceItemList>(), cards);
    return row;
}

VQPfUIOrderAppPageBase* MenuPricePage(eng::Transform* area) {
    eng::RectTransform *show = nullptr, *move = nullptr;
    auto* page = P::Page<VQPfUIOrderAppPageManageMenuPrice>("Page" + std::to_string(int(Tab::Manage_MenuPrice)), area,
                                                            show, move);
    // The list fills the area, 1320 by 572. A row is 560 + 8 = 568 tall, so about one row of three
    // cards is in view at a time.
    eng::RecyclingListView* list =
        P::List("List", move, {0, 0}, {ManageBuilders::kAreaWidth, ManageBuilders::kAreaHeight}, 8);
    P::AddRowTemplate(list, PriceRow(list->transform()));
    M::Page(*page, list, ManageBuilders::kPriceRow);
    // The page's type is the tab that opens it and must be one of the tabs given to the router's
    // strip.
    D::SetPage(*page, {Tab::Manage_MenuPrice, show, move, {1400, 0, 0}, 0, nullptr, {}, Tab::None});
    return page;
}

}  // namespace

// Builds a complete card that needs nothing from its parent but a transform, which is why both the
// list row and the dialog can use it. Texts and icon start empty or at a placeholder, and the
// component gets a reference to each part that changes.
VQPfUIOrderAppPageManageMenuPriceItem* ManageBuilders::PriceCard(eng::Transform* parent, eng::Vector2 pos) {
    eng::RectTransform *pivot = nullptr, *center = nullptr;
    eng::Transform* p = nullptr;
    // Fills in pivot, p and center, which are null until this call; everything below is built on
    // p.
    eng::RectTransform* rootRt = CardRoot("PriceCard", parent, pos, kPriceCard, pivot, p, center);

    eng::Image* icon = S::Icon("Icon", p, "", {-140, 214}, {104, 104});
    eng::Text* name = F::FitLabel("Name", p, "", S::kTextBody, {60, 234}, {270, 48}, S::kInk, true,
                                  eng::TextAnchor::MiddleLeft);
    eng::Text* price = F::FitLabel("Price", p, "", S::kTextTitle, {60, 184}, {270, 60}, S::kAccent, true,
                                   eng::TextAnchor::MiddleLeft);
    eng::Text* cost = Line(p, "Cost", P::Text("TextCost", "Cost"), 124);
    eng::Text* market = Line(p, "Market", P::Text("TextMarketPrice", "Market price"), 84);
    eng::Text* profit = Line(p, "Profit", P::Text("TextProfit", "Profit"), 44, true);

    // The height is reused as the inset of the drag markers: half of 64 is 32, so on a track from
    // -180 to 180 they sit at -148 and 148, where a handle as wide as the track is tall would rest
    // at either end.
    const eng::Vector2 track{360, 64};
    eng::Slider* slider = PriceSlider(p, {0, -22}, track);
    // The drag hint runs from the track's low end to its high end.
    auto* dragFrom = eng::UIFactory::CreateRect("DragFrom", slider->transform(), {0, 0.5f}, {0, 0.5f},
                                                {track.y * 0.5f, 0}, {8, 8});
    auto* dragTo = eng::UIFactory::CreateRect("DragTo", slider->transform(), {1, 0.5f}, {1, 0.5f},
                                              {-track.y * 0.5f, 0}, {8, 8});
    eng::Text* minText = F::FitLabel("Min", p, "", S::kTextSmall, {-110, -76}, {160, 40}, S::kMuted, false,
                                     eng::TextAnchor::MiddleLeft);
    eng::Text* maxText = F::FitLabel("Max", p, "", S::kTextSmall, {110, -76}, {160, 40}, S::kMuted, false,
                                     eng::TextAnchor::MiddleRight);

    // Minus and Plus are centred under the two drag markers, at -148 and 148. The energy pill
    // between them reaches 88 to each side and the buttons start at 100, which leaves a gap of 12.
    VQPfUISimpleContinuousButton* minus =
        S::ContinuousButton("Minus", p, S::Face::Round, "", {-148, -146}, {96, 96}, "Sprites/UI/Symbols/Minus");
    VQPfUISimpleContinuousButton* plus =
        S::ContinuousButton("Plus", p, S::Face::Round, "", {148, -146}, {96, 96}, "Sprites/UI/Symbols/Plus");
    eng::Image* energyPill = S::Inset("EnergyCost", p, {0, -146}, {176, 72});
    S::Icon("EnergyIcon", energyPill->transform(), "Sprites/Icons/Currency/Energy", {-52, 0}, {60, 60});
    eng::Text* energy = S::Label("Value", energyPill->transform(), "0", S::kTextBody, {28, 0}, {100, 56}, S::kInk,
                                 true, eng::TextAnchor::MiddleCenter);

    VQPfUISimpleButton* confirm =
        F::FitButton("Confirm", p, S::Face::Primary, P::Text("TextConfirm", "Confirm"), {0, -230}, {320, 96});

    auto* card = rootRt->gameObject()->AddComponent<VQPfUIOrderAppPageManageMenuPriceItem>();
    // Fields are named here so that the eight texts cannot be mixed up, and they are listed in the
    // order in which Card declares them, as the language requires.
    M::SetCard(*card, {.pivot = pivot,
                       .center = center,
                       .icon = icon,
                       .name = name,
                       .price = price,
                       .cost = cost,
                       .market = market,
                       .profit = profit,
                       .min = minText,
                       .max = maxText,
                       .energy = energy,
                       .slider = slider,
                       .confirm = confirm,
                       .minus = minus,
                       .plus = plus,
                       .dragFrom = dragFrom,
                       .dragTo = dragTo});
    return card;
}

// Nests root, pivot, panel and centre marker, and sets all three reference arguments. The root
// keeps the card's place in its parent while the pivot inside it can be moved or scaled without
// disturbing that place.
eng::RectTransform* ManageBuilders::CardRoot(const char* name, eng::Transform* parent, eng::Vector2 pos,
                                             eng::Vector2 size, eng::RectTransform*& pivot, eng::Transform*& panel,
                                             eng::RectTransform*& center) {
    auto* root = eng::UIFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    pivot = P::Stretch("Pivot", root);
    panel = S::Panel("Panel", pivot, {0, 0}, size)->transform();
    center = eng::UIFactory::CreateRect("Center", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {8, 8});
    return root;
}

// The part of Router that does not depend on the page's type, kept out of the template by taking
// the page as its base class. `build` must hold a function, since calling an empty std::function
// throws.
void ManageBuilders::_Frame(VQPfUIOrderAppPageBase& page, Tab type, const std::vector<Tab>& tabs,
                            eng::RectTransform* show, eng::RectTransform* move, const SubPages& build) {
    auto* strip = P::SubTabs(move, tabs);
    // The area runs from kSubPagesTop down to the content's bottom edge. With kSubPagesTop at 212,
    // its height is 360 + 212 = 572 and its centre (212 - 360) / 2 = -74, so it spans 212 to -360.
    auto* area = eng::UIFactory::CreateRect("Area", move, {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0, (P::kSubPagesTop - P::kContentSize.y * 0.5f) * 0.5f},
                                            {kAreaWidth, kAreaHeight});
    // Clips the sub pages to this area, so one that is moved or scrolled cannot draw over the
    // strip above it.
    area->gameObject()->AddComponent<eng::RectMask2D>();
    // The sub pages are built while this list is evaluated, after the strip and the masked area
    // exist. The 760 is larger than the content's height of 720.
    D::SetPage(page, {type, show, move, {0, 760, 0}, P::kSlide, strip, build(area), Tab::None});
}

// The tabs and the pages are listed in the same order: licence, menu price, service, section. Keep
// both lists in step when adding a page, and give the page the matching type in its own SetPage
// call.
VQPfUIOrderAppPageManage* ManageBuilders::ManageRouter(eng::Transform* parent) {
    return Router<VQPfUIOrderAppPageManage>(
        parent, Tab::Manage, {Tab::Manage_License, Tab::Manage_MenuPrice, Tab::Manage_ServiceGrowth, Tab::Manage_AreaGrowth},
        [](eng::Transform* area) -> std::vector<VQPfUIOrderAppPageBase*> {
            return {ManagePageBuilders::LicencePage(area), MenuPricePage(area), ManagePageBuilders::CafeServicePage(area),
                    ManagePageBuilders::SectionPage(area)};
        });
}

}  // namespace cafe::content

namespace cafe::content {

// Lets the query dialog show a price card without knowing how it is built. Each call makes a new
// card, centred in the slot because CardRoot anchors it to the middle of its parent. The lambda
// names its return type so that the card is handed over as a plain component.
void RegisterManageDialogCards() {
    QueryDialogCards::Register(QueryDialogCards::Card::ManageMenuPriceItem, [](eng::Transform* slot) -> eng::Component* {
        return ManageBuilders::PriceCard(slot, {0, 0});
    });
}

}  // namespace cafe::content
