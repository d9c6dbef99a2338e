/*
 * Builds UI widgets as small trees of objects with rect transforms. NewRect makes an object with a
 * rect transform and puts it on the UI layer, CreateRect gives it anchors, size and position, and
 * the widget builders stack on these two. The composite builders create the background and the
 * child parts first and add the widget component afterwards, because its setters take pointers to
 * those parts. Where a label, text or caret lies over the background, its ray-cast flag is turned
 * off so that the widget's own image receives the hit.
 */
#include "engine/ui/UIFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
constexpr int kUILayer = 5;

// The object is created with a RectTransform as its transform, so the lookup at the end finds it.
// The layer is set on this object alone, which is why child parts must come through here too.
RectTransform* NewRect(std::string name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    go->SetLayer(kUILayer);
    return RectTransform::Of(go->transform());
}
}  // namespace

Canvas* UIFactory::CreateCanvas(std::string name, Transform* parent, int sortingOrder) {
    RectTransform* rt = NewRect(std::move(name), parent);
    GameObject* go = rt->gameObject();
    // The scaler and the sorting order are in place before FitToScreen runs. Fitting at once gives
    // the canvas its size now; otherwise it would wait for the next UISystem::Prepare that
    // collects canvases.
    go->AddComponent<CanvasScaler>();
    Canvas* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    c->FitToScreen();
    return c;
}

EventSystem* UIFactory::EnsureEventSystem() {
    // An existing system is reused, so repeated calls do not add a second one while a current one
    // is set.
    if (EventSystem* es = EventSystem::current()) return es;
    GameObject* go = GameObject::Create("EventSystem");
    return go->AddComponent<EventSystem>();
}

// The size delta is added to the span between the anchors. With equal anchors that span is zero
// and the delta is the size itself; with anchors {0,0} and {1,1} a zero delta fills the parent and
// a negative one leaves a margin.
RectTransform* UIFactory::CreateRect(std::string name, Transform* parent, Vector2 anchorMin,
                                     Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta) {
    RectTransform* rt = NewRect(std::move(name), parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

Image* UIFactory::CreateImage(std::string name, Transform* parent, Vector2 pos, Vector2 size, Color color) {
    // Both anchors sit at the parent's centre, so pos is an offset from that centre and size is
    // the full size, whatever the parent measures.
    RectTransform* rt = CreateRect(std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->SetColor(color);
    return img;
}

Image* UIFactory::CreateBlocker(std::string name, Transform* parent, Color color) {
    // Anchors in opposite corners with a zero delta make the image follow the parent's size when
    // it changes.
    RectTransform* rt = CreateRect(std::move(name), parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->SetColor(color);
    return img;
}

Text* UIFactory::CreateText(std::string name, Transform* parent, std::string_view text, float fontSize,
                            Vector2 pos, Vector2 size) {
    RectTransform* rt = CreateRect(std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetFontSize(fontSize);
    t->SetText(text);
    t->SetAlignment(TextAnchor::MiddleCenter);
    return t;
}

// The image on the root object serves both as the hit area and as the button's target graphic; the
// label is a stretched child, so it keeps to the button's bounds.
Button* UIFactory::CreateButton(std::string name, Transform* parent, std::string_view label, Vector2 pos,
                                Vector2 size) {
    Image* img = CreateImage(std::move(name), parent, pos, size, Color{0.9f, 0.9f, 0.9f, 1});
    Button* b = img->gameObject()->AddComponent<Button>();
    b->SetTargetGraphic(img);
    RectTransform* lr = CreateRect("Label", img->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Text* t = lr->gameObject()->AddComponent<Text>();
    t->SetText(label);
    // The font scales with the height: a button 40 high gets a size of 18.
    t->SetFontSize(size.y * 0.45f);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(Color::Black());
    // The label is visited after the button's image and would otherwise be the top-most hit in
    // front of it.
    t->SetRaycastTarget(false);
    return b;
}

Slider* UIFactory::CreateSlider(std::string name, Transform* parent, Vector2 pos, Vector2 size) {
    Image* bg = CreateImage(std::move(name), parent, pos, size, Color{0.3f, 0.3f, 0.3f, 1});
    Transform* root = bg->transform();
    // The handle (as wide as the track is high) travels between centres half its width in from
    // each end, so at 0 and 1 it ends flush with the track; the fill ends under its centre.
    const Vector2 inset{-size.y, 0};
    // For a 200 x 20 slider the inset is -20, so both areas are 180 wide and start 10 in from each
    // end. The handle's centre can then run from 10 to 190 along the track.
    RectTransform* fillArea = CreateRect("Fill Area", root, {0, 0}, {1, 1}, {0, 0}, inset);
    RectTransform* fill = CreateRect("Fill", fillArea, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>()->SetColor(Color{0.2f, 0.6f, 1.f, 1});
    RectTransform* handleArea = CreateRect("Handle Slide Area", root, {0, 0}, {1, 1}, {0, 0}, inset);
    // The anchors share x = 0 but span y from 0 to 1, so the delta sets the width (20 in the same
    // example) while the height follows the area.
    RectTransform* handle = CreateRect("Handle", handleArea, {0, 0}, {0, 1}, {0, 0}, {size.y, 0});
    Image* handleImage = handle->gameObject()->AddComponent<Image>();
    Slider* s = root->gameObject()->AddComponent<Slider>();
    s->SetTargetGraphic(handleImage);
    s->SetFillRect(fill);
    s->SetHandleRect(handle);
    return s;
}

ScrollRect* UIFactory::CreateScrollView(std::string name, Transform* parent, Vector2 pos, Vector2 size) {
    Image* bg = CreateImage(std::move(name), parent, pos, size, Color{0.1f, 0.1f, 0.1f, 0.6f});
    RectTransform* viewport = CreateRect("Viewport", bg->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The content spans the viewport's width and hangs from its top edge. Its starting height is
    // size.y, the same as the viewport's.
    RectTransform* content = CreateRect("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, size.y});
    // With the pivot on the top edge, a later change of height extends the content downwards and
    // leaves its top in place.
    content->SetPivot({0.5f, 1.f});
    // Position zero now puts the top edge, not the centre, on the viewport's top. It is set after
    // the pivot because the position refers to the pivot.
    content->SetAnchoredPosition({0, 0});
    ScrollRect* sr = bg->gameObject()->AddComponent<ScrollRect>();
    sr->SetViewport(viewport);
    sr->SetContent(content);
    sr->SetHorizontal(false);
    return sr;
}

InputField* UIFactory::CreateInputField(std::string name, Transform* parent, Vector2 pos, Vector2 size) {
    Image* bg = CreateImage(std::move(name), parent, pos, size, Color::White());
    // The delta leaves 10 on the left and right and 5 above and below: a 200 x 40 field has a 180
    // x 30 text area.
    RectTransform* area = CreateRect("Text", bg->transform(), {0, 0}, {1, 1}, {0, 0}, {-20, -10});
    Text* t = area->gameObject()->AddComponent<Text>();
    t->SetFontSize(size.y * 0.5f);
    t->SetAlignment(TextAnchor::MiddleLeft);
    t->SetColor(Color::Black());
    // Typed markup must show as ordinary characters, so tags are not interpreted.
    t->SetSupportRichText(false);
    t->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    t->SetRaycastTarget(false);
    // The caret is a child of the text area, so its x is measured from the area's left edge. Its
    // height is the area's less 0.3 of the field's: for a field 40 high, 30 - 12 = 18.
    RectTransform* caretRect = CreateRect("Caret", area, {0, 0}, {0, 1}, {0, 0}, {2, -size.y * 0.3f});
    Image* caret = caretRect->gameObject()->AddComponent<Image>();
    caret->SetColor(Color::Black());
    caret->SetRaycastTarget(false);
    InputField* f = bg->gameObject()->AddComponent<InputField>();
    f->SetTargetGraphic(bg);
    f->SetTextComponent(t);
    f->SetCaretGraphic(caret);
    return f;
}

Dropdown* UIFactory::CreateDropdown(std::string name, Transform* parent, Vector2 pos, Vector2 size) {
    Image* bg = CreateImage(std::move(name), parent, pos, size, Color{0.9f, 0.9f, 0.9f, 1});
    // A delta of -20 keeps the caption 10 away from both the left and right edges.
    RectTransform* lr = CreateRect("Label", bg->transform(), {0, 0}, {1, 1}, {0, 0}, {-20, 0});
    Text* t = lr->gameObject()->AddComponent<Text>();
    t->SetFontSize(size.y * 0.45f);
    t->SetAlignment(TextAnchor::MiddleLeft);
    t->SetColor(Color::Black());
    t->SetRaycastTarget(false);
    Dropdown* d = bg->gameObject()->AddComponent<Dropdown>();
    d->SetTargetGraphic(bg);
    d->SetCaptionText(t);
    return d;
}

}  // namespace eng
