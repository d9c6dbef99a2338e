// The kit's gallery entries: every widget on a panel, every icon the tables and the registry
// name, and the overlays over the play view.
#include <memory>
#include <string>

#include "content/services/kit/KitContent.h"
#include "content/effects/EffectsContent.h"
#include "content/ui/UIContent.h"
#include "content/ui/gallery/UIGallery.h"
#include "content/ui/hud/HudTemplates.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "content/ui/tabs/TabBar.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "game/core/hub/Managers.h"
#include "game/core/fx/VQPfUIEffectChatDialog.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/ui/banners/VQPfUIContainerBoxItemCount.h"
#include "game/ui/banners/VQPfUIPaymentErrorMessage.h"
#include "game/ui/banners/VQPfUIPendingCircle.h"
#include "game/ui/banners/VQPfUITipBoxContents.h"
#include "game/ui/banners/VQPfUIWhatToDo.h"
#include "game/ui/layout/VQUILayoutGrid.h"
#include "game/ui/overlays/VQPfUITargetIndicator.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUIMoney.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/VQPfUISimpleContinuousButton.h"
#include "game/ui/widgets/VQPfUIStarProgress.h"
#include "game/ui/widgets/VQUISimpleToggle.h"
#include "game/ui/widgets/VQUISimpleTrippleToggle.h"

// Fills the gallery with named scenes and builds three of them: a panel of working widgets, a grid
// of icons and a set of overlays. Each scene function is handed a canvas and builds its content
// when it is called, not when it is registered. The icon scene reads its paths from the sprite
// manifest and leaves their placing to a grid component, whose layout fields are set through the
// Designer specialisation here. The overlay scene takes most of its pieces from the object pool
// and uses each only if the pool handed it out.
template <>
struct eng::Designer<struct GalleryGridTag> {
    static void Icons(cafe::VQUILayoutGrid& g) {
        // Twenty cells of 80 with nineteen gaps of 8 come to 1752, just inside the 1760 width of
        // the rect made in Icons. A twenty-first cell would need 1840, so change the count, the
        // size and the gap together with that rect.
        g._countPerLine = 20;
        g._sizeOfItem = {80, 80};
        g._gapX = 8;
        g._gapY = 8;
    }
};

namespace cafe::content {

namespace {

using S = UIStyle;

void Widgets(eng::Transform* canvas) {
    eng::Image* panel = S::Panel("Panel", canvas, {0, -10}, {1720, 960});
    eng::Transform* p = panel->transform();
    S::Header(p, "Widget kit");
    auto* bar = TabBar::Build("Tabs", p, {-380, 300}, {860, 140},
                              {TabBar::Type::Store, TabBar::Type::Manage, TabBar::Type::Staff,
                               TabBar::Type::Service, TabBar::Type::Bank});
    bar->LockTabMenuItem(TabBar::Type::Bank, true);
    bar->SetActiveMenuItem(TabBar::Type::Store, false);
    bar->ShowTabMenuItemBadge(TabBar::Type::Staff, true);

    S::Label("ButtonsTitle", p, "Buttons", S::kTextBody, {-600, 170}, {400, 48}, S::kInk, true,
             eng::TextAnchor::MiddleLeft);
    auto* ok = S::Button("Primary", p, S::Face::Primary, "Collect", {-620, 80}, {300, 112},
                         "Sprites/Icons/Currency/Money");
    auto* label = S::Label("Clicks", p, "Tap a button", S::kTextBody, {-380, -340}, {700, 56}, S::kMuted);
    // The count lives on the heap because the button callbacks outlive this function. Each
    // callback holds a copy of the lambda, and the copies share this one number.
    auto clicks = std::make_shared<int>(0);
    // One running total serves all the buttons: two presses of Collect and then one of Details
    // read "Details pressed (3)". The label is held as a plain pointer, so it must live as long as
    // the buttons, which it does as their sibling on the panel.
    auto count = [label, clicks](const std::string& what) {
        ++*clicks;
        label->SetText(what + " (" + std::to_string(*clicks) + ")");
    };
    ok->OnButtonClicked = [count](VQPfUISimpleButton*) { count("Collect pressed"); };
    auto* info = S::Button("Secondary", p, S::Face::Secondary, "Details", {-290, 80}, {300, 112});
    info->OnButtonClicked = [count](VQPfUISimpleButton*) { count("Details pressed"); };
    info->ShowBadge(true);
    info->Badge()->SetBadgeCount(3);
    auto* cancel =
        S::Button("Cancel", p, S::Face::Cancel, "Close", {-620, -50}, {300, 112}, "Sprites/UI/Symbols/Close");
    cancel->OnButtonClicked = [count](VQPfUISimpleButton*) { count("Close pressed"); };
    auto* locked = S::Button("Disabled", p, S::Face::Primary, "Locked", {-290, -50}, {300, 112},
                             "Sprites/UI/Symbols/Lock");
    locked->SetEnabled(false);
    // A disabled button reports through a separate callback. The ordinary one is left unset here,
    // so only "Not yet" can come from this button.
    locked->OnButtonClickedOnDisable = [count](VQPfUISimpleButton*) { count("Not yet"); };
    auto* plus =
        S::ContinuousButton("Hold", p, S::Face::Round, "", {-30, 80}, {112, 112}, "Sprites/UI/Symbols/Plus");
    plus->OnButtonClicked = [count](VQPfUISimpleContinuousButton*) { count("Hold to repeat"); };
    // The gear has no callback, so pressing it leaves the click count alone.
    S::Button("Gear", p, S::Face::Round, "", {-30, -50}, {112, 112}, "Sprites/UI/Symbols/Gear");

    S::Label("CountersTitle", p, "Counters and bars", S::kTextBody, {200, 170}, {480, 48}, S::kInk, true,
             eng::TextAnchor::MiddleLeft);
    S::Counter("Money", p, "Sprites/Icons/Currency/Money", {330, 80}, true)->SetMoney(12500);
    S::Counter("Energy", p, "Sprites/Icons/Currency/Energy", {680, 80}, false)->SetMoney(24);
    auto* level = S::Bar("Level", p, {400, -40}, {520, 48}, "Sprites/UI/StarFull");
    level->SetValue(0.65f, false);
    level->SetCustomText("Cafe level 4");
    auto* stars = S::Stars("Stars", p, {400, -160}, 5, 112);
    // Three and a half of five, so that full, half and empty stars are all on show.
    stars->ShowProgress(3.5f, 0);

    S::Label("TogglesTitle", p, "Sound", S::kTextBody, {60, -300}, {200, 48}, S::kInk, true,
             eng::TextAnchor::MiddleLeft);
    S::Toggle("Sound", p, {260, -300});
    S::Label("QualityTitle", p, "Quality", S::kTextBody, {440, -300}, {200, 48}, S::kInk, true,
             eng::TextAnchor::MiddleLeft);
    S::TripleToggle("Quality", p, {690, -300})->SetCustomText("HIGH");
}

// Returns the icon paths in manifest order. Without a manifest the list is empty, and the icon
// scene shows just its panel and header.
std::vector<std::string> IconPaths() {
    std::vector<std::string> out;
    const auto text = eng::Assets::ReadText("Sprites/ui.manifest.json");
    if (!text) return out;
    // The manifest lists one path per line, icons first.
    size_t at = 0;
    // The opening quote is part of the search text, so a path matches only where a string begins,
    // and sprites outside the Icons folder are passed over.
    while ((at = text->find("\"Sprites/Icons/", at)) != std::string::npos) {
        // The match sits on the opening quote, so the path starts one further on and its length
        // leaves out both quotes. With the match at 10 and the closing quote at 26, the path is
        // the 15 characters from 11 to 25. The search then resumes after the closing quote, or it
        // would find the same path again.
        const size_t end = text->find('"', at + 1);
        out.push_back(text->substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return out;
}

void Icons(eng::Transform* canvas) {
    eng::Image* panel = S::Panel("Panel", canvas, {0, -10}, {1840, 1040});
    S::Header(panel->transform(), "Icons");
    // Holds back the creation callbacks until the function ends, so the grid component already has
    // its cell size and gaps when they run.
    eng::BuildScope scope;
    auto* grid = eng::UIFactory::CreateRect("Grid", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 390},
                                            {1760, 860});
    for (const std::string& path : IconPaths()) {
        // The icons are all created at zero because the grid, added once they exist, is what
        // spreads them out.
        eng::Image* icon = S::Icon(path, grid, path, {0, 0}, {96, 96});
        icon->gameObject()->SetName(path);
    }
    eng::Designer<GalleryGridTag>::Icons(*grid->gameObject()->AddComponent<VQUILayoutGrid>());
}

// Gives null when there is no hub or no pool, so callers test the result. A null parent suits
// pieces that bring their own canvas, as the chat bubble does.
template <class T>
T* Pop(VQObjectPoolItemType type, eng::Transform* parent) {
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return nullptr;
    return Managers::Instance()->ObjectPool()->PopupObject<T>(type, parent);
}

void Overlays(eng::Transform* canvas) {
    // The banners must be built first: the next two lines use their instances straight away,
    // without a null test.
    BuildPlayBanners();
    VQPfUIWhatToDo::Instance()->ShowWhatToDo("Carry the box of milk to the fridge");
    VQPfUIPaymentErrorMessage::Instance()->ShowErrorMessage("Too much change: $1.50");
    // The indicator follows a transform, so an empty object with nothing but a position is enough
    // of a target.
    auto* target = eng::GameObject::Create("OffScreenTarget");
    target->transform()->SetPosition({14, 1, 6});
    if (auto* arrow = Pop<VQPfUITargetIndicator>(VQObjectPoolItemType::VQPfUITargetIndicator, nullptr))
        arrow->SetTarget(target->transform());
    // Made before the hand, which is placed at this button's centre.
    auto* confirm = S::Button("Confirm", canvas, S::Face::Primary, "Open cafe", {620, -400}, {340, 120});
    if (auto* hand = Pop<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, canvas))
        hand->StartHandClick(confirm->GetCenterPoint());
    if (auto* box =
            Pop<VQPfUIContainerBoxItemCount>(VQObjectPoolItemType::VQPfUIContainerBoxItemCount, canvas)) {
        box->SetContentCount(VQInteractableType::VQType::FoodIngredient_Milk, 6);
        box->transform()->SetLocalPosition({-560, 60, 0});
    }
    if (auto* tip = Pop<VQPfUITipBoxContents>(VQObjectPoolItemType::VQPfUITipBoxContents, canvas)) {
        tip->ShowDialog(4.75f);
        tip->transform()->SetLocalPosition({-560, -140, 0});
    }
    if (auto* wait = Pop<VQPfUIPendingCircle>(VQObjectPoolItemType::VQPfUIPendingCircle, canvas)) {
        wait->SetDescription("Waiting for a free machine");
        wait->transform()->SetLocalPosition({0, 60, 0});
    }
    if (auto* bubble = Pop<VQPfUIEffectChatDialog>(VQObjectPoolItemType::VQPfUIEffectChatDialog, nullptr)) {
        bubble->SetMessage("COMING SOON");
        // This point is in screen units, unlike the local positions given to the pieces above. On
        // a 1920 by 1080 screen it is (1344, 777.6), and the tip of the bubble's tail lands there,
        // not its middle.
        bubble->SetPositionInCVUI(
            {float(eng::Screen::width()) * 0.7f, float(eng::Screen::height()) * 0.72f, 0});
        bubble->StartEffect(0, nullptr);
    }
    if (Managers::HasInstance()) Managers::Instance()->UtilShowInformMessage("Not enough money");
}

}  // namespace

// Entries are added by explicit calls, so a new group of scenes needs its own line here. The name
// is the key a scene is registered under.
void UIGallery::RegisterKitEntries() {
    Register("widgets", Widgets);
    Register("icons", Icons);
    Register("overlays", Overlays);
    RegisterScreenEntries();
    RegisterHudGalleryEntries();
    RegisterReportGalleryEntries();
    RegisterEffectsGalleryEntries();
    RegisterKitGalleryEntry();
    RegisterEffectDripGalleryEntry();
    RegisterOrderAppEntries();
    RegisterStaffEntries();
}

}  // namespace cafe::content
