#pragma once
// A description text in a frame placed at a height ratio of the screen.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace cafe {

class VQPfUITutorialDescription : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kShowUpDuration = 0.5f;

    void SetDescription(std::string_view text);
    // 0 puts the frame at the bottom of the reference height, 1 at the top (clamped).
    void SetYPosRatio(float ratio);
    void ShowShowupEffect();

private:
    eng::Ref<eng::RectTransform> _posFrame;
    eng::Ref<eng::Text> _textDescription;
};

}  // namespace cafe
