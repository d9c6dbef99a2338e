// The hand simulator: the kit's pointing hand on a canvas above every screen, its fingertip on
// the pointer. It starts hidden; H shows it.
#include "content/template/TemplateContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/template/widgets/VQPfUIHandSimulator.h"

template <>
struct eng::Designer<struct HandSimulatorTag> {
    static void Set(cafe::VQPfUIHandSimulator& h, eng::Transform* pivot, eng::RectTransform* move) {
        h._pivot = pivot;
        h._moveObject = move;
    }
};

namespace cafe::content {

namespace {
// Above the dialogs, the settings and the intro screens: a capture shows the hand over them.
constexpr int kHandSimulatorCanvasOrder = 320;
}  // namespace

void RegisterHandSimulatorTemplate() {
    eng::Templates::Register(std::string(kTemplateHandSimulator), [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIHandSimulator", parent, kHandSimulatorCanvasOrder);
        auto* pivot = eng::UIFactory::CreateRect("Pivot", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // Anchored at the bottom-left corner, so its anchored position is the canvas point.
        auto* move = eng::UIFactory::CreateRect("MoveObject", pivot, {0, 0}, {0, 0}, {0, 0}, {0, 0});
        const float side = 144;
        // The art's fingertip is at (0.3, 0.95) of the image.
        eng::Image* hand =
            UIStyle::Icon("Hand", move, "Sprites/UI/Hand", {side * 0.2f, -side * 0.45f}, {side, side});
        hand->SetRaycastTarget(false);
        auto* sim = canvas->gameObject()->AddComponent<VQPfUIHandSimulator>();
        eng::Designer<HandSimulatorTag>::Set(*sim, pivot, move);
        return canvas->gameObject();
    });
}

}  // namespace cafe::content
