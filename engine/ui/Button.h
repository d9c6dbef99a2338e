#pragma once
// A clickable selectable. The click fires on release over the button that was pressed, while it
// is interactable; `onPointerDownEvent` / `onPointerUpEvent` report presses and releases. Switches
// and hold-to-repeat buttons are built on it by overriding the pointer handlers.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return _onClick; }
    UIEvent<>& onPointerDownEvent() { return _onDown; }
    UIEvent<>& onPointerUpEvent() { return _onUp; }

    // Raises the click as if released over the button (does not consult interactable).
    void InvokeClick() { _onClick.Invoke(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    UIEvent<> _onClick;
    UIEvent<> _onDown;
    UIEvent<> _onUp;
};

}  // namespace eng
