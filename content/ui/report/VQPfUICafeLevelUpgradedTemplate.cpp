// The cafe level-up screen (40117): the new level in large type, the reward with its coin, the
// list of what opens now (framed icon, kind, name per row) or a line saying nothing new opens,
// and OK.
#include "content/core/DesignerWire.h"
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/orderapp/OrderAppParts.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/report/ReportScreenKit.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/report/VQPfUICafeLevelUpgraded.h"
#include "game/ui/report/VQPfUILevelUpUnlockItem.h"

namespace {

// Collects the pieces while the screen is being built, because the screen component is added last.
// The builder assigns all seven pointers before Set reads them; one left out would be wired as
// null.
struct LevelUpParts {
    eng::Text* level = nullptr;
    eng::Text* reward = nullptr;
    cafe::VQPfUISimpleButton* ok = nullptr;
    eng::GameObject* rootUnlock = nullptr;
    eng::GameObject* rootNoUnlock = nullptr;
    eng::Text* unlockTitle = nullptr;
    eng::RecyclingListView* list = nullptr;
};

}  // namespace

template <>
struct eng::Designer<struct CafeLevelUpgradedTag> {
    // Called once on the row that serves as the list's template, with the parts UnlockRow has just
    // made.
    static void Row(cafe::VQPfUILevelUpUnlockItem& r, eng::Image* frame, eng::Image* icon, eng::Text* title,
                    eng::Text* name) {
        r._imageFrame = frame;
        r._imageIcon = icon;
        r._textTitle = title;
        r._textName = name;
    }
    // Wire takes its arguments in pairs, a member pointer followed by the value for it, so a new
    // part has to be added as a pair and in that order.
    static void Set(cafe::VQPfUICafeLevelUpgraded& d, const LevelUpParts& p) {
        using D = cafe::VQPfUICafeLevelUpgraded;
        cafe::content::Wire(d, &D::_textCafeLevel, p.level, &D::_textRewardMoney, p.reward, &D::_btnOK, p.ok,
                            &D::_rootUnlockService, p.rootUnlock, &D::_rootNoUnlockService, p.rootNoUnlock,
                            &D::_textNewUnlockItemTitle, p.unlockTitle, &D::_listView, p.list);
    }
};

namespace cafe::content {

namespace {

using S = UIStyle;
constexpr eng::Vector2 kRowSize{920, 124};

// Builds the row that the unlock list uses as its template. The card takes the same size as the
// row, so kRowSize sets both. Title and name start empty.
eng::RectTransform* UnlockRow(eng::Transform* parent) {
    auto* row =
        eng::UIFactory::CreateRect("VQPfUILevelUpRewardItem", parent, {0.5f, 1}, {0.5f, 1}, {0, 0}, kRowSize);
    S::Inset("Card", row, {0, 0}, kRowSize);
    // Measured from the row's centre, the frame spans -432 to -328 and the two texts -260 to 440,
    // all inside the row's edges at -460 and 460.
    eng::Image* frame = S::Inset("ImageFrame", row, {-380, 0}, {104, 104});
    frame->SetColor(S::kPaper);
    eng::Image* icon = S::Icon("ImageIcon", frame->transform(), "Sprites/UI/Symbols/Box", {0, 0}, {88, 88});
    // The title's box runs from 6 to 46 and the name's from -44 to 4, so the two lines stack
    // without touching inside the 124-high row.
    eng::Text* title = S::Label("TextTitle", row, "", S::kTextSmall, {90, 26}, {700, 40}, S::kMuted, false,
                                eng::TextAnchor::MiddleLeft);
    eng::Text* name = S::Label("TextName", row, "", S::kTextBody, {90, -20}, {700, 48}, S::kInk, true,
                               eng::TextAnchor::MiddleLeft);
    auto* item = row->gameObject()->AddComponent<VQPfUILevelUpUnlockItem>();
    eng::Designer<CafeLevelUpgradedTag>::Row(*item, frame, icon, title, name);
    return row;
}

}  // namespace

void RegisterCafeLevelUpgradedTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUICafeLevelUpgraded, [](eng::Transform* parent) {
        // Must stay open until Set has run: creation callbacks wait for the scope to end, so the
        // screen and its row item find their fields already filled. UnlockRow opens no scope and
        // relies on this one.
        eng::BuildScope scope;
        DialogFrame f = ReportScreenKit::Frame("VQPfUICafeLevelUpgraded", parent, {1100, 960},
                                               LocalizedOr("TextLevelUp", "Level up!"));
        eng::Transform* p = f.panel;
        LevelUpParts parts;
        parts.level = S::Label("TextCafeLevel", p, "", S::kTextTitle, {0, 290}, {900, 80}, S::kInk, true);
        parts.level->SetSupportRichText(true);
        // The reward line is three boxes laid end to end: the caption ends at 40, the coin covers
        // 48 to 112 and the amount starts at 120. Right and left alignment keep both texts close
        // to the coin whatever their length.
        S::Label("RewardTitle", p, LocalizedOr("TextLevelUpReward", "Level up reward"), S::kTextBody,
                 {-170, 205}, {420, 52}, S::kMuted, false, eng::TextAnchor::MiddleRight);
        S::Icon("RewardCoin", p, "Sprites/Icons/Currency/Money", {80, 205}, {64, 64});
        parts.reward = S::Label("TextRewardMoney", p, "", S::kTextButton, {230, 205}, {220, 56}, S::kGood,
                                true, eng::TextAnchor::MiddleLeft);

        // Takes the same position and size as RootNoUnlockService below, so the two are
        // alternatives for one area and should not be shown together.
        auto* unlock = eng::UIFactory::CreateRect("RootUnlockService", p, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0, -60}, {980, 460});
        parts.rootUnlock = unlock->gameObject();
        parts.unlockTitle = S::Label("TextNewUnlockItemTitle", unlock, "", S::kTextBody, {0, 200}, {900, 52},
                                     S::kAccent, true);
        // The list reaches up to 170 within its root and the title's box starts at 174, so growing
        // either one makes them overlap. The 960 width leaves 20 on each side of a row.
        parts.list = OrderAppParts::List("UnlockList", unlock, {0, -30}, {960, 400}, 10);
        OrderAppParts::AddRowTemplate(parts.list, UnlockRow(parts.list->transform()));

        auto* none = eng::UIFactory::CreateRect("RootNoUnlockService", p, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {0, -60}, {980, 460});
        parts.rootNoUnlock = none->gameObject();
        S::Inset("NoUnlockCard", none, {0, 0}, {900, 200});
        S::Label("NoUnlockText", none, LocalizedOr("MessageNoUnlockItem", "No unlock item."), S::kTextBody,
                 {0, 0}, {820, 120}, S::kMuted);
        // The list half starts visible and this half hidden, which keeps the two from being drawn
        // over each other before the screen picks one.
        parts.rootNoUnlock->SetActive(false);

        parts.ok = S::Button("OK", p, S::Face::Primary, LocalizedOr("TextOK", "OK"), {0, -380}, {360, 112});
        auto* screen = ReportScreenKit::AddScreen<VQPfUICafeLevelUpgraded>(f);
        // AddScreen has already wired the frame's pivot and scaling panel, so the parts set here
        // are this screen's own.
        eng::Designer<CafeLevelUpgradedTag>::Set(*screen, parts);
        return screen;
    });
}

}  // namespace cafe::content
