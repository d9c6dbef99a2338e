#pragma once
// The play HUD's content: the HUD built into the play scene, the action menu the player template
// mounts, the pooled floating gain text (38101) and skin-event dialog (40301), the gallery
// entries and the check that the HUD's set-up chain is complete.
#include <string>
#include <vector>

namespace eng {
class Canvas;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfUIMenuPlaying;
class VQPfUIInteractableActions;
}  // namespace cafe

namespace cafe::content {

void RegisterHudTemplates();
// An overlay canvas that keeps the whole 1920 x 1080 layout on any screen shape (extra room opens
// in between); inside another canvas it covers its parent instead.
eng::Canvas* HudCanvas(std::string name, eng::Transform* parent, int sortingOrder);
void RegisterEarningTextTemplate();
void RegisterSkinEventDialogTemplate();
// The HUD on its own overlay canvas under `parent`.
VQPfUIMenuPlaying* BuildPlayHud(eng::Transform* parent);
// The action menu on its own overlay canvas under `parent`, at the right above the bottom edge.
VQPfUIInteractableActions* BuildActionMenu(eng::Transform* parent);
// One finding per reference of the HUD's set-up chain that is missing.
std::vector<std::string> CheckPlayHud(const VQPfUIMenuPlaying& hud);
// "hud", "hud_actions" and "skin_event".
void RegisterHudGalleryEntries();

}  // namespace cafe::content
