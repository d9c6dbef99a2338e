/*
 * Puts single parts of generated models under a template's transforms and remembers each request
 * that could not be met. Place and Hang both go through Make, which looks the part up, picks its
 * position and gives the new object its parent's layer. Failed lookups collect in one process-wide
 * set that Missing copies out, so it is worth reading after the templates are built.
 */
#include "content/world/WorldModels.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/ModelAsset.h"

namespace cafe::content {

namespace {

std::set<std::string>& MissingSet() {
    static std::set<std::string> missing;
    return missing;
}

// A model that fails to load and a part absent from a loaded model are recorded alike, as
// "model:part"; the set keeps repeated requests to one entry.
const eng::ModelAsset::Part* Find(std::string_view model, std::string_view part) {
    const eng::ModelAsset* asset = eng::ModelAsset::Load(model);
    const eng::ModelAsset::Part* p = asset ? asset->FindPart(part) : nullptr;
    if (!p) MissingSet().insert(std::string(model) + ":" + std::string(part));
    return p;
}

eng::GameObject* Make(std::string_view model, std::string_view part, eng::Transform* parent, bool atOrigin,
                      eng::Vector3 localPosition) {
    // The parent is tested first, so a null parent returns null without recording anything as
    // missing. Past this line the model and part are known to exist, which is why the lookups
    // below go unchecked.
    if (!parent || !Find(model, part)) return nullptr;
    const eng::ModelAsset* asset = eng::ModelAsset::Load(model);
    const eng::Vector3 at = atOrigin ? localPosition : asset->FindPart(part)->position;
    eng::GameObject* go = asset->InstantiatePart(part, parent, at);
    // Seen, not hit: the template's own colliders take the rays.
    if (go) go->SetLayer(parent->gameObject()->layer());
    return go;
}

}  // namespace

eng::GameObject* WorldModels::Place(std::string_view model, std::string_view part, eng::Transform* modelRoot) {
    return Make(model, part, modelRoot, false, {});
}

eng::GameObject* WorldModels::Hang(std::string_view model, std::string_view part, eng::Transform* pivot,
                                   eng::Vector3 localPosition) {
    return Make(model, part, pivot, true, localPosition);
}

std::vector<std::string> WorldModels::Missing() {
    return {MissingSet().begin(), MissingSet().end()};
}

}  // namespace cafe::content
