#pragma once
// The multiplier bar laid out on a line: the picker slides between two ends and the label of the
// item nearest to it is enlarged.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/template/widgets/VQPfUIChooseMultiplierBase.h"

namespace cafe {

class VQPfUIChooseMultiplierHorizontal : public VQPfUIChooseMultiplierBase {
    ENG_DESIGNER_ACCESS;

public:
    struct VQPickerItem {
        eng::Ref<eng::Text> TextMultiplier;
        float Multiplier = 1;
    };

    void StartSpin() override;

    // Index of the item nearest to a factor; -1 with no items.
    static int NearestIndex(float factor, int count);

    float CurrentFactor() const { return _currentFactor; }
    int PickedIndex() const { return _previousPickerItemIndex; }
    const std::vector<VQPickerItem>& PickerItems() const { return _pickerItems; }
    eng::Transform* Picker() const { return _picker.Get(); }

protected:
    void _MyAwake() override;
    void _OnSpinFactorChanged(float factor) override;
    float _DetermineMultiplier() override;

private:
    eng::Ref<eng::Transform> _picker, _pickerPosFrom, _pickerPosTo;
    std::vector<VQPickerItem> _pickerItemInfo;
    float _textScaleMultiplier = 1.3f;
    float _currentFactor = 0;
    int _previousPickerItemIndex = -1;
    std::vector<VQPickerItem> _pickerItems;
};

}  // namespace cafe
