#pragma once
// One pre-placed recipe row of the delivery order screen: name, background and check mark.
#include <string>

#include "engine/core/Math.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace eng {
class Image;
class WorldText;
}  // namespace eng

namespace cafe {

class VQPfDeliveryOrderScreenItemRecipe : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    void SetOverallColor(eng::Color color);
    void SetRecipeName(const std::string& text);
    void SetCheck(bool check);
    std::string RecipeName() const;
    bool IsChecked() const;

private:
    eng::Ref<eng::WorldText> _textRecipeName;
    eng::Ref<eng::Image> _imageRectangle;
    eng::Ref<eng::Image> _imageCheckmark;
};

}  // namespace cafe
