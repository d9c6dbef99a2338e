/*
 * Keeps a shared list of enabled canvases, works out how a canvas is nested, and fits root
 * screen-space canvases to the screen. OnEnable registers the canvas and then fits it, and
 * OnDisable takes it off the list. The nesting queries climb from one canvas to the next through
 * FindCanvasOf, and FitToScreen asks isRootCanvas before it touches the rectangle.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypeCache.h"

namespace eng {

namespace {
struct Registry {
    std::vector<Ref<Canvas>> canvases;
    uint64_t counter = 0;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

void Canvas::SetRenderMode(RenderMode m) {
    _renderMode = m;
    FitToScreen();
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
        Canvas* c = FindCanvasOf(t);
        if (!c) return true;
        if (c->enabled()) return false;
        // The loop step then moves to this canvas's parent, so the objects already searched are
        // skipped. A disabled canvas does not make this one nested.
        t = c->transform();
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
        Canvas* c = FindCanvasOf(t);
        if (!c) break;
        // Disabled canvases are passed over but the climb goes on, so the topmost enabled ancestor
        // wins.
        if (c->enabled()) root = c;
        t = c->transform();
    }
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    // A canvas without a transform counts as a root and returns here, so the loop below can use
    // transform() unchecked. A nested canvas of order 9 without its own sorting, under a root of
    // order 5, yields 5.
    if (DrawsSeparately()) return _sortingOrder;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        Canvas* c = FindCanvasOf(t);
        if (!c) break;
        if (c->enabled() && c->DrawsSeparately()) return c->sortingOrder();
        t = c->transform();
    }
    return _sortingOrder;
}

Vector2 Canvas::canvasSize() const {
    if (auto* rt = rectTransform()) return rt->size();
    return Vector2{0};
}

Vector2 Canvas::canvasScale() const {
    return transform() ? Vector2(transform()->localScale()) : Vector2{1};
}

Canvas* Canvas::FindCanvasOf(const Transform* t) {
    for (; t; t = t->parent()) {
        if (t->IsDestroyed()) return nullptr;
        const GameObject* go = t->gameObject();
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->componentAt(i);
            // The static_cast is valid only because of this type check. Enabled state is not
            // tested, so callers do that themselves.
            if (c && !c->IsDestroyed() && UITypeCache::Has(c, UITypeCache::kCanvas))
                return static_cast<Canvas*>(c);
        }
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Prepare(true);
}

void Canvas::CollectEnabled(std::vector<Canvas*>& out) {
    out.clear();
    auto& r = R();
    bool stale = false;
    for (auto& ref : r.canvases) {
        if (Canvas* c = ref.Get())
            out.push_back(c);
        else
            stale = true;
    }
    // Dead entries are erased after the loop, since erasing inside it would invalidate the
    // iteration.
    if (stale) std::erase_if(r.canvases, [](const Ref<Canvas>& c) { return !c.IsAlive(); });
}

void Canvas::FitToScreen() {
    // Reset first, so a canvas that returns early below reports a factor of 1.
    _scaleFactor = 1.f;
    if (_renderMode == RenderMode::WorldSpace || !isActiveAndEnabled() || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Vector2 screen{float(Screen::width()), float(Screen::height())};
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    float s = (scaler && scaler->isActiveAndEnabled()) ? scaler->ComputeScale(screen) : 1.f;
    // Written as !(s > 0) so that NaN falls back to 1 too; s is a divisor below.
    if (!(s > 0.f) || !std::isfinite(s)) s = 1.f;
    _scaleFactor = s;
    // A 1280 by 720 screen with s = 2/3 gives a 1920 by 1080 rectangle, which the local scale
    // brings back to 1280 by 720 pixels.
    const Vector2 size = screen / s;
    if (rt->anchorMin() != Vector2{0} || rt->anchorMax() != Vector2{0})
        rt->SetAnchors(Vector2{0}, Vector2{0});
    if (rt->pivot() != Vector2{0.5f}) rt->SetPivot(Vector2{0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    const Vector3 scale{s, s, 1.f};
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.f};
    if (rt->position() != centre) rt->SetPosition(centre);
    if (rt->rotation() != Math::Identity()) rt->SetRotation(Math::Identity());
}

void Canvas::OnEnable() {
    UISystem::EnsureHooked();
    auto& r = R();
    // The counter only grows, so a canvas that is enabled again gets a later number and goes to
    // the end of the list.
    _registration = ++r.counter;
    r.canvases.push_back(Ref<Canvas>(this));
    FitToScreen();
}

void Canvas::OnDisable() {
    auto& r = R();
    const Object* self = this;
    std::erase_if(r.canvases, [self](const Ref<Canvas>& c) { return !c.IsAlive() || c.Get() == self; });
}

}  // namespace eng
