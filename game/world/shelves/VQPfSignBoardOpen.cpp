/*
 * Flips a sign between an open and a closed face, at once or with a half-second tween, and carries
 * a tutorial hand. SetOpened drops the hand, kills running tweens, stores the state and then poses
 * both faces. While a hand exists, Update passes it the sign's outline state each frame.
 */
#include "game/world/shelves/VQPfSignBoardOpen.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/links/IVQPfUITutorialTap.h"
#include "game/world/objects/VQWorldTapHint.h"

namespace cafe {

namespace {
constexpr int kTapCafeOpenSign = 401;
constexpr float kFlipDuration = 0.5f;
}  // namespace

void VQPfSignBoardOpen::_OnAwake() {
    _interactableType = VQType::SignBoard_Open;
    _pivot = transform();
    if (!_rootOpened || !_rootClosed) return;
    // SetOpened ignores a call that does not change the state, so the flag is first set to true to
    // force the closed pose through.
    _isOpened = true;
    SetOpened(false, false);
}

void VQPfSignBoardOpen::Update() {
    IVQPfUITutorialTap* tap = _tutorialTap.Get();
    if (!tap) return;
    tap->ShowTutorial(IsOutlingShowing());
}

void VQPfSignBoardOpen::_ClearTutorialTap() {
    if (IVQPfUITutorialTap* tap = _tutorialTap.Get()) {
        // Cleared before the destruction, so nothing run by it can reach the old hand through this
        // sign.
        _tutorialTap = nullptr;
        // The cast gets from the tap interface to a game object that can be destroyed; a tap that
        // is not a component is only forgotten.
        if (auto* widget = dynamic_cast<eng::Component*>(tap)) eng::Object::Destroy(widget->gameObject());
    }
}

void VQPfSignBoardOpen::SetOpened(bool opened, bool withEffect) {
    if (opened == _isOpened || !_rootOpened || !_rootClosed) return;
    _ClearTutorialTap();
    // Stops a flip that is still running. Its completion would otherwise deactivate the face that
    // is now to be shown.
    _KillTween();
    _isOpened = opened;
    eng::Transform* shown = opened ? _rootOpened.Get() : _rootClosed.Get();
    eng::Transform* hidden = opened ? _rootClosed.Get() : _rootOpened.Get();
    if (withEffect) {
        shown->gameObject()->SetActive(true);
        hidden->gameObject()->SetActive(true);
        // Euler tweens, so the half turn always goes the same way round.
        shown->SetLocalEulerAngles({0, 180, 0});
        eng::Tweens::LocalRotateEuler(shown, {0, 0, 0}, kFlipDuration);
        // The face was left at scale {0, 1, 1} when it was last hidden, in either branch, so its x
        // scale grows from 0 to 1 during the turn.
        eng::Tweens::LocalScale(shown, eng::Vector3{1}, kFlipDuration);
        hidden->SetLocalScale({0, 1, 1});
        hidden->SetLocalEulerAngles({0, 0, 0});
        // The completion may run after the face is gone, so it captures a Ref and tests it.
        eng::Ref<eng::Transform> face(hidden);
        eng::Tweens::LocalRotateEuler(hidden, {0, 180, 0}, kFlipDuration).OnComplete([face] {
            if (!face) return;
            eng::Tweens::Kill(face.Get());
            face->gameObject()->SetActive(false);
        });
        return;
    }
    // Sets outright the pose the flip ends in: the shown face at 0 degrees and full scale, the
    // hidden one inactive at 180 degrees with x scale 0.
    shown->gameObject()->SetActive(true);
    shown->SetLocalEulerAngles({0, 0, 0});
    shown->SetLocalScale(eng::Vector3{1});
    hidden->gameObject()->SetActive(false);
    hidden->SetLocalEulerAngles({0, 180, 0});
    hidden->SetLocalScale({0, 1, 1});
}

eng::Transform* VQPfSignBoardOpen::GetGuidePathTargetPoint() const {
    return _posGuideLinePathTarget ? _posGuideLinePathTarget.Get() : transform();
}

std::string VQPfSignBoardOpen::GetDescriptionWhatToDo() {
    // The text names what the next tap will do, so an open sign yields the closing text. Without a
    // locale handler the key itself is returned.
    const char* key = _isOpened ? "WhatToDoTapToCloseCafe" : "WhatToDoTapToOpenCafe";
    return VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance()->GetLocalizedString(key) : key;
}

void VQPfSignBoardOpen::TryToShowTutorialHandForClick() {
    if (_tutorialTap) return;
    IVQPfUITutorialTap* tap = VQWorldTapHint::Show(transform(), kTapCafeOpenSign, 1, false);
    if (!tap) return;
    _tutorialTap = tap;
    eng::Ref<VQPfSignBoardOpen> self(this);
    // When the hand exits by itself the reference is dropped, so Update and _ClearTutorialTap no
    // longer touch it.
    tap->OnExit() = [self] {
        if (self) self->_tutorialTap = nullptr;
    };
}

bool VQPfSignBoardOpen::IsVisible() const {
    return _pivot && _pivot->gameObject()->activeSelf();
}

void VQPfSignBoardOpen::_KillTween() {
    VQPfInteractableObjectBase::_KillTween();
    // The flip runs on the two face roots, which are private to this class, so the base call
    // cannot stop it.
    if (_rootOpened) eng::Tweens::Kill(_rootOpened.Get());
    if (_rootClosed) eng::Tweens::Kill(_rootClosed.Get());
}

void VQPfSignBoardOpen::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    _ClearTutorialTap();
}

void VQPfSignBoardOpen::EnableGravity(bool /*enable*/) {
    if (eng::Rigidbody* body = _Rigidbody()) body->SetIsKinematic(true);
}

IVQPfUITutorialTap* VQPfSignBoardOpen::TutorialTap() const {
    return _tutorialTap.Get();
}

bool VQPfSignBoardOpen::_CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                                VQPfInteractableObjectBase* target) const {
    return stockItem && _InventoryAllowsStock(stockItem->InteractableType(), target);
}

}  // namespace cafe
