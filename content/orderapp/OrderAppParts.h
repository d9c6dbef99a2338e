#pragma once
// Shared pieces of the order app's templates: the phone's palette and page frames.
#include <string>

#include "content/orderapp/OrderAppDesigner.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UIFactory.h"

namespace cafe::content {

struct OrderAppParts {
    static constexpr eng::Color kScreen{0.97f, 0.94f, 0.89f, 1};
    static constexpr eng::Color kRail{0.29f, 0.22f, 0.27f, 1};
    static constexpr eng::Color kCard{1, 1, 1, 1};
    static constexpr eng::Color kLockedVeil{0.25f, 0.24f, 0.27f, 0.72f};
    static constexpr eng::Color kNoRecipeVeil{0.78f, 0.47f, 0.10f, 0.78f};
    static constexpr float kSlide = 0.25f;
    // The content area right of the rail; its mask clips every page.
    static constexpr eng::Vector2 kContentSize{1320, 720};
    // Sub-tab strips along the content's top left: tabs kSubTabWidth wide while another is active;
    // the strip widens the active tab by a fifth and raises it by that extra width, so the strip
    // sits that much below the content's top for the raised tab to stay clear of the mask.
    static constexpr float kSubTabWidth = 200;
    static constexpr float kSubTabHeight = 104;
    static constexpr float kSubTabRise = kSubTabWidth * 0.2f;
    static constexpr float kSubTabY = kContentSize.y * 0.5f - 2 - kSubTabRise - kSubTabHeight * 0.5f;
    // Where the sub pages start, just under the strip.
    static constexpr float kSubPagesTop = kSubTabY - kSubTabHeight * 0.5f - 2;

    // A rectangle stretched over its parent.
    static eng::RectTransform* Stretch(std::string name, eng::Transform* parent);
    // A page object over its parent with its show and move pivots; the component comes from `add`.
    template <class T>
    static T* Page(std::string name, eng::Transform* parent, eng::RectTransform*& show, eng::RectTransform*& move) {
        eng::RectTransform* root = Stretch(std::move(name), parent);
        show = Stretch("PivotShow", root);
        move = Stretch("PivotMove", show);
        return root->gameObject()->AddComponent<T>();
    }
    // A vertical recycling list on a scroll view, its rows made from `rowTemplate` (made inactive).
    static eng::RecyclingListView* List(std::string name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                                        float spacing);
    static void AddRowTemplate(eng::RecyclingListView* list, eng::RectTransform* row);
    // A coloured full-size veil that takes taps.
    static eng::Image* Veil(std::string name, eng::Transform* parent, eng::Color color);
    // A simple page for a tab whose content comes later: its name and a short line.
    static cafe::VQPfUIOrderAppPageBase* PlainPage(eng::Transform* parent, OrderAppDesigner::Tab type,
                                                    const std::string& title, const std::string& line);
    // A tab strip over sub pages, with the pages' types.
    static cafe::VQPfUIMyGameTabMenuHandler* Strip(std::string name, eng::Transform* parent, eng::Vector2 pos,
                                                   eng::Vector2 size, const std::vector<OrderAppDesigner::Tab>& tabs,
                                                   bool vertical);
    // The sub-tab strip of a page filling the content area, at its top left.
    static cafe::VQPfUIMyGameTabMenuHandler* SubTabs(eng::Transform* page,
                                                     const std::vector<OrderAppDesigner::Tab>& tabs);
    // The term of a key, or the given English text while the terms are not loaded.
    static std::string Text(const char* key, const char* english);
};

}  // namespace cafe::content
