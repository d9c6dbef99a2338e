#pragma once
// A button that shows one image while interactable and another while not.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace cafe {

class UtilSpriteButton : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void SetEnable(bool bEnable);

protected:
    void Awake() override;
    void Start() override;

private:
    void _ShowImageOfState();

    eng::Ref<eng::Image> _imgEnabled;
    eng::Ref<eng::Image> _imgDisabled;
    eng::Ref<eng::Button> _button;
};

}  // namespace cafe
