// Template of the floor guide line (19301): a flat line about 0.12 m wide whose chevrons point
// along the route and flow toward the target. The pooled lines share one material, so they all
// scroll together.
#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/director/tutorial/VQPfGuideLineToTarget.h"

struct GuideLineTemplateTag;

namespace {

constexpr float kLineWidth = 0.12f;

eng::Material* GuideLineMaterial() {
    static eng::Ref<eng::Material> shared;
    if (eng::Material* m = shared.Get()) return m;
    eng::Material* m = eng::Material::Create("Cafe/UnlitTransparent", "GuideLine");
    m->SetMainColor(eng::Color{0.35f, 0.9f, 1.f, 0.95f});
    m->SetTexture(cafe::VQPfGuideLineToTarget::kTextureName, eng::Texture2D::Load("Sprites/Tutorial/TutorialChevron"));
    // The chevron tile is twice as long as it is wide: one tile per two line widths.
    m->SetTextureScale(cafe::VQPfGuideLineToTarget::kTextureName, {1.f / (2.f * kLineWidth), 1.f});
    shared = m;
    return m;
}

}  // namespace

template <>
struct eng::Designer<GuideLineTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        const auto type = cafe::VQObjectPoolItemType::VQPfGuideLineToTarget;
        auto* root = eng::GameObject::Create(cafe::ObjectPoolItemTypes::NameOf(type), parent);
        root->SetLayer(eng::LayerMask::kIgnoreRaycast);
        auto* line = root->AddComponent<eng::LineRenderer>();
        line->SetUseWorldSpace(true);
        line->SetWidth(kLineWidth, kLineWidth);
        line->SetTextureMode(eng::LineTextureMode::Tile);
        line->SetAlignment(true, {0, 1, 0});
        line->SetCastShadows(false);
        line->SetSharedMaterial(GuideLineMaterial());

        auto* guide = root->AddComponent<cafe::VQPfGuideLineToTarget>();
        guide->_objectItemType = type;
        guide->_lineForeground = line;
        guide->_lineHeight = 0.15f;
        return root;
    }
};

namespace cafe::content {

void RegisterVQPfGuideLineToTarget() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfGuideLineToTarget, &eng::Designer<GuideLineTemplateTag>::Build);
}

}  // namespace cafe::content
