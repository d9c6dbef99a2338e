/*
 * Builds the two input hint dialogs from one function template, with the dialog class choosing the
 * pool type and the look choosing icon and text. The canvas root carries the dialog component, and
 * a pivot below it carries everything visible. The label's text is looked up while the template is
 * built, so the locale handler has to exist by then for a translation to appear.
 */
#include "content/director/tutorial/TutorialDialogTemplate.h"

#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/director/tutorial/VQPfUITutorialInputControlMove.h"
#include "game/director/tutorial/VQPfUITutorialInputControlRotate.h"

struct TutorialDialogTemplateTag;

template <>
struct eng::Designer<TutorialDialogTemplateTag> {
    // Fills the fields both dialogs inherit from their base, so one function serves either class.
    static void Wire(cafe::VQPfUITutorialDialogBase& dialog, cafe::VQObjectPoolItemType type, eng::Transform* pivot) {
        dialog._objectItemType = type;
        dialog._pivot = pivot;
    }
};

namespace cafe::content {

namespace {
// Maps a dialog class to its pool type. A class without a specialization gets None, so a new
// dialog needs its own entry here.
template <class T>
constexpr VQObjectPoolItemType kTypeOf = VQObjectPoolItemType::None;
template <>
constexpr VQObjectPoolItemType kTypeOf<VQPfUITutorialInputControlRotate> = VQObjectPoolItemType::VQPfUITutorialInputControlRotate;
template <>
constexpr VQObjectPoolItemType kTypeOf<VQPfUITutorialInputControlMove> = VQObjectPoolItemType::VQPfUITutorialInputControlMove;
}  // namespace

template <class T>
eng::GameObject* BuildTutorialDialog(eng::Transform* parent, const TutorialDialogLook& look) {
    const VQObjectPoolItemType type = kTypeOf<T>;
    eng::Canvas* canvas = CreateHintCanvas(ObjectPoolItemTypes::NameOf(type), parent, 220);
    // Below the HUD's top bar and right of its task panel, so the money and energy readouts and the
    // task stay in view while it is up, on square screens too.
    eng::RectTransform* pivot =
        eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0.5f, 1.f}, {0.5f, 1.f}, {200, -300}, {700, 200});
    eng::Image* panel = pivot->gameObject()->AddComponent<eng::Image>();
    // A 32 pixel border on the 96 pixel sprite leaves a 32 pixel middle to stretch, so the rounded
    // corners keep their shape on the 700 by 200 panel.
    panel->SetSprite(TutorialSprite("TutorialPanel", 96, 96, eng::Vector4{32}));
    panel->SetType(eng::Image::Type::Sliced);
    panel->SetRaycastTarget(false);
    // Around the panel's centre the icon spans -330 to -180, which leaves 20 units to the left
    // edge at -350. The label, 500 wide and centred on 80, starts at -170, so the two don't
    // overlap.
    CreateSpriteImage("Icon", pivot, TutorialSprite(look.iconSprite, 192, 192), {-255, 0}, {150, 150});
    CreateLabel("Text", pivot, LocalizedOr(look.termKey, look.english), 48, {80, 0}, {500, 160});
    // The pop-in grows the panel from nothing; it waits hidden until then.
    pivot->gameObject()->SetActive(false);

    // Sits on the canvas root and not on the pivot, so hiding the pivot leaves the component's own
    // object active.
    auto* dialog = canvas->gameObject()->AddComponent<T>();
    eng::Designer<TutorialDialogTemplateTag>::Wire(*dialog, type, pivot);
    return canvas->gameObject();
}

// The template's body is visible only in this source file, so other files can link just the
// instantiations listed here. Another dialog class needs a line of its own.
template eng::GameObject* BuildTutorialDialog<VQPfUITutorialInputControlRotate>(eng::Transform*,
                                                                                 const TutorialDialogLook&);
template eng::GameObject* BuildTutorialDialog<VQPfUITutorialInputControlMove>(eng::Transform*,
                                                                               const TutorialDialogLook&);

}  // namespace cafe::content
