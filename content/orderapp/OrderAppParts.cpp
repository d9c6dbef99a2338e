/*
 * Builds the pieces that the order app's tabs share: page frames, row lists, veils and tab strips,
 * plus the lookup for their texts. The builders create their objects under the parent they are
 * given and return the part the caller goes on to wire, and no state is kept between calls.
 * Stretch is the base for page roots, pivots and veils, while SubTabs only works out a place and
 * leaves the building to Strip. For a list, call List first, build a row under it, then hand that
 * row to AddRowTemplate.
 */
#include "content/orderapp/OrderAppParts.h"

#include "content/ui/tabs/TabBar.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/tabs/VQPfUITabMenuItem.h"
#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe::content {

using S = UIStyle;

eng::RectTransform* OrderAppParts::Stretch(std::string name, eng::Transform* parent) {
    return eng::UIFactory::CreateRect(std::move(name), parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

eng::RecyclingListView* OrderAppParts::List(std::string name, eng::Transform* parent, eng::Vector2 pos,
                                            eng::Vector2 size, float spacing) {
    eng::ScrollRect* scroll = eng::UIFactory::CreateScrollView(std::move(name), parent, pos, size);
    if (auto* bg = scroll->gameObject()->GetComponent<eng::Image>()) bg->SetColor({1, 1, 1, 0.01f});
    auto* list = scroll->gameObject()->AddComponent<eng::RecyclingListView>();
    list->SetSpacing(spacing);
    list->SetPadding(spacing, spacing);
    return list;
}

void OrderAppParts::AddRowTemplate(eng::RecyclingListView* list, eng::RectTransform* row) {
    // The callers build the row as a child of the list, so it is switched off before it is
    // registered; left active, the template itself would show as a stray row.
    row->gameObject()->SetActive(false);
    list->AddRowTemplate(row->gameObject());
}

eng::Image* OrderAppParts::Veil(std::string name, eng::Transform* parent, eng::Color color) {
    eng::RectTransform* rt = Stretch(std::move(name), parent);
    auto* img = rt->gameObject()->AddComponent<eng::Image>();
    img->SetSprite(S::Sprite("Sprites/UI/MaskRect"));
    img->SetType(eng::Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

std::string OrderAppParts::Text(const char* key, const char* english) {
    if (!VQLocaleHandler::HasInstance()) return english;
    std::string t = VQLocaleHandler::Instance()->GetLocalizedString(key);
    // A lookup that hands back the key counts as a missing term, so "TextDecline" coming back as
    // "TextDecline" yields the English "Decline" rather than a raw key on screen.
    return t == key ? english : t;
}

cafe::VQPfUIOrderAppPageBase* OrderAppParts::PlainPage(eng::Transform* parent, OrderAppDesigner::Tab type,
                                                        const std::string& title, const std::string& line) {
    eng::RectTransform *show = nullptr, *move = nullptr;
    auto* page = Page<cafe::VQPfUIOrderAppPageBase>("Page" + std::to_string(int(type)), parent, show, move);
    eng::Image* panel = S::Inset("Panel", move, {0, -40}, {900, 360});
    S::Label("Title", panel->transform(), title, S::kTextTitle, {0, 80}, {820, 80}, S::kInk, true);
    S::Label("Line", panel->transform(), line, S::kTextBody, {0, -40}, {820, 120}, S::kMuted);
    // The 1400 here is larger than the content's width of 1320, and the page has neither a strip
    // nor sub pages.
    OrderAppDesigner::SetPage(*page, {type, show, move, {1400, 0, 0}, 0, nullptr, {}, OrderAppDesigner::Tab::None});
    return page;
}

cafe::VQPfUIMyGameTabMenuHandler* OrderAppParts::Strip(std::string name, eng::Transform* parent, eng::Vector2 pos,
                                                       eng::Vector2 size,
                                                       const std::vector<OrderAppDesigner::Tab>& tabs,
                                                       bool vertical) {
    VQPfUITabMenuControl* bar = TabBar::Build(std::move(name), parent, pos, size, tabs);
    // Only the horizontal form drops the icons, so only there do the names have to be centred
    // again.
    if (vertical) {
        OrderAppDesigner::Vertical(*bar, 12);
    } else {
        OrderAppDesigner::NamesOnly(*bar);
        // Without an icon the name sits in the middle of the tab.
        for (auto* item : bar->gameObject()->GetComponentsInChildren<VQPfUITabMenuItem>(true)) {
            for (auto* t : item->gameObject()->GetComponentsInChildren<eng::Text>(true)) {
                if (auto* rt = t->rectTransform()) rt->SetAnchoredPosition({0, 0});
            }
        }
    }
    auto* handler = bar->gameObject()->AddComponent<cafe::VQPfUIMyGameTabMenuHandler>();
    OrderAppDesigner::StripOf(*handler, bar);
    return handler;
}

cafe::VQPfUIMyGameTabMenuHandler* OrderAppParts::SubTabs(eng::Transform* page,
                                                         const std::vector<OrderAppDesigner::Tab>& tabs) {
    // The extra 0.2 is room for the active tab, which is a fifth wider. Four tabs give 200 * 4.2 =
    // 840, and x = (840 - 1320) / 2 = -240 puts the strip's left edge at -660, the left edge of
    // the content.
    const float width = kSubTabWidth * (float(tabs.size()) + 0.2f);
    return Strip("SubTabs", page, {(width - kContentSize.x) * 0.5f, kSubTabY}, {width, kSubTabHeight}, tabs,
                 false);
}

}  // namespace cafe::content
