/*
 * Shows a skin's icon with an OK and a Cancel button and reports the choice as one bool through
 * the callback given to ShowDialogBox. Both buttons lead to _ProcessExit, where _exited lets only
 * the first click of a showing through. _Cleanup drops the skin and the callback before the base
 * class cleans up.
 */
#include "game/ui/dialogs/VQPfUIQueryApplySkinInstantly.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataSkin.h"

namespace cafe {

void VQPfUIQueryApplySkinInstantly::Awake() {
    if (!_HasFrame() || !_iconSkin || !_btnOK || !_btnCancel) return;
    _btnOK->OnButtonClicked = [this](VQPfUISimpleButton*) { _ProcessExit(true); };
    _btnCancel->OnButtonClicked = [this](VQPfUISimpleButton*) { _ProcessExit(false); };
    _wired = true;
}

void VQPfUIQueryApplySkinInstantly::ShowDialogBox(VQSkinType skin, bool withEffect,
                                                  std::function<void(bool)> onExit) {
    if (!onExit) {
        DestroySelf(0, 0);
        return;
    }
    _skinType = skin;
    _OnExit = std::move(onExit);
    _exited = false;
    _UpdateUI();
    _ShowUI(true, withEffect);
}

void VQPfUIQueryApplySkinInstantly::_UpdateUI() {
    eng::Image* icon = _iconSkin.Get();
    if (!icon || _skinType == VQSkinType::None || !VQStaticData::HasInstance()) return;
    const VQStaticDataSkin* table = VQStaticData::Instance()->Skin();
    const auto* row = table ? table->SkinDataOf(_skinType) : nullptr;
    // Without a static data row or an icon path the image keeps whatever sprite it had.
    if (row && !row->SkinTypeIcon.empty()) icon->SetSprite(eng::Sprite::Load(row->SkinTypeIcon));
}

void VQPfUIQueryApplySkinInstantly::_ProcessExit(bool applyNow) {
    if (_exited) return;
    _exited = true;
    _ExitWith(_OnExit, applyNow);
}

void VQPfUIQueryApplySkinInstantly::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Stops the panel tween first, so it isn't left running on an object that is being destroyed.
    _KillPanelTween();
    eng::Object::Destroy(gameObject());
}

void VQPfUIQueryApplySkinInstantly::_Cleanup() {
    _skinType = VQSkinType::None;
    _OnExit = nullptr;
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
