#pragma once
// The pointer source: the "pointer" map's "point" action turned into press, drag and release
// events with an input id (the mouse -1, the pen the smallest int, a touch its id). One dragging
// flag serves every pointer, so a second finger down reads as a drag of the first.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/input/InputActionMap.h"
#include "game/template/input/VQPointerInput.h"

namespace cafe {

class VQPointerInputManager : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr const char* kMapName = "pointer";
    static constexpr const char* kActionName = "point";

    eng::Signal<const VQPointerInput&, double> Pressed;
    eng::Signal<const VQPointerInput&, double> Dragged;
    eng::Signal<const VQPointerInput&, double> Released;

    bool UseMouse() const { return m_UseMouse; }
    bool UsePen() const { return m_UsePen; }
    bool UseTouch() const { return m_UseTouch; }
    // Changing a flag applies the binding mask again.
    void SetUseMouse(bool v);
    void SetUsePen(bool v);
    void SetUseTouch(bool v);

    eng::InputActionMap* Controls() const { return m_Controls.get(); }
    bool IsDragging() const { return m_Dragging; }

    // The map as this source builds it: one value action bound through the composite.
    static std::unique_ptr<eng::InputActionMap> BuildControls();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void _SetBindingMask();
    void _OnAction(const eng::InputCallbackContext& context);

    bool m_Dragging = false;
    std::unique_ptr<eng::InputActionMap> m_Controls;
    bool m_UseMouse = true;
    bool m_UsePen = true;
    bool m_UseTouch = true;
};

}  // namespace cafe
