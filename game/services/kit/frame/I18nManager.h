#pragma once
// The kit's current language: chosen from the device language on first run and kept; the
// self-translating texts registered with it follow every change.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/services/kit/frame/BaseManager.h"

namespace eng {
class Sprite;
}

namespace cafe::Pellmark::Quaykit {

class I18nElement;
class I18nResourcesManager;

class I18nManager : public BaseManager {
    ENG_DESIGNER_ACCESS;

public:
    // The kit's code for a device language name ("Catalan" gives "ES"); "EN" for any other.
    static std::string CodeForLanguage(const std::string& languageName);
    // The device's language name; tests replace the source.
    static void SetDeviceLanguageSource(std::function<std::string()> source) { DeviceSource() = std::move(source); }
    static std::string DeviceLanguage();

    void SetLanguage(const std::string& code);
    std::string GetLanguage() const;
    std::string GetString(const std::string& key, const void* context = nullptr) const;
    eng::Sprite* GetCurrentSprite() const;
    eng::Sprite* GetLangSprite(const std::string& code) const;
    void AddElement(I18nElement* element);
    void DelElement(I18nElement* element);
    I18nResourcesManager* i18NResourcesManager() const;
    void SetResources(I18nResourcesManager* resources);

    eng::Signal<>& onChange() { return _onChange; }

protected:
    void Awake() override;

private:
    static std::function<std::string()>& DeviceSource();

    eng::Ref<I18nResourcesManager> _i18NResourcesManager;
    eng::Signal<> _onChange;
    std::vector<eng::Ref<I18nElement>> _elements;
};

}  // namespace cafe::Pellmark::Quaykit
