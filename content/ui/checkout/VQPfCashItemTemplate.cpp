// A coin or bill on the change tray (12011): a world sprite lying flat on its pivot.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/checkout/CheckoutTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/checkout/VQPfCashItem.h"

template <>
struct eng::Designer<struct CashItemTag> {
    static void Set(cafe::VQPfCashItem& c, eng::Transform* pivot, eng::SpriteRenderer* renderer) {
        c._pivot = pivot;
        c._spriteRenderer = renderer;
    }
};

namespace cafe::content {

void RegisterCashItemTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfCashItem, [](eng::Transform* parent) {
        eng::BuildScope scope;
        auto* root = eng::GameObject::Create("VQPfCashItem", parent);
        auto* pivotGo = eng::GameObject::Create("Pivot", root->transform());
        eng::Transform* pivot = pivotGo->transform();
        // Face up on the tray, a little above it so it never flickers into the wood; a 128-pixel
        // icon is about 13 cm across.
        pivot->SetLocalPosition({0, 0.004f, 0});
        pivot->SetLocalEulerAngles({90, 0, 0});
        pivot->SetLocalScale(eng::Vector3{0.1f});
        auto* renderer = pivotGo->AddComponent<eng::SpriteRenderer>();
        auto* item = root->AddComponent<VQPfCashItem>();
        eng::Designer<CashItemTag>::Set(*item, pivot, renderer);
        return item;
    });
}

}  // namespace cafe::content
