/*
 * Applies name, colour and check state to one recipe row, skipping whichever visual parts are not
 * assigned.
 */
#include "game/world/delivery/VQPfDeliveryOrderScreenItemRecipe.h"

#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"

namespace cafe {

void VQPfDeliveryOrderScreenItemRecipe::SetOverallColor(eng::Color color) {
    if (eng::WorldText* label = _textRecipeName.Get()) label->SetColor(color);
    if (eng::Image* back = _imageRectangle.Get()) back->SetColor(color);
}

void VQPfDeliveryOrderScreenItemRecipe::SetRecipeName(const std::string& text) {
    if (eng::WorldText* label = _textRecipeName.Get()) label->SetText(text);
}

// The mark's own active flag is the only record of the check state, and IsChecked reads it back.
void VQPfDeliveryOrderScreenItemRecipe::SetCheck(bool check) {
    if (eng::Image* mark = _imageCheckmark.Get()) mark->gameObject()->SetActive(check);
}

// Returns the text as displayed, including any number the screen put before the name.
std::string VQPfDeliveryOrderScreenItemRecipe::RecipeName() const {
    const eng::WorldText* label = _textRecipeName.Get();
    return label ? label->text() : std::string();
}

bool VQPfDeliveryOrderScreenItemRecipe::IsChecked() const {
    const eng::Image* mark = _imageCheckmark.Get();
    return mark && mark->gameObject()->activeSelf();
}

}  // namespace cafe
