/*
 * Keeps a label in the current language. Awake takes the label's text as the key, translates it
 * once and registers with the language manager, which calls UpdateText on later changes.
 * Destruction takes the element off that list again, unless the application is quitting.
 */
#include "game/services/kit/frame/I18nElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/services/kit/frame/I18nManager.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark::Quaykit {

void I18nElement::Awake() {
    eng::Text* text = GetComponent<eng::Text>();
    if (!text) {
        eng::Log::Error("Text component not found for translation", this);
        return;
    }
    _text = text;
    // The key must be read before UpdateText, which overwrites the label with its translation.
    _key = text->text();
    UpdateText();
    ZQManager* hub = zqManager();
    if (I18nManager* i18n = hub ? hub->i18nManager() : nullptr) {
        i18n->AddElement(this);
        _registered = true;
    }
}

void I18nElement::UpdateText() {
    eng::Text* text = _text.Get();
    ZQManager* hub = zqManager();
    I18nManager* i18n = hub ? hub->i18nManager() : nullptr;
    if (text && i18n) text->SetText(i18n->GetString(_key, this));
}

void I18nElement::OnDestroyNotQuitting() {
    // An element that never registered, for want of a label or a manager, has nothing to remove.
    if (!_registered) return;
    ZQManager* hub = zqManager();
    if (I18nManager* i18n = hub ? hub->i18nManager() : nullptr) i18n->DelElement(this);
}

}  // namespace cafe::Pellmark::Quaykit
