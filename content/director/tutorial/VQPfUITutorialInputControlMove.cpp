// Template of the move dialog (58102): the joystick icon and "move with the joystick".
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/director/tutorial/TutorialDialogTemplate.h"
#include "game/director/tutorial/VQPfUITutorialInputControlMove.h"

namespace cafe::content {

void RegisterVQPfUITutorialInputControlMove() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialInputControlMove, [](eng::Transform* parent) {
        return BuildTutorialDialog<VQPfUITutorialInputControlMove>(
            parent, {"TutorialIconMove", "Task_TutorialMove", "Move with the joystick"});
    });
}

}  // namespace cafe::content
