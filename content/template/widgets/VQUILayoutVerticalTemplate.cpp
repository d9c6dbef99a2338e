// A vertical stack of the template's three result-screen buttons, laid out by the layout itself.
#include "content/template/TemplateContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/Define.h"
#include "game/template/widgets/VQUILayoutVertical.h"

namespace cafe::content {

void RegisterLayoutVerticalTemplate() {
    eng::Templates::Register(std::string(kTemplateLayoutVertical), [](eng::Transform* parent) {
        using S = UIStyle;
        eng::BuildScope scope;
        auto* root =
            eng::UIFactory::CreateRect("VQUILayoutVertical", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 400});
        // The three buttons are created on the same spot and rely on the layout for their places.
        // Together they are 336 high, which leaves 64 of the root's 400 for spacing.
        S::Button("Continue", root, S::Face::Primary, Define::TextButtonCaptionContinue, {0, 0}, {420, 112});
        S::Button("MainMission", root, S::Face::Secondary, Define::TextButtonCaptionMainMission, {0, 0}, {420, 112});
        S::Button("NoThanks", root, S::Face::Cancel, Define::TextButtonCaptionNoThanks, {0, 0}, {420, 112});
        auto* layout = root->gameObject()->AddComponent<VQUILayoutVertical>();
        // This has to come after the buttons are parented, as the layout can only place children
        // that exist. Without it the template would be returned with its buttons piled on one
        // another.
        layout->RefreshLayout();
        return root->gameObject();
    });
}

}  // namespace cafe::content
