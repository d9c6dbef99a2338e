/*
 * Assembles one canvas from UIFactory pieces, connects the widgets through event listeners and
 * returns the parts as references. The listeners run after this function has returned, so they
 * capture references that they check at each use, and the click count is owned by its listener.
 * The list gets its row template and spacing before Initialize receives the callback that fills
 * the rows.
 */
#include "engine/ui/DemoScreen.h"

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace eng::ui {

DemoScreenParts BuildDemoScreen(Transform* parent) {
    DemoScreenParts parts;
    UIFactory::EnsureEventSystem();
    Canvas* canvas = UIFactory::CreateCanvas("DemoCanvas", parent);
    parts.canvas = canvas;
    Transform* root = canvas->transform();

    // Stretched across the top edge. With a centred pivot, an offset of -60 is half the height of
    // 120, so the header touches the top.
    RectTransform* header = UIFactory::CreateRect("Header", root, {0, 1}, {1, 1}, {0, -60}, {0, 120});
    Text* title = header->gameObject()->AddComponent<Text>();
    title->SetText("UI <#ffff00>demo</color> <b>screen</b>");
    title->SetFontSize(64);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->gameObject()->AddComponent<Outline>();

    Button* button = UIFactory::CreateButton("CounterButton", root, "Tap me", {-300, 250}, {360, 120});
    Text* counter = UIFactory::CreateText("CounterLabel", root, "Clicks: 0", 48, {-300, 110}, {400, 80});
    // On the heap because the locals here are gone by the first click; copies of the lambda share
    // the one count.
    auto clicks = std::make_shared<int>(0);
    Ref<Text> counterRef(counter);
    button->onClick().AddListener([clicks, counterRef] {
        ++*clicks;
        if (Text* t = counterRef.Get()) t->SetText("Clicks: " + std::to_string(*clicks));
    });
    parts.counterButton = button;
    parts.counterLabel = counter;

    Slider* slider = UIFactory::CreateSlider("Slider", root, {-300, -60}, {600, 60});
    Text* sliderLabel = UIFactory::CreateText("SliderLabel", root, "0%", 40, {-300, -140}, {300, 60});
    Image* radial = UIFactory::CreateImage("Radial", root, {-300, -330}, {200, 200}, Color{1, 0.6f, 0.1f, 1});
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(FillMethod::Radial360);
    // Starts empty to agree with the label's "0%" until a value change updates both.
    radial->SetFillAmount(0.f);
    Ref<Text> labelRef(sliderLabel);
    Ref<Image> radialRef(radial);
    slider->onValueChanged().AddListener([labelRef, radialRef](float v) {
        // Adding 0.5 before the cast rounds to the nearest percent: 0.426 becomes 43.1 and shows
        // as 43%, where truncation alone would show 42%.
        if (Text* t = labelRef.Get()) t->SetText(std::to_string(int(v * 100.f + 0.5f)) + "%");
        if (Image* i = radialRef.Get()) i->SetFillAmount(v);
    });
    parts.slider = slider;
    parts.sliderLabel = sliderLabel;
    parts.radial = radial;

    ScrollRect* scroll = UIFactory::CreateScrollView("List", root, {450, -40}, {600, 760});
    // The row callback below asks for this same name, so the two strings have to change together.
    RectTransform* rowTemplate =
        UIFactory::CreateRect("DemoRow", scroll->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 90});
    Text* rowText = rowTemplate->gameObject()->AddComponent<Text>();
    rowText->SetFontSize(40);
    rowText->SetAlignment(TextAnchor::MiddleLeft);
    // The template only serves as a source for rows, so it is kept from showing as one itself.
    rowTemplate->gameObject()->SetActive(false);
    RecyclingListView* list = scroll->gameObject()->AddComponent<RecyclingListView>();
    list->AddRowTemplate(rowTemplate->gameObject());
    list->SetSpacing(10);
    list->Initialize(50, [](RecyclingListView& view, int index) -> GameObject* {
        GameObject* row = view.NewRow("DemoRow");
        if (!row) return nullptr;
        // Set on each call, because a recycled row can still carry the text of another index.
        if (Text* t = row->GetComponent<Text>()) t->SetText("Row " + std::to_string(index));
        return row;
    });
    parts.list = list;

    // Anchors with zero offsets tie the area to the lower left 20% by 30% of the canvas, which is
    // 384 by 324 units at 1920 by 1080.
    RectTransform* stickArea =
        UIFactory::CreateRect("JoystickArea", root, {0, 0}, {0.2f, 0.3f}, {0, 0}, {0, 0});
    stickArea->gameObject()->AddComponent<Image>()->SetColor(Color::Clear());
    Image* background =
        UIFactory::CreateImage("Background", stickArea, {0, 0}, {200, 200}, Color{1, 1, 1, 0.3f});
    // A child of the background, so it moves along when the background is moved.
    Image* handle =
        UIFactory::CreateImage("Handle", background->transform(), {0, 0}, {80, 80}, Color{1, 1, 1, 0.8f});
    Joystick* stick = stickArea->gameObject()->AddComponent<Joystick>();
    stick->SetMode(Joystick::Mode::Floating);
    stick->SetDeadZone(0.1f);
    stick->SetBackground(background->rectTransform());
    stick->SetHandle(handle->rectTransform());
    parts.joystick = stick;
    return parts;
}

}  // namespace eng::ui
