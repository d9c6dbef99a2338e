// The box label (40114): a panel with the item's icon, its count line and, for food and items,
// where they go.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/banners/BannerTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/banners/VQPfUIContainerBoxItemCount.h"

template <>
struct eng::Designer<struct BoxItemCountTag> {
    static void Set(cafe::VQPfUIContainerBoxItemCount& l, eng::Image* icon, eng::Text* count, eng::GameObject* food,
                    eng::Text* storage, eng::GameObject* others) {
        // The label keeps its icons and contents as lists. This template has one of each, and the
        // assignment replaces whatever the lists held.
        l._imageIcons = {icon};
        l._textContents = {count};
        l._rootFoodAndItem = food;
        l._textStorage = storage;
        l._rootOthers = others;
    }
};

namespace cafe::content {

void RegisterContainerBoxItemCountTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIContainerBoxItemCount, [](eng::Transform* parent) {
        eng::Image* panel = UIStyle::Panel("VQPfUIContainerBoxItemCount", parent, {0, 0}, {560, 200});
        // The label is for reading only, so pointer hits pass through the panel.
        panel->SetRaycastTarget(false);
        eng::Image* icon = UIStyle::Icon("Icon", panel->transform(), "Sprites/Icons/Inventory/FoodIngredient_CoffeeBean",
                                         {-200, 0}, {128, 128});
        eng::Text* count = UIStyle::Label("Count", panel->transform(), "", UIStyle::kTextBody, {60, 36}, {400, 56},
                                          UIStyle::kInk, true, eng::TextAnchor::MiddleLeft);
        // This line and Others below have the same position and size, as alternatives for one
        // place under the count. They are kept as separate objects so that the label can switch
        // each on or off as a whole.
        auto* food = eng::UIFactory::CreateRect("FoodAndItem", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {60, -30},
                                                {400, 56});
        // The storage text is a child of the food line, so it is hidden along with it.
        eng::Text* storage = UIStyle::Label("Storage", food, "", UIStyle::kTextSmall, {0, 0}, {400, 56}, UIStyle::kMuted,
                                            false, eng::TextAnchor::MiddleLeft);
        auto* others = eng::UIFactory::CreateRect("Others", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {60, -30},
                                                  {400, 56});
        // The box picture is fixed and is not handed to the label. Its -170 counts from the middle
        // of Others, which is at 60, so on the panel it sits at -110, near the left edge of the
        // text above.
        UIStyle::Icon("Box", others, "Sprites/Icons/Service/CleanupEmptyBox", {-170, 0}, {56, 56});
        auto* item = panel->gameObject()->AddComponent<VQPfUIContainerBoxItemCount>();
        // The order matters for food and others: both are plain game objects, and the compiler
        // would not notice a swap.
        eng::Designer<BoxItemCountTag>::Set(*item, icon, count, food->gameObject(), storage, others->gameObject());
        return item;
    });
}

}  // namespace cafe::content
