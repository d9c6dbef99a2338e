/*
 * Keeps an option list and a selected index in step with a caption, and builds the popup anew each
 * time it opens. Show creates a blocker and a list of buttons under the canvas root; a click on
 * either ends in Hide, which destroys both. The popup's handle doubles as the open state, so there
 * is no separate flag to maintain.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace eng {

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshCaption();
    // Open rows carry indices into the old options, so the list cannot stay up.
    if (isExpanded()) Hide();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        _options.push_back({t});
    // The first option added to an empty dropdown shows up at once, since the value is already 0.
    RefreshCaption();
}

void Dropdown::AddOption(std::string_view text) {
    _options.push_back({std::string(text)});
    RefreshCaption();
}

void Dropdown::Set(int index, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; with none, the index is 0.
    index = _options.empty() ? 0 : std::clamp(index, 0, int(_options.size()) - 1);
    const bool changed = index != _value;
    _value = index;
    RefreshCaption();
    // Raised last, so a listener already sees the new value and caption.
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Dropdown::SetCaptionText(Text* t) {
    _caption = Ref<Text>(t);
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    Text* t = _caption.Get();
    if (!t) return;
    // The size test covers the empty list, where the value is 0 but no entry 0 exists.
    t->SetText(_value < int(_options.size()) ? std::string_view(_options[size_t(_value)].text) : "");
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable()) return;
    RectTransform* self = rectTransform();
    Canvas* canvas = self ? Canvas::FindCanvasOf(self) : nullptr;
    if (!canvas) return;
    // The root of the nearest drawing canvas, so the list sits above everything there.
    while (canvas && !canvas->DrawsSeparately() && canvas->transform()->parent())
        canvas = Canvas::FindCanvasOf(canvas->transform()->parent());
    if (!canvas) return;
    Transform* top = canvas->transform();

    // The click listeners hold this reference instead of a raw pointer, and do nothing once the
    // dropdown is gone.
    Ref<Dropdown> me(this);
    Image* blocker = UIFactory::CreateBlocker("Dropdown Blocker", top);
    blocker->gameObject()->AddComponent<Button>()->onClick().AddListener([me] {
        if (Dropdown* d = me.Get()) d->Hide();
    });
    _blocker = Ref<GameObject>(blocker->gameObject());

    const Rect r = self->rect();
    // With a row height of 30 and four options the list is 120 high.
    const float row = _itemHeight > 0.f ? _itemHeight : r.height;
    RectTransform* list = UIFactory::CreateRect("Dropdown List", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                {r.width, row * float(_options.size())});
    // A top-left pivot makes the list hang down from the position set next.
    list->SetPivot({0.f, 1.f});
    // Opens from the dropdown's bottom-left corner, in the dropdown's own scale.
    list->SetPosition(self->TransformPoint({r.xMin(), r.yMin(), 0.f}));
    // The parent's scale is divided out: a dropdown at 2 under a root at 0.5 needs a local scale
    // of 4.
    list->SetLocalScale(self->lossyScale() / top->lossyScale());
    list->gameObject()->AddComponent<Image>()->SetColor(Color{0.95f, 0.95f, 0.95f, 1});
    for (size_t i = 0; i < _options.size(); ++i) {
        Button* b = UIFactory::CreateButton("Item " + std::to_string(i), list, _options[i].text, {0, 0},
                                            {r.width, row});
        auto* brt = b->rectTransform();
        // Anchored across the list's top edge, so a zero width delta means full width; row 2 at
        // height 30 sits at -60.
        brt->SetAnchors({0, 1}, {1, 1});
        brt->SetPivot({0.5f, 1.f});
        brt->SetSizeDelta({0.f, row});
        brt->SetAnchoredPosition({0.f, -row * float(i)});
        const int index = int(i);
        b->onClick().AddListener([me, index] {
            if (Dropdown* d = me.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
    }
    _list = Ref<GameObject>(list->gameObject());
}

void Dropdown::Hide() {
    if (GameObject* l = _list.Get()) Object::Destroy(l);
    if (GameObject* b = _blocker.Get()) Object::Destroy(b);
    // Cleared right away so that isExpanded is false on return and a second Hide does nothing.
    _list = Ref<GameObject>();
    _blocker = Ref<GameObject>();
}

void Dropdown::OnDisable() {
    // The popup hangs under the canvas root, not under this object, so it would stay visible if
    // not closed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace eng
