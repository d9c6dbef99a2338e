// Template of the checkout bubble (58201): a rounded bubble with the payment icon, the hint and the
// amount, and a thin line from it to a ring on the POS point. The bubble stands under the top bar
// between the task panel and the card reader's keypad, above the register, so neither payment
// screen, the task panel nor the register's display is covered. The line origin and the ring
// share the centre anchor, so their anchored distance is the line's length.
#include "game/director/tutorial/VQPfUITutorialCheckoutChatDialog.h"
#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

struct CheckoutChatDialogTemplateTag;

template <>
struct eng::Designer<CheckoutChatDialogTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        using namespace cafe::content;
        const auto type = cafe::VQObjectPoolItemType::VQPfUITutorialCheckoutChatDialog;
        const eng::Color lineColor{1.f, 0.85f, 0.3f, 1.f};
        eng::Canvas* canvas = CreateHintCanvas(cafe::ObjectPoolItemTypes::NameOf(type), parent, 230);
        eng::RectTransform* pivot = CreateFullRect("Pivot", canvas->transform());

        eng::RectTransform* origin =
            eng::UIFactory::CreateRect("LineOrigin", pivot, {0.5f, 0.5f}, {0.5f, 0.5f}, {-330, 170}, {8, 8});
        eng::Image* line = eng::UIFactory::CreateImage("Line", origin, {0, 0}, {0, 4}, lineColor);
        line->rectTransform()->SetPivot({0.f, 0.5f});
        line->rectTransform()->SetAnchoredPosition({0, 0});
        line->SetRaycastTarget(false);
        eng::Image* end =
            CreateSpriteImage("EndCircle", pivot, TutorialSprite("TutorialRing", 128, 128), {0, 0}, {56, 56});
        end->SetColor(lineColor);

        eng::RectTransform* bubble =
            eng::UIFactory::CreateRect("Bubble", pivot, {0.5f, 0.5f}, {0.5f, 0.5f}, {-90, 275}, {540, 230});
        eng::Image* panel = bubble->gameObject()->AddComponent<eng::Image>();
        panel->SetSprite(TutorialSprite("TutorialPanel", 96, 96, eng::Vector4{32}));
        panel->SetType(eng::Image::Type::Sliced);
        panel->SetRaycastTarget(false);
        eng::RectTransform* imageRoot = eng::UIFactory::CreateRect("ImageRoot", bubble, {0.5f, 0.5f},
                                                                   {0.5f, 0.5f}, {-185, 0}, {130, 130});
        eng::Image* icon = CreateSpriteImage("IconPaymentType", imageRoot, nullptr, {0, 0}, {120, 120});
        icon->SetPreserveAspect(true);
        eng::Text* description = CreateLabel("Description", bubble, "", 34, {65, 45}, {380, 90});
        eng::Text* price = CreateLabel("Price", bubble, "", 42, {65, -50}, {380, 70});
        price->SetFontStyle(eng::FontStyle::Bold);

        auto* dialog = canvas->gameObject()->AddComponent<cafe::VQPfUITutorialCheckoutChatDialog>();
        dialog->_objectItemType = type;
        dialog->_pivot = pivot;
        dialog->_rootForImage = imageRoot;
        dialog->_iconPaymentType = icon;
        dialog->_lineParent = origin;
        dialog->_textDescription = description;
        dialog->_textPrice = price;
        dialog->_imageLine = line;
        dialog->_imageEndCircle = end;
        dialog->_imageLineWidth = 4.f;
        return canvas->gameObject();
    }
};

namespace cafe::content {

void RegisterVQPfUITutorialCheckoutChatDialog() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialCheckoutChatDialog,
                         &eng::Designer<CheckoutChatDialogTemplateTag>::Build);
}

}  // namespace cafe::content
