#pragma once
// Shared pieces of the order app's templates: the phone's palette and page frames.
#include <algorithm>
#include <string>
#include <vector>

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
    // The term of a key, or the given English text while the terms are not loaded.
    static std::string Text(const char* key, const char* english);
    // A router page's frame: a sub-tab strip along the top and a masked area for its sub pages.
    struct RouterFrame {
        eng::RectTransform* show = nullptr;
        eng::RectTransform* move = nullptr;
        eng::RectTransform* area = nullptr;
        cafe::VQPfUIMyGameTabMenuHandler* strip = nullptr;
    };
    template <class T>
    static T* Router(OrderAppDesigner::Tab type, eng::Transform* parent, const std::vector<OrderAppDesigner::Tab>& tabs,
                     RouterFrame& frame) {
        auto* page = Page<T>("Page" + std::to_string(int(type)), parent, frame.show, frame.move);
        const float width = std::min(1300.f, 260.f * float(tabs.size()));
        frame.strip = Strip("SubTabs", frame.move, {-660 + width * 0.5f, 304}, {width, 104}, tabs, false);
        frame.area = eng::UIFactory::CreateRect("Area", frame.move, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -56}, {1320, 608});
        AddMask(frame.area);
        return page;
    }
    static void AddMask(eng::RectTransform* rect);
};

}  // namespace cafe::content
