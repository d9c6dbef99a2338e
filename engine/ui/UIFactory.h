#pragma once
// Small builders for UI objects, used by content, tools and tests: each creates an object with a
// rect transform under `parent` and the usual components with sensible defaults.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Button;
class Dropdown;
class InputField;
class Canvas;
class EventSystem;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;

class UIFactory {
public:
    // A root screen-space canvas scaled to the 1920 x 1080 reference, matching height.
    static Canvas* CreateCanvas(std::string name, Transform* parent = nullptr, int sortingOrder = 0);
    // The current event system, or a new one on its own object when there is none.
    static EventSystem* EnsureEventSystem();
    // A rectangle centred on its anchor point (min == max) or stretched (min != max).
    static RectTransform* CreateRect(std::string name, Transform* parent, Vector2 anchorMin,
                                     Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);
    static Image* CreateImage(std::string name, Transform* parent, Vector2 anchoredPosition, Vector2 size,
                              Color color = Color::White());
    // An image covering the whole parent that takes every hit (dialog backgrounds).
    static Image* CreateBlocker(std::string name, Transform* parent, Color color = Color::Clear());
    static Text* CreateText(std::string name, Transform* parent, std::string_view text, float fontSize,
                            Vector2 anchoredPosition, Vector2 size);
    // A button with an image and a centred label child named "Label".
    static Button* CreateButton(std::string name, Transform* parent, std::string_view label,
                                Vector2 anchoredPosition, Vector2 size);
    // A horizontal slider with "Fill Area/Fill" and "Handle Slide Area/Handle" children.
    static Slider* CreateSlider(std::string name, Transform* parent, Vector2 anchoredPosition, Vector2 size);
    // A vertical scroll view: "Viewport" (masked) holding "Content" anchored at the top.
    static ScrollRect* CreateScrollView(std::string name, Transform* parent, Vector2 anchoredPosition,
                                        Vector2 size);
    // A field with a "Text" child (left-aligned, plain text) and a thin "Caret" image inside it.
    static InputField* CreateInputField(std::string name, Transform* parent, Vector2 anchoredPosition,
                                        Vector2 size);
    // A dropdown with a "Label" child showing the selected option.
    static Dropdown* CreateDropdown(std::string name, Transform* parent, Vector2 anchoredPosition,
                                    Vector2 size);
};

}  // namespace eng
