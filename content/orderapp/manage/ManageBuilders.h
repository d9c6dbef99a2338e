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
    static constexpr float kAreaWidth = 1320;
    static constexpr float kAreaHeight = 608;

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
    // One price card; the price dialog embeds the same card.
    static VQPfUIOrderAppPageManageMenuPriceItem* PriceCard(eng::Transform* parent, eng::Vector2 pos);

private:
    static void _Frame(VQPfUIOrderAppPageBase& page, OrderAppDesigner::Tab type,
                       const std::vector<OrderAppDesigner::Tab>& tabs, eng::RectTransform* show,
                       eng::RectTransform* move, const SubPages& build);
};

}  // namespace cafe::content
