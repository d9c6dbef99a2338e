#pragma once
// The first-play dialog that explains how to turn the view; it differs from its sibling only in its template.
#include "game/director/tutorial/VQPfUITutorialDialogBase.h"

namespace cafe {

class VQPfUITutorialInputControlRotate : public VQPfUITutorialDialogBase {};

}  // namespace cafe
