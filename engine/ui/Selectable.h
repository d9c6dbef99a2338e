/*
 * Declares a widget base that maps pointer events and an on/off flag to one selection state and
 * tints a graphic by it. The handlers feed two pointer flags, currentSelectionState ranks them
 * together with IsInteractable, and UpdateVisualState turns the result into a colour from the
 * ColorBlock. Because IsInteractable is virtual, a subclass can add its own conditions and both
 * steps follow them.
 */
#pragma once
// Base of interactive widgets: the interactable flag and the colour tint of the target graphic
// per state (normal, highlighted, pressed, disabled). Tints apply at once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    // Each colour is multiplied by colorMultiplier before it becomes the tint.
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
        Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float colorMultiplier = 1.f;
    };

    RectTransform* rectTransform() const;
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    // Interactable, active and enabled.
    virtual bool IsInteractable() const;
    Transition transition() const { return _transition; }
    // Stores the mode without repainting; the next state update uses it. Under None the tint is
    // left as it is.
    void SetTransition(Transition t) { _transition = t; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& c);
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g);
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return _pointerInside; }
    // True from a left press made while interactable until release, disabling or loss of
    // interactability.
    bool isPointerDown() const { return _pointerDown; }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A subclass whose IsInteractable depends on more than the flag must call this when that
    // condition changes.
    void UpdateVisualState();

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    // May be empty when the object has no Graphic, so users of targetGraphic() check for null.
    Ref<Graphic> _targetGraphic;
    bool _pointerInside = false;
    bool _pointerDown = false;
};

}  // namespace eng
