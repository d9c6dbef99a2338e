#pragma once
// A dimming overlay with a see-through, clickable hole over one thing, and a hand pointing at it.
#include <cstdint>
#include <functional>
#include <string_view>

#include "game/director/tutorial/VQTutorialBase.h"

namespace eng {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng

namespace cafe {

class VQPfUITutorialReverseMask : public VQTutorialBase {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQMaskType : int32_t { Circle = 0, Rectangle = 1 };
    static constexpr float kHoleStartScale = 5.f;
    static constexpr float kHoleShrinkDuration = 1.f;

    // Starts at once whatever the delay (a pending start is left alone).
    void StartTutorial(float delay) override;
    void StopTutorial() override;
    void Cleanup() override;

    void SetMaskType(VQMaskType type);
    VQMaskType MaskType() const { return _maskType; }
    void SetOnTutorialStop(std::function<void()> onStop) { _onStop = std::move(onStop); }
    std::function<void()> OnTutorialButtonClicked;

    virtual void SetUnmaskPositionInWorld(eng::Vector3 worldPoint);
    virtual void SetUnmaskPositionInCVUI(eng::Vector3 point);
    virtual void SetTutorialDescription(std::string_view text);
    virtual void SetUnmaskSize(float width, float height);
    virtual void SetHandFlipHorizontal(bool flip);
    virtual void SetHandFlipVertical(bool flip);

    // The hole's click (wired to its button by the template).
    void _OnButtonClicked();

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _MyOnDestroy() override;

private:
    void _ApplyMaskSprite();
    void _ShowHandFrame(bool show);
    void _ApplyHandAngles();

    eng::Ref<eng::RectTransform> _tutorialButton;
    eng::Ref<eng::Transform> _imageHandFrame;
    eng::Ref<eng::Text> _textDescription;
    eng::Ref<eng::Image> _imageMask;
    eng::Ref<eng::Sprite> _spriteMaskCircle;
    eng::Ref<eng::Sprite> _spriteMaskRectangle;
    VQMaskType _maskType = VQMaskType::Circle;
    bool _isFlipHorizontal = false;
    bool _isFlipVertical = false;
    std::function<void()> _onStop;

    eng::Vector3 _holeScale{1};
    eng::Vector3 _handFrameAngles{0};
};

}  // namespace cafe
