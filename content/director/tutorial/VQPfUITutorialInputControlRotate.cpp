// Template of the look dialog (58101): the circling-eye icon and "drag to look around".
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/director/tutorial/TutorialDialogTemplate.h"
#include "game/director/tutorial/VQPfUITutorialInputControlRotate.h"

namespace cafe::content {

void RegisterVQPfUITutorialInputControlRotate() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfUITutorialInputControlRotate, [](eng::Transform* parent) {
        return BuildTutorialDialog<VQPfUITutorialInputControlRotate>(
            parent, {"TutorialIconLook", "Task_TutorialRotate", "Drag to look around"});
    });
}

}  // namespace cafe::content
