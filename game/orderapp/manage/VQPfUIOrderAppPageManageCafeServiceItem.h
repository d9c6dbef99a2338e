#pragma once
// One cafe service card (drive-through or delivery): icon, name, description, the conditions for
// opening it coloured by whether they hold, its cost, and one of three states: locked, ready to
// open, opened.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppPageManageCafeServiceItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQCafeServiceType = DescriptorElement::VQCafeServiceType;

    eng::Callback<VQPfUIOrderAppPageManageCafeServiceItem*> OnButtonOpenCafeService;

    void SetCafeServiceType(VQCafeServiceType type);
    void RefreshUI() { _UpdateUI(); }
    eng::Vector3 GetCenterPosition() const;
    VQCafeServiceType CafeServiceType() const { return _cafeServiceType; }
    bool IsBound() const { return _alive; }
    VQPfUISimpleButton* OpenButton() const { return _btnOpenCafeService.Get(); }
    VQPfUISimpleButton* LockedButton() const { return _btnForLocked.Get(); }

    // Level reached, the service one of the two, the growth pack owned and its section owned.
    static bool IsAvailable(VQCafeServiceType type);

protected:
    void Awake() override;
    void Start() override;

private:
    void _UpdateUI();
    void _OnButtonForLocked();

    VQCafeServiceType _cafeServiceType = VQCafeServiceType::DriveThru;
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    eng::Ref<eng::Transform> _rootNotOpened;
    eng::Ref<eng::Transform> _rootOpened;
    eng::Ref<eng::Transform> _rootLocked;
    eng::Ref<eng::Image> _imageIcon;
    eng::Ref<eng::Text> _textCafeServiceName;
    eng::Ref<eng::Text> _textCafeServiceDescription;
    eng::Ref<eng::Text> _textOpeningCost;
    eng::Ref<eng::Text> _textOpenCondition;
    eng::Ref<VQPfUISimpleButton> _btnOpenCafeService;
    eng::Ref<VQPfUISimpleButton> _btnForLocked;
    bool _alive = false;
};

}  // namespace cafe
