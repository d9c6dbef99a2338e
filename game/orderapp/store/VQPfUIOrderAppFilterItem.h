#pragma once
// One choice of the store filter: a plate type (None for all), its name and a tick.
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppFilterItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;

    eng::Callback<VQPfUIOrderAppFilterItem*> OnFilterButtonClicked;

    VQType PlateType() const { return _plateType; }
    bool IsChecked() const { return _isChecked; }
    void SetChecked(bool checked);
    VQPfUISimpleButton* Button() const { return _button.Get(); }
    // The choices offered to a designer: None, then every plate type.
    static std::vector<VQType> _GetAllPlateTypes();

protected:
    void Awake() override;
    void Start() override;

private:
    void _UpdateCheck();

    VQType _plateType = VQType::None;
    eng::Ref<VQPfUISimpleButton> _button;
    eng::Ref<eng::Image> _imageCheck;
    eng::Ref<eng::Text> _textFilterName;
    bool _isChecked = false;
};

}  // namespace cafe
