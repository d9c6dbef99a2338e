/*
 * A pooled hand that pulses over a target and follows it. StartHandClick just records the target
 * and raises a flag; Update starts the pulse on the first frame when target, pivot and image are
 * all present, then copies the target's position every frame. CleanupObjectPool undoes all of this
 * before reuse.
 */
#include "game/ui/widgets/VQPfUIHandClick.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/hub/Managers.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

namespace {
constexpr const char* kPointUnderLabel = "HandPoint";
}  // namespace

void VQPfUIHandClick::Awake() {
    if (_pivot && _imageHand) WidgetShow::Set(_imageHand.Get(), false);
}

void VQPfUIHandClick::StartHandClick(eng::Transform* target) {
    ShowObject(true, false);
    _pointHand = target;
    _flagStartHandClick = true;
}

// The point is created once per key as a child of its centre and found by name afterwards, so
// repeated calls do not pile up children. A centre without a RectTransform is returned as it is.
eng::Transform* VQPfUIHandClick::PointUnderLabel(VQPfUISimpleButton* key) {
    if (!key) return nullptr;
    eng::Transform* centre = key->GetCenterPoint();
    if (!eng::RectTransform::Of(centre)) return centre;
    if (eng::Transform* point = centre->Find(kPointUnderLabel)) return point;
    // Four pixels inside the lower edge: the art reaches a few pixels above the fingertip, and a
    // key's label sits in its middle or just above its lower edge.
    eng::RectTransform* point =
        eng::UIFactory::CreateRect(kPointUnderLabel, centre, {0.5f, 0.f}, {0.5f, 0.f}, {0, 4}, {0, 0});
    return point;
}

void VQPfUIHandClick::SetFlip(bool flip) {
    if (eng::Transform* p = _pivot.Get())
        p->SetLocalEulerAngles(flip ? eng::Vector3{0, 180, 0} : eng::Vector3{0});
}

void VQPfUIHandClick::Update() {
    eng::Transform* pivot = _pivot.Get();
    eng::Image* hand = _imageHand.Get();
    eng::Transform* target = _pointHand.Get();
    if (_flagStartHandClick && pivot && hand && target) {
        // A restart while pulsing would begin from a half-grown scale, so the old tween goes first
        // and the scale returns to 1.
        eng::Tweens::Kill(pivot);
        pivot->SetLocalScale(eng::Vector3{1});
        WidgetShow::Set(hand, true);
        transform()->SetPosition(target->position());
        // Loops of -1 never end by themselves, which is why cleanup has to kill this tween.
        eng::Tweens::LocalScale(pivot, kPulseScale, kPulseTime).SetLoops(-1, eng::LoopType::Yoyo);
        _flagStartHandClick = false;
    }
    // Runs after the start as well, so a target that moves or scrolls keeps the hand on it.
    if (hand && target) transform()->SetPosition(target->position());
}

void VQPfUIHandClick::ShowObject(bool bShow, bool withEffect) {
    VQObjectPoolItemBase::ShowObject(bShow, withEffect);
}

void VQPfUIHandClick::CleanupObjectPool() {
    _flagStartHandClick = false;
    // The object itself is left shown and the image hidden, so the next user sees no hand until
    // Update starts it.
    ShowObject(true, false);
    SetFlip(false);
    if (eng::Transform* pivot = _pivot.Get()) {
        eng::Tweens::Kill(pivot);
        pivot->SetLocalScale(eng::Vector3{1});
    }
    WidgetShow::Set(_imageHand.Get(), false);
    _pointHand = nullptr;
}

// Both times are ignored: the hand goes back at once.
void VQPfUIHandClick::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
