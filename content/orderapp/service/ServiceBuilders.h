#pragma once
// Sub-builders of the service tab: the router with the services page and the three skin pages,
// a service card and a skin card.
#include "content/orderapp/OrderAppParts.h"
#include "game/orderapp/service/VQPfUIOrderAppPageService.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemBase.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkinItem.h"

namespace cafe::content {

struct ServiceBuilders {
    static constexpr const char* kSkinCard = "SkinCard";
    static constexpr float kServiceCardWidth = 420;
    static constexpr float kServiceCardHeight = 560;
    static constexpr float kSkinCardWidth = 380;
    static constexpr float kSkinCardHeight = 560;

    static VQPfUIOrderAppPageService* ServiceRouter(eng::Transform* parent);
    // A service card of type T (a card variant) selling `service`, centred at `x`.
    template <class T>
    static T* ServiceCard(eng::Transform* parent, float x, DescriptorElement::VQOrderAppServiceType service);
    // A skin card in a list column of its own.
    static eng::RectTransform* SkinColumn(eng::Transform* list);
};

}  // namespace cafe::content
