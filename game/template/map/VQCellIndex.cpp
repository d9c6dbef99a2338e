/*
 * Formats a cell without spaces, so x 3 and y -1 give "(3,-1)".
 */
#include "game/template/map/VQCellIndex.h"

#include "engine/core/Format.h"

namespace cafe {

std::string VQCellIndex::ToString() const { return eng::Format("({0},{1})", x, y); }

}  // namespace cafe
