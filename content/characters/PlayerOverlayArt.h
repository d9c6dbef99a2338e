#pragma once
// The player overlay's images, drawn once at run time: the stick's ring and knob, the crosshair
// and the ring the hold bar fills.
namespace eng {
class Sprite;
}

namespace cafe::content {

struct PlayerOverlayArt {
    eng::Sprite* stickRing = nullptr;
    eng::Sprite* stickKnob = nullptr;
    eng::Sprite* crosshair = nullptr;
    eng::Sprite* holdRing = nullptr;
};

PlayerOverlayArt GetPlayerOverlayArt();

}  // namespace cafe::content
