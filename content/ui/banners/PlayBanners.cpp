// The two persistent banners of the play scene, each on its own canvas above the HUD.
#include "content/ui/UIContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/banners/VQPfUIPaymentErrorMessage.h"
#include "game/ui/banners/VQPfUIWhatToDo.h"

template <>
struct eng::Designer<struct PlayBannersTag> {
    // One template serves both banners because their pivot and frame fields have the same names.
    // The text fields differ, so the Text overloads below pick the right one by banner type.
    template <class T>
    static void Set(T& banner, eng::GameObject* pivot, eng::Image* frame) {
        banner._pivot = pivot;
        banner._imgFrameBackground = frame;
    }
    static void Text(cafe::VQPfUIPaymentErrorMessage& b, eng::Text* t) { b._textErrorMessage = t; }
    static void Text(cafe::VQPfUIWhatToDo& b, eng::Text* t) { b._textWhatToDo = t; }
};

namespace cafe::content {

namespace {

// Builds a canvas without a parent, a root that fills it, and a pivot that holds the visible
// parts. The banner component sits on the root, so switching the pivot off hides the picture while
// the component's own object stays active.
template <class T>
T* Banner(const char* name, int sortingOrder, eng::Vector2 pos, eng::Color frameColor) {
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas(std::string(name) + "Canvas", nullptr, sortingOrder);
    auto* root = eng::UIFactory::CreateRect(name, canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* pivot = eng::UIFactory::CreateRect("Pivot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {1100, 104});
    eng::Image* frame = eng::UIFactory::CreateImage("Frame", pivot, {0, 0}, {1100, 104}, frameColor);
    frame->SetSprite(UIStyle::Sprite("Sprites/UI/Toast"));
    frame->SetType(eng::Image::Type::Sliced);
    frame->SetRaycastTarget(false);
    eng::Text* text = UIStyle::Label("Text", frame->transform(), "", UIStyle::kTextBody + 6, {0, 0}, {1040, 96},
                                     UIStyle::kWhite, true, eng::TextAnchor::MiddleCenter, true);
    // A long message shrinks to fit the 1040 x 96 box, down to kTextSmall. A short one stays at
    // kTextBody + 6, the size the label was created with.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextRange(UIStyle::kTextSmall, UIStyle::kTextBody + 6);
    auto* banner = root->gameObject()->template AddComponent<T>();
    eng::Designer<PlayBannersTag>::Set(*banner, pivot->gameObject(), frame);
    eng::Designer<PlayBannersTag>::Text(*banner, text);
    return banner;
}

}  // namespace

void BuildPlayBanners() {
    // The error banner has the higher sorting order, so it is drawn over the other. Their places
    // do not meet either: at 104 high, this one covers 248 to 352 and the next -302 to -198.
    Banner<VQPfUIPaymentErrorMessage>("VQPfUIPaymentErrorMessage", 510, {0, 300}, {0.78f, 0.16f, 0.2f, 1});
    Banner<VQPfUIWhatToDo>("VQPfUIWhatToDo", 500, {0, -250}, {1, 1, 1, 1});
}

}  // namespace cafe::content
