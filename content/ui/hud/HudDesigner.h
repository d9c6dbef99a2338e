/*
 * Fills in the references that the HUD's widgets need, so that templates can build the objects and
 * then connect them in one call per widget. Each function takes a widget and its parts and hands
 * them to Wire as pairs of member and value; the HUD's level text is assigned directly. Nothing is
 * created or kept here, so the parts must already exist when a function is called. Many
 * neighbouring parameters share a type, so their order is often the only thing that tells them
 * apart.
 */
#pragma once
// Designer access of the HUD's builders: the references each widget's template wires.
#include "content/core/DesignerWire.h"
#include "engine/core/Component.h"
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"
#include "game/ui/hud/VQPfUIButtonSpecialSkinEvent.h"
#include "game/ui/hud/VQPfUICurrentOrder.h"
#include "game/ui/hud/VQPfUIDayAndTime.h"
#include "game/ui/hud/VQPfUIDialogSpecialSkinEvent.h"
#include "game/ui/hud/VQPfUIGameTip.h"
#include "game/ui/hud/VQPfUIInteractableActions.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "game/ui/hud/VQPfUINextTask.h"
#include "game/ui/widgets/VQPfUIMoney.h"

// The tag is declared right here in the argument and needs no body. It only serves as a key that
// keeps this specialization apart from those for other tags.
template <>
struct eng::Designer<struct HudDesignerTag> {
    using Hud = cafe::VQPfUIMenuPlaying;
    // All four groups have the same type, so a swapped pair compiles and puts a group in the wrong
    // place. The order runs clockwise from the left: left, top, right, bottom.
    static void Groups(Hud& h, eng::RectTransform* left, eng::RectTransform* top, eng::RectTransform* right,
                       eng::RectTransform* bottom) {
        cafe::content::Wire(h, &Hud::_layoutLeft, left, &Hud::_layoutTop, top, &Hud::_layoutRight, right,
                            &Hud::_layoutBottom, bottom);
    }
    // Settings and phone share a type and can be swapped unnoticed; the skin event button has a
    // type of its own.
    static void Buttons(Hud& h, cafe::VQPfUISimpleButton* settings, cafe::VQPfUISimpleButton* phone,
                        cafe::VQPfUIButtonSpecialSkinEvent* skin) {
        cafe::content::Wire(h, &Hud::_btnSettings, settings, &Hud::_btnPhoneForOrder, phone,
                            &Hud::_btnSpecialSkinEvent, skin);
    }
    // Each panel has its own class here, so arguments in the wrong order do not compile, unlike
    // those of Counters.
    static void Panels(Hud& h, cafe::VQPfUICurrentOrder* order, cafe::VQPfUINextTask* task,
                       cafe::VQPfUIDayAndTime* day, cafe::VQPfUIGameTip* tip) {
        cafe::content::Wire(h, &Hud::_uiCurrentOrder, order, &Hud::_uiNextTask, task, &Hud::_uiDayAndTime, day,
                            &Hud::_uiGameTip, tip);
    }
    // Three counters of one class: the order money, gem, energy alone decides which balance each
    // one stands for.
    static void Counters(Hud& h, cafe::VQPfUIMoney* money, cafe::VQPfUIMoney* gem,
                         cafe::VQPfUIMoney* energy) {
        cafe::content::Wire(h, &Hud::_uiMoney, money, &Hud::_uiGem, gem, &Hud::_uiEnergy, energy);
    }
    // This is the HUD's own level text. The day panel has another one, wired by Day as
    // _textCafeLevel, so a template has to supply both.
    static void Level(Hud& h, eng::Text* level) { h._textLevel = level; }

    static void Money(cafe::VQPfUIMoney& m, eng::Text* value, eng::Image* icon,
                      cafe::VQPfUISimpleButton* add) {
        using M = cafe::VQPfUIMoney;
        // One text fills two fields, itself and its rect. The rect is read from it here, so value
        // must not be null, while the other arguments are only passed on.
        cafe::content::Wire(m, &M::_textMoney, value, &M::_centerTextMoney, value->rectTransform(),
                            &M::_imgMoneyIcon, icon, &M::_btnAdd, add);
    }
    static void Order(cafe::VQPfUICurrentOrder& o, eng::RectTransform* pivot,
                      cafe::VQPfUISimpleButton* speedUp, cafe::VQPfUISimpleButton* byAd, eng::Text* time) {
        using O = cafe::VQPfUICurrentOrder;
        // Both buttons have the same type: the first is the plain speed-up, the second the one by
        // ad.
        cafe::content::Wire(o, &O::_pivot, pivot, &O::_btnSpeedUp, speedUp, &O::_btnSpeedUpByAD, byAd,
                            &O::_textRemainedTime, time);
    }
    static void Day(cafe::VQPfUIDayAndTime& d, eng::RectTransform* pivot, eng::Text* day, eng::Text* time,
                    eng::Text* ampm, eng::Text* level, eng::Text* exp, cafe::VQPfUIProgressBarEx* bar) {
        using P = cafe::VQPfUIDayAndTime;
        // Five texts follow each other in the order day, time, AM/PM, level, additional XP. A slip
        // here compiles and shows, for example, the hour where the level belongs.
        cafe::content::Wire(d, &P::_pivot, pivot, &P::_textDay, day, &P::_textTime, time, &P::_textTimeAmPm, ampm,
                            &P::_textCafeLevel, level, &P::_textAdditionalXP, exp, &P::_progressCafeLevel, bar);
    }
    static void Task(cafe::VQPfUINextTask& t, eng::RectTransform* pivot, eng::GameObject* noProgress,
                     eng::Text* noProgressText, eng::GameObject* withProgress, eng::Text* withProgressText,
                     cafe::VQPfUIProgressBarEx* bar) {
        using P = cafe::VQPfUINextTask;
        // The widget has two layouts, each with a root and a text of its own, and the bar goes
        // with the second. Root and text must come from the same layout, or the words are written
        // into the one that is not meant.
        cafe::content::Wire(t, &P::_pivot, pivot, &P::_rootNoProgress, noProgress, &P::_textTaskNoProgress,
                            noProgressText, &P::_rootWithProgress, withProgress, &P::_textTaskWithProgress,
                            withProgressText, &P::_progress, bar);
    }
    static void Tip(cafe::VQPfUIGameTip& t, eng::RectTransform* pivot, eng::Text* text) {
        using P = cafe::VQPfUIGameTip;
        cafe::content::Wire(t, &P::_pivot, pivot, &P::_textGameTip, text);
    }
    static void SkinButton(cafe::VQPfUIButtonSpecialSkinEvent& b, eng::Transform* pivot,
                           cafe::VQPfUISimpleButton* button, cafe::VQPfUIProgressBarEx* bar,
                           eng::Text* time) {
        using B = cafe::VQPfUIButtonSpecialSkinEvent;
        cafe::content::Wire(b, &B::_pivot, pivot, &B::_btnSkinEvent, button, &B::_progressBar, bar,
                            &B::_textRemainedTime, time);
    }
    static void Actions(cafe::VQPfUIInteractableActions& a, eng::RectTransform* pivot,
                        eng::RectTransform* pool, eng::RectTransform* menu,
                        cafe::VQPfUISimpleContinuousButton* prefab) {
        using A = cafe::VQPfUIInteractableActions;
        // Pool and menu are two separate roots of the same type, so their order matters. The
        // button passed last is wired as the prefab and not as an entry of the menu.
        cafe::content::Wire(a, &A::_pivot, pivot, &A::_rootPool, pool, &A::_rootMenu, menu, &A::_prefabButton,
                            prefab);
    }
    static void EarningText(cafe::VQPfUIEffectMoneyEarningText& e, eng::RectTransform* pivot,
                            eng::Text* text) {
        using E = cafe::VQPfUIEffectMoneyEarningText;
        // The pivot is wired as the part that moves, so the text should sit under it to travel
        // along.
        cafe::content::Wire(e, &E::_pivotMove, pivot, &E::_text, text);
    }
    // Groups the dialog's eleven references, which would be hard to follow as separate arguments.
    // Callers fill it by position, so the order of the fields is part of its contract. Entries
    // left off the end of a braced list become null, while a plain local variable without braces
    // would hold undefined pointers.
    struct DialogParts {
        eng::Transform* pivot;
        eng::Text *description, *remainedTime, *skinName;
        eng::Image* icon;
        cafe::VQPfUISimpleButton *exit, *browse, *claim;
        cafe::VQPfUIProgressBarEx* bar;
        eng::Image* expiredBackground;
        // The stamp is passed as a rect and ends up in _expiredText, so the dialog receives the
        // whole stamp and not just the label on it.
        eng::RectTransform* expiredStamp;
    };
    static void Dialog(cafe::VQPfUIDialogSpecialSkinEvent& d, const DialogParts& p) {
        using D = cafe::VQPfUIDialogSpecialSkinEvent;
        cafe::content::Wire(d, &D::_pivot, p.pivot, &D::_textDescription, p.description, &D::_textRemainedTime,
                            p.remainedTime, &D::_textSkinName, p.skinName, &D::_iconSkin, p.icon, &D::_btnExit,
                            p.exit, &D::_btnBrowserSkins, p.browse, &D::_btnClaim, p.claim, &D::_progressBar, p.bar,
                            &D::_imageExpiredBackground, p.expiredBackground, &D::_expiredText, p.expiredStamp);
    }
};
