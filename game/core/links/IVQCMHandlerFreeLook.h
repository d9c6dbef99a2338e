#pragma once
// What the level framework needs of a camera preset: how long an animated move to it takes.
namespace cafe {

class IVQCMHandlerFreeLook {
public:
    virtual ~IVQCMHandlerFreeLook() = default;

    virtual float Duration() const = 0;
};

}  // namespace cafe
