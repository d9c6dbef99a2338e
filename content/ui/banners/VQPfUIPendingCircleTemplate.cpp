// The waiting spinner (40112): a turning ring over a short line of text.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/banners/BannerTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/banners/VQPfUIPendingCircle.h"
#include "game/ui/banners/VQUISpinRotation.h"

template <>
struct eng::Designer<struct PendingCircleTag> {
    static void Set(cafe::VQPfUIPendingCircle& c, eng::Text* t) { c._textDescription = t; }
};

namespace cafe::content {

void RegisterPendingCircleTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIPendingCircle, [](eng::Transform* parent) {
        auto* root = eng::UIFactory::CreateRect("VQPfUIPendingCircle", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                {360, 220});
        eng::Image* ring = UIStyle::Icon("Ring", root, "Sprites/UI/PendingRing", {0, 40}, {128, 128});
        // The rotation is added to the ring alone. The clock is a sibling in the same place and
        // not a child of the ring, so it stays upright while the ring turns.
        ring->gameObject()->AddComponent<VQUISpinRotation>();
        UIStyle::Icon("Clock", root, "Sprites/UI/Symbols/Clock", {0, 40}, {64, 64});
        // The text starts empty and is the one part the component is given. It is 72 high around
        // -66, so its top is at -30, 6 below the ring's lower edge at 40 - 64 = -24.
        eng::Text* text = UIStyle::Label("Description", root, "", UIStyle::kTextSmall, {0, -66}, {360, 72},
                                         UIStyle::kWhite, true, eng::TextAnchor::MiddleCenter, true);
        auto* item = root->gameObject()->AddComponent<VQPfUIPendingCircle>();
        eng::Designer<PendingCircleTag>::Set(*item, text);
        return item;
    });
}

}  // namespace cafe::content
