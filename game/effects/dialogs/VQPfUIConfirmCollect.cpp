/*
 * Fills a popup's title, description and icon, then waits for one tap. ShowUI stores the callback
 * and shows the pivot; the button handler runs that callback and gives the popup back. Cleanup
 * wipes the callback, texts and icon choice so that nothing carries over to the next use.
 */
#include "game/effects/dialogs/VQPfUIConfirmCollect.h"

namespace cafe {

void VQPfUIConfirmCollect::Awake() {
    // With any one of these references unset the button isn't wired here, whichever it is.
    if (!_pivot.Get() || !_textTitle.Get() || !_textDescription.Get() || !_rootCoinIcon.Get() ||
        !_rootGoldIcon.Get() || !_btnCollect.Get())
        return;
    _btnCollect->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonCollect(b); };
}

void VQPfUIConfirmCollect::SetTitle(std::string_view text) {
    if (eng::Text* label = _textTitle.Get()) label->SetText(text);
}

void VQPfUIConfirmCollect::SetDescription(std::string_view text) {
    if (eng::Text* label = _textDescription.Get()) label->SetText(text);
}

void VQPfUIConfirmCollect::SetCollectItemCoin() {
    if (eng::GameObject* coin = _rootCoinIcon.Get()) coin->SetActive(true);
    if (eng::GameObject* gold = _rootGoldIcon.Get()) gold->SetActive(false);
}

void VQPfUIConfirmCollect::SetCollectItemGold() {
    if (eng::GameObject* coin = _rootCoinIcon.Get()) coin->SetActive(false);
    if (eng::GameObject* gold = _rootGoldIcon.Get()) gold->SetActive(true);
}

void VQPfUIConfirmCollect::ShowUI(std::function<void()> onExit) {
    if (!onExit) {
        _ReturnToPoolOrDestroy();
        return;
    }
    _OnExit = std::move(onExit);
    ShowUI(true);
}

void VQPfUIConfirmCollect::ShowUI(bool show) {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
}

void VQPfUIConfirmCollect::_OnButtonCollect(VQPfUISimpleButton* /*button*/) {
    // An empty callback means that nobody is waiting for the tap, as after Cleanup.
    if (!_OnExit) return;
    // The callback may read the popup, so it runs before the popup leaves.
    const std::function<void()> onExit = _OnExit;
    // Called through the local copy: if the callback leads to Cleanup, _OnExit is cleared, which
    // would otherwise destroy the function while it runs.
    onExit();
    _ReturnToPoolOrDestroy();
}

void VQPfUIConfirmCollect::Cleanup() {
    _OnExit = nullptr;
    ShowUI(false);
    SetTitle("");
    SetDescription("");
    SetCollectItemCoin();
}

void VQPfUIConfirmCollect::DestroySelf(float /*delay*/, float /*durationEffect*/) { _ReturnToPoolOrDestroy(); }

}  // namespace cafe
