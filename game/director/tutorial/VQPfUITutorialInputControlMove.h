#pragma once
// The first-play dialog that explains how to walk; it differs from its sibling only in its template.
#include "game/director/tutorial/VQPfUITutorialDialogBase.h"

namespace cafe {

class VQPfUITutorialInputControlMove : public VQPfUITutorialDialogBase {};

}  // namespace cafe
