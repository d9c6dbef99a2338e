#pragma once
// A screen-capture aid: a hand that follows the pointer, presses down while it is held and is
// shown or hidden with a key. One instance lives across scene loads; a second one removes itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/ui/RectTransform.h"

namespace cafe {

class VQPfUIHandSimulator : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kPressedScale = 0.8f;

    static VQPfUIHandSimulator* Instance() { return _instance.Get(); }

    void ShowHand(bool show);
    void ShowObject(bool show) { ShowHand(show); }
    bool IsShowing() const { return _showing; }
    bool IsTouched() const { return _touched; }

    void SetPositionInScreen(eng::Vector2 screenPoint);
    void SetPositionInWorld(eng::Vector3 worldPoint);
    void SetPositionInCVUI(eng::Vector3 uiPoint);
    void SetPositionToCenter() { SetPositionInScreen({0, 0}); }

    eng::RectTransform* MoveObject() const { return _moveObject.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _ApplyShowing();
    void _MoveToPointer();

    static inline eng::Ref<VQPfUIHandSimulator> _instance;

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _moveObject;
    float _durationClickDown = 0.25f;
    float _durationClickUp = 0.25f;
    bool _followMouse = true;
    eng::Key _keyCodeForShowHand = eng::Key::H;
    bool _showing = false;
    bool _touched = false;
};

}  // namespace cafe
