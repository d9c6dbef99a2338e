#pragma once
// A flowing screen line from the player to a world target, shown only while the target is near,
// in front of the camera and not behind an obstacle.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/characters/links/IVQPfUITutorialDirectionToTarget.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace eng {
class Image;
class RawImage;
class RectTransform;
}  // namespace eng

namespace cafe {

class VQPfInteractableObjectBase;

class VQPfUITutorialDirectionToTarget : public VQObjectPoolItemBase, public IVQPfUITutorialDirectionToTarget {
    ENG_DESIGNER_ACCESS;

public:
    // Ignored without both ends or with a minimum distance of 0 or less.
    void ShowLineToTarget(VQPfInteractableObjectBase* targetInteractable, eng::Transform* from,
                          eng::Transform* target, float minDistance) override;
    VQPfInteractableObjectBase* GetTargetObject() const override;
    void SetCanShow(bool canShow) override { _canShow = canShow; }
    bool IsStarted() const { return _flagStarted; }
    bool IsVisible() const override;
    void Cleanup();

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool _CanSee() const;
    void _Show(bool show);

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::RectTransform> _rootForImage;
    eng::Ref<eng::Image> _imageAimCircle;
    eng::Color _aimCircleColorStart = eng::Color::White();
    eng::Color _aimCircleColorEnd = eng::Color::White();
    float _durationAimCircleFade = 0.5f;
    eng::Ref<eng::RawImage> _imageLineToTarget;
    float _lineFlowSpeed = 1.f;
    float _lineUVBaseWidth = 5.f;
    eng::Ref<eng::Image> _imageEndCircle;
    bool _canShow = true;
    eng::Ref<VQPfInteractableObjectBase> _targetInteractableObject;
    eng::Ref<eng::Transform> _fromObject;
    eng::Ref<eng::Transform> _targetObject;
    float _minDistance = 0.f;
    bool _flagStarted = false;

    eng::TweenHandle _aimPulse;
};

}  // namespace cafe
