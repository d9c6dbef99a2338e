#pragma once
// The three-position switch of the settings screen (quality level 0, 1, 2).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cafe {

class VQUISimpleTrippleToggle : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Callback<> OnToggleClick;

    int ToggleNumber() const { return _toggleNumber; }
    // Always stores and redraws; a value outside 0..2 hides every handle.
    void SetToggleNumber(int n);
    void SetCustomText(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void _OnClick();
    void _Redraw();
    bool _HasParts() const;

    eng::Ref<eng::Image> _imageBackground, _imageFrame, _imageHandle1, _imageHandle2, _imageHandle3;
    eng::Ref<eng::Text> _textCustom;
    eng::Ref<eng::Button> _toggleButton;
    int _toggleNumber = 2;
};

}  // namespace cafe
