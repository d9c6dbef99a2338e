// The plate filter (40118): a clear full-screen closing button and, hanging below the filter
// button, a panel with "All" and one entry per plate type, each with its tick.
#include "content/orderapp/OrderAppContent.h"
#include "content/orderapp/OrderAppParts.h"
#include "content/orderapp/store/StoreBuilders.h"
#include "content/ui/UIPoolTemplate.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"

namespace cafe::content {

namespace {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;

// The panel's height follows the plate list, then one row per plate type is built from the top
// down and given to its entry component with its type, button, tick and label. The filter
// component sits on the canvas object and receives the entries in list order.
VQObjectPoolItemBase* BuildFilter(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::Canvas* canvas =
        eng::UIFactory::CreateCanvas("VQPfUIOrderAppFilter", parent, OrderAppContent::kFilterSortingOrder);
    eng::Transform* root = canvas->transform();
    // Created before the panel, this button is the earlier sibling, so the panel and its rows lie
    // in front of it.
    VQPfUISimpleButton* exit = S::Button("EmptyExit", root, S::Face::Clear, "", {0, 0}, {1920, 1080});
    S::Fill(exit);
    auto* pivot = eng::UIFactory::CreateRect("Pivot", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    const std::vector<VQInteractableType::VQType> plates = VQPfUIOrderAppFilterItem::_GetAllPlateTypes();
    const float entryH = 100, pad = 20;
    const eng::Vector2 size{460, pad * 2 + entryH * float(plates.size())};
    eng::Image* panel = S::Panel("Panel", pivot, {-170, -60 - size.y * 0.5f}, size);
    auto* scaleRt = panel->rectTransform();
    // Moving the pivot to the top edge leaves the panel where it was but makes scaling start from
    // that edge. With 4 plates the height is 2 * 20 + 4 * 100 = 440, so the centre was at -60 -
    // 220 = -280 and the top edge is at -60 either way.
    scaleRt->SetPivot({0.5f, 1.f});
    scaleRt->SetAnchoredPosition({-170, -60});
    std::vector<VQPfUIOrderAppFilterItem*> entries;
    for (size_t i = 0; i < plates.size(); ++i) {
        // Measured from the panel's centre: with 4 plates the first row is at 220 - 20 - 50 = 150
        // and the last at -150.
        const float y = size.y * 0.5f - pad - entryH * (float(i) + 0.5f);
        auto* rowRt = eng::UIFactory::CreateRect("Entry" + std::to_string(i), panel->transform(), {0.5f, 0.5f},
                                                 {0.5f, 0.5f}, {0, y}, {size.x - 2 * pad, entryH - 4});
        VQPfUISimpleButton* button = S::Button("Button", rowRt, S::Face::Clear, "", {0, 0}, {size.x - 2 * pad, 96});
        // The back is created after the button and covers it, so it must let raycasts through or
        // it would catch the presses.
        S::Inset("Back", rowRt, {0, 0}, {size.x - 2 * pad, entryH - 8})->SetRaycastTarget(false);
        eng::Image* tick = S::Icon("Tick", rowRt, "Sprites/UI/Symbols/Tick", {-166, 0}, {64, 64});
        eng::Text* name = StoreBuilders::FitLabel("Name", rowRt, "", S::kTextBody, {40, 0}, {320, 56}, S::kInk, true,
                                                  eng::TextAnchor::MiddleLeft);
        auto* entry = rowRt->gameObject()->AddComponent<VQPfUIOrderAppFilterItem>();
        D::FilterEntry(*entry, plates[i], button, tick, name);
        entries.push_back(entry);
    }
    auto* filter = root->gameObject()->AddComponent<VQPfUIOrderAppFilter>();
    D::Filter(*filter, pivot, panel->transform(), exit, entries);
    return filter;
}

}  // namespace

void RegisterOrderAppFilterTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIOrderAppFilter, BuildFilter);
}

}  // namespace cafe::content
