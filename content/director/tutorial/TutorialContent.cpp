#include "content/director/tutorial/TutorialContent.h"

namespace cafe::content {

void RegisterVQPfUITutorialTap();
void RegisterVQPfUITutorialDrag();

void RegisterTutorialContent() {
    RegisterVQPfUITutorialTap();
    RegisterVQPfUITutorialDrag();
}

}  // namespace cafe::content
