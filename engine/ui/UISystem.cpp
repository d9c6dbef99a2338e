/*
 * Hooks the UI into the engine's frame and keeps the frame numbers that stop work from being
 * repeated. The input hook prepares layouts before the event system processes pointers, and the
 * render hook prepares them again before drawing. The draw list is built when first asked for in a
 * frame and then reused.
 */
#include "engine/ui/UISystem.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace eng {

namespace {
struct State {
    std::weak_ptr<int> token;
    DrawList drawList;
    int64_t preparedFrame = -1;
    int64_t builtFrame = -1;
    std::vector<Canvas*> scratch;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void UISystem::EnsureHooked() {
    auto& s = S();
    // The hooks own the token and the state only watches it. Once the hooks are destroyed it
    // expires, and the next call resets the state and registers again.
    if (!s.token.expired()) return;
    auto token = std::make_shared<int>(0);
    s.token = token;
    s.preparedFrame = -1;
    s.builtFrame = -1;
    s.drawList.Clear();
    Input::EnsureHooked();
    Engine& e = Engine::Instance();
    e.AddHook(Phase::Input, kEventOrder, [token] {
        (void)token;
        if (EventSystem* es = EventSystem::current()) {
            Prepare();
            es->Process();
        }
    });
    e.AddHook(Phase::Render, kLayoutOrder, [token] {
        (void)token;
        Prepare();
    });
}

void UISystem::Prepare(bool force) {
    auto& s = S();
    const int64_t frame = Time::frameCount();
    if (force || frame != s.preparedFrame) {
        s.preparedFrame = frame;
        Canvas::CollectEnabled(s.scratch);
        for (Canvas* c : s.scratch)
            c->FitToScreen();
    }
    // Outside the frame check on purpose: event handlers may queue layouts after the first call of
    // the frame, and a later call must still rebuild them.
    LayoutRebuilder::RebuildPending();
}

const DrawList& UISystem::drawList() {
    auto& s = S();
    if (s.builtFrame != Time::frameCount()) BuildDrawList();
    return s.drawList;
}

const DrawList& UISystem::BuildDrawList() {
    auto& s = S();
    Prepare();
    DrawListBuilder::Build(s.drawList);
    s.builtFrame = Time::frameCount();
    return s.drawList;
}

}  // namespace eng
