#include "engine/render/UISource.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureResolver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

std::function<void(DrawList&)>& Provider() {
    static auto* p = new std::function<void(DrawList&)>;
    return *p;
}

Rect WorldRect(const RectTransform* rt, Vector4 inset = Vector4{0}) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    x0 += inset.x;
    y0 += inset.y;
    x1 -= inset.z;
    y1 -= inset.w;
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A soft round dot for UI particles without a texture of their own.
Texture2D* Dot() {
    static Ref<Texture2D> dot;
    if (!dot) {
        Texture2D* t = Texture2D::Create(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const float dx = (float(x) + 0.5f) / 16.f - 1.f, dy = (float(y) + 0.5f) / 16.f - 1.f;
                const float a = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                t->SetPixel(x, y, {1, 1, 1, a * a * (3.f - 2.f * a)});
            }
        t->SetName("ui-particle");
        t->Apply();
        dot = t;
    }
    return dot.Get();
}

// Particles under a canvas draw as UI quads, in canvas units (pixels for screen canvases).
void AddParticles(const ParticleSystem& ps, DrawCanvas& out, int clip) {
    if (ps.particles().empty()) return;
    Material* m = ps.sharedMaterial();
    Texture2D* tex = m && m->mainTexture() ? m->mainTexture() : Dot();
    const TextureRef ref = TextureResolver::RefOf(tex);
    const Color tint = m ? m->color() : Color::White();
    for (const Particle& p : ps.particles()) {
        DrawItem it;
        it.kind = DrawItemKind::Quad;
        it.transform = glm::translate(Matrix4{1}, ps.WorldPosition(p));
        it.rect = {-p.size * 0.5f, -p.size * 0.5f, p.size, p.size};
        it.color = {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        it.texture = ref;
        it.clip = clip;
        it.sourceId = ps.GetInstanceID();
        out.items.push_back(std::move(it));
    }
}

void Walk(Transform* t, DrawCanvas& out, int clip, bool root) {
    if (!t->gameObject()->activeInHierarchy()) return;
    // A nested canvas that draws on its own is collected separately.
    if (!root) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>();
            c && c->isActiveAndEnabled() && c->DrawsSeparately())
            return;
    }
    int childClip = clip;
    const auto* rt = dynamic_cast<RectTransform*>(t);
    const Mask* mask = t->gameObject()->GetComponent<Mask>();
    const RectMask2D* rmask = t->gameObject()->GetComponent<RectMask2D>();
    if (rt && ((mask && mask->isActiveAndEnabled()) || (rmask && rmask->isActiveAndEnabled()))) {
        Rect r = WorldRect(rt, rmask ? rmask->padding() : Vector4{0});
        if (clip >= 0) r = Intersect(r, out.clips[size_t(clip)].rect);
        out.clips.push_back({r});
        childClip = int(out.clips.size()) - 1;
    }
    for (Graphic* g : t->gameObject()->GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        if (mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic()) continue;
        const size_t before = out.items.size();
        g->Populate(out.items);
        for (size_t i = before; i < out.items.size(); ++i)
            out.items[i].clip = clip;
    }
    for (ParticleSystem* ps : t->gameObject()->GetComponents<ParticleSystem>())
        if (ps->isActiveAndEnabled()) AddParticles(*ps, out, clip);
    for (Transform* ch : t->children())
        Walk(ch, out, childClip, false);
}

}  // namespace

void UISource::SetProvider(std::function<void(DrawList&)> provider) {
    Provider() = std::move(provider);
}

void UISource::Collect(DrawList& out) {
    out.Clear();
    out.screenSize = {float(Screen::width()), float(Screen::height())};
    if (Provider()) {
        Provider()(out);
    } else {
        CollectCanvases(out);
    }
}

void UISource::CollectCanvases(DrawList& out) {
    out.Clear();
    out.screenSize = {float(Screen::width()), float(Screen::height())};
    std::vector<Canvas*> canvases;
    Canvas::ForceUpdateCanvases();
    Canvas::CollectEnabled(canvases);
    std::vector<Canvas*> drawn;
    for (Canvas* c : canvases)
        if (c->DrawsSeparately() && c->gameObject()->activeInHierarchy()) drawn.push_back(c);
    std::stable_sort(drawn.begin(), drawn.end(), [](Canvas* a, Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    for (Canvas* c : drawn) {
        DrawCanvas dc;
        dc.canvasId = c->GetInstanceID();
        dc.sortOrder = c->EffectiveSortingOrder();
        dc.worldSpace = c->isWorldSpace();
        Walk(c->transform(), dc, -1, true);
        if (!dc.items.empty()) out.canvases.push_back(std::move(dc));
    }
}

}  // namespace eng
