// The special-skin-event dialog (40301): over a dimmed screen, a panel with the skin's icon and
// name, what to do, the progress toward the goal and the time left, Claim and Browse skins, and a
// close button. An event that ran out darkens the panel and gets a red "Event ended" stamp.
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/hud/HudDesigner.h"
#include "content/ui/hud/HudTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe::content {

void RegisterSkinEventDialogTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIDialogSpecialSkinEvent, [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;  // designer values first, then creation callbacks
        eng::Canvas* canvas = HudCanvas("VQPfUIDialogSpecialSkinEvent", parent, 500);
        // Created before the panel, so it lies behind it: it covers the rest of the screen without
        // covering the dialog's own buttons.
        S::Blocker(canvas->transform());
        // Kept as a constant because the close button's place is worked out from it as well.
        const eng::Vector2 size{1000, 680};
        eng::Image* panel = S::Panel("Pivot", canvas->transform(), {0, 0}, size);
        eng::Transform* p = panel->transform();
        S::Header(p, LocalizedOr("TextSpecialSkinEvent", "Special skin event"));
        // Positions count from the panel's centre. The frame spans x -440 to -160 and the 600 wide
        // texts around 170 span -130 to 470, so 30 stays free between them and 30 to the panel's
        // edge at 500.
        eng::Image* iconBack = S::Inset("IconBack", p, {-300, 60}, {280, 280});
        eng::Image* icon =
            S::Icon("SkinIcon", iconBack->transform(), "Sprites/Icons/Skin/Cafe3", {0, 0}, {240, 240});
        // Starts empty, as does the time left below: both depend on the running event and are
        // filled through the wired references.
        eng::Text* name = S::Label("SkinName", p, "", S::kTextTitle, {170, 150}, {600, 72}, S::kInk, true,
                                   eng::TextAnchor::MiddleLeft);
        // Skin names and translations differ in length, so the text may shrink from title size
        // down to body size to stay inside its box.
        name->SetResizeTextForBestFit(true);
        name->SetResizeTextRange(S::kTextBody, S::kTextTitle);
        eng::Text* description =
            S::Label("Description", p,
                     LocalizedOr("TextSpecialSkinEventDesc",
                                 "Check out customers before time runs out to win this skin for free."),
                     S::kTextBody, {170, 50}, {600, 120}, S::kMuted, false, eng::TextAnchor::UpperLeft);
        description->SetResizeTextForBestFit(true);
        description->SetResizeTextRange(S::kTextSmall, S::kTextBody);
        VQPfUIProgressBarEx* bar = S::Bar("Progress", p, {170, -40}, {600, 52});
        // Sits just under the bar: the bar spans y -66 to -14 and this line -130 to -78, a gap of
        // 12.
        eng::Text* remained = S::Label("RemainedTime", p, "", S::kTextBody, {170, -104}, {600, 52}, S::kInk,
                                       true, eng::TextAnchor::MiddleLeft);
        VQPfUISimpleButton* browse = S::Button("ButtonBrowserSkins", p, S::Face::Secondary,
                                               LocalizedOr("TextBrowseSkins", "Browse skins"), {-200, -240},
                                               {400, 112}, "Sprites/UI/Symbols/Skin");
        // Claim spans x 50 to 410 and Browse -400 to 0, so 50 stays free between the two buttons.
        VQPfUISimpleButton* claim =
            S::Button("ButtonClaim", p, S::Face::Primary, LocalizedOr("TextClaim", "Claim"), {230, -240},
                      {360, 112}, "Sprites/UI/Symbols/Plus");
        // Over the body when the event ended; it takes no touch, so the buttons stay usable.
        eng::RectTransform* shade =
            eng::UIFactory::CreateRect("ExpiredBackground", p, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // The rect is anchored to all four corners of the panel with no margin, so it follows the
        // panel's size. Coming after the body and both buttons, it is drawn over them.
        auto* shadeImg = shade->gameObject()->AddComponent<eng::Image>();
        shadeImg->SetSprite(S::Sprite("Sprites/UI/PanelInset"));
        // Sliced keeps the sprite's corners at their own size while the middle stretches over the
        // panel.
        shadeImg->SetType(eng::Image::Type::Sliced);
        shadeImg->SetRaycastTarget(false);
        eng::Image* stamp = eng::UIFactory::CreateImage("ExpiredStamp", p, {0, 40}, {560, 140});
        stamp->SetSprite(S::Sprite("Sprites/UI/ButtonCancel"));
        stamp->SetType(eng::Image::Type::Sliced);
        stamp->SetRaycastTarget(false);
        // The tilt is set on the stamp itself, and the label below is its child, so both turn
        // together by 10 degrees.
        stamp->transform()->SetLocalEulerAngles({0, 0, 10});
        S::Label("Text", stamp->transform(),
                 VQLocaleHandler::HasInstance()
                     ? VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::TextEventEnded)
                     : std::string(VQLocaleHandler::TextEventEnded),
                 S::kTextTitle, {0, 0}, {520, 110}, S::kWhite, true, eng::TextAnchor::MiddleCenter, true);
        // With the 1000 x 680 panel the centre is at (480, 320), so the 104 wide button reaches 32
        // past the corner on both sides. It is made after the shade and therefore stays on top of
        // it when the event has ended.
        VQPfUISimpleButton* exit =
            S::Button("ButtonExit", p, S::Face::Round, "", {size.x * 0.5f - 20, size.y * 0.5f - 20},
                      {104, 104}, "Sprites/UI/Symbols/Close");
        auto* dialog = canvas->gameObject()->AddComponent<VQPfUIDialogSpecialSkinEvent>();
        // The values follow the field order of DialogParts. Description, remained and name are all
        // texts, so a mix-up among them would compile and show the wrong words.
        eng::Designer<HudDesignerTag>::Dialog(*dialog, {p, description, remained, name, icon, exit, browse,
                                                        claim, bar, shadeImg, stamp->rectTransform()});
        // The build scope closes on this return, after the wiring above, so the dialog's creation
        // callbacks already find its references set.
        return dialog;
    });
}

// Covers the two pooled pieces of the HUD. The HUD itself and the action menu have build functions
// of their own and are not registered here.
void RegisterHudTemplates() {
    RegisterEarningTextTemplate();
    RegisterSkinEventDialogTemplate();
}

}  // namespace cafe::content
