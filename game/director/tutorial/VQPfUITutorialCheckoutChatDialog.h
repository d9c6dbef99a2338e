#pragma once
// The bubble of the first card and cash checkouts: the payment icon, a hint and the amount to
// key in, with a line from the bubble to the point of the POS device where it goes.
#include <string_view>

#include "engine/core/Object.h"
#include "game/characters/links/IVQPfUITutorialCheckoutChatDialog.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace eng {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng

namespace cafe {

class VQPfUITutorialCheckoutChatDialog : public VQObjectPoolItemBase,
                                         public IVQPfUITutorialCheckoutChatDialog {
    ENG_DESIGNER_ACCESS;

public:
    void SetPaymentIcon(eng::Sprite* sprite) override;
    void SetDescription(std::string_view text) override;
    void SetPriceText(std::string_view text) override;
    // Null does nothing.
    void ShowDialog(eng::Transform* destination) override;
    bool IsStarted() const { return _flagStarted; }
    bool IsVisible() const override;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    // Destroyed, not pooled, as the player expects of it.
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::RectTransform> _rootForImage;
    eng::Ref<eng::Image> _iconPaymentType;
    eng::Ref<eng::RectTransform> _lineParent;
    eng::Ref<eng::Text> _textDescription;
    eng::Ref<eng::Text> _textPrice;
    eng::Ref<eng::Image> _imageLine;
    eng::Ref<eng::Image> _imageEndCircle;
    float _imageLineWidth = 4.f;
    bool _flagStarted = false;
    eng::Ref<eng::Transform> _targetObject;
};

}  // namespace cafe
