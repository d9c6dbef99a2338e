#pragma once
// What the player needs of the waiting spinner it shows while no free machine can make an order.
#include <string>

namespace cafe {

class IVQPfUIPendingCircle {
public:
    virtual ~IVQPfUIPendingCircle() = default;

    virtual void SetDescription(const std::string& text) = 0;
    virtual void StartPendingCirlce() = 0;
};

}  // namespace cafe
