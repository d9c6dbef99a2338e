#pragma once
// The contract of an attribution adapter.
#include <string>

#include "game/services/kit/frame/BaseManager.h"

namespace cafe::Pellmark::Quaykit {

class MmpBaseManager : public BaseManager {
public:
    virtual void Init() {}
    virtual void SendEvent(const std::string& /*name*/) {}
    virtual void SetConsent(bool /*consent*/) {}
};

}  // namespace cafe::Pellmark::Quaykit
