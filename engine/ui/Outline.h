#pragma once
// An outline around the graphic on the same object: four shadow copies, one per diagonal.
#include "engine/ui/Shadow.h"

namespace eng {

class Outline : public Shadow {
public:
    void ModifyItems(std::vector<DrawItem>& items, size_t first) const override;
};

}  // namespace eng
