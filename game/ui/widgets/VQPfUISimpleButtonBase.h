/*
 * Routes clicks from either face through one pair of handlers to the owner's callbacks, and keeps
 * the visible parts in line with the stored state. Awake checks the required parts, gathers the
 * effects, applies the enabled flag and then runs the subclass hooks; _alive lets Start call its
 * hook only if that succeeded. Visibility belongs to the pivot's object, while the enabled state
 * decides which face is active below it, so the two can change independently.
 */
#pragma once
// What the plain and the hold-to-repeat button share: two faces swapped by SetEnabled, the
// texts, icon and badge, the click effects collected from the button's own object, and the
// click order (effects, then the click sound, then the owner's callback). The faces' click
// events are bound to the two handlers in the template, so clones keep the binding.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/core/fx/VQFXBase.h"
#include "game/ui/widgets/VQPfUIBadge.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

// TSelf must be the class that derives from this template, since the click handlers static_cast
// this to it. TFace is the type of the normal face only; the disabled face is a plain eng::Button
// for every variant.
template <class TSelf, class TFace>
class VQPfUISimpleButtonBase : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    // Raised by the normal face, whereas OnButtonClickedOnDisable is raised by the disabled one,
    // so an owner can still answer a tap on a button that is switched off.
    eng::Callback<TSelf*> OnButtonClicked;
    eng::Callback<TSelf*> OnButtonClickedOnDisable;
    eng::Ref<eng::Object> CustomData;
    int CustomDataInt = 0;

    const std::string& MainTitle() const { return _mainTitle; }
    // The string is stored even when the button has no such label, so the getter returns what was
    // set in either case. The two descriptions work the same way.
    void SetMainTitle(const std::string& s) {
        _mainTitle = s;
        _UpdateUIText(_textMainTitle.Get(), s);
    }
    const std::string& Description1() const { return _description1; }
    void SetDescription1(const std::string& s) {
        _description1 = s;
        _UpdateUIText(_textDescription1.Get(), s);
    }
    const std::string& Description2() const { return _description2; }
    void SetDescription2(const std::string& s) {
        _description2 = s;
        _UpdateUIText(_textDescription2.Get(), s);
    }

    // A call made before Awake is not lost: the flag is kept and Awake applies it to the faces
    // again.
    void SetEnabled(bool enabled) {
        if (enabled == _enabled) return;
        _enabled = enabled;
        _UpdateUIEnabled();
    }
    bool GetEnabled() const { return _enabled; }

    void SetIcon(eng::Sprite* sprite) {
        if (eng::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    }
    void ShowIcon(bool show) { WidgetShow::Set(_icon.Get(), show); }
    void ShowMainTitle(bool show) { WidgetShow::Set(_textMainTitle.Get(), show); }
    void ShowBadge(bool show) {
        if (VQPfUIBadge* badge = _badge.Get()) badge->ShowBadge(show);
    }
    VQPfUIBadge* Badge() const { return _badge.Get(); }
    eng::Image* Icon() const { return _icon.Get(); }
    TFace* NormalFace() const { return _btnNormal.Get(); }
    eng::Button* DisabledFace() const { return _btnDisabled.Get(); }

    using SceneBehaviourProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override {
        eng::Transform* pivot = _pivot.Get();
        // An unchanged state returns here, so the effects play only on a real change from hidden
        // to shown, not on each call with withEffect set.
        if (!pivot || pivot->gameObject()->activeSelf() == bShow) return;
        pivot->gameObject()->SetActive(bShow);
        if (bShow && withEffect) _StartButtonClickFX();
    }
    bool IsVisible() const override {
        const eng::Transform* pivot = _pivot.Get();
        return pivot && pivot->gameObject()->activeSelf();
    }

    void StartButtonClickFX() { _StartButtonClickFX(); }
    void ResetButtonClickFX() { _ResetButtonClickFX(); }

    eng::Vector3 GetCenterPosition() const { return GetCenterPoint()->position(); }
    // The optional centre marker wins over the button's own transform, for layouts whose visual
    // middle is not the object's origin.
    eng::Transform* GetCenterPoint() const {
        if (eng::RectTransform* c = _posCenter.Get()) return c;
        return transform();
    }
    eng::Vector2 GetButtonSize() const {
        if (const eng::RectTransform* c = _posCenter.Get()) return c->rect().size();
        // Without a centre marker the size comes from the button's own RectTransform, and it is
        // zero if the object has none.
        if (const eng::RectTransform* own = eng::RectTransform::Of(transform())) return own->rect().size();
        return {0, 0};
    }

    // Template set-up: binds the faces' clicks to the two handlers as persistent listeners.
    void BindFaceClicks() {
        using Base = VQPfUISimpleButtonBase<TSelf, TFace>;
        // The template keyword is required because the type of n depends on TFace. The handlers
        // are named through Base, so the same binding code serves every subclass.
        if (TFace* n = _btnNormal.Get()) n->onClick().template AddPersistentListener<Base>(this, &Base::_OnButtonClickedNormal);
        if (eng::Button* d = _btnDisabled.Get())
            d->onClick().template AddPersistentListener<Base>(this, &Base::_OnButtonClickedDisabled);
    }

    bool PlayDefaultClickSfx() const { return _playDefaultClickSfx; }
    void SetPlayDefaultClickSfx(bool v) { _playDefaultClickSfx = v; }

protected:
    void Awake() override {
        // A button lacking its pivot or either face stays inert: no effects are collected, and
        // neither _OnCreated, _MyAwake nor _MyStart runs.
        if (!_pivot || !_btnNormal || !_btnDisabled) return;
        _alive = true;
        _fxes.clear();
        for (VQFXBase* fx : gameObject()->template GetComponents<VQFXBase>())
            _fxes.emplace_back(fx);
        // The order matters to subclasses: faces and badge are settled before _OnCreated, and
        // _OnCreated runs before _MyAwake, so _MyAwake sees a fully set-up button.
        _UpdateUIEnabled();
        ShowBadge(false);
        _OnCreated();
        _MyAwake();
    }
    void Start() override {
        if (_alive) _MyStart();
    }
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    // Set-up a subclass adds before _MyAwake.
    virtual void _OnCreated() {}
    // Each variant decides whether a normal click plays the effects; the disabled face uses the
    // _showEffectOnDisableClick flag instead.
    virtual bool _EffectOnNormalClick() const = 0;

    // The normal face's click.
    void _OnButtonClickedNormal() {
        if (_EffectOnNormalClick()) _StartButtonClickFX();
        _PlayClickSound();
        // The callback stays last, so nothing here touches the button after the owner's code,
        // which may hide or destroy it.
        OnButtonClicked(static_cast<TSelf*>(this));
    }
    // The disabled face's click.
    void _OnButtonClickedDisabled() {
        if (_showEffectOnDisableClick) _StartButtonClickFX();
        _PlayClickSound();
        OnButtonClickedOnDisable(static_cast<TSelf*>(this));
    }

    void _PlayClickSound() {
        if (!_playDefaultClickSfx || !Managers::HasInstance()) return;
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxButtonClick();
    }
    static void _UpdateUIText(eng::Text* label, const std::string& s) {
        if (label) label->SetText(s);
    }
    void _UpdateUIEnabled() {
        TFace* normal = _btnNormal.Get();
        eng::Button* disabled = _btnDisabled.Get();
        // Both faces are needed before either is switched, so exactly one of them has its active
        // flag set afterwards.
        if (!normal || !disabled) return;
        normal->gameObject()->SetActive(_enabled);
        disabled->gameObject()->SetActive(!_enabled);
    }
    void _StartButtonClickFX() {
        // The effects are held as Refs and checked one by one, so an effect removed after Awake is
        // skipped.
        for (auto& fx : _fxes)
            if (VQFXBase* f = fx.Get()) f->StartFX();
    }
    void _ResetButtonClickFX() {
        for (auto& fx : _fxes)
            if (VQFXBase* f = fx.Get()) f->ResetFX();
    }

    // The object that ShowObject switches and IsVisible reads.
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Image> _icon;
    eng::Ref<TFace> _btnNormal;
    eng::Ref<eng::Button> _btnDisabled;
    eng::Ref<eng::Text> _textMainTitle, _textDescription1, _textDescription2;
    eng::Ref<VQPfUIBadge> _badge;
    eng::Ref<eng::RectTransform> _posCenter;
    bool _showEffectOnDisableClick = true;
    bool _playDefaultClickSfx = true;
    std::string _mainTitle, _description1, _description2;
    std::vector<eng::Ref<VQFXBase>> _fxes;
    bool _enabled = true;
    // Set once Awake has found the required parts.
    bool _alive = false;
};

}  // namespace cafe
