/*
 * Turns the spin factor into a picker position and a picked item. _MyAwake fills _pickerItems from
 * the designer's list; while that is empty, no item can be picked and the multiplier reads 0.
 * _OnSpinFactorChanged stores the nearest index, and _DetermineMultiplier reads that index instead
 * of working from the factor again.
 */
#include "game/template/widgets/VQPfUIChooseMultiplierHorizontal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace cafe {

void VQPfUIChooseMultiplierHorizontal::_MyAwake() {
    if (!_picker || !_pickerPosFrom || !_pickerPosTo || _pickerItemInfo.empty()) return;
    // Checked for the whole list before any label is written, so one missing label cannot leave a
    // half-filled bar.
    for (const VQPickerItem& item : _pickerItemInfo)
        if (!item.TextMultiplier) return;
    _pickerItems.clear();
    for (const VQPickerItem& item : _pickerItemInfo) {
        item.TextMultiplier->SetText(eng::Format("x{0:0.#}", item.Multiplier));
        _pickerItems.push_back(item);
    }
}

int VQPfUIChooseMultiplierHorizontal::NearestIndex(float factor, int count) {
    if (count <= 0) return -1;
    if (factor <= 0 || count == 1) return 0;
    if (factor >= 1) return count - 1;
    // Items stand 1 / (count - 1) apart, and the added half makes the floor round to the nearest.
    // With 5 items, 0.4 gives 1.6 + 0.5 = 2.1, so index 2.
    return int(std::floor(factor * float(count - 1) + 0.5f));
}

void VQPfUIChooseMultiplierHorizontal::_OnSpinFactorChanged(float factor) {
    _currentFactor = factor;
    eng::Transform* picker = _picker.Get();
    eng::Transform* from = _pickerPosFrom.Get();
    eng::Transform* to = _pickerPosTo.Get();
    if (!picker || !from || !to) return;
    const eng::Vector3 a = from->position();
    const eng::Vector3 b = to->position();
    picker->SetPosition(a + (b - a) * std::clamp(factor, 0.f, 1.f));

    const int index = NearestIndex(factor, int(_pickerItems.size()));
    // The labels are rescaled only when the pick changes, not on each frame.
    if (index < 0 || index == _previousPickerItemIndex) return;
    if (_previousPickerItemIndex >= 0 && _previousPickerItemIndex < int(_pickerItems.size())) {
        if (eng::Text* t = _pickerItems[size_t(_previousPickerItemIndex)].TextMultiplier.Get())
            t->transform()->SetLocalScale(eng::Vector3{1});
    }
    if (eng::Text* t = _pickerItems[size_t(index)].TextMultiplier.Get())
        t->transform()->SetLocalScale(eng::Vector3{_textScaleMultiplier});
    _previousPickerItemIndex = index;
}

float VQPfUIChooseMultiplierHorizontal::_DetermineMultiplier() {
    if (_pickerItems.empty()) return 0;
    const int i = _previousPickerItemIndex;
    // Before the first pick the index is -1, and the first item stands in.
    if (i < 0 || i >= int(_pickerItems.size())) return _pickerItems.front().Multiplier;
    return _pickerItems[size_t(i)].Multiplier;
}

void VQPfUIChooseMultiplierHorizontal::StartSpin() {
    for (const VQPickerItem& item : _pickerItems)
        if (eng::Text* t = item.TextMultiplier.Get()) t->transform()->SetLocalScale(eng::Vector3{1});
    VQPfUIChooseMultiplierBase::StartSpin();
}

}  // namespace cafe
