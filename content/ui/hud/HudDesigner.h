#pragma once
// Designer access of the HUD's builders: the references each widget's template wires.
#include "engine/core/Component.h"
#include "game/core/util/VQPfUIEffectMoneyEarningText.h"
#include "game/ui/hud/VQPfUIButtonSpecialSkinEvent.h"
#include "game/ui/hud/VQPfUICurrentOrder.h"
#include "game/ui/hud/VQPfUIDayAndTime.h"
#include "game/ui/hud/VQPfUIDialogSpecialSkinEvent.h"
#include "game/ui/hud/VQPfUIGameTip.h"
#include "game/ui/hud/VQPfUIInteractableActions.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "game/ui/hud/VQPfUINextTask.h"
#include "game/ui/widgets/VQPfUIMoney.h"

template <>
struct eng::Designer<struct HudDesignerTag> {
    using Hud = cafe::VQPfUIMenuPlaying;
    static void Groups(Hud& h, eng::RectTransform* left, eng::RectTransform* top, eng::RectTransform* right,
                       eng::RectTransform* bottom) {
        h._layoutLeft = left;
        h._layoutTop = top;
        h._layoutRight = right;
        h._layoutBottom = bottom;
    }
    static void Buttons(Hud& h, cafe::VQPfUISimpleButton* settings, cafe::VQPfUISimpleButton* phone,
                        cafe::VQPfUIButtonSpecialSkinEvent* skin) {
        h._btnSettings = settings;
        h._btnPhoneForOrder = phone;
        h._btnSpecialSkinEvent = skin;
    }
    static void Panels(Hud& h, cafe::VQPfUICurrentOrder* order, cafe::VQPfUINextTask* task,
                       cafe::VQPfUIDayAndTime* day, cafe::VQPfUIGameTip* tip) {
        h._uiCurrentOrder = order;
        h._uiNextTask = task;
        h._uiDayAndTime = day;
        h._uiGameTip = tip;
    }
    static void Counters(Hud& h, cafe::VQPfUIMoney* money, cafe::VQPfUIMoney* gem,
                         cafe::VQPfUIMoney* energy) {
        h._uiMoney = money;
        h._uiGem = gem;
        h._uiEnergy = energy;
    }
    static void Level(Hud& h, eng::Text* level) { h._textLevel = level; }

    static void Money(cafe::VQPfUIMoney& m, eng::Text* value, eng::Image* icon,
                      cafe::VQPfUISimpleButton* add) {
        m._textMoney = value;
        m._centerTextMoney = value->rectTransform();
        m._imgMoneyIcon = icon;
        m._btnAdd = add;
    }
    static void Order(cafe::VQPfUICurrentOrder& o, eng::RectTransform* pivot,
                      cafe::VQPfUISimpleButton* speedUp, cafe::VQPfUISimpleButton* byAd, eng::Text* time) {
        o._pivot = pivot;
        o._btnSpeedUp = speedUp;
        o._btnSpeedUpByAD = byAd;
        o._textRemainedTime = time;
    }
    static void Day(cafe::VQPfUIDayAndTime& d, eng::RectTransform* pivot, eng::Text* day, eng::Text* time,
                    eng::Text* ampm, eng::Text* level, eng::Text* exp, cafe::VQPfUIProgressBarEx* bar) {
        d._pivot = pivot;
        d._textDay = day;
        d._textTime = time;
        d._textTimeAmPm = ampm;
        d._textCafeLevel = level;
        d._textAdditionalXP = exp;
        d._progressCafeLevel = bar;
    }
    static void Task(cafe::VQPfUINextTask& t, eng::RectTransform* pivot, eng::GameObject* noProgress,
                     eng::Text* noProgressText, eng::GameObject* withProgress, eng::Text* withProgressText,
                     cafe::VQPfUIProgressBarEx* bar) {
        t._pivot = pivot;
        t._rootNoProgress = noProgress;
        t._textTaskNoProgress = noProgressText;
        t._rootWithProgress = withProgress;
        t._textTaskWithProgress = withProgressText;
        t._progress = bar;
    }
    static void Tip(cafe::VQPfUIGameTip& t, eng::RectTransform* pivot, eng::Text* text) {
        t._pivot = pivot;
        t._textGameTip = text;
    }
    static void SkinButton(cafe::VQPfUIButtonSpecialSkinEvent& b, eng::Transform* pivot,
                           cafe::VQPfUISimpleButton* button, cafe::VQPfUIProgressBarEx* bar,
                           eng::Text* time) {
        b._pivot = pivot;
        b._btnSkinEvent = button;
        b._progressBar = bar;
        b._textRemainedTime = time;
    }
    static void Actions(cafe::VQPfUIInteractableActions& a, eng::RectTransform* pivot,
                        eng::RectTransform* pool, eng::RectTransform* menu,
                        cafe::VQPfUISimpleContinuousButton* prefab) {
        a._pivot = pivot;
        a._rootPool = pool;
        a._rootMenu = menu;
        a._prefabButton = prefab;
    }
    static void EarningText(cafe::VQPfUIEffectMoneyEarningText& e, eng::RectTransform* pivot,
                            eng::Text* text) {
        e._pivot = pivot;
        e._textEarning = text;
    }
    struct DialogParts {
        eng::Transform* pivot;
        eng::Text *description, *remainedTime, *skinName;
        eng::Image* icon;
        cafe::VQPfUISimpleButton *exit, *browse, *claim;
        cafe::VQPfUIProgressBarEx* bar;
        eng::Image* expiredBackground;
        eng::RectTransform* expiredStamp;
    };
    static void Dialog(cafe::VQPfUIDialogSpecialSkinEvent& d, const DialogParts& p) {
        d._pivot = p.pivot;
        d._textDescription = p.description;
        d._textRemainedTime = p.remainedTime;
        d._textSkinName = p.skinName;
        d._iconSkin = p.icon;
        d._btnExit = p.exit;
        d._btnBrowserSkins = p.browse;
        d._btnClaim = p.claim;
        d._progressBar = p.bar;
        d._imageExpiredBackground = p.expiredBackground;
        d._expiredText = p.expiredStamp;
    }
};
