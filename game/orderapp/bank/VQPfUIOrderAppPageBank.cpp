#include "game/orderapp/bank/VQPfUIOrderAppPageBank.h"
