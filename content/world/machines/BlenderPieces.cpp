/*
 * Assembles one blender piece: a named root, the caller's shapes, a cube collider, a light body
 * and the piece component. The templates differ just in the arguments they pass, so the falling
 * behaviour is tuned here for all of them.
 */
#include "content/world/machines/BlenderPieces.h"

#include "content/world/machines/MachineDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace cafe::content::machines {

eng::GameObject* BuildBlenderPiece(eng::Transform* parent, VQObjectPoolItemType item,
                                   VQInteractableType::VQType type, float size,
                                   const std::function<void(eng::Transform*)>& look) {
    eng::GameObject* root = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
    // The callback gets the root before the collider and body are added, so it can rely on the
    // transform alone.
    look(root->transform());
    root->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3{size});
    auto* body = root->AddComponent<eng::Rigidbody>();
    body->SetMass(0.02f);
    // Drag 2 gives a fall of 4.9 m/s into the jar, and damps the bouncing once it lands.
    body->SetDrag(2.f);
    body->SetAngularDrag(1.f);
    // A kinematic body ignores gravity, so a new piece stays where it is put until this flag is
    // cleared.
    body->SetIsKinematic(true);
    auto* piece = root->AddComponent<VQPfBlenderMachineIngredient>();
    MachineDesigner::SetPiece(*piece, type);
    MachineDesigner::StampItemType(*piece, item);
    return root;
}

}  // namespace cafe::content::machines
