/*
 * Joins the playing screen's HUD to the rest of the game: outside calls are forwarded to the child
 * widgets, and clicks go out through the controller or callbacks. Awake records where the four
 * layout groups rest and wires the widgets. OnEnable hides the groups and subscribes to the event
 * bus, and OnDisable unsubscribes. Change events redraw the counters from the saved items, while
 * earning events pop up a floating text. A forward does nothing when its widget is not set, and
 * the getters then give zero, false or no value.
 */
#include "game/ui/hud/VQPfUIMenuPlaying.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/Managers.h"
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/ui/hud/VQHudEvents.h"

namespace cafe {

namespace {

// The pointer leads into the archive's own record, so it is fetched for each use and not kept.
// Null means that there is no record to show yet.
ArchiveItems* SavedItems() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return nullptr;
    return &Managers::Instance()->Archive()->Items();
}

// Widens the 2D anchored position so that it can be added to the 3D slide offsets.
eng::Vector3 Anchored(const eng::RectTransform& rt) {
    const eng::Vector2 p = rt.anchoredPosition();
    return {p.x, p.y, 0};
}

}  // namespace

void VQPfUIMenuPlaying::Awake() {
    _SetUp();
}

// Runs once from Awake. The wiring goes in stages and ends at the first missing widget, so the
// widgets checked after it get no handlers and the starting level and move count are not set.
void VQPfUIMenuPlaying::_SetUp() {
    if (!_layoutLeft || !_layoutTop || !_layoutRight || !_layoutBottom) return;
    // The resting places must be read before any slide, since ShowUIForSpecialItem returns the
    // groups to them. Each outer place lies kOutDistance beyond the group's own screen edge: a
    // left group resting at x = 40 goes to 40 - kOutDistance.
    _layoutOriginalPosLeft = Anchored(*_layoutLeft);
    _layoutOriginalPosTop = Anchored(*_layoutTop);
    _layoutOriginalPosRight = Anchored(*_layoutRight);
    _layoutOriginalPosBottom = Anchored(*_layoutBottom);
    _layoutOriginalPosLeftOut = _layoutOriginalPosLeft + eng::Vector3{-kOutDistance, 0, 0};
    _layoutOriginalPosTopOut = _layoutOriginalPosTop + eng::Vector3{0, kOutDistance, 0};
    _layoutOriginalPosRightOut = _layoutOriginalPosRight + eng::Vector3{kOutDistance, 0, 0};
    _layoutOriginalPosBottomOut = _layoutOriginalPosBottom + eng::Vector3{0, -kOutDistance, 0};

    // Handlers hold a Ref and check it, so a widget or an event that outlives this HUD calls
    // nothing.
    eng::Ref<VQPfUIMenuPlaying> self(this);
    if (VQPfUISimpleButton* settings = _btnSettings.Get())
        settings->OnButtonClicked = [self](VQPfUISimpleButton* b) {
            if (auto* hud = self.Get()) hud->_OnButtonSetting(b);
        };
    if (!_btnPhoneForOrder) return;
    _btnPhoneForOrder->OnButtonClicked = [self](VQPfUISimpleButton* b) {
        if (auto* hud = self.Get()) hud->_OnButtonOrder(b);
    };
    if (!_btnSpecialSkinEvent) return;
    _btnSpecialSkinEvent->OnButtonClicked = [self](VQPfUIButtonSpecialSkinEvent* b) {
        if (auto* hud = self.Get()) hud->_OnButtonSpecialSkinEvent(b);
    };
    // The button reports the end of its countdown here as well as its clicks; both are passed on
    // with the button as argument.
    _btnSpecialSkinEvent->OnRemainedTimeComplete = [self](VQPfUIButtonSpecialSkinEvent* b) {
        if (auto* hud = self.Get()) hud->_OnButtonSpecialSkinEventTimeComplete(b);
    };
    if (!_uiCurrentOrder) return;
    _uiCurrentOrder->OnShowGuideForNotEnoughEnergy =
        [self](DescriptorElement::VQReasonNotEnoughEnergy reason) {
            if (auto* hud = self.Get()) hud->_OnShowGuideForNotEnoughEnergy(reason);
        };
    if (!_uiNextTask || !_uiDayAndTime || !_uiMoney) return;
    _uiMoney->OnButtonAdd = [self] {
        if (auto* hud = self.Get()) hud->_OnButtonAddMoney();
    };
    if (!_uiGem || !_uiEnergy) return;
    _uiEnergy->OnButtonAdd = [self] {
        if (auto* hud = self.Get()) hud->_OnButtonAddEnergy();
    };
    if (!_textLevel) return;
    // Gives the texts a defined start, level 1 and a count of 0 out of 0, until the game sets real
    // values.
    SetLevelNumber(1);
    MoveCount_SetCount(0, 0, false);
}

// The groups stay hidden after enabling until ShowAllUI(true) is called.
void VQPfUIMenuPlaying::OnEnable() {
    ShowAllUI(false);
    _AddListeners();
}

// Unsubscribing here means that a disabled HUD misses changes. Since the counters read the saved
// record, the next change event or SetController brings them up to date.
void VQPfUIMenuPlaying::OnDisable() {
    StopAllRoutines();
    _RemoveListeners();
}

void VQPfUIMenuPlaying::_AddListeners() {
    // Dropping the old subscriptions first makes a repeated call harmless; otherwise each event
    // would be handled twice.
    _RemoveListeners();
    eng::Ref<VQPfUIMenuPlaying> self(this);
    using eng::EventBus;
    _listeners.push_back(
        {VQHudEvents::kMoneyChanged,
         EventBus::AddListener(VQHudEvents::kMoneyChanged, std::function<void(float)>([self](float v) {
                                   if (auto* hud = self.Get()) hud->_OnMoneyChanged(v);
                               }))});
    _listeners.push_back(
        {VQHudEvents::kGemChanged,
         EventBus::AddListener(VQHudEvents::kGemChanged, std::function<void(float)>([self](float v) {
                                   if (auto* hud = self.Get()) hud->_OnGemChanged(v);
                               }))});
    // The payload type differs by event: energy events carry an int, money and gem events a float.
    // The function type given here has to match it.
    _listeners.push_back(
        {VQHudEvents::kEnergyChanged,
         EventBus::AddListener(VQHudEvents::kEnergyChanged, std::function<void(int)>([self](int v) {
                                   if (auto* hud = self.Get()) hud->_OnEnergyChanged(v);
                               }))});
    _listeners.push_back(
        {VQHudEvents::kMoneyEarningEffect,
         EventBus::AddListener(VQHudEvents::kMoneyEarningEffect, std::function<void(float)>([self](float v) {
                                   if (auto* hud = self.Get()) hud->_OnMoneyEarningEffect(v);
                               }))});
    _listeners.push_back(
        {VQHudEvents::kEnergyEarningEffect,
         EventBus::AddListener(VQHudEvents::kEnergyEarningEffect, std::function<void(int)>([self](int v) {
                                   if (auto* hud = self.Get()) hud->_OnEnergyEarningEffect(v);
                               }))});
}

// Removal needs both the event and the id that AddListener returned, which is why each pair is
// kept in _listeners.
void VQPfUIMenuPlaying::_RemoveListeners() {
    for (const Listener& l : _listeners)
        eng::EventBus::RemoveListener(l.event, l.id);
    _listeners.clear();
}

// A null controller is ignored and the earlier one is kept. Settings and order clicks do nothing
// until a controller has been set.
void VQPfUIMenuPlaying::SetController(ControllerGame* controller) {
    if (!controller) return;
    _controller = controller;
    if (!Managers::HasInstance()) return;
    // The zeros are placeholders, because these handlers read the saved record. Calling them here
    // fills the counters without waiting for a first change.
    _OnMoneyChanged(0);
    _OnGemChanged(0);
    _OnEnergyChanged(0);
}

// Groups already in the wanted state are skipped, so they are not switched again. This changes
// visibility only and leaves the slide positions alone.
void VQPfUIMenuPlaying::ShowAllUI(bool show) {
    for (eng::RectTransform* group :
         {_layoutLeft.Get(), _layoutTop.Get(), _layoutRight.Get(), _layoutBottom.Get()})
        if (group && group->gameObject()->activeSelf() != show) group->gameObject()->SetActive(show);
}

// The flag speaks of the special item, not of the HUD: true slides the groups off the screen to
// make room, and false brings them back to rest.
void VQPfUIMenuPlaying::ShowUIForSpecialItem(bool show, float duration) {
    const struct {
        eng::RectTransform* group;
        eng::Vector3 in, out;
    } groups[] = {{_layoutLeft.Get(), _layoutOriginalPosLeft, _layoutOriginalPosLeftOut},
                  {_layoutTop.Get(), _layoutOriginalPosTop, _layoutOriginalPosTopOut},
                  {_layoutRight.Get(), _layoutOriginalPosRight, _layoutOriginalPosRightOut},
                  {_layoutBottom.Get(), _layoutOriginalPosBottom, _layoutOriginalPosBottomOut}};
    for (const auto& g : groups) {
        if (!g.group) continue;
        const eng::Vector3 to = show ? g.out : g.in;
        eng::UITweens::AnchorPos(g.group, {to.x, to.y}, duration).SetEase(eng::kDefaultEase);
    }
}

// The three tip calls leave the choice of what is shown to the tip widget, so setting a tip does
// not mean that it appears at once.
void VQPfUIMenuPlaying::GameTip_SetCurrentTip(VQGameTipType::VQTipType tip) {
    if (VQPfUIGameTip* t = _uiGameTip.Get()) t->SetCurrentGameTipType(tip);
}

void VQPfUIMenuPlaying::GameTip_RemoveTip(VQGameTipType::VQTipType tip) {
    if (VQPfUIGameTip* t = _uiGameTip.Get()) t->RemoveGameTip(tip);
}

void VQPfUIMenuPlaying::GameTip_RemoveAllTips() {
    if (VQPfUIGameTip* t = _uiGameTip.Get()) t->RemoveAllTips();
}

// A zero vector stands for a missing button and cannot be told from a real position at the origin,
// unlike the empty result of NextTask_GetPosition.
eng::Vector3 VQPfUIMenuPlaying::OrderApp_GetButtonPos() const {
    const VQPfUISimpleButton* phone = _btnPhoneForOrder.Get();
    return phone ? phone->GetCenterPosition() : eng::Vector3{0};
}

void VQPfUIMenuPlaying::SetLevelNumber(int level) {
    if (eng::Text* t = _textLevel.Get()) t->SetText(AfxGlobal::LevelNumberToLevelText(level));
}

void VQPfUIMenuPlaying::MoveCount_SetCount(int currentCount, int totalCount, bool withEffect) {
    IVQPfUIMoveCount* counter = _moveCount.Get();
    if (!counter) return;
    counter->SetMoveCount(currentCount, totalCount);
    // Played after the new numbers are in place, so the effect shows the updated count.
    if (withEffect) counter->ShowMoveCountEffect();
}

void VQPfUIMenuPlaying::MoveCount_SetTitle(const std::string& title) {
    if (IVQPfUIMoveCount* counter = _moveCount.Get()) counter->SetTitle(title);
}

// Sound needs the managers and an audio manager, but opening the settings does not: without them
// the click is silent and still goes through.
void VQPfUIMenuPlaying::_OnButtonSetting(VQPfUISimpleButton* /*button*/) {
    ControllerGame* controller = _controller.Get();
    if (!controller) return;
    if (Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxButtonClick();
    controller->OnButtonSettingFromPlay();
}

// The controller is not used for the launch itself; its presence only marks that the HUD has been
// connected to a game.
void VQPfUIMenuPlaying::_OnButtonOrder(VQPfUISimpleButton* /*button*/) {
    if (!_controller) return;
    _onButtonLaunchOrderApp();
}

void VQPfUIMenuPlaying::_OnButtonSpecialSkinEvent(VQPfUIButtonSpecialSkinEvent* button) {
    _onButtonSpecialSkinEvent(button);
}

void VQPfUIMenuPlaying::_OnButtonSpecialSkinEventTimeComplete(VQPfUIButtonSpecialSkinEvent* button) {
    _onButtonSpecialSkinEventTimeComplete(button);
}

void VQPfUIMenuPlaying::_OnShowGuideForNotEnoughEnergy(DescriptorElement::VQReasonNotEnoughEnergy reason) {
    _onShowGuideForNotEnoughEnergy(reason);
}

// Shared by money, gem and energy, which use the same counter widget; this is why whole-number
// amounts are turned into floats. Every refresh plays the counter's effect, even if the amount is
// unchanged.
void VQPfUIMenuPlaying::_RefreshCounter(VQPfUIMoney* counter, float value) {
    if (!counter) return;
    counter->SetMoney(value);
    counter->ShowMoneyEarningEffect();
}

// The counters show the saved record, whatever value the event carries.
void VQPfUIMenuPlaying::_OnMoneyChanged(float /*value*/) {
    if (ArchiveItems* items = SavedItems()) _RefreshCounter(_uiMoney.Get(), items->Money());
}

void VQPfUIMenuPlaying::_OnGemChanged(float /*value*/) {
    if (ArchiveItems* items = SavedItems()) _RefreshCounter(_uiGem.Get(), float(items->Gem()));
}

void VQPfUIMenuPlaying::_OnEnergyChanged(int /*value*/) {
    if (ArchiveItems* items = SavedItems()) _RefreshCounter(_uiEnergy.Get(), float(items->Energy()));
}

std::string VQPfUIMenuPlaying::MoneyGainText(float amount) {
    return AfxGlobal::PriceToString(amount, true, true, true);
}

// A minus sign comes with the number, so only the plus is added: 5 gives "+5", -3 gives "-3" and 0
// gives "0".
std::string VQPfUIMenuPlaying::EnergyGainText(int amount) {
    return amount > 0 ? eng::Format("+{0}", amount) : eng::ToString(amount);
}

// The counter must not be null, so callers check it first. If the pool is absent or gives no
// object, the text is skipped and the counter itself is unaffected.
void VQPfUIMenuPlaying::_ShowGainText(VQPfUIMoney* counter, const std::string& text, bool gain) {
    const eng::Vector3 at = counter->GetMoneyTextPosition();
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return;
    auto* effect = Managers::Instance()->ObjectPool()->PopupObject<VQPfUIEffectMoneyEarningText>(
        VQObjectPoolItemType::VQPfUIEffectMoneyEarningText, nullptr);
    if (!effect) return;
    // A gain appears in green above the counter's text and a loss in red below it, both
    // kGainTextOffset away.
    const eng::Vector3 offset{0, gain ? kGainTextOffset : -kGainTextOffset, 0};
    effect->StartEffect(text, gain ? eng::Color::Green() : eng::Color::Red(), at + offset, !gain);
}

// Zero money counts as a gain and is shown in green, while zero energy is skipped by the handler
// below.
void VQPfUIMenuPlaying::_OnMoneyEarningEffect(float amount) {
    if (VQPfUIMoney* money = _uiMoney.Get()) _ShowGainText(money, MoneyGainText(amount), amount >= 0);
}

void VQPfUIMenuPlaying::_OnEnergyEarningEffect(int amount) {
    VQPfUIMoney* energy = _uiEnergy.Get();
    if (amount == 0 || !energy) return;
    _ShowGainText(energy, EnergyGainText(amount), amount > 0);
}

void VQPfUIMenuPlaying::NextTask_Show(bool show) {
    if (VQPfUINextTask* t = _uiNextTask.Get()) t->ShowObject(show, false);
}

void VQPfUIMenuPlaying::NextTask_SetCurrentTaskIndex(int taskIndex) {
    if (VQPfUINextTask* t = _uiNextTask.Get()) t->SetCurrentTaskIndex(taskIndex);
}

void VQPfUIMenuPlaying::NextTask_RefreshUI() {
    if (VQPfUINextTask* t = _uiNextTask.Get()) t->RefreshUI();
}

// An empty result tells the caller that there is no task widget to point at.
std::optional<eng::Vector3> VQPfUIMenuPlaying::NextTask_GetPosition() const {
    if (const VQPfUINextTask* t = _uiNextTask.Get()) return t->GetPosition();
    return std::nullopt;
}

void VQPfUIMenuPlaying::OrderApp_ShowButton(bool show) {
    if (VQPfUISimpleButton* b = _btnPhoneForOrder.Get()) b->ShowObject(show, false);
}

void VQPfUIMenuPlaying::CurrentOrder_TryToShowTutorialHandClick() {
    if (VQPfUICurrentOrder* o = _uiCurrentOrder.Get()) o->TryToShowTutorialHandClick();
}

void VQPfUIMenuPlaying::SpecialSkinEvent_ShowButton(bool show) {
    if (VQPfUIButtonSpecialSkinEvent* b = _btnSpecialSkinEvent.Get()) b->ShowObject(show, false);
}

void VQPfUIMenuPlaying::SpecialSkinEvent_SetEventStartTime(eng::DateTime startUtc, double durationSeconds) {
    if (VQPfUIButtonSpecialSkinEvent* b = _btnSpecialSkinEvent.Get())
        b->SetEventStartTime(startUtc, durationSeconds);
}

// Also false when there is no button, so a caller needs no separate check.
bool VQPfUIMenuPlaying::SpecialSkinEvent_IsVisible() const {
    const VQPfUIButtonSpecialSkinEvent* b = _btnSpecialSkinEvent.Get();
    return b && b->IsVisible();
}

// The scale effect is separate from the bar's own movement: progressively is passed on with the
// value, and the effect is started afterwards.
void VQPfUIMenuPlaying::SpecialSkinEvent_SetProgress(float value, bool progressively, bool showScaleEffect) {
    VQPfUIButtonSpecialSkinEvent* b = _btnSpecialSkinEvent.Get();
    if (!b) return;
    b->SetProgressValue(value, progressively);
    if (showScaleEffect) b->ShowEffectScaling();
}

void VQPfUIMenuPlaying::SpecialSkinEvent_ShowBadge(bool show) {
    if (VQPfUIButtonSpecialSkinEvent* b = _btnSpecialSkinEvent.Get()) b->ShowBadge(show);
}

// The saved level is read by the panel itself, so only the effect flag and the added experience
// are passed on.
void VQPfUIMenuPlaying::DayAndTime_CafeLevel_Refresh(bool showEffect, float additionalExp) {
    if (VQPfUIDayAndTime* d = _uiDayAndTime.Get()) d->CafeLevel_Refresh(showEffect, additionalExp);
}

void VQPfUIMenuPlaying::DayAndTime_CafeLevel_SetFull(bool showEffect, float additionalExp) {
    if (VQPfUIDayAndTime* d = _uiDayAndTime.Get()) d->CafeLevel_SetFull(showEffect, additionalExp);
}

}  // namespace cafe
