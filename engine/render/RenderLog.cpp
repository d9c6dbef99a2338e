/*
 * Holds one process-wide list of render events: Record appends to it while recording is on, and
 * Count and Last search it, an empty name matching any.
 */
#include "engine/render/RenderLog.h"

#include "engine/core/Time.h"

namespace eng {
namespace {
bool g_on = false;
std::vector<RenderLog::Entry>& E() {
    static std::vector<RenderLog::Entry> e;
    return e;
}
}  // namespace

void RenderLog::SetRecording(bool on) {
    g_on = on;
}
bool RenderLog::recording() {
    return g_on;
}

void RenderLog::Record(Kind kind, uint32_t objectId, std::string_view name, Vector4 value) {
    if (!g_on) return;
    E().push_back({kind, objectId, std::string(name), value, Time::frameCount()});
}

const std::vector<RenderLog::Entry>& RenderLog::entries() {
    return E();
}
void RenderLog::Clear() {
    E().clear();
}

size_t RenderLog::Count(Kind kind, std::string_view name) {
    size_t n = 0;
    for (auto& e : E())
        n += e.kind == kind && (name.empty() || e.name == name);
    return n;
}

// Searches from the newest entry back. The pointer leads into the vector, so the next recorded
// entry or a Clear can leave it dangling.
const RenderLog::Entry* RenderLog::Last(Kind kind, uint32_t objectId, std::string_view name) {
    for (auto it = E().rbegin(); it != E().rend(); ++it)
        if (it->kind == kind && it->objectId == objectId && (name.empty() || it->name == name)) return &*it;
    return nullptr;
}

}  // namespace eng
