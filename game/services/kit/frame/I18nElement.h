#pragma once
// A text that translates itself: its key is the label's text as built, its shown text the current
// language's translation of that key.
#include <string>

#include "engine/core/Object.h"
#include "game/services/kit/frame/BaseManager.h"

namespace eng {
class Text;
}

namespace cafe::Pellmark::Quaykit {

class I18nElement : public BaseManager {
public:
    const std::string& key() const { return _key; }
    void UpdateText();

protected:
    void Awake() override;
    void OnDestroyNotQuitting() override;

private:
    std::string _key;
    bool _registered = false;
    eng::Ref<eng::Text> _text;
};

}  // namespace cafe::Pellmark::Quaykit
