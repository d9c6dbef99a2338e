/*
 * Runs a pooled popup that unfolds at a given position, reports the plate type of the entry tapped
 * and folds away again. ShowDialogBox stores the exit callback and opens one frame later;
 * HideDialogBox or a tap on the empty exit button starts the fold, whose completion calls _End to
 * run the callback and give the object back. One tween handle serves both directions, so starting
 * either kills the other.
 */
#include "game/orderapp/store/VQPfUIOrderAppFilter.h"

#include "engine/core/GameObject.h"

namespace cafe {

namespace {
// Only y is 0, so the popup folds and unfolds vertically at full width.
const eng::Vector3 kFolded{1, 0, 1};
const eng::Vector3 kOpen{1, 1, 1};
}  // namespace

void VQPfUIOrderAppFilter::Awake() {
    eng::Ref<VQPfUIOrderAppFilter> self(this);
    if (VQPfUISimpleButton* exit = _btnEmptyExit.Get()) {
        exit->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (auto* f = self.Get()) f->_OnButtonEmptyExit();
        };
    }
    for (const auto& ref : _filters) {
        if (VQPfUIOrderAppFilterItem* item = ref.Get()) {
            item->OnFilterButtonClicked = [self](VQPfUIOrderAppFilterItem* entry) {
                if (auto* f = self.Get(); f && entry) f->OnButtonOrderAppFilterItemClicked(entry->PlateType());
            };
        }
    }
}

void VQPfUIOrderAppFilter::ShowDialogBox(eng::Vector3 position, std::function<void(VQPfUIOrderAppFilter*)> onExit) {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    pivot->gameObject()->SetActive(false);
    _onExit = std::move(onExit);
    StartRoutine(_ShowNextFrame(position));
}

eng::Routine VQPfUIOrderAppFilter::_ShowNextFrame(eng::Vector3 position) {
    co_await eng::NextFrame{};
    // Fetched again because the pivot may have gone during the frame's wait.
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) co_return;
    pivot->gameObject()->SetActive(true);
    pivot->SetPosition(position);
    _ShowWithEffect(true);
}

void VQPfUIOrderAppFilter::_ShowWithEffect(bool withEffect) {
    eng::Transform* root = _rootScale.Get();
    if (!root) return;
    _tweenScale.Kill();
    if (!withEffect) {
        root->SetLocalScale(kOpen);
        return;
    }
    root->SetLocalScale(kFolded);
    _tweenScale = eng::Tweens::LocalScale(root, kOpen, kScaleDuration).SetUpdate(true);
}

void VQPfUIOrderAppFilter::_HideWithEffect(bool withEffect, bool endAfter) {
    eng::Transform* root = _rootScale.Get();
    _tweenScale.Kill();
    // Without a root there is nothing to animate, so the hide finishes at once and still honours
    // endAfter.
    if (!withEffect || !root) {
        if (root) root->SetLocalScale(kFolded);
        if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(false);
        if (endAfter) _End();
        return;
    }
    eng::Ref<VQPfUIOrderAppFilter> self(this);
    _tweenScale = eng::Tweens::LocalScale(root, kFolded, kScaleDuration).SetUpdate(true).OnComplete([self, endAfter] {
        if (auto* f = self.Get(); f && endAfter) f->_End();
    });
}

void VQPfUIOrderAppFilter::HideDialogBox(std::function<void(VQPfUIOrderAppFilter*)> onExit) {
    _onExit = std::move(onExit);
    _HideWithEffect(true, true);
}

void VQPfUIOrderAppFilter::_OnButtonEmptyExit() {
    // A second tap would restart the fold; CleanupObjectPool enables the button again for the next
    // use.
    if (VQPfUISimpleButton* exit = _btnEmptyExit.Get()) exit->SetEnabled(false);
    _HideWithEffect(true, true);
}

void VQPfUIOrderAppFilter::_End() {
    // Emptying the member first means the callback cannot run twice, even if it leads back into
    // _End.
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit(this);
    DestroySelf(0, 0);
}

void VQPfUIOrderAppFilter::UpdateCheck(VQType plateType) {
    for (const auto& ref : _filters) {
        VQPfUIOrderAppFilterItem* item = ref.Get();
        if (!item) continue;
        const bool checked = item->PlateType() == plateType;
        if (item->IsChecked() != checked) item->SetChecked(checked);
    }
}

void VQPfUIOrderAppFilter::CleanupObjectPool() {
    _tweenScale.Kill();
    _onExit = nullptr;
    // endAfter is false here, so resetting for the pool neither calls the owner nor enters
    // DestroySelf.
    _HideWithEffect(false, false);
    if (VQPfUISimpleButton* exit = _btnEmptyExit.Get()) exit->SetEnabled(true);
}

void VQPfUIOrderAppFilter::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    if (IsObjectPooled()) return;
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
