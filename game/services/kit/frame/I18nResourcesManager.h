#pragma once
// The kit's translations: one JSON object of key to text per language code under "I18n/", with
// optional base files under "I18nBase/" filling keys the language file lacks.
#include <map>
#include <set>
#include <string>

#include "game/services/kit/frame/BaseManager.h"

namespace eng {
class Sprite;
}

namespace cafe::Pellmark::Quaykit {

class I18nResourcesManager : public BaseManager {
public:
    using Strings = std::map<std::string, std::string>;

    // The language codes the kit knows, sorted: the only texts ever joined into a resource path.
    static const std::set<std::string>& KnownCodes();
    static bool IsKnownCode(const std::string& code) { return KnownCodes().count(code) != 0; }

    const std::map<std::string, Strings>& i18ns() const { return _i18ns; }
    const Strings* GetStrings(const std::string& code) const;
    std::string GetString(const std::string& key, const std::string& code, const void* context = nullptr);
    // The flag of the code, or null (no flag images are shipped for single-language content).
    static eng::Sprite* GetSprite(const std::string& code);
    // Loads every language file (done at wake).
    void Load();

protected:
    void Awake() override;

private:
    std::map<std::string, Strings> _i18ns;
};

}  // namespace cafe::Pellmark::Quaykit
