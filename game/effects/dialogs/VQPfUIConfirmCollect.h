#pragma once
// The pooled collect popup (item 38001): what was just earned (title, description, a coin or a
// gold icon) and a collect button; the tap runs the holder's callback and the popup goes back to
// the pool. It has no timer.
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIConfirmCollect : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void SetTitle(std::string_view text);
    void SetDescription(std::string_view text);
    void SetCollectItemCoin();
    void SetCollectItemGold();
    // Without a callback the popup goes straight back to the pool; with one it shows and waits.
    void ShowUI(std::function<void()> onExit);
    void ShowUI(bool show);
    void Cleanup();

    eng::Transform* Pivot() const { return _pivot.Get(); }
    eng::Text* Title() const { return _textTitle.Get(); }
    eng::Text* Description() const { return _textDescription.Get(); }
    VQPfUISimpleButton* CollectButton() const { return _btnCollect.Get(); }
    eng::GameObject* CoinIcon() const { return _rootCoinIcon.Get(); }
    eng::GameObject* GoldIcon() const { return _rootGoldIcon.Get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;

private:
    void _OnButtonCollect(VQPfUISimpleButton* button);

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Text> _textTitle;
    eng::Ref<eng::Text> _textDescription;
    eng::Ref<VQPfUISimpleButton> _btnCollect;
    eng::Ref<eng::GameObject> _rootCoinIcon;
    eng::Ref<eng::GameObject> _rootGoldIcon;
    std::function<void()> _OnExit;
};

}  // namespace cafe
