// The delivery desk's screen (40122): a panel that slides up with a title, the exit button, a red
// error line and a sideways list of order cards. Each card shows number, time, recipe rows (made
// from an inactive row template inside the card), fee and total, and Accept and Decline.
#include "content/orderapp/OrderAppContent.h"
#include "content/orderapp/OrderAppParts.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "content/ui/UIPoolTemplate.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;
using SB = StoreBuilders;
// Used both as the template object's name and as the row name given to the app component, so the
// two cannot drift apart.
constexpr const char* kCardName = "DeliveryOrderCard";
constexpr float kCardW = 440, kCardH = 600;

// Builds the template for one order card and returns its column, still active; AddRowTemplate
// switches it off. Texts that depend on the order start empty, while captions and button names are
// fixed here.
eng::RectTransform* OrderCard(eng::Transform* list) {
    // The anchors stretch the column over the list's height at its left edge and fix only the
    // width: 440 + 16 = 456, which leaves 8 on either side of the panel.
    auto* col = eng::UIFactory::CreateRect(kCardName, list, {0, 0}, {0, 1}, {0, 0}, {kCardW + 16, 0});
    eng::Image* panel = S::Panel("Panel", col, {0, 0}, {kCardW, kCardH});
    eng::Transform* p = panel->transform();
    eng::Text* number = SB::FitLabel("Number", p, "", S::kTextButton, {0, 250}, {400, 56}, S::kInk, true,
                                     eng::TextAnchor::MiddleCenter);
    S::Icon("Clock", p, "Sprites/UI/Symbols/Clock", {-60, 196}, {48, 48});
    eng::Text* time = S::Label("Time", p, "", S::kTextBody, {46, 196}, {140, 48}, S::kMuted, false,
                               eng::TextAnchor::MiddleLeft);
    // This holder is 248 tall. Rows of 56 with 4 between them need 4 * 56 + 3 * 4 = 236 for four
    // recipes, while a fifth would need 296 and run past it towards the fee line.
    auto* recipes = eng::UIFactory::CreateRect("Recipes", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {400, 248});
    auto* layout = recipes->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
    layout->SetSpacing(4);
    // Rows keep the height they are created with; the layout only stacks them and does not stretch
    // them to fill the holder.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    auto* rowRt = eng::UIFactory::CreateRect("RecipeRow", recipes, {0, 1}, {1, 1}, {0, 0}, {0, 56});
    S::Inset("Back", rowRt, {0, 0}, {400, 52})->SetRaycastTarget(false);
    eng::Text* rName = SB::FitLabel("Name", rowRt, "", S::kTextSmall, {-50, 0}, {270, 48}, S::kInk, false,
                                    eng::TextAnchor::MiddleLeft);
    eng::Text* rPrice = S::Label("Price", rowRt, "", S::kTextSmall, {136, 0}, {110, 48}, S::kInk, true,
                                 eng::TextAnchor::MiddleRight);
    auto* recipeRow = rowRt->gameObject()->AddComponent<VQPfUIDeliveryOrderAppOrderItemOneRecipe>();
    D::RecipeRow(*recipeRow, rName, rPrice);
    // Switched off once wired, so the sample row with its empty texts does not appear among the
    // card's recipes. The card component keeps it as the pattern for the real rows.
    rowRt->gameObject()->SetActive(false);

    S::Label("FeeCaption", p, P::Text("TextDeliveryFeeColon", "Delivery fee:"), S::kTextSmall, {-70, -110},
             {250, 44}, S::kMuted, false, eng::TextAnchor::MiddleLeft);
    eng::Text* fee = S::Label("Fee", p, "", S::kTextBody, {130, -110}, {140, 44}, S::kInk, true,
                              eng::TextAnchor::MiddleRight);
    S::Label("TotalCaption", p, P::Text("TextTotalPriceColon", "Total:"), S::kTextBody, {-70, -160}, {250, 48},
             S::kInk, true, eng::TextAnchor::MiddleLeft);
    eng::Text* total = SB::FitLabel("Total", p, "", S::kTextButton, {120, -160}, {160, 52}, S::kInk, true,
                                    eng::TextAnchor::MiddleRight);
    // Each button is 196 wide and centred 104 from the middle, which leaves a gap of 12 between
    // Decline and Accept.
    VQPfUISimpleButton* decline = SB::FitButton("Decline", p, S::Face::Cancel, P::Text("TextDecline", "Decline"),
                                                {-104, -240}, {196, 100});
    VQPfUISimpleButton* accept = SB::FitButton("Accept", p, S::Face::Primary, P::Text("TextAccept", "Accept"),
                                               {104, -240}, {196, 100});
    auto* card = col->gameObject()->AddComponent<VQPfUIDeliveryOrderAppOrderItem>();
    // The card component goes on the column, not on the panel, because the column is the object
    // the list treats as a row.
    D::OrderCard(*card, recipeRow, number, time, fee, total, accept, decline);
    return col;
}

// Builds the whole screen and returns its pool item, which sits on the canvas object. The order is
// outer to inner, with the wiring last, when every part it refers to exists.
VQObjectPoolItemBase* BuildDeliveryApp(eng::Transform* parent) {
    // Lives until the function returns, so it spans both the building and the wiring.
    eng::BuildScope scope;
    eng::Canvas* canvas =
        eng::UIFactory::CreateCanvas("VQPfUIDeliveryOrderApp", parent, OrderAppContent::kDeliverySortingOrder);
    eng::Transform* root = canvas->transform();
    eng::RectTransform* show = P::Stretch("PivotShow", root);
    S::Blocker(show);
    // Unlike the stretched move pivot of the tab pages, this one has the panel's own fixed size.
    // The blocker stays under the show pivot, outside it, so moving the panel does not move the
    // blocker.
    eng::RectTransform* move =
        eng::UIFactory::CreateRect("PivotMove", show, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {1560, 900});
    eng::Image* panel = S::Panel("Panel", move, {0, 0}, {1560, 900});
    eng::Transform* p = panel->transform();
    S::Header(p, P::Text("TextDeliveryOrders", "Delivery orders"));
    VQPfUISimpleButton* exit = S::Button("Exit", p, S::Face::Round, "", {712, 394}, {96, 96},
                                         "Sprites/UI/Symbols/Close");
    // The holder and its text are passed on separately, so the line can be shown or hidden as a
    // whole and its words set apart from that. It ends at y 270, 20 above the list's top at 250.
    auto* errorRt = eng::UIFactory::CreateRect("Error", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {1400, 60});
    eng::Text* errorText = SB::FitLabel("Text", errorRt, "", S::kTextBody, {0, 0}, {1400, 56}, S::kBad, true,
                                        eng::TextAnchor::MiddleCenter);
    eng::RecyclingListView* list = P::List("Orders", p, {0, -70}, {1500, 640}, 8);
    // The shared list helper leaves the list vertical. The list's direction and the scroll view's
    // axes are separate settings, so both are changed; with only one, the cards would be laid out
    // along one axis and dragged along the other.
    list->SetDirection(eng::RecyclingListView::Direction::Horizontal);
    if (auto* scroll = list->scrollRect()) {
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
    }
    // The card is made as a child of the list before it is registered. At 456 plus 8 spacing each,
    // three cards fit in the 1500 wide view and part of a fourth shows.
    P::AddRowTemplate(list, OrderCard(list->transform()));
    auto* app = root->gameObject()->AddComponent<VQPfUIDeliveryOrderApp>();
    D::SetDelivery(*app, {show, move, exit, errorRt->gameObject(), errorText, list, kCardName});
    return app;
}

}  // namespace

void RegisterDeliveryOrderAppTemplate() {
    // Hands over the build function without calling it, so registering creates no objects.
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIDeliveryOrderApp, BuildDeliveryApp);
}

}  // namespace cafe::content
