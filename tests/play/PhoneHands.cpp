/*
 * Plays the stock round as a player would, through taps, swipes and walks: open the phone app,
 * fill and buy a cart, wait for the boxes, put one box's stock on plates and throw the empty box
 * away. The steps return a bool and explain a failure through `why`. They are tied by file-level
 * state: buying records which boxes existed before and what was ordered, and the later steps use
 * both to pick out the delivered boxes. So ordering comes before waiting and waiting before
 * unpacking, unless UnpackAndStockABoxOf sets that state itself. Waiting goes through
 * PlayDriver::RunUntil, whose polled conditions often do the tapping too.
 */
#include "PhoneHands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"
#include "game/data/archive/cafe/ArchiveCityDataOrder.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"
#include "game/orderapp/shell/VQPfUIOrderApp.h"
#include "game/orderapp/store/VQPfUIOrderAppCart.h"
#include "game/orderapp/store/VQPfUIOrderAppPageStore.h"
#include "game/orderapp/store/VQPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItem.h"
#include "game/ui/dialogs/VQPfUIQueryRecipePrice.h"
#include "game/ui/hud/VQPfUICurrentOrder.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "game/ui/tabs/VQPfUITabMenuItem.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/trash/VQPfTrashCanBase.h"

// The cart's total as the player reads it on the screen.
template <>
struct eng::Designer<struct PhoneHandsTag> {
    static std::string ShownTotal(const cafe::VQPfUIOrderAppCart& cart) {
        // An unset text reference gives an empty string, which ParsePrice rejects, so OrderStock
        // stops before it presses buy.
        const eng::Text* text = cart._textTotalPrice.Get();
        return text ? text->text() : std::string();
    }
};

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;
using Action = VQInteractableType::VQInteractionType;
using Tab = VQPfUIOrderAppPageBase::VQTabMenuItemType;

// Sum of the totals the cart showed, not of the money taken from the player. It grows after a buy
// has been seen to take money and runs on over several orders until it is reset.
double g_spent = 0;
// Set to zero at the start of each unpacking and raised after each item put down, so after a go
// that failed half way it still tells what reached the plates.
int g_stockedFromLastBox = 0;
// None switches the type check in DeliveredBoxes off, so boxes of other stock count as well.
VQType g_lastOrdered = VQType::None;
// IDs of the boxes found just before buy was pressed. A box listed here is not taken for a
// delivery.
std::set<uint64_t> g_boxesBeforeOrder;

// A rectangle in screen coordinates. Contains expects x0 <= x1 and y0 <= y1, and a point right on
// an edge counts as inside.
struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(eng::Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    eng::Vector2 Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

// Corners 0 and 2 lie opposite each other, so two of the four are enough; min and max keep the
// edges in order even for a flipped rectangle. The world corners are later compared with screen
// points as they stand, so the rectangle's world units have to be screen pixels.
ScreenBox BoxOf(const eng::RectTransform& rect) {
    eng::Vector3 c[4];
    rect.GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

// Where a finger lands to press a widget: the middle of its rectangle.
eng::Vector2 CentreOf(eng::Transform* t) {
    // `at` counts when ScreenCentreOf succeeds; otherwise the transform's own position serves as
    // the point to tap.
    eng::Vector2 at;
    return PlayDriver::ScreenCentreOf(t, at) ? at : eng::Vector2(t->position());
}

// Uses the screen size of the moment, with the edges counted as on the screen.
bool OnScreen(eng::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= float(eng::Screen::width()) && p.y <= float(eng::Screen::height());
}

// Accepts null, so callers can pass a looked-up button straight in. The centre alone is tested,
// because that is where Press taps: a button partly off the screen still passes while its centre
// is on it.
bool Pressable(const VQPfUISimpleButton* button) {
    return button && button->gameObject()->activeInHierarchy() && button->GetCenterPoint() &&
           OnScreen(CentreOf(button->GetCenterPoint()));
}

// Needs a button with a centre point, so callers check Pressable first.
void Press(const VQPfUISimpleButton& button) {
    PlayDriver::Tap(CentreOf(button.GetCenterPoint()));
}

// A swipe on a list, then a moment for it to settle.
void Swipe(eng::Vector2 from, eng::Vector2 by) {
    // `by` is an offset from the starting point, not the point where the swipe ends.
    PlayDriver::Drag(from, from + by);
    PlayWorld::Step(18);
}

// Gives the first active HUD or null. Callers look it up again on each poll instead of keeping the
// pointer.
VQPfUIMenuPlaying* Hud() {
    for (VQPfUIMenuPlaying* hud : eng::FindObjectsOfType<VQPfUIMenuPlaying>())
        if (hud->gameObject()->activeInHierarchy()) return hud;
    return nullptr;
}

// The phone on the screen now, once it is up (its slide done), or null.
VQPfUIOrderApp* OpenApp() {
    for (VQPfUIOrderApp* app : eng::FindObjectsOfType<VQPfUIOrderApp>()) {
        if (!app->IsShowing() || !app->MovePivot()) continue;
        const eng::Vector3 at = app->MovePivot()->localPosition();
        // A phone that is sliding already says it is showing but is a unit or more from its
        // resting place. It gives null here, so no tap is aimed at widgets that are still moving.
        if (eng::Math::Distance(at, app->RestPosition()) < 1.f) return app;
    }
    return nullptr;
}

// Looser than OpenApp: a phone that is still sliding counts too, as long as its pivot is active.
// Opening uses this to avoid a second press of the phone button, closing to wait until the phone
// is really gone.
bool AnyAppShowing() {
    for (VQPfUIOrderApp* app : eng::FindObjectsOfType<VQPfUIOrderApp>())
        if (app->IsShowing() || (app->MovePivot() && app->MovePivot()->gameObject()->activeInHierarchy()))
            return true;
    return false;
}

// Null both when the app has no page under the store tab and when that page is of another type.
VQPfUIOrderAppPageStore* StoreOf(VQPfUIOrderApp& app) {
    return dynamic_cast<VQPfUIOrderAppPageStore*>(app.SubPageOf(Tab::Store));
}

// Taps a tab of a page's strip until that page shows it.
bool OpenTab(VQPfUIOrderAppPageBase& page, Tab tab, std::string& why) {
    // The right tab type is not enough, the page must also be visible. The same check serves both
    // levels, since the app itself is passed as the page for the main tabs and the store for its
    // product tabs.
    auto shown = [&page, tab] {
        VQPfUIOrderAppPageBase* current = page.CurrentTabPage();
        return current && current->TabPageType() == tab && current->IsPageVisibleInHierarchy();
    };
    // A tab that is already shown gets no tap.
    if (shown()) return true;
    VQPfUIMyGameTabMenuHandler* strip = page.TabMainMenu();
    VQPfUITabMenuItem* item = strip ? strip->GetTabMenuItemOf(tab) : nullptr;
    if (!item || !item->gameObject()->activeInHierarchy()) {
        why = "no tab " + std::to_string(int(tab)) + " on the strip";
        return false;
    }
    // A page still sliding in, or a guide's first tap, may take a tap: a few more follow.
    for (int tap = 0; tap < 4; ++tap) {
        PlayDriver::Tap(CentreOf(item->transform()));
        // Each tap has up to one second to show the page, so four failed taps take about four
        // seconds before the reason is written.
        if (PlayDriver::RunUntil(shown, 1.f)) return true;
    }
    why = "tapping tab " + std::to_string(int(tab)) + " did not show it";
    return false;
}

// The item's card with its add-to-cart button inside the list's window, or null.
VQPfUIOrderAppStoreInventoryItem* VisibleCard(const VQPfUIOrderAppPageStoreInventoryItemBase& page,
                                              VQType item) {
    eng::RecyclingListView* list = page.ListView();
    eng::ScrollRect* scroll = list ? list->scrollRect() : nullptr;
    eng::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    if (!viewport) return nullptr;
    // The list's window is measured once per call, so a caller has to call again after each swipe.
    const ScreenBox window = BoxOf(*viewport);
    for (VQPfUIOrderAppStoreInventoryItem* card :
         eng::FindObjectsOfType<VQPfUIOrderAppStoreInventoryItem>()) {
        if (card->InventoryItemType() != item || !card->gameObject()->activeInHierarchy()) continue;
        // Another product list may hold a card of the same stock type, so the card must belong to
        // this page's list.
        if (!card->transform()->IsChildOf(list->transform())) continue;
        const VQPfUISimpleButton* add = card->AddToCartButton();
        // A card scrolled half out of the list can still be active while its button lies beyond
        // the window. Testing the button's centre against the window keeps the tap from landing on
        // whatever is outside it.
        if (Pressable(add) && window.Contains(CentreOf(add->GetCenterPoint()))) return card;
    }
    return nullptr;
}

// Swipes the product list towards the item's row until its card is in the window.
VQPfUIOrderAppStoreInventoryItem* ScrollToCard(VQPfUIOrderAppPageStoreInventoryItemBase& page, VQType item) {
    // No swipe is made when the card can already be pressed.
    if (auto* card = VisibleCard(page, item)) return card;
    eng::RecyclingListView* list = page.ListView();
    eng::ScrollRect* scroll = list ? list->scrollRect() : nullptr;
    eng::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    if (!viewport) return nullptr;
    const ScreenBox window = BoxOf(*viewport);
    // The swipe covers 40% of the window's height and is centred on its middle, so it starts and
    // ends inside the list. With a window from y 200 to 1200 the reach is 400: the upward swipe
    // runs from 500 to 900, the downward one from 900 to 500.
    const float reach = (window.y1 - window.y0) * 0.4f;
    // Screen y grows upwards: a swipe up brings the later rows in.
    for (float direction : {1.f, -1.f}) {
        // Up to twelve swipes towards the later rows, then up to twelve back, since an earlier
        // visit may have left the list scrolled past the item. The card is looked for after each
        // swipe.
        for (int swipe = 0; swipe < 12; ++swipe) {
            Swipe(window.Centre() - eng::Vector2{0, reach * 0.5f * direction}, {0, reach * direction});
            if (auto* card = VisibleCard(page, item)) return card;
        }
    }
    return nullptr;
}

// Reads a price as the screen shows it ("$1,234.5"): the digits, the point and a sign.
bool ParsePrice(const std::string& shown, double& price) {
    // Characters that are not kept are dropped, so "$1,234.5" becomes "1234.5".
    std::string number;
    for (char c : shown)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') number += c;
    if (number.empty()) return false;
    char* end = nullptr;
    price = std::strtod(number.c_str(), &end);
    // The whole kept text has to be one number. "1.2.3" is read as 1.2 with ".3" left over and so
    // fails, although `price` has been written by then; callers must go by the result.
    return end && *end == '\0';
}

// Meant for whole numbers: "x 25" gives 25, but a point is dropped like any other character, so
// "1.5" would give 15. Text without digits gives -1, which the caller's test for a price above
// zero turns down.
int ParseCount(const std::string& shown) {
    std::string digits;
    for (char c : shown)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::atoi(digits.c_str());
}

// Whether a box is active is not checked here, unlike in DeliveredBoxes, so each box the search
// finds is remembered as an old one.
std::set<uint64_t> BoxIDs() {
    std::set<uint64_t> ids;
    for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>())
        ids.insert(box->ID());
    return ids;
}

// Without a cafe this is 0, the same as an empty queue. That is why the wait for a delivery goes
// on to look for the boxes themselves.
size_t PendingOrders() {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    return cafe ? cafe->Order().GetAllPendingOrders().size() : 0;
}

// Boxes delivered since the last order that still hold that order's stock.
std::vector<VQPfContainerBox*> DeliveredBoxes() {
    std::vector<VQPfContainerBox*> boxes;
    for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>()) {
        if (!box->gameObject()->activeInHierarchy() || g_boxesBeforeOrder.count(box->ID())) continue;
        const VQPfContainerSpace* space = box->ContainerSpace();
        // An emptied box drops out of the list, so unpacking again goes on to the next box of the
        // order.
        if (!space || space->IsEmpty()) continue;
        // A new box with other stock in it is not part of the last order.
        if (g_lastOrdered != VQType::None && space->CurrentInventoryItemType() != g_lastOrdered) continue;
        boxes.push_back(box);
    }
    return boxes;
}

// Waits until the boxes have stopped moving (a delivered box drops into the area).
bool BoxesAtRest(const std::vector<VQPfContainerBox*>& boxes, float seconds) {
    std::vector<eng::Vector3> last;
    int still = 0;
    return PlayDriver::RunUntil(
        [&] {
            std::vector<eng::Vector3> now;
            for (VQPfContainerBox* box : boxes)
                now.push_back(box->transform()->position());
            // On the first poll `last` is empty, so the sizes differ and the boxes count as
            // moving. At least one more poll is needed before anything can count as still.
            bool moved = now.size() != last.size();
            for (size_t i = 0; !moved && i < now.size(); ++i)
                moved = eng::Math::Distance(now[i], last[i]) > 0.002f;
            last = now;
            // Any movement starts the count again, so a short pause between two bounces is not
            // taken for rest. Fifteen still polls in a row are needed, which for one or more boxes
            // makes sixteen polls at the least.
            still = moved ? 0 : still + 1;
            return still >= 15;
        },
        seconds);
}

// A plate the open box's stock goes on: one already holding that stock first, else an empty one.
VQPfPlateBase* PlateFor(VQType stock, const std::set<const VQPfPlateBase*>& skip = {}) {
    // Without the static data the storage rule below is skipped and the plate's own answer
    // decides.
    const VQStaticDataInventoryItemInfoWrapper* inventory =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
    VQPfPlateBase* empty = nullptr;
    for (VQPfPlateBase* plate : eng::FindObjectsOfType<VQPfPlateBase>()) {
        // A plate without a container is passed over, because the unpacking asks the container
        // where to stand.
        if (!plate->gameObject()->activeInHierarchy() || !plate->PlateContainerRef.Get()) continue;
        // `skip` holds plates the caller has already failed to aim at; without it the same plate
        // would be offered again and again.
        if (skip.count(plate)) continue;
        if (inventory && !inventory->CanPlaceInStorage(stock, plate->InteractableType())) continue;
        if (!plate->CanPushItemInSpace(stock)) continue;
        // Topping up a started plate wins at once over any other plate, wherever it comes in the
        // search.
        if (plate->GetCurrentStockType() == stock && !plate->IsContainerSpaceEmpty()) return plate;
        // Keeps the first fitting plate in search order, not the nearest, in case no started one
        // turns up.
        if (!empty) empty = plate;
    }
    return empty;
}

// The dialog has to be active and also report itself shown, so one that is merely present does not
// count as a question.
VQPfUIQueryRecipePrice* PriceQuestion() {
    for (VQPfUIQueryRecipePrice* dialog : eng::FindObjectsOfType<VQPfUIQueryRecipePrice>())
        if (dialog->gameObject()->activeInHierarchy() && dialog->IsShown()) return dialog;
    return nullptr;
}

// False also when there is no player or no input simulator yet.
bool ControlsOn() {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    return player && player->InputSimulator() && player->InputSimulator()->GetEnabled();
}

// Shelving the last of a box asks for the menu price of what it makes; the player keeps the
// price offered and closes the card.
bool KeepTheOfferedMenuPrice(std::string& why) {
    // Either sign ends the wait: the price card is up, or the controls are back because there may
    // be nothing to ask.
    if (!PlayDriver::RunUntil([] { return PriceQuestion() != nullptr || ControlsOn(); }, 2.f)) {
        why = "the controls stayed off after stocking and no price card showed";
        return false;
    }
    // The controls can be on shortly before the card appears, so the game runs on a little before
    // its absence is believed.
    PlayWorld::Step(30);
    if (!PriceQuestion()) return true;
    const bool closed = PlayDriver::RunUntil(
        [] {
            VQPfUIQueryRecipePrice* dialog = PriceQuestion();
            if (!dialog) return ControlsOn();
            // The poll that presses exit still returns false. Success comes from a later poll that
            // finds the card gone and the controls on again, so the next step can move the player.
            if (Pressable(dialog->ButtonExit())) Press(*dialog->ButtonExit());
            return false;
        },
        5.f);
    if (!closed) why = "the menu price card never closed";
    return closed;
}

// A box without a container space counts as empty, which ends the loops that run while items are
// left.
int ItemsIn(const VQPfContainerBox& box) {
    const VQPfContainerSpace* space = box.ContainerSpace();
    return space ? space->GetCurrentOccupyCount() : 0;
}

}  // namespace

bool OpenTheOrderApp(std::string& why) {
    if (OpenApp()) return true;
    const bool up = PlayDriver::RunUntil(
        [] {
            if (OpenApp()) return true;
            // The one-time explanation of the phone button goes on the next press.
            for (VQPfUITutorialMenuButton* hint : eng::FindObjectsOfType<VQPfUITutorialMenuButton>()) {
                // The hint is dismissed with a tap in the middle of the screen, and the phone
                // button is left for a later poll so that both taps do not fall into the same one.
                if (hint->gameObject()->activeInHierarchy() && hint->CanTapToExit()) {
                    PlayDriver::Tap(
                        {float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.5f});
                    return false;
                }
            }
            VQPfUIMenuPlaying* hud = Hud();
            VQPfUISimpleButton* phone = hud ? hud->ButtonPhoneForOrder() : nullptr;
            // Pressed again on later polls if nothing came up, but not while the phone is sliding
            // in, since AnyAppShowing already counts that.
            if (Pressable(phone) && !AnyAppShowing()) Press(*phone);
            return OpenApp() != nullptr;
        },
        15.f);
    if (up) return true;
    // Looked up afresh after the timeout, so the reason names the first thing missing at that
    // moment: the HUD, its button, the button's visibility, or else the app.
    VQPfUIMenuPlaying* hud = Hud();
    VQPfUISimpleButton* phone = hud ? hud->ButtonPhoneForOrder() : nullptr;
    why = !hud                                        ? "no HUD"
          : !phone                                    ? "the HUD has no phone button"
          : !phone->gameObject()->activeInHierarchy() ? "the phone button is hidden"
                                                      : "tapping the phone button never brought the app up";
    return false;
}

bool OpenThePhoneAt(Tab main, Tab sub, std::string& why) {
    if (!OpenApp() && !OpenTheOrderApp(why)) return false;
    VQPfUIOrderApp* app = OpenApp();
    // The app is itself a tabbed page, so the main tab is opened by the same function as the tab
    // below it.
    if (!app || !OpenTab(*app, main, why)) return false;
    // None as the second tab means that the main tab is all that was asked for.
    if (sub == Tab::None) return true;
    VQPfUIOrderAppPageBase* page = app->SubPageOf(main);
    if (!page) {
        why = "the app has no page for tab " + std::to_string(int(main));
        return false;
    }
    return OpenTab(*page, sub, why);
}

// `count` is a number of boxes, each added by one tap on the item's card. The order is bought at
// the end, and success means that the money went, an order or box was seen and the phone closed.
bool OrderStock(VQType item, int count, std::string& why) {
    if (count < 1) {
        why = "nothing to order";
        return false;
    }
    VQPfUIOrderApp* app = OpenApp();
    if (!app && !OpenTheOrderApp(why)) return false;
    // Fetched again because the first lookup gave null when the phone had to be opened.
    app = OpenApp();
    if (!app || !OpenTab(*app, Tab::Store, why)) return false;
    VQPfUIOrderAppPageStore* store = StoreOf(*app);
    VQPfUIOrderAppCart* cart = store ? store->Cart() : nullptr;
    if (!cart) {
        why = "the store has no cart";
        return false;
    }
    // The product tab whose list holds the item.
    VQPfUIOrderAppPageStoreInventoryItemBase* products = nullptr;
    for (const auto& ref : store->TabPages()) {
        auto* page = dynamic_cast<VQPfUIOrderAppPageStoreInventoryItemBase*>(ref.Get());
        if (!page) continue;
        const auto& types = page->ProductTypes();
        // The search does not stop at the first hit: if several tabs list the item, the last one
        // is used.
        if (std::find(types.begin(), types.end(), item) != types.end()) products = page;
    }
    if (!products) {
        why = "no store tab lists stock type " + std::to_string(int(item));
        return false;
    }
    if (!OpenTab(*store, products->TabPageType(), why)) return false;
    // Gives the newly opened list time to lay out its cards before they are looked for.
    PlayWorld::Step(30);

    // Lines left from an earlier visit go first, so the cart holds exactly this order.
    if (!cart->GetAllCartItems().empty()) {
        if (!Pressable(cart->GetButtonRemoveAll())) {
            why = "the cart holds other stock and its remove-all button is not on the screen";
            return false;
        }
        Press(*cart->GetButtonRemoveAll());
        if (!PlayDriver::RunUntil([cart] { return cart->GetAllCartItems().empty(); }, 2.f)) {
            why = "remove-all left lines in the cart";
            return false;
        }
    }

    for (int box = 0; box < count; ++box) {
        // The card is found again for each box, so a row that moved or now shows another item is
        // not pressed through an old pointer.
        VQPfUIOrderAppStoreInventoryItem* card = ScrollToCard(*products, item);
        if (!card) {
            why =
                "the card of stock type " + std::to_string(int(item)) + " never came into the list's window";
            return false;
        }
        Press(*card->AddToCartButton());
        const int want = box + 1;
        // The count has to match exactly: for three boxes the cart must read 1, 2 and 3 after the
        // taps. This relies on the cart having been emptied above, and it catches a tap that was
        // lost or counted twice.
        if (!PlayDriver::RunUntil([cart, want] { return cart->TotalBoxCount() == want; }, 2.f)) {
            why = "a tap on the card's add button left " + std::to_string(cart->TotalBoxCount()) +
                  " boxes in the cart";
            return false;
        }
    }

    double shown = 0;
    // Read before buying, while the cart still shows this order.
    const std::string total = eng::Designer<PhoneHandsTag>::ShownTotal(*cart);
    if (!ParsePrice(total, shown) || shown <= 0) {
        why = "the cart's total reads \"" + total + "\"";
        return false;
    }
    VQPfUISimpleButton* buy = cart->GetButtonBuy();
    if (!Pressable(buy)) {
        why = "the buy button is not on the screen";
        return false;
    }
    ArchiveItems* items = PlayWorld::Items();
    const float before = items ? items->Money() : 0.f;
    // Taken before the press, so a box that arrives at once is still seen as new.
    g_boxesBeforeOrder = BoxIDs();
    const size_t ordersBefore = PendingOrders();
    Press(*buy);
    // Falling money is the proof that the purchase went through. Without player items the test
    // stays false and the step fails after two seconds.
    if (!PlayDriver::RunUntil([items, before] { return items && items->Money() < before; }, 2.f)) {
        why = "buy took no money (held " + std::to_string(before) + ", the cart shows " + total + ")";
        return false;
    }
    // Added after the money has dropped, so a refused purchase does not raise the sum.
    g_spent += shown;
    // Has to be set before the check below, because DeliveredBoxes filters by it.
    g_lastOrdered = item;
    // Either sign will do: a longer queue, or a box of this order that is already in the world.
    if (PendingOrders() <= ordersBefore && DeliveredBoxes().empty()) {
        why = "the money went but no order was placed";
        return false;
    }
    // Exit is not pressed here; the purchase itself is expected to close the phone.
    if (!PlayDriver::RunUntil([] { return !AnyAppShowing(); }, 3.f)) {
        why = "the app stayed open after buying";
        return false;
    }
    return true;
}

bool CloseTheOrderApp(std::string& why) {
    if (!AnyAppShowing()) return true;
    const bool closed = PlayDriver::RunUntil(
        [] {
            if (!AnyAppShowing()) return true;
            // OpenApp gives null while the phone is away from its resting place, so during most of
            // the slide out the loop just waits instead of pressing again.
            if (VQPfUIOrderApp* app = OpenApp(); app && Pressable(app->ExitButton()))
                Press(*app->ExitButton());
            return !AnyAppShowing();
        },
        5.f);
    if (!closed) why = "the exit button never closed the app";
    return closed;
}

bool WaitForTheDeliveryOrUseEnergy(std::string& why, bool useEnergy) {
    // Starts far enough back for the first press to pass the one-second gap even at game time 0,
    // as 0 - (-10) is 10.
    float lastSpeedUp = -10;
    const bool delivered = PlayDriver::RunUntil(
        [&lastSpeedUp, useEnergy] {
            // Waits for the whole queue, so orders placed before the last one have to arrive as
            // well.
            if (PendingOrders() == 0) return true;
            if (!useEnergy) return false;
            VQPfUIMenuPlaying* hud = Hud();
            VQPfUICurrentOrder* panel = hud ? hud->UICurrentOrder() : nullptr;
            ArchiveItems* items = PlayWorld::Items();
            if (!panel || !panel->IsShown() || !items) return false;
            VQPfUISimpleButton* speedUp = panel->ButtonSpeedUp();
            // At least a second between presses lets one speed-up take effect before the next is
            // paid for.
            if (!Pressable(speedUp) || eng::Time::time() - lastSpeedUp < 1.f) return false;
            // Worth paying only while the next box is some time off and the energy covers it.
            const int price = ParseCount(speedUp->MainTitle());
            // With 20 energy and a price of 25 nothing is pressed and the wait goes on. An
            // unreadable price is -1 and fails the test above zero.
            if (panel->RemainedTime() > 2.0 && price > 0 && price <= items->Energy()) {
                Press(*speedUp);
                lastSpeedUp = eng::Time::time();
            }
            return PendingOrders() == 0;
        },
        180.f);
    if (!delivered) {
        why = std::to_string(PendingOrders()) + " stock orders still pending";
        return false;
    }
    const std::vector<VQPfContainerBox*> boxes = DeliveredBoxes();
    // An empty queue does not prove a delivery, so a box of the order has to be found too.
    if (boxes.empty()) {
        why = "the order left the queue but no box of it lies in the world";
        return false;
    }
    // A box that is still falling would move away from the point the player walks to and aims at.
    if (!BoxesAtRest(boxes, 10.f)) {
        why = "the delivered boxes never came to rest";
        return false;
    }
    return true;
}

bool LeaveTheCashierDesk(std::string& why) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    if (!player) {
        why = "no player";
        return false;
    }
    if (!player->IsOccupyingCashierDesk()) return true;
    const bool left = PlayDriver::RunUntil(
        [player] {
            // The result of the tap is ignored: if the button is not shown yet, the next poll
            // tries again, and leaving the desk is what counts.
            if (player->IsOccupyingCashierDesk()) PlayDriver::TapAction(Action::CashierDesk_StopCheckout);
            return !player->IsOccupyingCashierDesk();
        },
        5.f);
    if (!left)
        why = "the player stayed at the cashier desk (controls " + std::string(ControlsOn() ? "on" : "off") +
              ", state " + std::to_string(int(player->PlayerStatus())) + "); shown: " + PlayDriver::ShownActions();
    return left;
}

// Empties one box per call, the held one or else the nearest. Success means that at least one item
// was put down and the price card dealt with; stock that fits on no plate stays in the box.
bool UnpackAndStockTheDeliveredBox(std::string& why) {
    g_stockedFromLastBox = 0;
    if (!LeaveTheCashierDesk(why)) return false;
    std::vector<VQPfContainerBox*> boxes = DeliveredBoxes();
    VQPfCharacterPlayer* player = PlayWorld::Player();
    // A box still in hand from a go that stopped half way is carried on.
    VQPfContainerBox* held = player ? player->GetHoldingContainerBox() : nullptr;
    // A held box that is not among the delivered ones, such as an empty one, is not the box to
    // unpack.
    if (held && std::find(boxes.begin(), boxes.end(), held) == boxes.end()) held = nullptr;
    // Checked before the nearest box is picked, since there must be one to dereference.
    if (boxes.empty() || !player) {
        why = boxes.empty() ? "no delivered box holds the ordered stock" : "no player";
        return false;
    }
    // The nearest one first, as a player would.
    const eng::Vector3 from = player->GetPosition();
    VQPfContainerBox* box = held ? held : *std::min_element(boxes.begin(), boxes.end(), [from](auto* a, auto* b) {
        return eng::Math::Distance(a->transform()->position(), from) <
               eng::Math::Distance(b->transform()->position(), from);
    });
    // Read while the box still holds stock. DeliveredBoxes has already made sure that it has a
    // container space and is not empty.
    const VQType stock = box->ContainerSpace()->CurrentInventoryItemType();

    if (!held) {
        if (!PlayDriver::WalkTo(box->transform()->position(), 1.4f)) {
            why = "no walk to the delivered box";
            return false;
        }
        if (!PlayDriver::AimAt(box)) {
            why = "the aim marker never rested on the delivered box";
            return false;
        }
        // Polled because the button may take a moment to follow the aim; the box being held is
        // then waited for separately.
        if (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::CommonPickUp); }, 3.f)) {
            why = "no pick-up button; shown: " + PlayDriver::ShownActions();
            return false;
        }
        if (!PlayDriver::RunUntil([box] { return box->IsBoxHeld(); }, 5.f)) {
            why = "the box was not picked up";
            return false;
        }
    }
    // A carried-on box may be open already and is left as it is. Otherwise the tap has to succeed
    // before the opening is waited for.
    if (!box->IsBoxOpened() &&
        (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::BoxOpen); }, 3.f) ||
         !PlayDriver::RunUntil([box] { return box->IsBoxOpened(); }, 5.f))) {
        why = "the box did not open; shown: " + PlayDriver::ShownActions();
        return false;
    }

    // Plates the marker could not be put on from where the player stood: the next one is tried.
    std::set<const VQPfPlateBase*> outOfReach;
    std::string lastMiss;
    // Each round picks a plate, walks to it, aims and fills it. The loop ends when the box is
    // empty or no untried plate takes the stock.
    while (ItemsIn(*box) > 0) {
        VQPfPlateBase* plate = PlateFor(stock, outOfReach);
        if (!plate) {
            // If plates were found but none could be aimed at, that is the failure to report. Once
            // something has been put down, running out of plates just ends the loop.
            if (!lastMiss.empty() && g_stockedFromLastBox == 0) {
                why = lastMiss;
                return false;
            }
            break;
        }
        const VQPfPlateContainer* shelf = plate->PlateContainerRef.Get();
        eng::Transform* stand = shelf ? shelf->StaffPlacePoint() : nullptr;
        const eng::Vector3 near = stand ? stand->position() : plate->transform()->position();
        // Where a clerk stands, else near enough to reach the plate.
        if (!PlayDriver::WalkTo(near, stand ? 0.5f : 1.2f) && !PlayDriver::WalkTo(plate->transform()->position(), 1.2f) &&
            !PlayDriver::WalkTo(plate->transform()->position(), 1.8f)) {
            why = "no walk to a plate that takes the stock";
            return false;
        }
        // Plates of one shelf sit close together: the one the marker rests on does as well when
        // it takes the stock.
        const VQStaticDataInventoryItemInfoWrapper* inventory =
            VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
        auto seenTakesIt = [&]() -> VQPfPlateBase* {
            auto* seen = dynamic_cast<VQPfPlateBase*>(player->CurrentTargetInteractable());
            if (!seen || !seen->CanPushItemInSpace(stock) ||
                (inventory && !inventory->CanPlaceInStorage(stock, seen->InteractableType())))
                return nullptr;
            return seen;
        };
        VQPfPlateBase* target = PlayDriver::AimAt(plate) ? plate : seenTakesIt();
        // Another plate of the shelf may lie in front of this one, or a low one below where the
        // view looks down to: a player steps round it, or back from it.
        for (int i = 0; i < 16 && !target; ++i) {
            // Eight points 45 degrees apart at distance 1, then the same eight directions at 1.6.
            // For i = 2 the angle is 90 degrees and the point lies 1 along z from the plate; i =
            // 10 is the same direction at 1.6.
            const float a = float(i % 8) * 0.785398f, d = i < 8 ? 1.f : 1.6f;
            const eng::Vector3 at = plate->transform()->position();
            const eng::Vector3 round{at.x + d * std::cos(a), 0.f, at.z + d * std::sin(a)};
            // A point that cannot be walked to, perhaps because it is inside furniture, costs one
            // try and no more.
            if (!PlayDriver::WalkTo(round, 0.3f)) continue;
            target = PlayDriver::AimAt(plate) ? plate : seenTakesIt();
        }
        if (!target) {
            lastMiss = "the aim marker never rested on a plate that takes the stock";
            // Keeps PlateFor from choosing this plate again, so the outer loop moves on and comes
            // to an end.
            outOfReach.insert(plate);
            continue;
        }
        // From here on the plate under the marker counts, which may be a neighbour of the one that
        // was chosen.
        plate = target;
        // Each press puts one item down; the plate or the box runs out first.
        while (ItemsIn(*box) > 0 && plate->CanPushItemInSpace(stock)) {
            const int before = ItemsIn(*box);
            if (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::BoxPlaceItem); }, 3.f)) {
                why = "no place button at the plate; shown: " + PlayDriver::ShownActions();
                return false;
            }
            // The next press waits until the item has left the box, so a slow placement is not
            // counted as two presses.
            if (!PlayDriver::RunUntil([box, before] { return ItemsIn(*box) < before; }, 2.f)) {
                why = "a press of the place button put nothing down";
                return false;
            }
            // Adds what really left the box: from 12 items to 11 adds 1.
            g_stockedFromLastBox += before - ItemsIn(*box);
        }
    }
    // The box held stock at the start, so zero here means that no plate was found for it.
    if (g_stockedFromLastBox == 0) {
        why = "no plate in the cafe takes stock type " + std::to_string(int(stock));
        return false;
    }
    return KeepTheOfferedMenuPrice(why);
}

// For stock that did not come from OrderStock. With no old boxes remembered, any active box
// holding this stock counts as delivered, including one that has stood in the cafe for long.
bool UnpackAndStockABoxOf(VQType stock, std::string& why) {
    g_lastOrdered = stock;
    g_boxesBeforeOrder.clear();
    return UnpackAndStockTheDeliveredBox(why);
}

bool ThrowAwayTheEmptyBox(std::string& why) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    VQPfContainerBox* box = player ? player->GetHoldingContainerBox() : nullptr;
    // With nothing in hand there is nothing to throw away, and that counts as success.
    if (!box) return true;
    if (!box->IsEmptyBox()) {
        why = "the box in hand is not empty";
        return false;
    }
    auto* city = eng::FindObjectOfType<VQPfCity>();
    std::vector<VQPfTrashCanBase*> cans =
        city ? city->GetOutdoorTrashCans() : std::vector<VQPfTrashCanBase*>{};
    // Missing and inactive cans go first, because the search for the nearest one dereferences each
    // entry.
    std::erase_if(cans,
                  [](VQPfTrashCanBase* can) { return !can || !can->gameObject()->activeInHierarchy(); });
    if (cans.empty()) {
        why = "no outdoor trash can";
        return false;
    }
    const eng::Vector3 from = player->GetPosition();
    VQPfTrashCanBase* can = *std::min_element(cans.begin(), cans.end(), [from](auto* a, auto* b) {
        return eng::Math::Distance(a->transform()->position(), from) <
               eng::Math::Distance(b->transform()->position(), from);
    });
    // Where the guide line leads a player carrying a box: the can's working point, in front of it.
    eng::Transform* stand = can->GetStaffWorkingPoint();
    if (!PlayDriver::WalkTo(stand ? stand->position() : can->transform()->position(), stand ? 0.3f : 1.6f)) {
        why = "no walk to the outdoor trash can";
        return false;
    }
    // The throw-away button is looked for after the marker rests on the can, as it acts on what
    // the player aims at.
    if (!PlayDriver::AimAt(can)) {
        why = "the aim marker never rested on the trash can";
        return false;
    }
    // Kept as a number, because the box object may be gone once it has been thrown.
    const uint64_t thrown = box->ID();
    if (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::BoxThrowAway); }, 3.f)) {
        why = "no throw-away button at the can; shown: " + PlayDriver::ShownActions();
        return false;
    }
    if (!PlayDriver::RunUntil([player] { return player->GetHoldingContainerBox() == nullptr; }, 3.f)) {
        why = "the box stayed in hand";
        // Collects what the game shows at this moment, its messages, buttons, aim and the player's
        // place, so that the failure can be understood from the text alone.
        for (auto* m : eng::FindObjectsOfType<VQPfUIEffectInformMessage>())
            if (m->IsShowing()) why += "; the screen says \"" + m->Message() + "\"";
        why +=
            "; shown: " + PlayDriver::ShownActions() + "; aiming at " +
            (player->CurrentTargetInteractable() ? player->CurrentTargetInteractable()->gameObject()->name()
                                                 : std::string("nothing"));
        const eng::Vector3 at = player->GetPosition();
        why += " (at " + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
        return false;
    }
    // The can takes it: it leaves the cafe's box records.
    if (!PlayDriver::RunUntil(
            [thrown] {
                ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
                // An empty hand is not enough: the step is done when the cafe's records no longer
                // know the box's ID. A missing cafe does not count as done.
                return cafe && !cafe->StockContainerBox().StockOf(thrown);
            },
            5.f)) {
        why = "the thrown box missed the can";
        return false;
    }
    return true;
}

double MoneySpentOnStock() {
    return g_spent;
}

// Clears the sum alone; the record of the last order stays, so a delivery under way can still be
// unpacked.
void ResetMoneySpentOnStock() {
    g_spent = 0;
}

int ItemsStockedFromTheLastBox() {
    return g_stockedFromLastBox;
}

}  // namespace cafe::test
