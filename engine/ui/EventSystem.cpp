/*
 * Translates the frame's raw pointer events into handler calls on UI objects. Process feeds each
 * event to ProcessEvent, which updates that pointer's record, raycasts at its position and then
 * acts on the phase. The records in _pointers carry state from one event to the next: what is
 * hovered, pressed and dragged. Press fills a record, moves run hover and drag from it, and
 * Release sends the closing calls and resets it. Handlers can destroy objects or disable the
 * system, so targets are held as references and read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UISystem.h"

namespace eng {

namespace {
// Enabled systems in the order they were enabled; the first usable one is the current one.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> v;
    return v;
}

// Each mouse button has its own id, counting down from kMousePointerId: left is the base, button 1
// is one less, button 2 and above two less. Separate ids let buttons hold separate presses and
// drags.
int PointerId(const PointerEvent& e) {
    if (e.kind == PointerKind::Mouse) return kMousePointerId - std::clamp(e.button, 0, 2);
    return Input::PointerIdOf(e);
}

// Nearest transform that is an ancestor of both objects or one of them. Null when either is dead
// or they share no root, which makes the callers' walks run up to the top.
Transform* CommonRoot(GameObject* a, GameObject* b) {
    if (!IsAlive(a) || !IsAlive(b)) return nullptr;
    for (Transform* x = a->transform(); x; x = x->parent())
        for (Transform* y = b->transform(); y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    for (const auto& r : Systems())
        if (EventSystem* es = r.Get(); es && es->isActiveAndEnabled()) return es;
    return nullptr;
}

void EventSystem::OnEnable() {
    UISystem::EnsureHooked();
    // Appending at the end means a system enabled later does not displace the current one, and one
    // that is re-enabled goes to the back.
    std::erase_if(Systems(), [](const Ref<EventSystem>& r) { return !r.IsAlive(); });
    Systems().push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    const Object* self = this;
    std::erase_if(Systems(), [self](const Ref<EventSystem>& r) { return !r.IsAlive() || r.Get() == self; });
    // A press in progress is forgotten and does not resume when the system is enabled again.
    _pointers.clear();
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    UIRaycaster::RaycastAll(data.position, out);
}

// Relies on the hover target of the last processed event, not on a new raycast. An id with no
// record, such as a lifted touch, gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pointerEnter.IsAlive();
}

// The pointer leads into the stored record, so don't keep it: the record goes away when a touch
// ends or the system is disabled.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    // A copy: handlers may inject events or change the frame's list.
    const std::vector<PointerEvent> events = Input::frameEvents();
    for (const PointerEvent& e : events) {
        // Tested for each event because a handler of the previous one may have disabled the
        // system.
        if (!isActiveAndEnabled()) return;
        ProcessEvent(e);
    }
}

// Sends exits from the old target upwards, then enters from the new one upwards, both stopping
// below the shared ancestor. Going from Canvas/A/Button to Canvas/B, Button and A get an exit, B
// an enter and Canvas nothing. A null newEnter sends exits up to the root.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    Transform* common = CommonRoot(old, newEnter);
    for (Transform* t = IsAlive(old) ? old->transform() : nullptr; t && t != common; t = t->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), data,
                                                    &IPointerExitHandler::OnPointerExit);
    data.pointerEnter = newEnter;
    for (Transform* t = IsAlive(newEnter) ? newEnter->transform() : nullptr; t && t != common;
         t = t->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), data,
                                                     &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!data.pressed || !drag) return;
    if (!data.dragging) {
        const Vector2 d = data.position - data.pressPosition;
        const float threshold = float(_dragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100,
        // which is not below 100, so the drag starts.
        if (data.useDragThreshold && d.x * d.x + d.y * d.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // A drag taken by another object than the pressed one cancels the press and its click.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
        // The pressed object gets its up call now; clearing pointerPress keeps Release from
        // sending a second one.
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the begin-drag or up handler may have destroyed the object.
    if ((drag = data.pointerDrag.Get()))
        ExecuteEvents::Execute<IDragHandler>(drag, data, &IDragHandler::OnDrag);
}

// Ends a press in a fixed order: up, click, end drag. Cancel passes click as false, so the up and
// end-drag calls still go out but no click does.
void EventSystem::Release(PointerEventData& data, bool click) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Fetched anew since the up handler may have destroyed it. The click needs the handler under
    // the release point to be the pressed object; pressing a button's label and releasing on its
    // edge still counts, as both resolve to the button.
    GameObject* press = data.pointerPress.Get();
    if (click && press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    // pointerEnter is left alone, because hover outlasts the press.
    data.pressed = false;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.pointerClick = nullptr;
}

void EventSystem::ProcessEvent(const PointerEvent& e) {
    const int id = PointerId(e);
    const bool isMouse = e.kind == PointerKind::Mouse;
    auto [it, fresh] = _pointers.try_emplace(id);
    PointerEventData& data = it->second;
    data.pointerId = id;
    data.button = isMouse ? PointerEventData::InputButton(std::clamp(e.button, 0, 2))
                          : PointerEventData::InputButton::Left;
    // Must come before the position is overwritten: from (10, 10) to (14, 7) gives (4, -3). A new
    // record has no earlier position, so its delta is zero.
    data.delta = fresh ? Vector2{0} : e.position - data.position;
    data.position = e.position;
    data.scrollDelta = e.scrollDelta;
    data.Reset();
    RaycastAll(data, _hits);
    // The first hit is the target; with no hits an empty result makes current null.
    data.pointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

    switch (e.phase) {
        case PointerPhase::Down: {
            if (data.pressed) return;  // a second down without an up
            data.pressed = true;
            data.eligibleForClick = true;
            data.dragging = false;
            // Set before the potential-drag call below, so that a handler there can turn the
            // threshold off and have the drag begin with the next move.
            data.useDragThreshold = true;
            data.delta = Vector2{0};
            data.pressPosition = e.position;
            data.pointerPressRaycast = data.pointerCurrentRaycast;
            // Enter precedes down, which matters for touch, as a finger has no hover before it
            // lands.
            HandleEnterExit(data, current);
            GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
                current, data, &IPointerDownHandler::OnPointerDown);
            GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
            // An object that handles only clicks still becomes the pressed one; without this
            // Release would find no press to match.
            if (!pressed) pressed = click;
            data.clickCount = (e.time - data.clickTime < 0.3 && data.rawPointerPress.Get() == current)
                                  ? data.clickCount + 1
                                  : 1;
            data.clickTime = e.time;
            data.pointerPress = pressed;
            data.rawPointerPress = current;
            data.pointerClick = click;
            GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
            data.pointerDrag = drag;
            if (drag)
                ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                    drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
            return;
        }
        case PointerPhase::Move:
            if (isMouse) {
                // Hover follows the left button's record; every button record tracks the position.
                for (int b = 0; b < 3; ++b)
                    if (auto o = _pointers.find(kMousePointerId - b);
                        o != _pointers.end() && o->first != id) {
                        // The move arrives under one button's id, so the other buttons' records
                        // are brought up to date here, and a drag held by another button goes on.
                        o->second.delta = e.position - o->second.position;
                        o->second.position = e.position;
                        o->second.pointerCurrentRaycast = data.pointerCurrentRaycast;
                        ProcessDrag(o->second);
                    }
                HandleEnterExit(_pointers[kMousePointerId], current);
            } else if (data.pressed) {
                HandleEnterExit(data, current);
            }
            ProcessDrag(data);
            return;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            // An up with no matching down, or a second one, is ignored.
            if (!data.pressed) return;
            Release(data, e.phase == PointerPhase::Up);
            if (!isMouse) {
                // A lifted finger hovers over nothing, so the whole chain gets its exit. The
                // record is erased last because data refers into it.
                HandleEnterExit(data, nullptr);
                _pointers.erase(id);
            } else {
                // The mouse is still over something after a release, so hover is refreshed, not
                // cleared.
                HandleEnterExit(_pointers[kMousePointerId], current);
            }
            return;
        case PointerPhase::Scroll:
            // Goes to the nearest scroll handler at or above the hit object, with no press needed.
            if (GameObject* h = ExecuteEvents::GetEventHandler<IScrollHandler>(current))
                ExecuteEvents::Execute<IScrollHandler>(h, data, &IScrollHandler::OnScroll);
            return;
    }
}

}  // namespace eng
