/*
 * Fills the frame's draw list either from an installed provider or from the UI toolkit's builder.
 * Collect makes that choice; CollectCanvases goes straight to the builder, so a provider can call
 * it to include the normal UI, whereas calling Collect from there would recurse.
 */
#include "engine/render/UISource.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureResolver.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {

// Allocated once and never freed, so it stays usable while other statics are torn down at exit.
std::function<void(DrawList&)>& Provider() {
    static auto* p = new std::function<void(DrawList&)>;
    return *p;
}

// A soft round dot for UI particles without a texture of their own.
Texture2D* Dot() {
    static Ref<Texture2D> dot;
    if (!dot) {
        Texture2D* t = Texture2D::Create(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Measures from pixel centres, scaled so that the image's edges lie at -1 and 1.
                const float dx = (float(x) + 0.5f) / 16.f - 1.f, dy = (float(y) + 0.5f) / 16.f - 1.f;
                const float a = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                // A smoothstep of the distance falloff: 1 in the middle, 0.5 halfway out, and 0
                // from the rim to the corners, which keeps the quad's outline from showing.
                t->SetPixel(x, y, {1, 1, 1, a * a * (3.f - 2.f * a)});
            }
        t->SetName("ui-particle");
        t->Apply();
        dot = t;
    }
    return dot.Get();
}

// Particles under a canvas draw as UI quads, in canvas units (pixels for screen canvases).
void AddParticles(const Component& c, std::vector<DrawItem>& out) {
    // The cast is unchecked and holds because this drawer is registered for ParticleSystem's type
    // alone.
    const auto& ps = static_cast<const ParticleSystem&>(c);
    if (ps.particles().empty()) return;
    Material* m = ps.sharedMaterial();
    Texture2D* tex = m && m->mainTexture() ? m->mainTexture() : Dot();
    const TextureRef ref = TextureResolver::RefOf(tex);
    const Color tint = m ? m->color() : Color::White();
    for (const Particle& p : ps.particles()) {
        DrawItem it;
        it.kind = DrawItemKind::Quad;
        it.transform = glm::translate(Matrix4{1}, ps.WorldPosition(p));
        // Centres the quad on the particle: size 10 gives a rectangle from -5 to 5 on both axes.
        it.rect = {-p.size * 0.5f, -p.size * 0.5f, p.size, p.size};
        it.color = {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        it.texture = ref;
        it.sourceId = ps.GetInstanceID();
        out.push_back(std::move(it));
    }
}

}  // namespace

// An empty function brings back the toolkit's builder.
void UISource::SetProvider(std::function<void(DrawList&)> provider) {
    Provider() = std::move(provider);
}

void UISource::Collect(DrawList& out) {
    if (Provider()) {
        // The list is cleared and sized first, so the provider can read screenSize while it fills
        // the list.
        out.Clear();
        out.screenSize = {float(Screen::width()), float(Screen::height())};
        Provider()(out);
    } else {
        CollectCanvases(out);
    }
}

void UISource::CollectCanvases(DrawList& out) {
    // Registers the particle drawer once, on the first call and ahead of the first Build here.
    static const bool registered = [] {
        DrawListBuilder::SetDrawer(typeid(ParticleSystem), AddParticles);
        return true;
    }();
    (void)registered;
    UISystem::Prepare();
    DrawListBuilder::Build(out);
}

}  // namespace eng
