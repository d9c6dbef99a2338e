/*
 * Builds the service tab: a router over one page with three service cards and three pages with
 * skins in a sideways list. ServiceRouter drives the rest, calling ServiceCard for the fixed cards
 * and SkinColumn for the template of each skin list. Both card builders create their objects
 * first, collect the pointers in a struct and pass it to ServiceDesigner, which copies it into the
 * component. A card therefore has to be complete before that last step, as later changes to the
 * struct would not reach the component.
 */
#include "content/orderapp/service/ServiceBuilders.h"

#include "content/orderapp/manage/ManageBuilders.h"
#include "content/orderapp/service/ServiceDesigner.h"
#include "content/orderapp/staff/StaffBuilders.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceService.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemCleanupEmptyBox.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemExpansionPack.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkin.h"

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;
using SD = ServiceDesigner;
using Tab = D::Tab;
using Service = DescriptorElement::VQOrderAppServiceType;
using Kind = DescriptorElement::VQSkinKind;
using A = eng::TextAnchor;

eng::Text* Fit(std::string name, eng::Transform* parent, float size, eng::Vector2 pos, eng::Vector2 box,
               eng::Color color = S::kInk, bool bold = false) {
    return StaffBuilders::Fit(std::move(name), parent, size, pos, box, color, bold);
}

// A dark veil over a card with a lock and the condition text; it takes the card's taps.
eng::Text* LockedVeil(eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size, eng::Transform*& root) {
    // Gives back two results, the condition text as return value and the veil's transform through
    // root. The veil is smaller than the card and sits low: on a service card it is 396 x 210 at y
    // -170, covering -275 to -65, so the icon and the name stay visible.
    eng::Image* veil = S::Inset("Locked", parent, pos, size);
    veil->SetColor(P::kLockedVeil);
    root = veil->transform();
    S::Icon("Lock", root, "Sprites/UI/Symbols/Lock", {0, 40}, {104, 104});
    // The text box follows the veil's width with 15 units spare on each side, for example 396 - 30
    // = 366 on a service card.
    return Fit("Condition", root, S::kTextBody, {0, -60}, {size.x - 30, 90}, S::kWhite, true);
}

eng::RecyclingListView* SkinList(eng::Transform* parent) {
    eng::RecyclingListView* list =
        P::List("List", parent, {0, 0}, {ManageBuilders::kAreaWidth, ManageBuilders::kAreaHeight}, 12);
    // The list's direction and the scroll rect's axes have to agree, or the columns would be laid
    // out along one axis and dragged along the other. The scroll rect can be null, in which case
    // only the direction is set.
    list->SetDirection(eng::RecyclingListView::Direction::Horizontal);
    if (auto* scroll = list->scrollRect()) {
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
    }
    return list;
}

}  // namespace

// The body lives in this cpp, so the template is instantiated just for the card types used in
// ServiceRouter; a call from another file with a new T would compile but not link. T must derive
// from the base card that SetServiceCard takes.
template <class T>
T* ServiceBuilders::ServiceCard(eng::Transform* parent, float x, Service service) {
    // Lasts until the function returns and so spans the whole build, including adding and filling
    // the component. It needs its name: an unnamed temporary would end on this line.
    eng::BuildScope scope;
    const eng::Vector2 size{kServiceCardWidth, kServiceCardHeight};
    auto* root = eng::UIFactory::CreateRect("Card" + std::to_string(int(service)), parent, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {x, 0}, size);
    SD::ServiceCard c{};
    c.service = service;
    c.pivot = P::Stretch("Pivot", root);
    eng::Image* panel = S::Panel("Panel", c.pivot, {0, 0}, size);
    eng::Transform* p = panel->transform();
    c.center = eng::UIFactory::CreateRect("Center", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    c.icon = S::Icon("Icon", p, "", {0, 170}, {190, 190});
    c.name = Fit("Name", p, S::kTextButton, {0, 40}, {380, 56}, S::kInk, true);
    c.description = S::Label("Description", p, "", S::kTextSmall, {0, -40}, {380, 100}, S::kMuted);
    // The states are nested: Unlocked holds NotPurchased and Purchased, while the locked veil is
    // its sibling. Hiding Unlocked thus hides price, button and tick together.
    c.unlocked = P::Stretch("Unlocked", p);
    c.notPurchased = P::Stretch("NotPurchased", c.unlocked);
    c.energyPrice = StaffBuilders::Amount("Price", c.notPurchased, "Sprites/Icons/Currency/Energy", {0, -130});
    c.button = StoreBuilders::FitButton("Buy", c.notPurchased, S::Face::Primary, P::Text("TextBuy", "Buy"),
                                        {0, -215}, {320, 104});
    // The hint points at the button's own centre, so it follows the button if that is moved, and
    // it can be read only once the button exists.
    c.hintAnchor = c.button->GetCenterPoint();
    c.purchased = P::Stretch("Purchased", c.unlocked);
    S::Icon("Tick", c.purchased, "Sprites/UI/Symbols/Check", {0, -135}, {88, 88});
    S::Label("Owned", c.purchased, P::Text("TextOwned", "Owned"), S::kTextButton, {0, -215}, {320, 60}, S::kGood,
             true);
    // Fills two members in one call: the returned text, and c.locked through the reference.
    c.unlockCondition = LockedVeil(p, {0, -170}, {size.x - 24, 210}, c.locked);
    auto* card = root->gameObject()->AddComponent<T>();
    SD::SetServiceCard(*card, c);
    return card;
}

eng::RectTransform* ServiceBuilders::SkinColumn(eng::Transform* list) {
    eng::BuildScope scope;
    // The column is anchored to the list's left edge and stretched over its height, so only the
    // width is fixed: 380 + 12 = 392, leaving 12 units between neighbouring cards. The column is
    // returned as the template, while the item component sits on the card inside it.
    auto* col = eng::UIFactory::CreateRect(kSkinCard, list, {0, 0}, {0, 1}, {0, 0}, {kSkinCardWidth + 12, 0});
    const eng::Vector2 size{kSkinCardWidth, kSkinCardHeight};
    SD::SkinCard c{};
    auto* root = eng::UIFactory::CreateRect("Card", col, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    c.pivot = P::Stretch("Pivot", root);
    eng::Image* panel = S::Panel("Panel", c.pivot, {0, 0}, size);
    eng::Transform* p = panel->transform();
    c.center = eng::UIFactory::CreateRect("Center", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    c.icon = S::Icon("Icon", p, "", {0, 120}, {256, 256});
    c.name = Fit("Name", p, S::kTextButton, {0, -40}, {340, 56}, S::kInk, true);
    c.unlocked = P::Stretch("Unlocked", p);
    // BuyByMoney, BuyByRV and Owned are alternatives under Unlocked. The two buying roots put
    // their amount and button at the same positions, so showing both would overlay them.
    c.buyByMoney = P::Stretch("BuyByMoney", c.unlocked);
    c.price = StaffBuilders::Amount("Price", c.buyByMoney, "Sprites/Icons/Currency/Money", {0, -115});
    c.buyByMoneyButton = StoreBuilders::FitButton("Buy", c.buyByMoney, S::Face::Primary, P::Text("TextBuy", "Buy"),
                                                  {0, -205}, {300, 100});
    c.buyByRV = P::Stretch("BuyByRV", c.unlocked);
    c.rvCount = StaffBuilders::Amount("Count", c.buyByRV, "Sprites/UI/Symbols/Ad", {0, -115});
    c.buyByRVButton = StoreBuilders::FitButton("Watch", c.buyByRV, S::Face::Secondary,
                                               P::Text("TextWatchAD", "Watch"), {0, -205}, {300, 100},
                                               "Sprites/UI/Symbols/Ad");
    c.owned = P::Stretch("Owned", c.unlocked);
    c.apply = StoreBuilders::FitButton("Apply", c.owned, S::Face::Primary, P::Text("TextApplySkin", "Apply skin"),
                                       {0, -170}, {300, 104}, "Sprites/UI/Symbols/Skin");
    c.unlockCondition = LockedVeil(p, {0, -150}, {size.x - 24, 220}, c.locked);
    auto* card = root->gameObject()->AddComponent<VQPfUIOrderAppPageServiceSkinItem>();
    SD::SetSkinCard(*card, c);
    return col;
}

// The tab list and the pages returned by the callback have the same order: services, then cafe,
// floor and staff skins. A new page needs an entry in both places.
VQPfUIOrderAppPageService* ServiceBuilders::ServiceRouter(eng::Transform* parent) {
    const std::vector<Tab> tabs{Tab::Service_Service, Tab::Service_Skin_Cafe, Tab::Service_Skin_CafeFloor,
                                Tab::Service_Skin_Staff};
    return ManageBuilders::Router<VQPfUIOrderAppPageService>(parent, Tab::Service, tabs, [](eng::Transform* area) {
        std::vector<VQPfUIOrderAppPageBase*> pages;
        eng::RectTransform *show = nullptr, *move = nullptr;
        auto* services = P::Page<VQPfUIOrderAppPageServiceService>(
            "Page" + std::to_string(int(Tab::Service_Service)), area, show, move);
        // 420 + 24 = 444, so the cards are centred on -444, 0 and 444 and the row is 1308 units
        // wide.
        const float step = kServiceCardWidth + 24;
        auto* cleanup = ServiceCard<VQPfUIOrderAppPageServiceServiceItemCleanupEmptyBox>(move, -step,
                                                                                         Service::CleanupEmptyBox);
        // Both packs use the same component type; the service value alone tells them apart.
        auto* staffPack = ServiceCard<VQPfUIOrderAppPageServiceServiceItemExpansionPack>(move, 0, Service::StaffPack);
        auto* growthPack =
            ServiceCard<VQPfUIOrderAppPageServiceServiceItemExpansionPack>(move, step, Service::CafeGrowthPack);
        SD::Services(*services, cleanup, staffPack, growthPack);
        D::SetPage(*services, {Tab::Service_Service, show, move, {1400, 0, 0}, 0, nullptr, {}, Tab::None});
        pages.push_back(services);

        // Ties each tab to the skin kind its page shows. The rects are declared inside the loop,
        // so every page gets its own pair.
        for (const auto& [tab, kind] : {std::pair{Tab::Service_Skin_Cafe, Kind::Cafe},
                                        std::pair{Tab::Service_Skin_CafeFloor, Kind::CafeFloor},
                                        std::pair{Tab::Service_Skin_Staff, Kind::Staff}}) {
            eng::RectTransform *pShow = nullptr, *pMove = nullptr;
            auto* page =
                P::Page<VQPfUIOrderAppPageServiceSkin>("Page" + std::to_string(int(tab)), area, pShow, pMove);
            eng::RecyclingListView* list = SkinList(pMove);
            P::AddRowTemplate(list, SkinColumn(list->transform()));
            // Must be the name SkinColumn gave the column, hence the shared constant.
            SD::Skins(*page, kind, list, kSkinCard);
            D::SetPage(*page, {tab, pShow, pMove, {1400, 0, 0}, 0, nullptr, {}, Tab::None});
            pages.push_back(page);
        }
        return pages;
    });
}

}  // namespace cafe::content
