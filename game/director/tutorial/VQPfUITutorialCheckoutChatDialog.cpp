/*
 * Fills a checkout bubble with an icon, a hint and a price, and stretches a line from it to a
 * world point. ShowDialog stores the destination and sets the started flag; from then on Update
 * projects that point to UI space each frame and resizes the line. Cleanup clears both, so the
 * bubble stays idle until the next ShowDialog.
 */
#include "game/director/tutorial/VQPfUITutorialCheckoutChatDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/director/tutorial/VQTutorialBase.h"
#include "game/director/tutorial/VQTutorialScreenLine.h"

namespace cafe {

namespace {
// Accepts null and skips SetActive when the state already matches.
void SetActive(eng::Transform* t, bool active) {
    if (t && t->gameObject()->activeSelf() != active) t->gameObject()->SetActive(active);
}
}  // namespace

// Collapses the line to zero length, so no stale stroke shows before Update has first aimed it.
void VQPfUITutorialCheckoutChatDialog::Awake() {
    if (!_pivot) return;
    SetActive(_pivot.Get(), false);
    if (_rootForImage && _iconPaymentType && _textDescription && _textPrice && _lineParent && _imageLine) {
        _imageLine->rectTransform()->SetSizeDelta({0.f, _imageLineWidth});
    }
}

void VQPfUITutorialCheckoutChatDialog::SetPaymentIcon(eng::Sprite* sprite) {
    if (eng::Image* icon = _iconPaymentType.Get()) icon->SetSprite(sprite);
}

void VQPfUITutorialCheckoutChatDialog::SetDescription(std::string_view text) {
    if (eng::Text* label = _textDescription.Get()) label->SetText(text);
}

void VQPfUITutorialCheckoutChatDialog::SetPriceText(std::string_view text) {
    if (eng::Text* label = _textPrice.Get()) label->SetText(text);
}

// The live check comes before any change, so a dead destination leaves the current state as it
// was.
void VQPfUITutorialCheckoutChatDialog::ShowDialog(eng::Transform* destination) {
    if (!eng::IsAlive(destination)) return;
    _targetObject = destination;
    SetActive(_pivot.Get(), true);
    _flagStarted = true;
}

bool VQPfUITutorialCheckoutChatDialog::IsVisible() const {
    eng::RectTransform* pivot = _pivot.Get();
    return pivot && pivot->gameObject()->activeSelf();
}

// If the destination is gone, the line keeps its last size.
void VQPfUITutorialCheckoutChatDialog::Update() {
    if (!_flagStarted) return;
    eng::Transform* destination = _targetObject.Get();
    eng::Image* line = _imageLine.Get();
    eng::RectTransform* origin = _lineParent.Get();
    eng::Image* end = _imageEndCircle.Get();
    if (!destination || !line || !origin || !end) return;
    const eng::Vector3 screen = VQTutorialBase::CVUIPositionOfWorld(destination->position());
    const float length = VQTutorialScreenLine::Aim(origin, end->rectTransform(), screen.x, screen.y);
    // The length goes in x and the thickness in y: a length of 250 with the default width gives
    // {250, 4}.
    line->rectTransform()->SetSizeDelta({length, _imageLineWidth});
}

// Wipes icon, texts and line so that a reused bubble doesn't open with the previous checkout's
// content.
void VQPfUITutorialCheckoutChatDialog::CleanupObjectPool() {
    SetActive(_pivot.Get(), false);
    _flagStarted = false;
    _targetObject = nullptr;
    if (eng::Image* line = _imageLine.Get()) line->rectTransform()->SetSizeDelta({0.f, _imageLineWidth});
    SetPaymentIcon(nullptr);
    SetDescription("");
    SetPriceText("");
}

void VQPfUITutorialCheckoutChatDialog::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

}  // namespace cafe
