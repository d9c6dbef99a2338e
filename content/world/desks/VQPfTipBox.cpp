#include "game/world/desks/VQPfTipBox.h"

#include "content/world/WorldModels.h"
#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/objects/ObjectShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using machines::Point;

constexpr float kJarHeight = 0.17f;
constexpr float kJarWidth = 0.13f;

// The notes inside the jar; each box draws a copy of it, filled to its own tips.
eng::Material* MoneyFill() {
    static eng::Ref<eng::Material> shared;
    if (eng::Material* m = shared.Get()) return m;
    eng::Material* m = eng::Material::Create("Cafe/Fill", "TipBoxMoney");
    m->SetColor("_BaseColor", {0.36f, 0.7f, 0.36f, 1});
    m->SetFloat("_FillAmount", VQPfTipBox::_fillAmountMin);
    shared = m;
    return m;
}

}  // namespace

// A glass jar on a wooden foot with a coin slot in its lid; the notes inside rise with the tips.
eng::GameObject* BuildVQPfTipBox(eng::Transform* parent) {
    eng::BuildScope scope;
    auto* go = eng::GameObject::Create("VQPfTipBox", parent);
    eng::Transform* root = go->transform();
    eng::Transform* scale = Point("RootScale", root, {});
    WorldModels::Hang(kCounterModel, "TipJar", scale);
    auto* money = AddShapePart(scale,
                               {P::Cylinder,
                                {0, 0.022f + (kJarHeight - 0.01f) * 0.5f, 0},
                                {kJarWidth - 0.012f, kJarHeight - 0.01f, kJarWidth - 0.012f},
                                "OpenGreen"},
                               "Money");
    auto* moneyRenderer = money->GetComponent<eng::Renderer>();
    moneyRenderer->SetSharedMaterial(MoneyFill());
    eng::Transform* arrive = Point("MoneyMoveArrive", root, {0, 0.05f + kJarHeight, 0});

    // Tapped by the player to collect.
    eng::Collider* collider = machines::MakeTappableBody(
        go, {kJarWidth + 0.03f, kJarHeight + 0.05f, kJarWidth + 0.03f}, {0, (kJarHeight + 0.05f) * 0.5f, 0});
    auto* box = go->AddComponent<VQPfTipBox>();
    machines::SetInteractable(*box, VQInteractableType::VQType::TipBox, collider, true);
    // The notes fly up over the rim and drop in.
    DeskDesigner::SetTipBox(
        *box, moneyRenderer, scale, arrive,
        eng::AnimationCurve({eng::Keyframe{0, 0, 0.6f, 0.6f}, eng::Keyframe{0.6f, 0.12f, 0, 0},
                             eng::Keyframe{1, 0, -0.5f, -0.5f}}));
    return go;
}

}  // namespace cafe::content
