/*
 * Fills and switches the two pages of a delivery screen, with the current mode acting as a gate:
 * content for the page that is not showing is dropped. Callers therefore select the mode first and
 * supply the data second. Both pages reuse a fixed set of rows, and entries beyond the last row
 * are not displayed. Setting the current order also builds a map from recipe to row, which later
 * check marks rely on.
 */
#include "game/world/delivery/VQPfDeliveryOrderScreen.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"
#include "game/world/delivery/VQPfDeliveryOrderScreenItemOrder.h"
#include "game/world/delivery/VQPfDeliveryOrderScreenItemRecipe.h"

namespace cafe {

namespace {

// Compared with std::string sizes, so it counts bytes; names with multi-byte characters use it up
// sooner.
constexpr size_t kSummaryLength = 32;

// Without a locale handler the key itself is returned, so the label still shows something.
std::string Localized(std::string_view key) {
    if (!VQLocaleHandler::HasInstance()) return std::string(key);
    return VQLocaleHandler::Instance()->GetLocalizedString(key);
}

std::string RecipeName(VQInteractableType::VQRecipeType recipe) {
    VQLocaleHandler* locale = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr;
    return locale ? locale->NameOf(recipe) : std::string();
}

void SetActive(eng::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

// With names of 10, 12 and 11 bytes the count goes 10, 22, 33; the third passes 32 and the result
// is the first two names followed by ", ...". A total of exactly 32 still fits. Recipes that are
// None or have no name are skipped without leaving a separator.
std::string VQPfDeliveryOrderScreen::RecipeSummaryOf(const VQDataTypeDeliveryOrderInfo& order) {
    std::string summary;
    size_t counted = 0;
    bool first = true;
    const auto add = [&](VQInteractableType::VQRecipeType recipe) {
        if (recipe == VQInteractableType::VQRecipeType::None) return true;
        const std::string name = RecipeName(recipe);
        if (name.empty()) return true;
        if (!first) summary += ", ";
        first = false;
        // Only the names count towards the limit; the one that overflows becomes "...".
        counted += name.size();
        if (counted > kSummaryLength) {
            summary += "...";
            return false;
        }
        summary += name;
        return true;
    };
    for (auto recipe : order.OrderedFrontRecipes) {
        // A false result means the text was already cut, so the desserts must not be appended
        // either.
        if (!add(recipe)) return summary;
    }
    for (auto recipe : order.OrderedDessertRecipes) {
        if (!add(recipe)) return summary;
    }
    return summary;
}

// Switches the page without filling it; the rows stay as they were until TotalOrderList_SetList
// runs.
void VQPfDeliveryOrderScreen::ShowMode_TotalOrderList() {
    if (_screenMode == _VQScreenMode::TotalOrderList) return;
    _screenMode = _VQScreenMode::TotalOrderList;
    _SwitchPages();
}

void VQPfDeliveryOrderScreen::ShowMode_CurrentOrderInfo() {
    if (_screenMode == _VQScreenMode::CurrentOrderList) return;
    _screenMode = _VQScreenMode::CurrentOrderList;
    _SwitchPages();
}

void VQPfDeliveryOrderScreen::TotalOrderList_SetList(const OrderList& orders) {
    if (_screenMode != _VQScreenMode::TotalOrderList) return;
    // Hiding every row first keeps old entries from lingering when the new list is shorter.
    for (const auto& row : _itemOrder) {
        if (VQPfDeliveryOrderScreenItemOrder* r = row.Get()) r->ShowObject(false, false);
    }
    const std::string word = Localized(VQLocaleHandler::TextOrder);
    for (size_t i = 0; i < orders.size() && i < _itemOrder.size(); ++i) {
        VQPfDeliveryOrderScreenItemOrder* row = _itemOrder[i].Get();
        const VQDataTypeDeliveryOrderInfo* order = orders[i].get();
        // Stops at the first gap, leaving this row and the later ones hidden.
        if (!row || !order) break;
        // The first order, numbered 42, gives "1. ", the localized word, " #0042. " and then the
        // recipe summary.
        row->SetOrderText(std::to_string(i + 1) + ". " + word + " #" +
                          eng::Format("{0:D4}", order->OrderNumber) + ". " + RecipeSummaryOf(*order));
        row->ShowObject(true, false);
    }
}

void VQPfDeliveryOrderScreen::CurrentInfo_SetOrderInfo(const VQDataTypeDeliveryOrderInfo* order) {
    if (_screenMode != _VQScreenMode::CurrentOrderList) return;
    // Clearing comes before the validity check, so a null order or one without a valid recipe
    // leaves a blank page.
    _ClearCurrentPage();
    if (!order || !order->HasValidRecipe() || _itemRecipe.empty()) return;
    if (eng::WorldText* title = _textCurrentOrderTitle.Get())
        title->SetText(Localized(VQLocaleHandler::TextOrderNumber) + "   #" +
                       eng::Format("{0:D4}", order->OrderNumber));
    // Shared by both fill calls, so numbering runs on: two desserts take rows 1 and 2, and the
    // first drink takes row 3.
    size_t next = 0;
    const auto fill = [&](const std::vector<VQInteractableType::VQRecipeType>& recipes) {
        for (auto recipe : recipes) {
            if (next >= _itemRecipe.size()) return;
            if (VQPfDeliveryOrderScreenItemRecipe* row = _itemRecipe[next].Get()) {
                row->SetRecipeName(std::to_string(next + 1) + ". " + RecipeName(recipe));
                row->SetOverallColor(_colorNormal);
                row->SetCheck(false);
                row->ShowObject(true, false);
                // A recipe listed twice ticks its later row.
                _itemRecipeIndexMap.Set(recipe, int(next));
            }
            ++next;
        }
    };
    fill(order->OrderedDessertRecipes);
    fill(order->OrderedFrontRecipes);
}

// Works only after CurrentInfo_SetOrderInfo has mapped the recipe; an unmapped one is ignored.
// Marks are only added here, and setting the order again removes them.
void VQPfDeliveryOrderScreen::CurrentInfo_SetCheck(VQInteractableType::VQRecipeType recipe) {
    if (_screenMode != _VQScreenMode::CurrentOrderList) return;
    const int* index = _itemRecipeIndexMap.Find(recipe);
    if (!index || *index < 0 || size_t(*index) >= _itemRecipe.size()) return;
    if (VQPfDeliveryOrderScreenItemRecipe* row = _itemRecipe[size_t(*index)].Get()) {
        row->SetCheck(true);
        row->SetOverallColor(_colorChecked);
    }
}

void VQPfDeliveryOrderScreen::Cleanup() {
    // Assigned directly because ShowMode_TotalOrderList returns early when the mode is already the
    // list, which would leave the page roots unsynchronized at startup.
    _screenMode = _VQScreenMode::TotalOrderList;
    _SwitchPages();
    _ClearCurrentPage();
}

void VQPfDeliveryOrderScreen::Awake() {
    // The initial reset runs only if both roots, the title and every row are assigned; otherwise
    // the scene objects keep their placed state.
    if (!_rootTotalOrderList || !_rootCurrentOrderInfo || _itemOrder.empty() || !_textCurrentOrderTitle ||
        _itemRecipe.empty())
        return;
    for (const auto& row : _itemOrder) {
        if (!row) return;
    }
    for (const auto& row : _itemRecipe) {
        if (!row) return;
    }
    Cleanup();
}

// Hides the order rows as well as the recipe rows, so after a return to the list page the list has
// to be set again.
void VQPfDeliveryOrderScreen::_ClearCurrentPage() {
    for (const auto& row : _itemOrder) {
        if (VQPfDeliveryOrderScreenItemOrder* r = row.Get()) r->ShowObject(false, false);
    }
    for (const auto& row : _itemRecipe) {
        if (VQPfDeliveryOrderScreenItemRecipe* r = row.Get()) {
            r->SetOverallColor(_colorNormal);
            r->SetRecipeName("");
            r->ShowObject(false, false);
        }
    }
    // With the map emptied, a late check cannot reach a row left over from the previous order.
    _itemRecipeIndexMap.Clear();
    if (eng::WorldText* title = _textCurrentOrderTitle.Get()) title->SetText("");
}

// Both roots are derived from the one mode value, so the two pages are never switched on together.
void VQPfDeliveryOrderScreen::_SwitchPages() {
    SetActive(_rootTotalOrderList.Get(), _screenMode == _VQScreenMode::TotalOrderList);
    SetActive(_rootCurrentOrderInfo.Get(), _screenMode == _VQScreenMode::CurrentOrderList);
}

}  // namespace cafe
