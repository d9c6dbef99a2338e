// The chat bubble (38007): dark bold text on a white bubble, its tail hanging from the bottom edge
// between two track ends, on its own canvas. The root the placements move is the tail's tip, so a
// position names the point the bubble speaks from.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "content/ui/widgets/WidgetTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/fx/VQPfUIEffectChatDialog.h"

template <>
struct eng::Designer<struct ChatDialogTag> {
    static void Set(cafe::VQPfUIEffectChatDialog& d, eng::RectTransform* pivot, eng::Image* frame, eng::Image* arrow,
                    eng::RectTransform* left, eng::RectTransform* right, eng::Text* text, eng::Color textColor) {
        d._pivotMove = pivot;
        d._imageChatFrame = frame;
        d._imageChatFrameArrow = arrow;
        d._posBottomLeft = left;
        d._posBottomRight = right;
        d._text = text;
        d._defaultTextColor = textColor;
        d._textColor = textColor;
    }
};

namespace cafe::content {

namespace {

constexpr float kTailHeight = 48;
// The tail tucks this far under the bubble's edge.
constexpr float kTailOverlap = 6;
// Half the track the tail slides along, either side of the bubble's middle.
constexpr float kTrackHalf = 60;

}  // namespace

void RegisterChatDialogTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectChatDialog, [](eng::Transform* parent) {
        eng::BuildScope scope;  // designer values first, then creation callbacks
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIEffectChatDialog", parent, 800);
        eng::RectTransform* pivot = eng::UIFactory::CreateRect("PivotMove", canvas->transform(), {0.5f, 0.5f},
                                                               {0.5f, 0.5f}, {0, 0}, {0, 0});
        eng::Image* frame = eng::UIFactory::CreateImage("Frame", pivot, {0, kTailHeight - kTailOverlap}, {320, 104});
        frame->rectTransform()->SetPivot({0.5f, 0.f});
        frame->SetSprite(UIStyle::Sprite("Sprites/UI/Bubble"));
        frame->SetType(eng::Image::Type::Sliced);
        frame->SetRaycastTarget(false);
        auto end = [&](const char* name, float x) {
            return eng::UIFactory::CreateRect(name, frame->transform(), {0.5f, 0}, {0.5f, 0}, {x, kTailOverlap},
                                              {0, 0});
        };
        eng::RectTransform* left = end("PosBottomLeft", -kTrackHalf);
        eng::RectTransform* right = end("PosBottomRight", kTrackHalf);
        eng::Image* arrow =
            UIStyle::Icon("Arrow", frame->transform(), "Sprites/UI/BubbleTail", {0, 0}, {kTailHeight, kTailHeight});
        arrow->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
        arrow->rectTransform()->SetPivot({0.5f, 1.f});
        arrow->SetRaycastTarget(false);
        eng::Text* text = UIStyle::Label("Text", frame->transform(), "", VQPfUIEffectChatDialog::DefaultFontSize,
                                         {0, 0}, {0, 0}, UIStyle::kInk, true);
        text->rectTransform()->SetAnchors({0, 0}, {1, 1});
        text->rectTransform()->SetSizeDelta({0, 0});
        text->SetRaycastTarget(false);
        auto* item = canvas->gameObject()->AddComponent<VQPfUIEffectChatDialog>();
        eng::Designer<ChatDialogTag>::Set(*item, pivot, frame, arrow, left, right, text, UIStyle::kInk);
        return item;
    });
}

}  // namespace cafe::content
