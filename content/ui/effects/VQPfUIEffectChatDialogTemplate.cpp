// The speech bubble (38007): dark text on a white bubble with a tail under it, on its own canvas.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "content/ui/widgets/WidgetTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/util/VQPfUIEffectChatDialog.h"

template <>
struct eng::Designer<struct ChatDialogTag> {
    static void Set(cafe::VQPfUIEffectChatDialog& d, eng::RectTransform* pivot, eng::Image* bg, eng::Image* tail,
                    eng::Text* text) {
        d._pivot = pivot;
        d._imageBackground = bg;
        d._imageTail = tail;
        d._textMessage = text;
    }
};

namespace cafe::content {

void RegisterChatDialogTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectChatDialog, [](eng::Transform* parent) {
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectChatDialog", parent, 800);
        eng::Image* bubble = eng::UIFactory::CreateImage("Bubble", canvas->transform(), {0, 0}, {320, 104});
        bubble->SetSprite(UIStyle::Sprite("Sprites/UI/Bubble"));
        bubble->SetType(eng::Image::Type::Sliced);
        bubble->SetRaycastTarget(false);
        // The bubble's pivot is the tail's tip, so a position names the point it speaks from.
        bubble->rectTransform()->SetPivot({0.5f, 0.f});
        eng::Image* tail = UIStyle::Icon("Tail", bubble->transform(), "Sprites/UI/BubbleTail", {0, 0}, {48, 48});
        auto* tailRt = tail->rectTransform();
        tailRt->SetAnchors({0.5f, 0}, {0.5f, 0});
        tailRt->SetAnchoredPosition({0, -18});
        eng::Text* text = UIStyle::Label("Text", bubble->transform(), "", UIStyle::kTextBody, {0, 0}, {0, 0},
                                         UIStyle::kInk, true);
        text->rectTransform()->SetAnchors({0, 0}, {1, 1});
        text->rectTransform()->SetSizeDelta({0, 0});
        auto* item = canvas->gameObject()->AddComponent<VQPfUIEffectChatDialog>();
        eng::Designer<ChatDialogTag>::Set(*item, bubble->rectTransform(), bubble, tail, text);
        return item;
    });
}

}  // namespace cafe::content
