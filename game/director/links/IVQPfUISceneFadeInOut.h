#pragma once
// What the director needs of the scene fade it starts while the cafe is rebuilt.

namespace cafe {

class IVQPfUISceneFadeInOut {
public:
    virtual ~IVQPfUISceneFadeInOut() = default;

    // Ignored while a fade runs; with autoDestroy the fade returns itself when done.
    virtual void StartEffect(bool autoDestroy) = 0;
};

}  // namespace cafe
