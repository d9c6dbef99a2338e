/*
 * Holds the widgets of one row and lets its owner fill them through the setters.
 */
#pragma once
// One row of the level-up screen's unlock list: a framed icon, the kind and the name.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace cafe {

class VQPfUILevelUpUnlockItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void InitializeOnce() {}
    // Like the two setters below, this skips a widget the template does not have. A recycled row
    // keeps its old content until it is set again, so all three must be called for each new entry.
    void SetIcon(eng::Sprite* sprite) {
        if (eng::Image* icon = _imageIcon.Get()) icon->SetSprite(sprite);
    }
    void SetTitle(const std::string& text) {
        if (eng::Text* title = _textTitle.Get()) title->SetText(text);
    }
    void SetName(const std::string& text) {
        if (eng::Text* name = _textName.Get()) name->SetText(text);
    }
    eng::Image* ImageIcon() const { return _imageIcon.Get(); }
    eng::Text* TextTitle() const { return _textTitle.Get(); }
    eng::Text* TextName() const { return _textName.Get(); }

private:
    eng::Ref<eng::Image> _imageFrame;
    eng::Ref<eng::Image> _imageIcon;
    eng::Ref<eng::Text> _textTitle;
    eng::Ref<eng::Text> _textName;
};

}  // namespace cafe
