// The coin burst (36004): six coin icons that ring out from where money was picked up and stream
// into the HUD's money counter, with the amount in gold above them, on a canvas over the HUD.
#include <string>
#include <vector>

#include "content/ui/UIPoolTemplate.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectCoinCollectedCircle.h"

template <>
struct eng::Designer<struct CoinCollectedCircleTag> {
    static void Set(cafe::VQPfUIEffectCoinCollectedCircle& e, std::vector<eng::Ref<eng::RectTransform>> coins,
                    eng::Text* amount) {
        e._coins = std::move(coins);
        e._textAmount = amount;
    }
};

namespace cafe::content {

namespace {
constexpr int kCoinCount = 6;
const eng::Color kGold{1.f, 0.84f, 0.25f, 1.f};
}  // namespace

void RegisterCoinCollectedCircleTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectCoinCollectedCircle, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectCoinCollectedCircle", parent, 690);
        std::vector<eng::Ref<eng::RectTransform>> coins;
        for (int i = 0; i < kCoinCount; ++i) {
            eng::Image* coin = S::Icon("Coin" + std::to_string(i), canvas->transform(), "Sprites/Icons/Currency/Money",
                                       {0, 0}, {56, 56});
            coin->SetRaycastTarget(false);
            coin->gameObject()->SetActive(false);
            coins.emplace_back(coin->rectTransform());
        }
        eng::Text* amount = S::Label("Amount", canvas->transform(), "+0", S::kTextBody, {0, 0}, {220, 56}, kGold,
                                     true, eng::TextAnchor::MiddleCenter, true);
        amount->gameObject()->SetActive(false);
        auto* effect = canvas->gameObject()->AddComponent<VQPfUIEffectCoinCollectedCircle>();
        eng::Designer<CoinCollectedCircleTag>::Set(*effect, std::move(coins), amount);
        return effect;
    });
}

}  // namespace cafe::content
