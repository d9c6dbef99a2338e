#pragma once
// Routes pointer events to UI handlers: enter and exit as pointers move over elements, down,
// up and click (a click needs the release over the object that took the press), drags past a
// threshold, and the scroll wheel, always to the top-most ray-cast target under the pointer or
// its nearest handling parent. One event system is current: the first enabled one.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class EventSystem : public Component {
public:
    static EventSystem* current();

    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int px) { _dragThreshold = px < 0 ? 0 : px; }

    // Every hit at the record's position, top-most first (clears `out`).
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const;
    // Whether the pointer (the mouse by default, or a finger id) is over a UI element.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The record of a pointer, null when it has none (fingers lose theirs at release).
    const PointerEventData* GetPointerData(int pointerId) const;

    // Routes this frame's pointer events (the UI's Input hook does this).
    void Process();
    // Routes one event now.
    void ProcessEvent(const PointerEvent& e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void Release(PointerEventData& data, bool click);

    int _dragThreshold = 10;
    std::map<int, PointerEventData> _pointers;
    std::vector<RaycastResult> _hits;
};

}  // namespace eng
