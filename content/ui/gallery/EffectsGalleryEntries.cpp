// The effects' gallery entries: the coming-soon bubble over a locked tab, and the HUD with an
// inform message holding, a gain and a spend beside the money counter and an upgrade burst over a
// card.
#include "content/ui/gallery/UIGallery.h"

#include "content/effects/EffectsContent.h"
#include "content/ui/hud/HudTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "content/ui/tabs/TabBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "game/ui/tabs/VQPfUITabMenuItem.h"
#include "game/ui/widgets/VQPfUIMoney.h"

namespace cafe::content {

namespace {

using Tab = VQPfUITabMenuControl::VQTabMenuItemType;

ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

void ChatBubble(eng::Transform* canvas) {
    UIStyle::Panel("Backdrop", canvas, {0, -40}, {1200, 520});
    VQPfUITabMenuControl* bar = TabBar::Build("Tabs", canvas, {0, 120}, {1000, 150},
                                              {Tab::Store, Tab::Manage, Tab::Staff, Tab::Service, Tab::Bank});
    bar->LockTabMenuItem(Tab::Service, true);
    bar->SetActiveMenuItem(Tab::Store, false);
    // Tapped once the bar has been laid out, so the bubble rises from where the tab is drawn.
    eng::Ref<VQPfUITabMenuControl> ref(bar);
    if (Managers::HasInstance())
        Managers::Instance()->InvokeDelayFunction(0.05f, [ref] {
            if (VQPfUITabMenuControl* b = ref.Get()) {
                if (VQPfUITabMenuItem* tab = b->GetTabMenuItem(Tab::Service)) tab->OnTabMenuButtonClicked(tab);
            }
        });
}

void Messages(eng::Transform* canvas) {
    VQPfUIMenuPlaying* hud = BuildPlayHud(canvas);
    hud->ShowAllUI(true);
    if (VQPfUIMoney* m = hud->UIMoney()) m->SetMoney(1234);
    if (VQPfUIMoney* e = hud->UIEnergy()) e->SetMoney(87);
    if (Managers::HasInstance()) Managers::Instance()->UtilShowInformMessage("Your order has been placed");
    ObjectPoolManager* pool = Pool();
    if (!pool) return;
    if (VQPfUIMoney* money = hud->UIMoney()) {
        const eng::Vector3 at = money->GetMoneyTextPosition();
        if (auto* gain = pool->PopupObject<VQPfUIEffectMoneyEarningText>(
                VQObjectPoolItemType::VQPfUIEffectMoneyEarningText, nullptr))
            gain->StartEffect("+$12.5", eng::Color::Green(), at + eng::Vector3{0, 8, 0}, false);
        if (auto* spend = pool->PopupObject<VQPfUIEffectMoneyEarningText>(
                VQObjectPoolItemType::VQPfUIEffectMoneyEarningText, nullptr))
            spend->StartEffect("-$40", eng::Color::Red(), at + eng::Vector3{180, -8, 0}, true);
    }
    eng::Image* card = UIStyle::Panel("Card", canvas, {420, -120}, {360, 240});
    if (auto* burst = pool->PopupObject<VQPfUIEffectUIParticleAutoDestroy>(VQObjectPoolItemType::VQPfUIEffectUpgraded,
                                                                           nullptr)) {
        burst->SetPositionInCVUI(card->transform()->position());
        burst->StartEffect();
    }
}

// The entry is shot 29 frames (0.48 s) after it is built; the scene runs this much faster so the
// shot shows the burst 0.8 s in, its coins halfway from their circle to the money icon.
constexpr float kCoinBurstShotTimeScale = 0.8f / (29.f / 60.f);

// The HUD with money 1234 and twelve coins that burst at the lower middle and fly to its icon.
void CoinBurst(eng::Transform* canvas) {
    VQPfUIMenuPlaying* hud = BuildPlayHud(canvas);
    hud->ShowAllUI(true);
    VQPfUIMoney* money = hud->UIMoney();
    if (money) money->SetMoney(1234);
    if (VQPfUIMoney* e = hud->UIEnergy()) e->SetMoney(87);
    ObjectPoolManager* pool = Pool();
    if (!pool || !money) return;
    auto* burst = pool->PopupObject<VQPfUIEffectCoinCollectedCircle>(
        VQObjectPoolItemType::VQPfUIEffectCoinCollectedCircle, nullptr);
    if (!burst) return;
    eng::Time::SetTimeScale(kCoinBurstShotTimeScale);
    burst->SetPositionInCVUI({float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.3f, 0});
    burst->ShowEffect(true, money->GetMoneyIconPosition(), true, 12, 1234, nullptr);
}

}  // namespace

void RegisterEffectsGalleryEntries() {
    UIGallery::Register("effect_coin_burst", CoinBurst);
    UIGallery::Register("effect_chat_bubble", ChatBubble);
    UIGallery::Register("effect_messages", Messages);
}

}  // namespace cafe::content
