#include "content/director/tutorial/TutorialContent.h"

namespace cafe::content {

void RegisterVQPfUITutorialTap();
void RegisterVQPfUITutorialDrag();
void RegisterVQPfTargetIndicator();
void RegisterVQPfUITutorialInputControlRotate();
void RegisterVQPfUITutorialInputControlMove();
void RegisterVQPfUITutorialReverseMask();
void RegisterVQPfGuideLineToTarget();

void RegisterTutorialContent() {
    RegisterVQPfUITutorialTap();
    RegisterVQPfUITutorialDrag();
    RegisterVQPfTargetIndicator();
    RegisterVQPfUITutorialInputControlRotate();
    RegisterVQPfUITutorialInputControlMove();
    RegisterVQPfUITutorialReverseMask();
    RegisterVQPfGuideLineToTarget();
}

}  // namespace cafe::content
