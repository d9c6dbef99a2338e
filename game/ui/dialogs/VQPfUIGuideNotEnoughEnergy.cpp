#include "game/ui/dialogs/VQPfUIGuideNotEnoughEnergy.h"

#include "engine/core/GameObject.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

void VQPfUIGuideNotEnoughEnergy::Awake() {
    eng::Ref<VQPfUIGuideNotEnoughEnergy> self(this);
    if (VQPfUISimpleButton* bank = _btnBank.Get()) {
        bank->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (auto* g = self.Get()) g->Close(true);
        };
    }
    for (const auto& ref : _btnExits) {
        if (VQPfUISimpleButton* exit = ref.Get()) {
            exit->OnButtonClicked = [self](VQPfUISimpleButton*) {
                if (auto* g = self.Get()) g->Close(false);
            };
        }
    }
}

void VQPfUIGuideNotEnoughEnergy::SetReasonText(const std::string& text) {
    if (eng::Text* t = _textReason.Get()) t->SetText(text);
}

void VQPfUIGuideNotEnoughEnergy::ShowDialogBox(bool /*pauseTime*/, bool /*withEffect*/,
                                               std::function<void(bool)> onExit) {
    _onExit = std::move(onExit);
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(true);
    _isShowing = true;
}

void VQPfUIGuideNotEnoughEnergy::Close(bool goToBank) {
    if (!_isShowing) return;
    _isShowing = false;
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit(goToBank);
    _ReturnToPoolOrDestroy();
}

void VQPfUIGuideNotEnoughEnergy::CleanupObjectPool() {
    _onExit = nullptr;
    _isShowing = false;
}

void VQPfUIGuideNotEnoughEnergy::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
