// The box-contents label (40115): icon, item name and count on a small panel.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/banners/BannerTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "game/ui/banners/VQPfUIContainerBoxContents.h"

template <>
struct eng::Designer<struct BoxContentsTag> {
    // The two texts have the same type, so swapped arguments would still compile and put the name
    // in the count's place.
    static void Set(cafe::VQPfUIContainerBoxContents& l, eng::Image* icon, eng::Text* name, eng::Text* count) {
        l._imgItem = icon;
        l._textItemName = name;
        l._textItemCount = count;
    }
};

namespace cafe::content {

void RegisterContainerBoxContentsTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIContainerBoxContents, [](eng::Transform* parent) {
        // The panel is itself the root of the template, and the label component is added to its
        // object further down.
        eng::Image* panel = UIStyle::Panel("VQPfUIContainerBoxContents", parent, {0, 0}, {480, 168});
        panel->SetRaycastTarget(false);
        // The milk picture is what the icon starts with. The image ends at -160 + 56 = -104, and
        // the texts begin at 60 - 160 = -100, just right of it.
        eng::Image* icon = UIStyle::Icon("Icon", panel->transform(), "Sprites/Icons/Inventory/FoodIngredient_Milk",
                                         {-160, 0}, {112, 112});
        eng::Text* name = UIStyle::Label("Name", panel->transform(), "", UIStyle::kTextBody, {60, 28}, {320, 52},
                                         UIStyle::kInk, true, eng::TextAnchor::MiddleLeft);
        // Only the name shrinks to fit, as item names vary in length while the count stays short.
        name->SetResizeTextForBestFit(true);
        name->SetResizeTextRange(UIStyle::kTextSmall, UIStyle::kTextBody);
        eng::Text* count = UIStyle::Label("Count", panel->transform(), "", UIStyle::kTextBody, {60, -28}, {320, 52},
                                          UIStyle::kAccent, true, eng::TextAnchor::MiddleLeft);
        auto* item = panel->gameObject()->AddComponent<VQPfUIContainerBoxContents>();
        eng::Designer<BoxContentsTag>::Set(*item, icon, name, count);
        // The pool wrapper stamps the item type on the returned component and takes the root
        // object from it, so this must not be null.
        return item;
    });
}

}  // namespace cafe::content
