#pragma once
// The coin and gem sets' shared layout: `count` images fanned in an arc under the image root and
// the amount above them, on their own canvas.
#include <string>

#include "engine/ui/Canvas.h"
#include "game/effects/collect/VQPfUIEffectImageSetCollected.h"

namespace cafe::content {

void BuildImageSet(eng::Canvas* canvas, VQPfUIEffectImageSetCollected& effect, const std::string& sprite, int count,
                   float size);

}  // namespace cafe::content
