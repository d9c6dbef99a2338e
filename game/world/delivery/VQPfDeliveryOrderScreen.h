#pragma once
// The world-space screen above the delivery desk: the list of waiting orders, or the order being
// served with a check mark against each recipe already on the tray.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/io/OrderedMap.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class GameObject;
class WorldText;
}  // namespace eng

namespace cafe {

class VQDataTypeDeliveryOrderInfo;
class VQPfDeliveryOrderScreenItemOrder;
class VQPfDeliveryOrderScreenItemRecipe;

class VQPfDeliveryOrderScreen : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQScreenMode : int32_t { TotalOrderList = 0, CurrentOrderList = 1 };
    using OrderList = std::vector<std::shared_ptr<VQDataTypeDeliveryOrderInfo>>;

    void ShowMode_TotalOrderList();
    void ShowMode_CurrentOrderInfo();
    void TotalOrderList_SetList(const OrderList& orders);
    void CurrentInfo_SetOrderInfo(const VQDataTypeDeliveryOrderInfo* order);
    void CurrentInfo_SetCheck(VQInteractableType::VQRecipeType recipe);
    void Cleanup();
    _VQScreenMode ScreenMode() const { return _screenMode; }

    // The drinks then the desserts, joined with ", ", cut with "..." past 32 characters.
    static std::string RecipeSummaryOf(const VQDataTypeDeliveryOrderInfo& order);

protected:
    void Awake() override;

private:
    void _ClearCurrentPage();
    void _SwitchPages();

    eng::Ref<eng::GameObject> _rootTotalOrderList;
    eng::Ref<eng::GameObject> _rootCurrentOrderInfo;
    std::vector<eng::Ref<VQPfDeliveryOrderScreenItemOrder>> _itemOrder;
    eng::Ref<eng::WorldText> _textCurrentOrderTitle;
    std::vector<eng::Ref<VQPfDeliveryOrderScreenItemRecipe>> _itemRecipe;
    eng::Color _colorNormal{1, 1, 1, 1};
    eng::Color _colorChecked{0, 1, 0, 1};
    _VQScreenMode _screenMode = _VQScreenMode::TotalOrderList;
    eng::OrderedMap<VQInteractableType::VQRecipeType, int> _itemRecipeIndexMap;
};

}  // namespace cafe
