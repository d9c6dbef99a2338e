/*
 * Turns presses on the money buttons into pooled pieces that fly to a tray, and derives the
 * reported amount from the list of those pieces. StartCheckout has to supply the two world points
 * before a press can place a piece. Back, Reset and Update shrink the same list and report the new
 * amount, while Confirm reports it as final. The tutorial runs alongside with an order worked out
 * in advance and an index that follows presses and Back; the hand points at the next button, or at
 * Confirm once the order is done.
 */
#include "game/ui/checkout/VQPfUICheckoutCash.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

namespace {

// The clamp keeps the scatter computed from this value within the tray's half range.
float Random01() {
    return std::clamp(RandomGenerator::Instance().value(), 0.f, 1.f);
}

ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

}  // namespace

void VQPfUICheckoutCash::_MyAwake() {
    if (!_pivot || _cashItems.empty()) return;
    for (const auto& ref : _cashItems) {
        VQPfUICheckoutCashItem* item = ref.Get();
        // An empty slot, a None type or a second button of the same type ends the set-up here.
        // _wired then stays false, so the panel neither slides nor has its position restored.
        if (!item || item->CashType() == VQCashType::None || _cashItemsCache.count(item->CashType())) return;
        item->OnCashItemButtonClicked = [this](VQPfUICheckoutCashItem* b) { _OnCashItemButtonClicked(b); };
        _cashItemsCache[item->CashType()] = item;
    }
    VQPfUISimpleButton* back = _btnBack.Get();
    VQPfUISimpleButton* reset = _btnReset.Get();
    VQPfUISimpleButton* confirm = _btnConfirm.Get();
    if (!back || !reset || !confirm) return;
    back->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonBack(b); };
    reset->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonReset(b); };
    confirm->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonConfirm(b); };
    // The layout is settled before the position is read, because both slides are measured from the
    // stored value and Cleanup puts the pivot back there.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_pivot.Get());
    _originalPivotLocalPosition = _pivot->localPosition();
    _wired = true;
}

VQPfUICheckoutCashItem* VQPfUICheckoutCash::ButtonOf(VQCashType type) const {
    auto it = _cashItemsCache.find(type);
    return it == _cashItemsCache.end() ? nullptr : it->second.Get();
}

void VQPfUICheckoutCash::_KillTween() {
    if (eng::RectTransform* p = _pivot.Get()) eng::Tweens::Kill(p);
}

void VQPfUICheckoutCash::_OnCashItemButtonClicked(VQPfUICheckoutCashItem* button) {
    if (!button) return;
    const VQCashType type = button->CashType();
    // While the tutorial has an order, only the piece at the index is accepted: with two pieces
    // and index 1 only the second passes, and at index 2 none does. After an exact payment the
    // order is empty, so this filter is skipped and _CheckTutorialProgress judges the press
    // instead.
    if (IsCheckoutTutorialStarted() && !_tutorialCheckoutCashOrder.empty()) {
        const int n = int(_tutorialCheckoutCashOrder.size());
        if (_currentTutorialCheckoutCashOrder >= n ||
            _tutorialCheckoutCashOrder[size_t(_currentTutorialCheckoutCashOrder)] != type)
            return;
    }
    _PlaySfx(DescriptorElement::IsCashTypeCent(type) ? &AudioManager::PlaySfxCashCentButtonClick
                                                     : &AudioManager::PlaySfxCashBillButtonClick);
    // A full tray still gives the click sound, but no flying icon and no new piece.
    if (int(_currentCashItems.size()) >= _maxCashItemCount) return;
    button->ShowClickMoneyEffect();

    eng::Transform* from = _cashPointFromInWorld.Get();
    eng::Transform* to = _cashPointToInWorld.Get();
    ObjectPoolManager* pool = Pool();
    if (!from || !to || !pool) return;
    VQPfCashItem* cash = pool->PopupObject<VQPfCashItem>(VQObjectPoolItemType::VQPfCashItem, to);
    if (!cash) return;
    cash->SetCashType(type);
    cash->transform()->SetPosition(from->position());
    const eng::Vector3 end = to->position();
    const float half_x = _cashPointHalfRange.x;
    // StartCheckout keeps the caller's y here, and it spreads the pieces along world z.
    const float half_z = _cashPointHalfRange.y;
    // Maps 0..1 onto -half..half: with a half range of 0.5, a draw of 0 gives -0.5, 0.5 gives 0
    // and 1 gives 0.5.
    const float rx = 2 * half_x * Random01() - half_x;
    const float rz = 2 * half_z * Random01() - half_z;
    cash->DoMoveCash({end.x + rx, end.y, end.z + rz}, _durationMoveCashObject);
    _currentCashItems.emplace_back(cash);
    _RecomputeChange();

    if (IsCheckoutTutorialStarted()) {
        // The index moves only after the piece is in the list and the amount is recomputed, so the
        // check below compares totals that both include it.
        ++_currentTutorialCheckoutCashOrder;
        _PointHand();
        _CheckTutorialProgress();
    }
    _onCheckoutChanged(VQPaymentType::Cash, _currentCashAmount);
}

bool VQPfUICheckoutCash::_IsOnTray(const eng::Ref<VQPfCashItem>& piece) {
    // A pooled piece lives on once returned: back in the pool it is inactive.
    const VQPfCashItem* cash = piece.Get();
    return cash && cash->gameObject()->activeSelf();
}

bool VQPfUICheckoutCash::_ForgetGoneCashItems() {
    // remove_if keeps the remaining pieces in the order they were laid, which Back relies on to
    // take the newest.
    const auto gone = std::remove_if(_currentCashItems.begin(), _currentCashItems.end(),
                                     [](const eng::Ref<VQPfCashItem>& piece) { return !_IsOnTray(piece); });
    if (gone == _currentCashItems.end()) return false;
    _currentCashItems.erase(gone, _currentCashItems.end());
    _RecomputeChange();
    _onCheckoutChanged(VQPaymentType::Cash, _currentCashAmount);
    return true;
}

void VQPfUICheckoutCash::Update() {
    // Polling keeps the amount in step with pieces that went inactive by another route; when none
    // did, nothing is reported.
    _ForgetGoneCashItems();
}

void VQPfUICheckoutCash::_OnButtonBack(VQPfUISimpleButton* /*button*/) {
    if (_currentCashItems.empty()) return;
    // A last piece already gone is only forgotten: Back takes nothing else with it.
    if (!_IsOnTray(_currentCashItems.back())) {
        _ForgetGoneCashItems();
        return;
    }
    // The piece leaves the list before it is returned, so the amount recomputed below no longer
    // counts it.
    eng::Ref<VQPfCashItem> last = _currentCashItems.back();
    _currentCashItems.pop_back();
    if (VQPfCashItem* cash = last.Get()) cash->DestroySelf(0, 0);
    _RecomputeChange();
    if (IsCheckoutTutorialStarted()) {
        // After two pieces the index is 2; Back makes it 1 and the hand shows the second piece
        // again. The guard covers pieces laid before the tutorial began, when the index is still
        // 0.
        if (_currentTutorialCheckoutCashOrder > 0) --_currentTutorialCheckoutCashOrder;
        _PointHand();
        _CheckTutorialProgress();
    }
    _onCheckoutChanged(VQPaymentType::Cash, _currentCashAmount);
}

void VQPfUICheckoutCash::_OnButtonReset(VQPfUISimpleButton* /*button*/) {
    // This also zeroes the amount, so an empty tray and index 0 agree and no progress check is
    // needed.
    _ReturnAllCashItems();
    if (IsCheckoutTutorialStarted()) {
        _currentTutorialCheckoutCashOrder = 0;
        _PointHand();
    }
    _onCheckoutChanged(VQPaymentType::Cash, 0.f);
}

void VQPfUICheckoutCash::_OnButtonConfirm(VQPfUISimpleButton* /*button*/) {
    // Pieces lost since the last Update are dropped first, so a changed report may come just
    // before the final one.
    _ForgetGoneCashItems();
    _onCheckoutComplete(VQPaymentType::Cash, _currentCashAmount);
}

void VQPfUICheckoutCash::_RecomputeChange() {
    // Summing the whole list again, instead of adjusting a running total, keeps float error from
    // building up over many presses and Backs.
    float sum = 0;
    for (const auto& ref : _currentCashItems)
        if (const VQPfCashItem* cash = ref.Get()) sum += DescriptorElement::CashAmountOf(cash->CashType());
    _currentCashAmount = AfxGlobal::RoundMoney(sum);
}

void VQPfUICheckoutCash::_ReturnAllCashItems() {
    std::vector<eng::Ref<VQPfCashItem>> items;
    // The member list is emptied before any piece is returned, so code reached from DestroySelf
    // already sees an empty tray. No report is sent from here; that is left to the caller.
    items.swap(_currentCashItems);
    for (auto& ref : items)
        if (VQPfCashItem* cash = ref.Get()) cash->DestroySelf(0, 0);
    _currentCashAmount = 0;
}

void VQPfUICheckoutCash::_ClearCheckout() {
    _ReturnAllCashItems();
    _cashPointFromInWorld = nullptr;
    _cashPointToInWorld = nullptr;
    _cashPointHalfRange = {0, 0};
}

void VQPfUICheckoutCash::_CheckTutorialProgress() {
    float expected = 0;
    // The cap matters for an empty order, where a press has already moved the index to 1.
    const int n = std::min(_currentTutorialCheckoutCashOrder, int(_tutorialCheckoutCashOrder.size()));
    for (int i = 0; i < n; ++i)
        expected += DescriptorElement::CashAmountOf(_tutorialCheckoutCashOrder[size_t(i)]);
    // Totals are compared, not piece types: if the first two pieces of the order are worth 5 and
    // 1, a tray worth 6 carries on and another amount ends the tutorial.
    if (!AfxGlobal::IsTwoFloatSame(AfxGlobal::RoundMoney(expected), _currentCashAmount, 0.0001f))
        StopCheckoutTutorial();
}

void VQPfUICheckoutCash::StartCheckout(eng::Transform* cashStart, eng::Transform* cashEnd,
                                       eng::Vector3 cashHalfRange) {
    // Has to run before the points are stored, since it sets them to null; it also returns pieces
    // left from an earlier checkout.
    _ClearCheckout();
    _KillTween();
    _PlaySfx(&AudioManager::PlaySfxStartCashCheckout);
    _cashPointFromInWorld = cashStart;
    _cashPointToInWorld = cashEnd;
    _cashPointHalfRange = {cashHalfRange.x, cashHalfRange.y};
    if (_wired) _SlideIn(_pivot.Get(), _originalPivotLocalPosition, _durationShowUp);
}

void VQPfUICheckoutCash::StopCheckout() {
    _KillTween();
    _ReturnAllCashItems();
    // An unwired panel passes null, which makes _SlideOut skip the animation and give the object
    // back at once.
    _SlideOut(_wired ? _pivot.Get() : nullptr, _originalPivotLocalPosition, _durationShowUp);
}

void VQPfUICheckoutCash::Cleanup() {
    // Runs first so that both report slots are empty and the tutorial's hand is returned before
    // the tray is cleared.
    VQPfUICheckoutMethodBase::Cleanup();
    _ClearCheckout();
    _KillTween();
    for (auto& [type, ref] : _cashItemsCache)
        if (VQPfUICheckoutCashItem* item = ref.Get()) item->Cleanup();
    // A finished slide-out leaves the pivot below its resting place, so it is put back for the
    // next use.
    if (_wired) {
        if (eng::RectTransform* p = _pivot.Get()) p->SetLocalPosition(_originalPivotLocalPosition);
    }
}

std::vector<DescriptorElement::VQCashType> VQPfUICheckoutCash::ChangeOrderOf(float submitted, float total) {
    std::vector<VQCashType> order;
    if (submitted < total) return order;
    // The small addition guards the truncation against float error: 1.00 paid on 0.10 gives about
    // 0.8999999985, which alone would cut to 89 cents, but with it the result is 90.
    int cents = int(std::trunc((double(submitted) - double(total) + 0.0001) * 100.0));
    const auto& all = DescriptorElement::GetAllCashTypes();
    // The table lists the pieces from the largest down.
    for (VQCashType type : all) {
        const int value = DescriptorElement::CashAmountOfInCent(type);
        // A piece worth 0 would keep the loop below running forever.
        if (value <= 0) continue;
        // If the table held 50, 25, 10 and 5, 90 cents would leave 40, 15, 5 and then 0, using one
        // of each.
        while (cents >= value) {
            order.push_back(type);
            cents -= value;
        }
    }
    return order;
}

bool VQPfUICheckoutCash::IsCheckoutTutorialStarted() const {
    // The flag alone is not enough: when no hand could be made, the tutorial counts as not
    // started, presses stay unfiltered and a later start tries again.
    return _handClick && _tutorialCheckoutStarted;
}

void VQPfUICheckoutCash::StartCheckoutTutorial() {
    if (IsCheckoutTutorialStarted()) return;
    _tutorialCheckoutCashOrder = ChangeOrderOf(_submittedCash, _totalPrice);
    // Both too little and exact money give an empty order, but only too little stops here; after
    // exact money the hand goes straight to Confirm.
    if (_tutorialCheckoutCashOrder.empty() && _submittedCash < _totalPrice) return;
    _currentTutorialCheckoutCashOrder = 0;
    _tutorialCheckoutStarted = true;
    if (!_handClick) {
        if (ObjectPoolManager* pool = Pool()) {
            _handClick =
                pool->PopupObject<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, _pivot.Get());
            if (VQPfUIHandClick* hand = _handClick.Get())
                hand->transform()->SetLocalRotation(eng::Math::Identity());
        }
    }
    _PointHand();
}

void VQPfUICheckoutCash::StopCheckoutTutorial() {
    // Read before the flag is cleared, because the answer depends on that flag.
    const bool running = IsCheckoutTutorialStarted();
    _tutorialCheckoutStarted = false;
    if (!running) return;
    if (VQPfUIHandClick* hand = _handClick.Get()) hand->DestroySelf(0, 0);
    _handClick = nullptr;
}

void VQPfUICheckoutCash::_PointHand() {
    VQPfUIHandClick* hand = _handClick.Get();
    if (!IsCheckoutTutorialStarted() || !hand) return;
    if (!_tutorialCheckoutCashOrder.empty() &&
        _currentTutorialCheckoutCashOrder < int(_tutorialCheckoutCashOrder.size())) {
        VQPfUICheckoutCashItem* item =
            ButtonOf(_tutorialCheckoutCashOrder[size_t(_currentTutorialCheckoutCashOrder)]);
        // Without a button for this type the hand stays where it was.
        if (!item) return;
        VQPfUISimpleButton* b = item->Button();
        hand->StartHandClick(b ? VQPfUIHandClick::PointUnderLabel(b) : item->transform());
    } else if (VQPfUISimpleButton* confirm = _btnConfirm.Get()) {
        hand->StartHandClick(VQPfUIHandClick::PointUnderLabel(confirm));
    }
}

}  // namespace cafe
