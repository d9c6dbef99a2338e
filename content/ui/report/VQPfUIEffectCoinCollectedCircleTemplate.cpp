// The coin burst (36004): the registry's coin, cloned per coin, rings out from where money was
// collected and flies into the HUD's money counter, with a bold outlined gold "+ N" rising beside
// it, on a canvas over the HUD.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"

template <>
struct eng::Designer<struct CoinCollectedCircleTag> {
    // The text is a child of root, while the prefab coin is a child of idle; both parents are
    // handed over along with them.
    static void Set(cafe::VQPfUIEffectCoinCollectedCircle& e, eng::Image* prefab, eng::RectTransform* initial,
                    eng::RectTransform* root, eng::RectTransform* idle, eng::Text* text) {
        e._prefabImage = prefab;
        e._initialPosition = initial;
        e._imageRoot = root;
        e._rootObjectPool = idle;
        e._textCoin = text;
    }
};

namespace cafe::content {

namespace {
constexpr float kCoinSize = 64;
const eng::Color kGold{1.f, 0.84f, 0.25f, 1.f};
}  // namespace

// Adds the parts to a canvas that already exists and puts the effect component on that canvas's
// own object. It opens no BuildScope, so the caller must hold one, as the register function below
// does, for the fields to be set before creation callbacks run.
VQPfUIEffectCoinCollectedCircle* AddCoinBurst(eng::Canvas* canvas) {
    using S = UIStyle;
    eng::Transform* top = canvas->transform();
    const eng::Vector2 mid{0.5f, 0.5f};
    // Has no size and stays inactive: it serves as a position, not as something to draw.
    eng::RectTransform* initial = eng::UIFactory::CreateRect("InitialPosition", top, mid, mid, {0, 0}, {0, 0});
    initial->gameObject()->SetActive(false);
    eng::RectTransform* root = eng::UIFactory::CreateRect("ImageRoot", top, mid, mid, {0, 0}, {0, 0});
    // Parent of the model coin, kept apart from ImageRoot, which holds the amount text.
    eng::RectTransform* idle = eng::UIFactory::CreateRect("IdleCoins", top, mid, mid, {0, 0}, {0, 0});
    eng::Image* prefab = S::Icon("Coin", idle, "Sprites/Icons/Currency/Money", {0, 0}, {kCoinSize, kCoinSize});
    prefab->SetRaycastTarget(false);
    // This is the model for the clones; left active it would show as a stray coin in the middle of
    // the screen.
    prefab->gameObject()->SetActive(false);
    eng::Text* amount = S::Label("TextCoin", root, "", S::kTextTitle, {128, 128}, {320, 72}, kGold, true,
                                 eng::TextAnchor::MiddleCenter, true);
    amount->SetRaycastTarget(false);
    // Empty and hidden at first, so nothing is seen before a burst has an amount to show.
    amount->gameObject()->SetActive(false);
    auto* effect = canvas->gameObject()->AddComponent<VQPfUIEffectCoinCollectedCircle>();
    eng::Designer<CoinCollectedCircleTag>::Set(*effect, prefab, initial, root, idle, amount);
    return effect;
}

void RegisterCoinCollectedCircleTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectCoinCollectedCircle, [](eng::Transform* parent) {
        eng::BuildScope scope;
        // Sorting order 690 puts the burst just under the energy flight's canvas at 700 and well
        // above the confetti at 250.
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectCoinCollectedCircle", parent, 690);
        return AddCoinBurst(canvas);
    });
}

}  // namespace cafe::content
