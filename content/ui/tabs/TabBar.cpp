/*
 * Build lays out one rectangle for the bar, then BuildTab creates the object tree of each
 * requested tab beneath it and collects the pieces in a Looks. The Designer specialisation at the
 * top copies those pieces into the fields of the tab component, and finally hands the type and tab
 * pairs to the bar's control. The whole build runs inside one BuildScope, so code added here must
 * fill the fields before that scope ends.
 */
#include "content/ui/tabs/TabBar.h"

#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIFactory.h"

template <>
struct eng::Designer<struct TabBarTag> {
    // Carries borrowed pointers from BuildTab to Tab. BuildTab value-initialises it, so a piece
    // that is left out reaches the component as null.
    struct Looks {
        eng::Transform *pivot, *center, *notActive, *active, *locked, *upgrade;
        eng::Image* icon;
        eng::Text* name;
        cafe::VQPfUIBadge* badge;
        cafe::VQPfUISimpleButton* button;
    };
    static void Tab(cafe::VQPfUITabMenuItem& t, cafe::VQPfUITabMenuItem::VQTabMenuItemType type,
                    const Looks& l) {
        t._tabMenuItemType = type;
        t._pivot = l.pivot;
        t._center = l.center;
        t._button = l.button;
        t._parentNotActivated = l.notActive;
        t._parentActivated = l.active;
        t._parentLocked = l.locked;
        t._imageIcon = l.icon;
        t._textItemName = l.name;
        t._textColorActive = cafe::content::UIStyle::kInk;
        t._textColorNotActive = cafe::content::UIStyle::kMuted;
        t._badge = l.badge;
        t._rootUpgradeText = l.upgrade;
    }
    static void Bar(cafe::VQPfUITabMenuControl& c,
                    std::vector<cafe::VQPfUITabMenuControl::_VQTabMenuItemPair> pairs) {
        c._menuItems = std::move(pairs);
    }
};

namespace cafe::content {

namespace {

eng::Image* Look(const char* name, eng::Transform* parent, const char* sprite) {
    // Anchors from corner to corner with zero size make the image follow the pivot's size, so the
    // look still fits when the tab is resized.
    auto* rt = eng::UIFactory::CreateRect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* img = rt->gameObject()->AddComponent<eng::Image>();
    img->SetSprite(UIStyle::Sprite(sprite));
    img->SetType(eng::Image::Type::Sliced);
    // The looks are decoration; touches are left to the button that BuildTab lays over them.
    img->SetRaycastTarget(false);
    return img;
}

VQPfUITabMenuItem* BuildTab(eng::Transform* bar, TabBar::Type type, int index) {
    using Looks = eng::Designer<TabBarTag>::Looks;
    // Every tab starts at the bar's top left corner, since index goes only into the object's name.
    // Spreading the tabs out is left to the control.
    auto* root =
        eng::UIFactory::CreateRect("Tab" + std::to_string(index), bar, {0, 1}, {0, 1}, {0, 0}, {128, 128});
    auto* pivot = eng::UIFactory::CreateRect("Pivot", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Looks l{};
    l.pivot = pivot;
    l.notActive = Look("NotActivated", pivot, "Sprites/UI/TabInactive")->transform();
    l.active = Look("Activated", pivot, "Sprites/UI/TabActive")->transform();
    // The locked look reuses the inactive art with a grey tint. The lock icon is its child, so
    // both show and hide together.
    eng::Image* locked = Look("Locked", pivot, "Sprites/UI/TabInactive");
    locked->SetColor({0.75f, 0.72f, 0.75f, 1});
    UIStyle::Icon("Lock", locked->transform(), "Sprites/UI/Symbols/Lock", {0, 10}, {72, 72});
    l.locked = locked->transform();
    l.icon = UIStyle::Icon("Icon", pivot, "", {0, 18}, {80, 80});
    l.name = UIStyle::Label("Name", pivot, "", UIStyle::kTextSmall, {0, -40}, {0, 40}, UIStyle::kMuted, true);
    // The label was created with zero width. With anchors at both sides the width becomes the
    // pivot's width minus 12, for example 116 in a 128 wide tab.
    l.name->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
    l.name->rectTransform()->SetSizeDelta({-12, 40});
    l.name->SetResizeTextForBestFit(true);
    l.name->SetResizeTextRange(UIStyle::kTextSmall, UIStyle::kTextSmall + 4);
    auto* upgrade = eng::UIFactory::CreateRect("Upgrade", pivot, {1, 1}, {1, 1}, {-24, -24}, {48, 48});
    UIStyle::Icon("Arrow", upgrade, "Sprites/UI/Symbols/Plus", {0, 0}, {48, 48});
    l.upgrade = upgrade;
    l.badge = UIStyle::Badge(pivot, {0, 0});
    auto* badgeRt = eng::RectTransform::Of(l.badge->transform());
    badgeRt->SetAnchors({1, 1}, {1, 1});
    badgeRt->SetAnchoredPosition({-20, -20});
    // The button hangs on the root beside the pivot, not inside it, so moving or scaling the pivot
    // leaves the touch area where it is. Fill then stretches it over the root.
    l.button = UIStyle::Button("Button", root, UIStyle::Face::Clear, "", {0, 0}, {128, 128});
    UIStyle::Fill(l.button);
    l.center = l.button->GetCenterPoint();
    auto* tab = root->gameObject()->AddComponent<VQPfUITabMenuItem>();
    eng::Designer<TabBarTag>::Tab(*tab, type, l);
    return tab;
}

}  // namespace

VQPfUITabMenuControl* TabBar::Build(std::string name, eng::Transform* parent, eng::Vector2 pos,
                                    eng::Vector2 size, const std::vector<Type>& types) {
    eng::BuildScope scope;  // designer values first, then creation callbacks
    auto* bar = eng::UIFactory::CreateRect(std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    std::vector<VQPfUITabMenuControl::_VQTabMenuItemPair> pairs;
    // The pairs keep the order of types. Duplicates are not filtered out, and an empty list gives
    // a bar without tabs.
    for (size_t i = 0; i < types.size(); ++i)
        pairs.push_back({types[i], BuildTab(bar, types[i], int(i))});
    auto* control = bar->gameObject()->AddComponent<VQPfUITabMenuControl>();
    eng::Designer<TabBarTag>::Bar(*control, std::move(pairs));
    return control;
}

}  // namespace cafe::content
