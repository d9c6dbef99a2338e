// The phone (40109): a dimmed blocker over the cafe and a landscape phone of 1600 x 900 with a
// dark bezel, a status bar (title, money, energy, exit), a rail of the five main tabs and the
// page tree, each tab's pages from its own builders.
#include "content/orderapp/OrderAppContent.h"
#include "content/orderapp/OrderAppParts.h"
#include "content/orderapp/bank/BankBuilders.h"
#include "content/orderapp/manage/ManageBuilders.h"
#include "content/orderapp/service/ServiceBuilders.h"
#include "content/orderapp/staff/StaffBuilders.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "content/ui/UIPoolTemplate.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;
using Tab = D::Tab;

// Builds the whole phone and returns the VQPfUIOrderApp that sits on the canvas object.
// RegisterOrderAppTemplate passes this function to the pool without calling it. Parts are made
// from the outside in: later siblings draw over earlier ones, so the screen covers the middle of
// the bezel.
VQObjectPoolItemBase* BuildOrderApp(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIOrderApp", parent, OrderAppContent::kAppSortingOrder);
    eng::Transform* root = canvas->transform();
    // The blocker goes on PivotShow and the phone on PivotMove below it, so shifting the phone
    // leaves the dimming in place.
    eng::RectTransform* show = P::Stretch("PivotShow", root);
    S::Blocker(show);
    eng::RectTransform* move =
        eng::UIFactory::CreateRect("PivotMove", show, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1600, 900});
    eng::Image* bezel = eng::UIFactory::CreateImage("Bezel", move, {0, 0}, {1600, 900});
    bezel->SetSprite(S::Sprite("Sprites/UI/PhoneBezel"));
    bezel->SetType(eng::Image::Type::Sliced);
    // 1540 x 840 within 1600 x 900 leaves 30 of bezel on each side. The bar, the rail and the
    // content are placed from the screen's centre, whose edges lie at x -770 and 770, y -420 and
    // 420.
    eng::Image* screen = eng::UIFactory::CreateImage("Screen", move, {0, 0}, {1540, 840}, P::kScreen);
    screen->SetSprite(S::Sprite("Sprites/UI/MaskRect"));
    screen->SetType(eng::Image::Type::Sliced);
    eng::Transform* sc = screen->transform();

    // Status bar.
    eng::Image* bar = eng::UIFactory::CreateImage("StatusBar", sc, {0, 370}, {1540, 100}, P::kRail);
    bar->SetSprite(S::Sprite("Sprites/UI/MaskRect"));
    bar->SetType(eng::Image::Type::Sliced);
    S::Icon("PhoneIcon", bar->transform(), "Sprites/UI/Symbols/Phone", {-716, 0}, {72, 72});
    S::Label("Title", bar->transform(), P::Text("TextOrderAppTitle", "My Cafe"), S::kTextButton, {-520, 0},
             {300, 72}, S::kWhite, true, eng::TextAnchor::MiddleLeft);
    VQPfUIMoney* money = S::Counter("Money", bar->transform(), "Sprites/Icons/Currency/Money", {120, 0}, false);
    VQPfUIMoney* energy = S::Counter("Energy", bar->transform(), "Sprites/Icons/Currency/Energy", {440, 0}, false);
    VQPfUISimpleButton* exit = S::Button("Exit", bar->transform(), S::Face::Round, "", {706, 0}, {96, 96},
                                         "Sprites/UI/Symbols/Close");

    // Rail of the main tabs.
    eng::Image* rail = eng::UIFactory::CreateImage("Rail", sc, {-668, -50}, {204, 740}, P::kRail);
    // Centred at -668 and 204 wide, the rail runs from the screen's left edge at -770 to -566; its
    // top at 320 meets the bottom of the status bar.
    rail->SetSprite(S::Sprite("Sprites/UI/MaskRect"));
    rail->SetType(eng::Image::Type::Sliced);
    auto* strip = P::Strip("MainTabs", rail->transform(), {0, 0}, {180, 720},
                           {Tab::Store, Tab::Manage, Tab::Staff, Tab::Service, Tab::Bank}, true);

    // Content area right of the rail, under the status bar.
    auto* area = eng::UIFactory::CreateRect("Content", sc, {0.5f, 0.5f}, {0.5f, 0.5f}, {105, -50}, P::kContentSize);
    // Clips the pages to the content area. StorePage, for one, passes an offset of 760, more than
    // the area's height of 720, so a page shifted that far is not drawn over the status bar.
    area->gameObject()->AddComponent<eng::RectMask2D>();
    std::vector<VQPfUIOrderAppPageBase*> pages;
    // Pushed in the order of the tabs given to the strip above; a new main tab needs an entry in
    // both places.
    pages.push_back(StoreBuilders::StorePage(area));
    pages.push_back(ManageBuilders::ManageRouter(area));
    pages.push_back(StaffBuilders::StaffRouter(area));
    pages.push_back(ServiceBuilders::ServiceRouter(area));
    pages.push_back(BankBuilders::BankRouter(area));

    auto* app = root->gameObject()->AddComponent<VQPfUIOrderApp>();
    D::App(*app, money, energy, exit);
    // Runs last because it takes the finished strip and pages. Tab::Store, the closing value, is
    // one of the tabs in the strip.
    D::SetPage(*app, {Tab::OrderAppMain, show, move, {0, 0, 0}, P::kSlide, strip, pages, Tab::Store});
    return app;
}

}  // namespace

void RegisterOrderAppTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIOrderApp, BuildOrderApp);
}

}  // namespace cafe::content
