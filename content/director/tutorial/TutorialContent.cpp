/*
 * Gathers the registration of the tutorial templates into one call, each made by a function that
 * lives with its template.
 */
#include "content/director/tutorial/TutorialContent.h"

namespace cafe::content {

// These are declared here instead of in headers, so a new template needs a declaration in this
// namespace and a call below; with the call missing, its template is not registered from here.
void RegisterVQPfUITutorialTap();
void RegisterVQPfUITutorialDrag();
void RegisterVQPfTargetIndicator();
void RegisterVQPfUITutorialInputControlRotate();
void RegisterVQPfUITutorialInputControlMove();
void RegisterVQPfUITutorialReverseMask();
void RegisterVQPfGuideLineToTarget();
void RegisterVQPfUITutorialCheckoutChatDialog();
void RegisterVQPfUITutorialDirectionToTarget();
void RegisterVQPfUITutorialMenuButton();
void RegisterVQPfUITutorialArrowIndicator();

void RegisterTutorialContent() {
    RegisterVQPfUITutorialTap();
    RegisterVQPfUITutorialDrag();
    RegisterVQPfTargetIndicator();
    RegisterVQPfUITutorialInputControlRotate();
    RegisterVQPfUITutorialInputControlMove();
    RegisterVQPfUITutorialReverseMask();
    RegisterVQPfGuideLineToTarget();
    RegisterVQPfUITutorialCheckoutChatDialog();
    RegisterVQPfUITutorialDirectionToTarget();
    RegisterVQPfUITutorialMenuButton();
    RegisterVQPfUITutorialArrowIndicator();
}

}  // namespace cafe::content
