#pragma once
// What the player's staff dialogs need of a staff member beyond the world's view of it: the
// camera that frames it while a dialog is up, and a pause of its work while it is asked.
namespace eng {
class FreeLookCamera;
}

namespace cafe {

class IVQPfNPCStaffPlayerView {
public:
    virtual ~IVQPfNPCStaffPlayerView() = default;

    // Null when the staff member has no camera for the player.
    virtual eng::FreeLookCamera* GetVirtualCameraForPlayer() const = 0;
    virtual void PauseWork() = 0;
    virtual void ResumeWork() = 0;
};

}  // namespace cafe
