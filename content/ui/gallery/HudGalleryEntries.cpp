// The play HUD's gallery entries: the HUD with an afternoon of fixture values, the action menu
// with a hand on one action, and the skin-event dialog. With a save manager in the hub the
// entries read and write real records, so the order panel counts down a real delivery.
#include "content/ui/gallery/UIGallery.h"

#include <memory>

#include "content/ui/hud/HudTemplates.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "game/ui/hud/VQPfUIDialogSpecialSkinEvent.h"
#include "game/ui/hud/VQPfUIInteractableActions.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerOrder.h"

namespace cafe::content {

namespace {

using Action = VQInteractableType::VQInteractionType;

// Stands in for the delivery desk: a handed-over order is announced with a toast.
class GalleryDeliveries : public eng::Component {
public:
    void OnHandle(VQDataTypeOrderInfo* /*order*/, int /*count*/) {
        if (Managers::HasInstance()) Managers::Instance()->UtilShowInformMessage("Your delivery has arrived");
    }
};

// The saved currencies match the shown ones, and one box of coffee beans is on its way, handed
// over by an order manager of its own when the player speeds it up.
void LiveRecords() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveItems& items = Managers::Instance()->Archive()->Items();
    items.SetMoney(1234);
    items.SetEnergy(87);
    items.SetGem(5);
    ArchiveCityDataWrapper* cafe = Managers::Instance()->Archive()->CurrentCityData();
    if (!cafe || cafe->Order().GetFirstDeliveryOrder()) return;
    auto order = std::make_shared<VQDataTypeOrderInfo>();
    order->OrderID = 1;
    order->OrderItems = {VQInteractableType::VQType::FoodIngredient_CoffeeBean};
    order->OrderTime = eng::Clock::UtcNow();
    order->DeliveryBaseTime = eng::Clock::UtcNow();
    order->DeliveryDuration = 65.5f;
    cafe->Order().AddNewOrder(order, false);
    if (VQGameManager::HasInstance()) return;
    auto* go = eng::GameObject::Create("VQGameManager");
    go->SetActive(false);
    auto* orders = go->AddComponent<VQGameManagerOrder>();
    go->AddComponent<VQGameManager>();
    auto* deliveries = go->AddComponent<GalleryDeliveries>();
    go->SetActive(true);
    orders->OnHandleOrder.Set(deliveries, &GalleryDeliveries::OnHandle);
}


VQPfUIMenuPlaying* ShownHud(eng::Transform* canvas) {
    LiveRecords();
    VQPfUIMenuPlaying* hud = BuildPlayHud(canvas);
    hud->ShowAllUI(true);
    if (VQPfUIDayAndTime* day = hud->UIDayAndTime()) {
        day->ShowDayAndTime(3, eng::TimeSpan::FromMinutes(14 * 60 + 25));
        day->ShowCafeLevel(4, 0.6f, false);
    }
    if (VQPfUIMoney* m = hud->UIMoney()) m->SetMoney(1234);
    if (VQPfUIMoney* e = hud->UIEnergy()) e->SetMoney(87);
    if (VQPfUIMoney* g = hud->UIGem()) g->SetMoney(5);
    if (VQPfUICurrentOrder* order = hud->UICurrentOrder()) {
        order->_ShowOrder(false);
        order->ShowCountdown(65, 7);
    }
    if (VQPfUINextTask* task = hud->UINextTask()) {
        task->ShowObject(true, false);
        task->ShowTask(VQLocaleHandler::Instance()->GetLocalizedString("Task_CheckoutCustomer_OW_Any"), 1, 2);
    }
    hud->GameTip_SetCurrentTip(VQGameTipType::VQTipType::OpenTheCafe);
    hud->SpecialSkinEvent_ShowButton(true);
    hud->SpecialSkinEvent_SetEventStartTime(eng::Clock::UtcNow(), 2 * 3600 + 15 * 60 + 30);
    hud->SpecialSkinEvent_SetProgress(0.3f, false, false);
    return hud;
}

void Hud(eng::Transform* canvas) {
    ShownHud(canvas);
}

void HudActions(eng::Transform* canvas) {
    ShownHud(canvas);
    VQPfUIInteractableActions* actions = BuildActionMenu(canvas);
    actions->ShowInteractableButtons(
        {{Action::BoxPlaceItem, 0}, {Action::BoxClose, 0}, {Action::CommonDrop, 0}}, false);
    actions->ShowTutorialForActionMenu(Action::BoxPlaceItem);
}

void SkinEvent(eng::Transform* canvas) {
    ShownHud(canvas);
    using Skin = DescriptorElement::VQSkinType;
    const Skin skin = Skin::Cafe3;
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData()) {
        // A week-long event with 1h 5m 10s left.
        const double week = 7 * 24 * 3600.0;
        const eng::DateTime start = eng::Clock::UtcNow().AddSeconds(3600 + 5 * 60 + 10.5 - week);
        cafe->Skin().SpecialSkinEvent_RegisterNewEvent(skin, 10, 3, start, float(week), false);
    }
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return;
    auto* dialog = Managers::Instance()->ObjectPool()->PopupObject<VQPfUIDialogSpecialSkinEvent>(
        VQObjectPoolItemType::VQPfUIDialogSpecialSkinEvent, nullptr);
    if (dialog) dialog->ShowDialog(skin, nullptr, {}, {});
}

}  // namespace

void RegisterHudGalleryEntries() {
    UIGallery::Register("hud", Hud);
    UIGallery::Register("hud_actions", HudActions);
    UIGallery::Register("skin_event", SkinEvent);
}

}  // namespace cafe::content
