// Two scenery pieces of environment kind 101: a tree of a trunk and a crown, and a flat rock.
#include "content/template/TemplateContent.h"
#include "content/template/map/TemplateMapKit.h"
#include "engine/core/Templates.h"
#include "game/template/map/VQPfEnvironmentBase.h"

// Uses a tag of its own, so this specialization can coexist with the other eng::Designer ones in
// the program.
template <>
struct eng::Designer<struct EnvironmentTemplateTag> {
    static void Environment(cafe::VQPfEnvironmentBase& e, cafe::DescriptorElement::VQEnvironmentType type) {
        e._environmentType = type;
    }
};

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using template_map::Paint;
using template_map::Part;

// Both pieces get their root here, so a change of the environment kind reaches tree and rock
// together.
eng::GameObject* EnvironmentRoot(const char* name, eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create(name, parent);
    auto* env = root->AddComponent<VQPfEnvironmentBase>();
    eng::Designer<EnvironmentTemplateTag>::Environment(*env, DescriptorElement::VQEnvironmentType::Environment1);
    return root;
}

// Trunk and crown are siblings under the unscaled root, so the trunk's width of 0.35 does not
// squeeze the crown.
eng::GameObject* BuildTree(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::GameObject* root = EnvironmentRoot("VQPfEnvironmentTree", parent);
    Part(P::Cylinder, "Trunk", root->transform(), Paint("Bark", {0.45f, 0.29f, 0.17f, 1}), {0, 0.8f, 0},
         {0.35f, 0.8f, 0.35f});
    Part(P::Sphere, "Crown", root->transform(), Paint("Leaves", {0.30f, 0.62f, 0.28f, 1}), {0, 2.2f, 0},
         {1.8f, 1.6f, 1.8f});
    return root;
}

// A single sphere becomes a flat rock through its y scale, 0.45 against 1.4 and 1.1.
eng::GameObject* BuildRock(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::GameObject* root = EnvironmentRoot("VQPfEnvironmentRock", parent);
    Part(P::Sphere, "Rock", root->transform(), Paint("Stone", {0.55f, 0.55f, 0.57f, 1}), {0, 0.2f, 0},
         {1.4f, 0.45f, 1.1f});
    return root;
}

}  // namespace

// Each piece has a key of its own, so a caller picks tree or rock by name and not by the kind they
// share.
void RegisterEnvironmentTemplates() {
    eng::Templates::Register(std::string(kTemplateEnvironmentTree), BuildTree);
    eng::Templates::Register(std::string(kTemplateEnvironmentRock), BuildRock);
}

}  // namespace cafe::content
