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
    using Builder = eng::GameObject* (*)(eng::Transform*);
    const std::pair<P, Builder> customers[] = {
        {P::VQPfNPCCustomer1, BuildNPCCustomer1}, {P::VQPfNPCCustomer2, BuildNPCCustomer2},
        {P::VQPfNPCCustomer3, BuildNPCCustomer3}, {P::VQPfNPCCustomer4, BuildNPCCustomer4},
        {P::VQPfNPCCustomer5, BuildNPCCustomer5}, {P::VQPfNPCCustomer6, BuildNPCCustomer6},
    };
    for (auto [type, build] : customers)
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), build);
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfChatDialogRecipe), BuildChatDialogRecipe);
}

// Recipe icons are checked with the other table icons; the emotion sprites come from no table.
std::vector<std::string> CheckCustomerContent() {
    std::vector<std::string> findings = VQBTRegistry::CheckGraphs();
    for (const char* emoji : {"Sprites/Icons/Emoji/Angry", "Sprites/Icons/Emoji/Happy"}) {
        if (!eng::Sprite::Load(emoji))
            findings.push_back(std::string("bubble: emotion sprite ") + emoji + " is missing");
    }
    return findings;
}

}  // namespace cafe::content
