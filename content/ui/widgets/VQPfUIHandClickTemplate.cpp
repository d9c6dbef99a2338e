// The pointing hand (41101): a white glove whose fingertip sits on the object's origin.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/style/UIStyle.h"
#include "content/ui/widgets/WidgetTemplates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/widgets/VQPfUIHandClick.h"

template <>
struct eng::Designer<struct HandClickTag> {
    static void Set(cafe::VQPfUIHandClick& h, eng::Transform* pivot, eng::Image* hand) {
        h._pivot = pivot;
        h._imageHand = hand;
    }
};

namespace cafe::content {

void RegisterHandClickTemplate() {
    // The builder captures nothing, so it can run at any later time and under whatever parent it
    // is given.
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIHandClick, [](eng::Transform* parent) {
        auto* root = eng::UIFactory::CreateRect("VQPfUIHandClick", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* pivot = eng::UIFactory::CreateRect("Pivot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The offset is measured from the image's centre: 0.5 - 0.3 = 0.2 of the side to the right
        // and 0.95 - 0.5 = 0.45 down, so 28.8 and 64.8 units for a side of 144. New art with
        // another fingertip needs new factors.
        const float side = 144;
        // The art's fingertip is at (0.3, 0.95) of the image.
        eng::Image* hand = UIStyle::Icon("Hand", pivot, "Sprites/UI/Hand", {side * 0.2f, -side * 0.45f}, {side, side});
        auto* item = root->gameObject()->AddComponent<VQPfUIHandClick>();
        // The pivot sits between root and image, so it can be moved without disturbing the root's
        // position or the fingertip offset.
        eng::Designer<HandClickTag>::Set(*item, pivot, hand);
        return item;
    });
}

}  // namespace cafe::content
