// Gallery entries of the phone's store with a filled cart, of the delivery desk's screen and of the
// bank with its test ad, over fixture records of the gallery's own.
#include <memory>

#include "content/services/ServicesContent.h"
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/GameObject.h"
#include "engine/device/TestAdNetwork.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/orderapp/delivery/VQPfUIDeliveryOrderApp.h"
#include "game/orderapp/shell/VQPfUIOrderApp.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPrice.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItemList.h"
#include "game/orderapp/store/VQPfUIOrderAppPageStore.h"
#include "game/ui/dialogs/VQPfUIQueryRecipePrice.h"

namespace cafe::content {

namespace {

using Tab = VQPfUIOrderAppPageBase::VQTabMenuItemType;
using VQType = VQInteractableType::VQType;
using R = VQInteractableType::VQRecipeType;

// The pieces are popped with no parent, which is why most scenes below ignore the canvas they are
// given. The result is null without a hub or a pool, and each scene then stops or skips that
// piece.
template <class T>
T* Pop(VQObjectPoolItemType type) {
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return nullptr;
    return Managers::Instance()->ObjectPool()->PopupObject<T>(type, nullptr);
}

// Writes to the hub's own archive, so it replaces the money and cafe level held there. Scenes call
// it before opening a screen, so that the screen finds these values when it is shown. Without a
// current city the money is still set and the level is left as it was.
void StoreRecords() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveManager* archive = Managers::Instance()->Archive();
    archive->Items().SetMoney(350);
    if (ArchiveCityDataWrapper* city = archive->CurrentCityData()) city->GlobalData().CafeLevel_SetCurrentLevel(3, false);
}

void OrderAppStore(eng::Transform* /*canvas*/) {
    StoreRecords();
    auto* app = Pop<VQPfUIOrderApp>(VQObjectPoolItemType::VQPfUIOrderApp);
    if (!app) return;
    // The tab is chosen before the dialog is shown, so the app opens on the store's product page.
    app->SetActiveTabMenu(Tab::Store, Tab::Store_Procuct);
    app->ShowDialog(nullptr);
    // The app hands out its pages by their base type. If the page is missing or of another type
    // the cast gives null, and the app stays open with nothing added to its cart.
    auto* store = dynamic_cast<VQPfUIOrderAppPageStore*>(app->SubPageOf(Tab::Store));
    VQPfUIOrderAppCart* cart = store ? store->Cart() : nullptr;
    if (!cart) return;
    // Each call adds one item, so the repeated coffee bean stands for a quantity of three, with
    // one chocolate cake beside it.
    for (VQType t : {VQType::FoodIngredient_CoffeeBean, VQType::FoodIngredient_CoffeeBean,
                     VQType::FoodIngredient_CoffeeBean, VQType::FoodCake_Chocolate})
        cart->AddCartItem(t);
}

// The recipe total is taken as given and not summed from the recipes, so a caller must keep the
// two in step. The time is in seconds: 38100 is 10 hours 35 minutes.
std::shared_ptr<VQDataTypeDeliveryOrderInfo> Order(int number, float seconds, float fee, float recipes,
                                                   std::vector<R> front, std::vector<R> dessert) {
    auto o = std::make_shared<VQDataTypeDeliveryOrderInfo>();
    o->OrderNumber = number;
    o->OrderTime_Seconds = seconds;
    o->DeliveryFee = fee;
    o->AllRecipePrice = recipes;
    o->OrderedFrontRecipes = std::move(front);
    o->OrderedDessertRecipes = std::move(dessert);
    return o;
}

void DeliveryOrderApp(eng::Transform* /*canvas*/) {
    auto* screen = Pop<VQPfUIDeliveryOrderApp>(VQObjectPoolItemType::VQPfUIDeliveryOrderApp);
    if (!screen) return;
    screen->ShowDialog({Order(7, 38100, 1.5f, 9.4f, {R::CoffeeLatte, R::CoffeeAmericano}, {R::CakeChocolate}),
                        Order(8, 39240, 2.0f, 6.5f, {R::JuiceOrange}, {R::CroissantCroissant})},
                       nullptr);
    screen->ShowErrorMessage(false);
}

// Returns the app already shown, or null if the pool gave none. The bank scene ignores the result,
// while the menu price scene needs it to reach a page.
VQPfUIOrderApp* OpenApp(Tab main, Tab sub) {
    auto* app = Pop<VQPfUIOrderApp>(VQObjectPoolItemType::VQPfUIOrderApp);
    if (!app) return nullptr;
    app->SetActiveTabMenu(main, sub);
    app->ShowDialog(nullptr);
    return app;
}

// Does nothing without a hub and its archive. Like the money, it is set before the screen opens.
void Energy(int energy) {
    if (Managers::HasInstance() && Managers::Instance()->Archive()) Managers::Instance()->Archive()->Items().SetEnergy(energy);
}

// The espresso card dragged above the market price, once the list has made its rows.
void OrderAppMenuPrice(eng::Transform* /*canvas*/) {
    StoreRecords();
    Energy(40);
    VQPfUIOrderApp* app = OpenApp(Tab::Manage, Tab::Manage_MenuPrice);
    // The price page is two levels down: the app gives the Manage page, which in turn gives its
    // own sub-page. A miss at either level ends in a null page and no drag.
    VQPfUIOrderAppPageBase* router = app ? app->SubPageOf(Tab::Manage) : nullptr;
    auto* page = router ? dynamic_cast<VQPfUIOrderAppPageManageMenuPrice*>(router->SubPageOf(Tab::Manage_MenuPrice))
                        : nullptr;
    if (!page || !Managers::HasInstance()) return;
    // The page may be gone by the time the delayed call runs. The reference then gives null, where
    // a plain pointer would dangle.
    eng::Ref<VQPfUIOrderAppPageManageMenuPrice> ref(page);
    Managers::Instance()->InvokeDelayFunction(0.2f, [ref] {
        VQPfUIOrderAppPageManageMenuPrice* p = ref.Get();
        // The list, its first row and the row's first card are each tested, so an empty list
        // leaves the screen as it opened.
        eng::GameObject* rowObject = p && p->ListView() ? p->ListView()->GetShownRow(0) : nullptr;
        auto* row = rowObject ? rowObject->GetComponent<VQPfUIOrderAppPageManageMenuPriceItemList>() : nullptr;
        VQPfUIOrderAppPageManageMenuPriceItem* card = row ? row->GetItemAt(0) : nullptr;
        if (!card || !card->PriceSlider()) return;
        // A market price of 4 becomes 5.5. The slider does not take a price, so the amount is
        // first converted using the card's own lowest and highest price.
        const float price = card->MarketPrice() + 1.5f;
        card->PriceSlider()->SetValue(VQPfUIOrderAppPageManageMenuPriceItem::SliderValueOf(price, card->MinPrice(),
                                                                                          card->MaxPrice()));
    });
}

void OrderAppBank(eng::Transform* /*canvas*/) {
    StoreRecords();
    Energy(12);
    OpenApp(Tab::Bank, Tab::Bank_Bank);
}

// Three seconds into an ad configured to last five, so two are left on show.
constexpr float kSecondsIn = 3.f;

// Shows the ad as soon as it has loaded, then holds it there for the shot.
class TestAdStill : public eng::Component {
public:
    // Polls on each update until the rewarded ad is ready. It looks for the network on its own
    // object, so the two components must share one.
    void Update() override {
        auto* network = gameObject()->GetComponent<eng::TestAdNetwork>();
        // The flag keeps the ad from being shown again on later updates once it is being held.
        if (_done || !network || !network->IsReady(eng::AdFormat::Rewarded, "")) return;
        network->Show(eng::AdFormat::Rewarded, "");
        network->HoldAt(kSecondsIn);
        _done = true;
    }

private:
    bool _done = false;
};

// The bank's free-money offer tapped: its test ad three seconds into its five, the seconds left
// over the bar and the close button in the top right corner.
void TestAd(eng::Transform* canvas) {
    // The bank is opened first, as it is the screen the ad covers.
    OrderAppBank(canvas);
    eng::GameObject* go = eng::GameObject::Create("TestAdNetwork");
    auto* network = go->AddComponent<eng::TestAdNetwork>();
    // The timing and texts are set before the network is initialised and asked to load, so the ad
    // loads with them in place.
    network->Configure(0.f, 5.f);
    network->SetTexts(TestAdTexts());
    network->Initialize("");
    network->Load(eng::AdFormat::Rewarded, "");
    go->AddComponent<TestAdStill>();
}

void DialogPrice(eng::Transform* /*canvas*/) {
    StoreRecords();
    Energy(40);
    auto* dialog = Pop<VQPfUIQueryRecipePrice>(VQObjectPoolItemType::VQPfUIQueryRecipePrice);
    // The callback is empty because the scene has no use for the chosen price.
    if (dialog) dialog->ShowDialogBox(R::CoffeeLatte, false, true, [](bool, R, float) {});
}

}  // namespace

void UIGallery::RegisterOrderAppEntries() {
    Register("order_app_store", OrderAppStore);
    Register("delivery_order_app", DeliveryOrderApp);
    Register("order_app_menu_price", OrderAppMenuPrice);
    Register("order_app_bank", OrderAppBank);
    Register("dialog_price", DialogPrice);
    Register("test_ad", TestAd);
}

}  // namespace cafe::content
