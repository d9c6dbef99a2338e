#include "content/characters/CharacterParts.h"

#include "content/world/WorldPrimitives.h"
#include "engine/anim/AnimationClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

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

eng::Transform* CharacterParts::Point(const std::string& name, eng::Transform* parent,
                                      eng::Vector3 position) {
    return WorldPrimitives::Point(name, parent, position);
}

std::shared_ptr<const eng::AnimationClip> CharacterParts::Clip(std::string_view name) {
    return eng::AnimationClipLoader::Load("anim/" + std::string(name) + ".json");
}

eng::AnimatorCondition CharacterParts::Is(int parameter, int value) {
    return eng::AnimatorCondition{eng::AnimatorConditionMode::Equals, parameter, float(value)};
}

}  // namespace cafe::content
