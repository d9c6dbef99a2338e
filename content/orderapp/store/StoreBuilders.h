#pragma once
// Sub-builders of the store tab: the page with its cart and product pages, a product row of two
// cards, and a cart row.
#include "content/orderapp/OrderAppParts.h"

namespace cafe::content {

struct StoreBuilders {
    static constexpr const char* kProductRow = "StoreProductRow";
    static constexpr const char* kCartRow = "StoreCartRow";
    static constexpr float kCardWidth = 430;
    static constexpr float kCardHeight = 360;

    static VQPfUIOrderAppPageStore* StorePage(eng::Transform* parent);
    static VQPfUIOrderAppStoreInventoryItem* Card(eng::Transform* row, float x);
    static eng::RectTransform* ProductRow(eng::Transform* list);
    static eng::RectTransform* CartRow(eng::Transform* list);
    static VQPfUIOrderAppCart* Cart(eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size);
    // A label that shrinks to at least the smallest readable size to fit its box.
    static eng::Text* FitLabel(std::string name, eng::Transform* parent, std::string_view text, float size,
                               eng::Vector2 pos, eng::Vector2 box, eng::Color color, bool bold, eng::TextAnchor anchor);
    // A kit button whose title shrinks to fit.
    static VQPfUISimpleButton* FitButton(std::string name, eng::Transform* parent, UIStyle::Face face,
                                         std::string_view title, eng::Vector2 pos, eng::Vector2 size,
                                         const std::string& icon = {});
};

}  // namespace cafe::content
