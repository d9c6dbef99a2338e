/*
 * Keeps the waiting tips in a map by kind and shows the first one. Setting or removing a tip
 * changes the map, picks the current tip again and redraws, so a tip that was outranked comes back
 * when the one above it is removed.
 */
#include "game/ui/hud/VQPfUIGameTip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe {

const char* VQPfUIGameTip::TermOf(VQTipType tip) {
    switch (tip) {
        case VQTipType::OpenTheCafe:
            return VQLocaleHandler::TextOpenYourCafe;
        case VQTipType::CloseCafeAndReview:
            return VQLocaleHandler::MessageCloseCafeAndReview;
        case VQTipType::NoStock:
            return VQLocaleHandler::MessageNoStockInCafe;
        default:
            return "";
    }
}

void VQPfUIGameTip::SetCurrentGameTipType(VQTipType tip) {
    if (!_textGameTip) return;
    _pendingTip[VQGameTipType::TipKindOf(tip)] = tip;
    _currentType = _NextGameTipInPending();
    _UpdateUI();
}

// The search is by kind, so whichever tip waits under that kind is removed, even if it is not the
// one passed.
void VQPfUIGameTip::RemoveGameTip(VQTipType tip) {
    auto it = _pendingTip.find(VQGameTipType::TipKindOf(tip));
    if (it == _pendingTip.end()) return;
    _pendingTip.erase(it);
    _currentType = _NextGameTipInPending();
    _UpdateUI();
}

void VQPfUIGameTip::RemoveAllTips() {
    _pendingTip.clear();
    _currentType = VQTipType::None;
    _UpdateUI();
}

VQPfUIGameTip::VQTipType VQPfUIGameTip::_NextGameTipInPending() const {
    // The map is ordered by kind, so its first entry has the smallest kind number.
    return _pendingTip.empty() ? VQTipType::None : _pendingTip.begin()->second;
}

void VQPfUIGameTip::_UpdateUI() {
    const bool active = !_hideUIOnNoTip || _currentType != VQTipType::None;
    if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
    eng::Text* label = _textGameTip.Get();
    if (!label) return;
    const char* key = TermOf(_currentType);
    std::string text;
    if (*key && VQLocaleHandler::HasInstance()) text = VQLocaleHandler::Instance()->GetLocalizedString(key);
    // The text has to be set before the width is measured. With the default padding of 96 and
    // limit of 1000, a 300 wide text gives 396, and a 950 wide one is cut from 1046 to 1000.
    label->SetText(text);
    if (eng::RectTransform* pivot = _pivot.Get()) {
        const float width = std::min(_maxWidth, label->preferredWidth() + _paddingX);
        pivot->SetSizeDelta({width, pivot->sizeDelta().y});
    }
}

}  // namespace cafe
