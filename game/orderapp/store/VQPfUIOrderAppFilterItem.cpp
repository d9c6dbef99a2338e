/*
 * Shows one filter choice and passes itself to OnFilterButtonClicked when tapped. A tap does not
 * tick it: the tick changes only through SetChecked, which the filter popup calls from
 * UpdateCheck.
 */
#include "game/orderapp/store/VQPfUIOrderAppFilterItem.h"

#include "engine/core/GameObject.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/ui/banners/InventoryLookup.h"

namespace cafe {

void VQPfUIOrderAppFilterItem::Awake() {
    VQPfUISimpleButton* button = _button.Get();
    if (!button || !_imageCheck) return;
    eng::Ref<VQPfUIOrderAppFilterItem> self(this);
    button->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* item = self.Get()) item->OnFilterButtonClicked(item);
    };
    // Brings the tick image in line with _isChecked, whatever state the image started in.
    _UpdateCheck();
}

void VQPfUIOrderAppFilterItem::Start() {
    eng::Text* name = _textFilterName.Get();
    if (!name) return;
    // None is the choice that shows everything, so it takes a translated term instead of an item
    // name.
    name->SetText(_plateType == VQType::None ? OrderAppLookup::Term("TextFilterAll")
                                             : InventoryLookup::NameOf(_plateType));
}

void VQPfUIOrderAppFilterItem::SetChecked(bool checked) {
    _isChecked = checked;
    _UpdateCheck();
}

void VQPfUIOrderAppFilterItem::_UpdateCheck() {
    if (eng::Image* check = _imageCheck.Get()) check->SetEnabled(_isChecked);
}

std::vector<VQPfUIOrderAppFilterItem::VQType> VQPfUIOrderAppFilterItem::_GetAllPlateTypes() {
    std::vector<VQType> out{VQType::None};
    const auto& plates = VQInteractableType::GetAllPlateTypes();
    out.insert(out.end(), plates.begin(), plates.end());
    return out;
}

}  // namespace cafe
