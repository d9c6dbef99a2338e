/*
 * Builds characters out of coloured primitives and then cuts down the number of objects to draw.
 * Part hangs primitives painted by Paint under the transforms of a body, and MergeBody afterwards
 * replaces the plain ones under each transform with a single mesh. The merge destroys the parts it
 * takes, so it has to run once the body is complete, and no pointer to a merged part may be used
 * after it.
 */
#include "content/characters/CharacterParts.h"

#include <algorithm>
#include <vector>

#include "content/world/WorldPrimitives.h"
#include "engine/anim/AnimationClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace cafe::content {

eng::Material* CharacterParts::Paint(std::string_view folder, const std::string& name, eng::Color color,
                                     float smoothness) {
    eng::Material* m = eng::Material::Create("Cafe/ToonLit", std::string(folder) + "/" + name);
    m->SetColor("_BaseColor", color);
    m->SetFloat("_Smoothness", smoothness);
    return m;
}

eng::GameObject* CharacterParts::Part(eng::PrimitiveType type, const std::string& name,
                                      eng::Transform* parent, eng::Material* m, eng::Vector3 position,
                                      eng::Vector3 scale, eng::Vector3 euler) {
    auto* go = eng::PrimitiveMesh::CreatePrimitive(type, name, parent, m);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetLocalRotation(eng::Math::Euler(euler));
    return go;
}

namespace {

// The shared primitive a part draws, if it is one.
bool PrimitiveOf(const eng::Mesh* mesh, eng::PrimitiveType& type) {
    // Compares pointers, so a separate mesh of the same shape does not count. The loop relies on
    // Quad being the last type; parts of a type added after it would stay unmerged.
    for (int t = 0; t <= int(eng::PrimitiveType::Quad); ++t) {
        if (mesh == eng::PrimitiveMesh::Get(eng::PrimitiveType(t))) {
            type = eng::PrimitiveType(t);
            return true;
        }
    }
    return false;
}

// A part the merge can take: the primitive object Part makes and nothing else.
bool Mergeable(eng::GameObject* go, eng::PrimitiveType& type, eng::Color& color) {
    // Whatever else a part carries would be lost with it: children, or a component beyond the
    // expected three. A part that is switched off stays out because the merged mesh would show it.
    if (!go->activeSelf() || !go->transform()->children().empty() || go->componentCount() != 3) return false;
    if (!go->CompareTag("Untagged") && !go->tag().empty()) return false;
    auto* filter = go->GetComponent<eng::MeshFilter>();
    auto* renderer = go->GetComponent<eng::MeshRenderer>();
    if (!filter || !renderer || !renderer->enabled() || renderer->materialCount() != 1) return false;
    if (!PrimitiveOf(filter->sharedMesh(), type)) return false;
    const eng::Material* m = renderer->sharedMaterial();
    // Only the base colour is carried into the mesh, so a textured part keeps its own object.
    // Smoothness does not bar a part, but its own value gives way to the body's 0.2.
    if (!m || m->renderQueue() >= 3000 || m->mainTexture() || !m->HasProperty("_BaseColor")) return false;
    color = m->GetColor("_BaseColor");
    return true;
}

// Segments around a shape for its size: big round shapes keep their outline, small ones need
// little; 0 leaves the shape out of that level.
int NearSlices(float size) {
    // A size of 0.1 gets 8 slices here and 5 in FarSlices; 0.05 gets 6 here and 0 there, so it is
    // missing from the coarse mesh.
    return size >= 0.25f ? 12 : size >= 0.09f ? 8 : 6;
}
int FarSlices(float size) {
    return size >= 0.25f ? 6 : size >= 0.09f ? 5 : 0;
}

// Bodies whose bounds cover less than this share of the view's height draw their coarse mesh.
constexpr float kFarScreenHeight = 0.22f;

}  // namespace

// Returns the number of parts merged away, not the number of bodies made; a null root gives 0.
int CharacterParts::MergeBody(eng::Transform* root, std::string_view folder) {
    if (!root) return 0;
    std::vector<eng::Transform*> carriers;
    root->Walk([&](eng::Transform* t) {
        // The transforms are gathered first because the loop below adds and destroys objects in
        // the same tree.
        carriers.push_back(t);
        return eng::WalkResult::Continue;
    });
    eng::Material* white = nullptr;
    int merged = 0;
    for (eng::Transform* carrier : carriers) {
        eng::MeshBuilder near, far;
        std::vector<eng::GameObject*> parts;
        bool shadows = false;
        for (eng::Transform* child : carrier->children()) {
            eng::PrimitiveType type{};
            eng::Color color;
            if (!Mergeable(child->gameObject(), type, color)) continue;
            // The pose is relative to the carrier, and the new body hangs under that same carrier,
            // so it still follows when the carrier is moved or animated.
            const eng::Matrix4 pose = eng::Math::TRS(child->localPosition(), child->localRotation(), child->localScale());
            // A mirrored part has a negative scale; without abs, {-0.3, 0.1, 0.1} would count as
            // 0.1 and get 8 slices instead of 12.
            const eng::Vector3 s = glm::abs(child->localScale());
            const float size = std::max({s.x, s.y, s.z});
            near.AddPrimitive(type, NearSlices(size), pose, color);
            if (const int slices = FarSlices(size)) far.AddPrimitive(type, slices, pose, color);
            // One shadow-casting part is enough to make the whole merged body cast shadows.
            shadows = shadows || child->GetComponent<eng::MeshRenderer>()->castShadows();
            parts.push_back(child->gameObject());
        }
        // One part gains nothing from a merge.
        if (parts.size() < 2) continue;
        // Destroyed only now, after the loop over the children has ended.
        for (eng::GameObject* part : parts) eng::Object::Destroy(part);
        merged += int(parts.size());
        // Made at the first merge and shared by the bodies of this call. It is white so that it
        // does not tint the colours held in the mesh.
        if (!white) white = Paint(folder, "Body", eng::Color::White(), 0.2f);
        auto* body = eng::GameObject::Create("Body", carrier);
        auto* filter = body->AddComponent<eng::MeshFilter>();
        filter->SetSharedMesh(near.Build(carrier->name() + "Body"));
        // When all the parts are too small for the coarse level there is no far mesh, and the near
        // one serves at every distance.
        if (!far.empty()) filter->SetLodMesh(far.Build(carrier->name() + "BodyFar"), kFarScreenHeight);
        auto* renderer = body->AddComponent<eng::MeshRenderer>();
        renderer->SetSharedMaterial(white);
        renderer->SetCastShadows(shadows);
    }
    return merged;
}

eng::Transform* CharacterParts::Point(const std::string& name, eng::Transform* parent,
                                      eng::Vector3 position) {
    return WorldPrimitives::Point(name, parent, position);
}

std::shared_ptr<const eng::AnimationClip> CharacterParts::Clip(std::string_view name) {
    // For example, "walk" loads anim/walk.json.
    return eng::AnimationClipLoader::Load("anim/" + std::string(name) + ".json");
}

eng::AnimatorCondition CharacterParts::Is(int parameter, int value) {
    return eng::AnimatorCondition{eng::AnimatorConditionMode::Equals, parameter, float(value)};
}

}  // namespace cafe::content
