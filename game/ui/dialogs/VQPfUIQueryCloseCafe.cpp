#include "game/ui/dialogs/VQPfUIQueryCloseCafe.h"

#include "engine/core/GameObject.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "game/ui/dialogs/DialogServices.h"

namespace cafe {

VQPfUITutorialTap* VQPfUIQueryCloseCafe::TutorialTap() const {
    return dynamic_cast<VQPfUITutorialTap*>(_tutorialTap.Get());
}

void VQPfUIQueryCloseCafe::Awake() {
    if (!_HasFrame() || !_btnCloseCafe) return;
    _btnCloseCafe->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonCloseCafe(b); };
    _wired = true;
}

void VQPfUIQueryCloseCafe::OnDestroy() {
    _TryToClearTutorialHandClick();
    VQPfUIDialogBase::OnDestroy();
}

void VQPfUIQueryCloseCafe::ShowDialogBox(bool /*pauseTimer*/, bool withEffect,
                                         std::function<void(IVQPfUIQueryCloseCafe*)> onExit) {
    // The cafe keeps running while the player decides: the pause flag is ignored, and the owner
    // hears the answer only through OnButtonCloseCafe.
    if (!onExit) {
        DestroySelf(0, 0);
        return;
    }
    _ShowUI(true, withEffect);
    _TryToShowTutorialHandClick();
}

void VQPfUIQueryCloseCafe::_OnButtonCloseCafe(VQPfUISimpleButton* /*button*/) {
    _TryToClearTutorialHandClick();
    _onButtonCloseCafe();
}

void VQPfUIQueryCloseCafe::_TryToShowTutorialHandClick() {
    Managers* hub = DialogServices::Hub();
    ArchiveManager* archive = DialogServices::Archive();
    VQPfUISimpleButton* button = _btnCloseCafe.Get();
    if (!hub || !archive || !button || _tutorialTap || !hub->ObjectPool()) return;
    const int id = int(VQTutorialID::TutorialID::CloseCafe_CloseButton);
    if (archive->Tutorial().GetTutorialShowCountForTutorialID(id) != 0) return;
    auto* tap =
        hub->ObjectPool()->CreateObject<VQPfUITutorialTap>(VQObjectPoolItemType::VQPfUITutorialTap, nullptr);
    if (!tap) return;
    tap->SetIsTargetInWorld(false);
    tap->SetTapTarget(button->GetCenterPoint());
    tap->SetDestroyOnMouseTouch(false);
    tap->SetCanvasSortOrder(kTutorialTapSortOrder);
    tap->StartTutorial(0);
    _tutorialTap = tap;
    archive->Tutorial().AddTutorialShowCountForTutorialID(id, 1);
    archive->Tutorial().Save();
}

void VQPfUIQueryCloseCafe::_TryToClearTutorialHandClick() {
    if (eng::Component* tap = _tutorialTap.Get()) eng::Object::Destroy(tap->gameObject());
    _tutorialTap = nullptr;
}

void VQPfUIQueryCloseCafe::_Cleanup() {
    _onButtonCloseCafe.Clear();
    _TryToClearTutorialHandClick();
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
