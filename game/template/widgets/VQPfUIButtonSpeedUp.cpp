/*
 * Runs the fold and unfold of the speed panel and passes the player's choice on to the owner.
 * Awake wires the three buttons and forces the folded state; from then on a click on the main
 * button toggles the panel, while a choice or a press outside folds it. The shown flag flips as
 * soon as an animation starts, and the tween's completion finishes the visible switch between
 * labels and choices. Each change of direction first kills the running tween, so that an old
 * completion cannot undo the new state.
 */
#include "game/template/widgets/VQPfUIButtonSpeedUp.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

namespace {
constexpr const char* kNoLabel = "'";
}

void VQPfUIButtonSpeedUp::Awake() {
    // With one of these references missing the widget stays not alive: no button is wired, and
    // Start and Update do nothing. The panel root is not among them, so the code that uses it
    // tests it separately.
    if (!_pivot || !_btnSelf || !_textTitle || !_textValue1 || !_btnSpeedUpX1 || !_btnSpeedUpX2) return;
    _alive = true;
    _btnSelf->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonClickedSelf(b); };
    _btnSpeedUpX1->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonClickedSpeed1(b); };
    _btnSpeedUpX2->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonClickedSpeed2(b); };
    _btnSpeedUpX1->SetMainTitle(eng::Format("x{0}", 1));
    _btnSpeedUpX2->SetMainTitle(eng::Format("x{0}", 2));
    _MyAwake();
    // Folding comes last, so whatever the hook did, the widget starts folded.
    _FoldNow();
}

void VQPfUIButtonSpeedUp::Start() {
    if (_alive) _MyStart();
}

void VQPfUIButtonSpeedUp::OnDestroy() {
    _KillPanelTweens();
    // A killed tween can leave the panel partly scaled, so the full scale is put back.
    if (eng::Transform* panel = _rootSpeedButton.Get()) panel->SetLocalScale(_scaleShow);
}

void VQPfUIButtonSpeedUp::Update() {
    if (!_alive || !_speedupButtonShown) return;
    eng::Vector2 point;
    // This tests a held button or touch, not the moment of pressing, so a press that slides off
    // the widget folds it too. The mouse is asked first, and the touchscreen only when the left
    // button is up.
    if (eng::Input::GetMouseButton(0))
        point = eng::Input::mousePosition();
    else if (eng::Input::touchscreenPrimaryHeld())
        point = eng::Input::touchscreenPrimaryPosition();
    else
        return;
    eng::RaycastResult hit;
    // A press on the widget's own parts is left to the buttons' click handlers; folding here as
    // well would make the main button's click unfold the panel again. A press that hits no GUI
    // counts as outside.
    if (MyHelper::RaycastGui(point, hit) && _IsSelfOrBelow(hit.gameObject.Get())) return;
    _HideSpeedupButton(true);
}

// Climbs the parents from the hit object, so the widget's own object and anything nested in it at
// any depth count as inside.
bool VQPfUIButtonSpeedUp::_IsSelfOrBelow(const eng::GameObject* go) const {
    if (!go) return false;
    const eng::Transform* self = transform();
    for (const eng::Transform* t = go->transform(); t; t = t->parent())
        if (t == self) return true;
    return false;
}

void VQPfUIButtonSpeedUp::_OnButtonClickedSelf(VQPfUISimpleButton* /*button*/) {
    if (_speedupButtonShown)
        _HideSpeedupButton(true);
    else
        _ShowSpeedupButton(true);
}

void VQPfUIButtonSpeedUp::_OnButtonClickedSpeed1(VQPfUISimpleButton* /*button*/) {
    // The fold starts before the owner is told, so IsUnfolded() is already false inside the
    // callback.
    _HideSpeedupButton(true);
    OnButtonClickedSpeed1(this);
}

void VQPfUIButtonSpeedUp::_OnButtonClickedSpeed2(VQPfUISimpleButton* /*button*/) {
    _HideSpeedupButton(true);
    OnButtonClickedSpeed2(this);
}

void VQPfUIButtonSpeedUp::_ShowSpeedupButton(bool withEffect) {
    eng::Transform* panel = _rootSpeedButton.Get();
    if (_speedupButtonShown || !panel) return;
    panel->gameObject()->SetActive(true);
    // The labels go at once, but the choices appear only when the panel is fully open; folding
    // works in the opposite order.
    _ShowLabels(false);
    // A fold still running would, on completion, deactivate the panel that is being opened.
    _KillPanelTweens();
    panel->SetLocalScale(_scaleShow);
    if (withEffect) {
        eng::Ref<VQPfUIButtonSpeedUp> self(this);
        // Only y differs between the two scales, so the panel grows from height 0 to 1 in 0.25 s;
        // OutBack carries it slightly past 1 before it settles.
        eng::Tweens::LocalScale(panel, _scaleShow, kFoldDuration)
            .From(_scaleHide)
            .SetEase(eng::Ease::OutBack)
            .OnComplete([self] {
                // The tween may complete after the widget is gone, so the reference is resolved
                // again here.
                if (VQPfUIButtonSpeedUp* w = self.Get()) w->_ShowChoices(true);
            });
    } else {
        _ShowChoices(true);
    }
    // Set without waiting for the tween, so a second click during the unfolding folds the panel.
    _speedupButtonShown = true;
}

void VQPfUIButtonSpeedUp::_HideSpeedupButton(bool withEffect) {
    eng::Transform* panel = _rootSpeedButton.Get();
    if (!_speedupButtonShown || !panel) return;
    // An unfold still running would otherwise bring the choices back when it completes.
    _KillPanelTweens();
    panel->SetLocalScale(_scaleShow);
    _ShowChoices(false);
    if (withEffect) {
        eng::Ref<VQPfUIButtonSpeedUp> self(this);
        eng::Tweens::LocalScale(panel, _scaleHide, kFoldDuration).OnComplete([self] {
            VQPfUIButtonSpeedUp* w = self.Get();
            if (!w) return;
            // The panel stays active until the tween ends, as the shrinking could not be seen on
            // an inactive object.
            if (eng::Transform* p = w->_rootSpeedButton.Get()) p->gameObject()->SetActive(false);
            w->_ShowLabels(true);
        });
    } else {
        panel->gameObject()->SetActive(false);
        _ShowLabels(true);
    }
    _speedupButtonShown = false;
}

void VQPfUIButtonSpeedUp::_FoldNow() {
    // The hide step returns at once when the flag is false, so it is raised first to make the fold
    // really run.
    _speedupButtonShown = true;
    _HideSpeedupButton(false);
    // Without a panel root the hide step returns early and leaves the flag raised, so it is
    // cleared here as well.
    _speedupButtonShown = false;
}

void VQPfUIButtonSpeedUp::_ShowChoices(bool show) {
    if (VQPfUISimpleButton* b = _btnSpeedUpX1.Get()) b->ShowObject(show, false);
    if (VQPfUISimpleButton* b = _btnSpeedUpX2.Get()) b->ShowObject(show, false);
}

void VQPfUIButtonSpeedUp::_ShowLabels(bool show) {
    if (eng::Text* t = _textTitle.Get()) t->gameObject()->SetActive(show);
    if (eng::Text* t = _textValue1.Get()) t->gameObject()->SetActive(show);
}

// Tweens are found by their target, the panel transform, so no handle has to be stored.
void VQPfUIButtonSpeedUp::_KillPanelTweens() {
    if (eng::Transform* panel = _rootSpeedButton.Get()) eng::Tweens::Kill(panel);
}

// This and the forwarders below tolerate a missing button: a getter then returns an empty string
// and a setter does nothing.
std::string VQPfUIButtonSpeedUp::SelfButtonMainTitle() const {
    const VQPfUISimpleButton* b = _btnSelf.Get();
    return b ? b->MainTitle() : std::string();
}
void VQPfUIButtonSpeedUp::SetSelfButtonMainTitle(const std::string& s) {
    if (VQPfUISimpleButton* b = _btnSelf.Get()) b->SetMainTitle(s);
}
std::string VQPfUIButtonSpeedUp::SelfButtonDescription1() const {
    const VQPfUISimpleButton* b = _btnSelf.Get();
    return b ? b->Description1() : std::string();
}
void VQPfUIButtonSpeedUp::SetSelfButtonDescription1(const std::string& s) {
    if (VQPfUISimpleButton* b = _btnSelf.Get()) b->SetDescription1(s);
}
std::string VQPfUIButtonSpeedUp::SelfButtonDescription2() const {
    const VQPfUISimpleButton* b = _btnSelf.Get();
    return b ? b->Description2() : std::string();
}
void VQPfUIButtonSpeedUp::SetSelfButtonDescription2(const std::string& s) {
    if (VQPfUISimpleButton* b = _btnSelf.Get()) b->SetDescription2(s);
}
void VQPfUIButtonSpeedUp::SetEnabled(bool enabled) {
    if (VQPfUISimpleButton* b = _btnSelf.Get()) b->SetEnabled(enabled);
}
bool VQPfUIButtonSpeedUp::GetEnabled() const {
    const VQPfUISimpleButton* b = _btnSelf.Get();
    // A missing button counts as disabled.
    return b && b->GetEnabled();
}
void VQPfUIButtonSpeedUp::SetSelfIcon(eng::Sprite* sprite) {
    if (VQPfUISimpleButton* b = _btnSelf.Get()) b->SetIcon(sprite);
}
void VQPfUIButtonSpeedUp::ShowSelfIcon(bool show) {
    if (VQPfUISimpleButton* b = _btnSelf.Get()) b->ShowIcon(show);
}
void VQPfUIButtonSpeedUp::ShowMainTitle(bool show) {
    if (VQPfUISimpleButton* b = _btnSelf.Get()) b->ShowMainTitle(show);
}
void VQPfUIButtonSpeedUp::StartButtonClickFX() {
    if (VQPfUISimpleButton* b = _btnSelf.Get()) b->StartButtonClickFX();
}
void VQPfUIButtonSpeedUp::ShowButton1Icon(bool show) {
    if (VQPfUISimpleButton* b = _btnSpeedUpX1.Get()) b->ShowIcon(show);
}
void VQPfUIButtonSpeedUp::ShowButton2Icon(bool show) {
    if (VQPfUISimpleButton* b = _btnSpeedUpX2.Get()) b->ShowIcon(show);
}

std::string VQPfUIButtonSpeedUp::TextTitle() const {
    const eng::Text* t = _textTitle.Get();
    return t ? t->text() : std::string(kNoLabel);
}
void VQPfUIButtonSpeedUp::SetTextTitle(const std::string& s) {
    if (eng::Text* t = _textTitle.Get()) t->SetText(s);
}
std::string VQPfUIButtonSpeedUp::TextValue1() const {
    const eng::Text* t = _textValue1.Get();
    return t ? t->text() : std::string(kNoLabel);
}
void VQPfUIButtonSpeedUp::SetTextValue1(const std::string& s) {
    if (eng::Text* t = _textValue1.Get()) t->SetText(s);
}

// Works on the pivot and leaves the fold state alone, so a panel hidden while unfolded is still
// unfolded when shown again.
void VQPfUIButtonSpeedUp::ShowObject(bool bShow, bool withEffect) {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    if (pivot->gameObject()->activeSelf() != bShow) pivot->gameObject()->SetActive(bShow);
    // The effect plays on each such request, even if the pivot was already active.
    if (bShow && withEffect) StartButtonClickFX();
}

bool VQPfUIButtonSpeedUp::IsVisible() const {
    const eng::Transform* pivot = _pivot.Get();
    // This is the pivot's own flag, so it can be true while a parent is inactive.
    return pivot && pivot->gameObject()->activeSelf();
}

}  // namespace cafe
