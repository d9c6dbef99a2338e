#pragma once
// A language button of the kit's settings panel: its flag, and a tap that switches the language.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace cafe::Pellmark::Quaykit {

class LangSelector : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void Init(const std::string& code, std::function<void()> onChoose);
    const std::string& lang() const { return _lang; }
    eng::Button* bLang() const;

private:
    eng::Ref<eng::Button> _bLang;
    eng::Ref<eng::Image> _icon;
    std::string _lang;
};

}  // namespace cafe::Pellmark::Quaykit
