#pragma once
// The management tab: its router over the licence, menu price, cafe service and section pages,
// their rows and cards; and the sub-tab frame that the bank's router shares.
#include <functional>
#include <string>
#include <vector>

#include "content/orderapp/OrderAppParts.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageManage.h"

namespace cafe::content {

struct ManageBuilders {
    static constexpr const char* kPriceRow = "ManageMenuPriceRow";
    static constexpr const char* kLicenceRow = "ManageRecipeRow";
    static constexpr const char* kServiceCard = "ManageCafeServiceCard";
    static constexpr const char* kSectionRow = "ManageSectionRow";
    // The area under a router's strip, where its sub pages sit.
    static constexpr float kAreaWidth = OrderAppParts::kContentSize.x;
    static constexpr float kAreaHeight = OrderAppParts::kContentSize.y * 0.5f + OrderAppParts::kSubPagesTop;

    using SubPages = std::function<std::vector<VQPfUIOrderAppPageBase*>(eng::Transform* area)>;
    // A router page of `type` with a strip of `tabs` over the sub pages `build` puts in its area.
    template <class T>
    static T* Router(eng::Transform* parent, OrderAppDesigner::Tab type, const std::vector<OrderAppDesigner::Tab>& tabs,
                     const SubPages& build) {
        eng::RectTransform *show = nullptr, *move = nullptr;
        auto* page = OrderAppParts::Page<T>("Page" + std::to_string(int(type)), parent, show, move);
        _Frame(*page, type, tabs, show, move, build);
        return page;
    }

    static VQPfUIOrderAppPageManage* ManageRouter(eng::Transform* parent);
    // A card's root at `pos` with its pivot, its panel and a centre marker on the panel.
    static eng::RectTransform* CardRoot(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                                        eng::RectTransform*& pivot, eng::Transform*& panel, eng::RectTransform*& center);
    // A list row named `name` holding three cards of `size` side by side, made by `make` at their x.
    template <class TCard>
    static eng::RectTransform* ThreeCards(const char* name, eng::Transform* list, eng::Vector2 size,
                                          TCard* (*make)(eng::Transform* row, float x), std::vector<TCard*>& cards) {
        auto* row = eng::UIFactory::CreateRect(name, list, {0, 1}, {1, 1}, {0, 0}, {0, size.y + 8});
        const float step = size.x + 14;
        for (int i = 0; i < 3; ++i)
            cards.push_back(make(row, step * float(i - 1)));
        return row;
    }
    // One price card; the price dialog embeds the same card.
    static VQPfUIOrderAppPageManageMenuPriceItem* PriceCard(eng::Transform* parent, eng::Vector2 pos);

private:
    static void _Frame(VQPfUIOrderAppPageBase& page, OrderAppDesigner::Tab type,
                       const std::vector<OrderAppDesigner::Tab>& tabs, eng::RectTransform* show,
                       eng::RectTransform* move, const SubPages& build);
};

}  // namespace cafe::content
