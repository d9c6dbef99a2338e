/*
 * Binds a button to one language code. Init stores the code, shows its flag if there is one and
 * sets the tap handler, which switches the language through the hub and then calls the caller's
 * function.
 */
#include "game/services/kit/frame/LangSelector.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/kit/frame/I18nManager.h"
#include "game/services/kit/frame/I18nResourcesManager.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark::Quaykit {

eng::Button* LangSelector::bLang() const { return _bLang.Get(); }

void LangSelector::Init(const std::string& code, std::function<void()> onChoose) {
    _lang = code;
    if (eng::Image* icon = _icon.Get()) {
        if (eng::Sprite* flag = I18nResourcesManager::GetSprite(code)) icon->SetSprite(flag);
    }
    eng::Button* button = _bLang.Get();
    if (!button) return;
    // Clearing first lets Init run again without one tap firing several handlers.
    button->onClick().RemoveAllListeners();
    // The handler holds a reference it can test, since the selector may be gone by the time of a
    // tap.
    eng::Ref<LangSelector> self(this);
    button->onClick().AddListener([self, onChoose = std::move(onChoose)] {
        LangSelector* s = self.Get();
        ZQManager* hub = ZQManager::instance();
        if (!s || !hub) return;
        if (I18nManager* i18n = hub->i18nManager()) i18n->SetLanguage(s->_lang);
        if (onChoose) onChoose();
    });
}

}  // namespace cafe::Pellmark::Quaykit
