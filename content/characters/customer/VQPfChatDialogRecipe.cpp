// The recipe bubble (pool item 12001): a rounded speech bubble with a tail on a small world-space
// canvas, the drink's icon in its middle.
#include "content/characters/customer/CustomerContent.h"
#include "content/characters/customer/CustomerDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"

namespace cafe::content {

eng::GameObject* BuildChatDialogRecipe(eng::Transform* parent) {
    auto* root = eng::GameObject::Create(
        ObjectPoolItemTypes::NameOf(VQObjectPoolItemType::VQPfChatDialogRecipe), parent);
    auto* pivot = eng::GameObject::Create("Pivot", root->transform());
    auto* canvas = pivot->AddComponent<eng::Canvas>();
    canvas->SetRenderMode(eng::Canvas::RenderMode::WorldSpace);
    // 100 canvas units to 0.25 m.
    pivot->transform()->SetLocalScale(eng::Vector3{0.0025f});
    eng::Image* bubble = eng::UIFactory::CreateImage("Bubble", pivot->transform(), {0, 0}, {150, 130});
    bubble->SetSprite(eng::Sprite::Load("Sprites/UI/Bubble"));
    eng::Image* tail = eng::UIFactory::CreateImage("Tail", pivot->transform(), {-30, -78}, {40, 36});
    tail->SetSprite(eng::Sprite::Load("Sprites/UI/BubbleTail"));
    eng::Image* icon = eng::UIFactory::CreateImage("Icon", pivot->transform(), {0, 4}, {100, 100});
    icon->SetSprite(eng::Sprite::Load("Sprites/Icons/Recipe/CoffeeEspresso"));
    auto* dialog = root->AddComponent<VQPfChatDialogRecipe>();
    eng::Designer<CustomerContentTag>::SetBubble(*dialog, pivot->transform(), icon);
    return root;
}

}  // namespace cafe::content
