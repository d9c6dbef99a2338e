/*
 * Registers the walk-in customers and their recipe bubble as templates, and gathers problems with
 * behaviour graphs and emotion sprites into one list of messages.
 */
#include "content/characters/customer/CustomerContent.h"

#include "content/characters/customer/CustomerBody.h"
#include "engine/core/Templates.h"
#include "engine/ui/Sprite.h"
#include "game/characters/bt/VQBTRegistry.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content {

void RegisterCustomerContent() {
    VQBTRegistry::RegisterAll();
    using P = VQObjectPoolItemType;
    // Each builder captures its look by value, so every template keeps its own colours and type.
    for (const CustomerLook& look : CustomerLooks())
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(look.itemType),
                                 [look](eng::Transform* parent) { return CustomerBody::Build(look, parent); });
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfChatDialogRecipe), BuildChatDialogRecipe);
}

// Recipe icons are checked with the other table icons; the emotion sprites come from no table.
std::vector<std::string> CheckCustomerContent() {
    // Starts from the graph findings and adds one message per missing sprite, so an empty result
    // means that both checks passed.
    std::vector<std::string> findings = VQBTRegistry::CheckGraphs();
    for (const char* emoji : {"Sprites/Icons/Emoji/Angry", "Sprites/Icons/Emoji/Happy"}) {
        if (!eng::Sprite::Load(emoji))
            findings.push_back(std::string("bubble: emotion sprite ") + emoji + " is missing");
    }
    return findings;
}

}  // namespace cafe::content
