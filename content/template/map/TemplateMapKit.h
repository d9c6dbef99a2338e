#pragma once
// Shared by the template's map builders: a lit material of one colour and a primitive part.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

namespace cafe::content::template_map {

inline eng::Material* Paint(const char* name, eng::Color c) {
    auto* m = eng::Material::Create("Cafe/ToonLit", name);
    m->SetMainColor(c);
    return m;
}

inline eng::GameObject* Part(eng::PrimitiveType shape, const char* name, eng::Transform* parent, eng::Material* m,
                             eng::Vector3 at, eng::Vector3 scale) {
    eng::GameObject* go = eng::PrimitiveMesh::CreatePrimitive(shape, name, parent, m);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    return go;
}

}  // namespace cafe::content::template_map
