#pragma once
// The analytics front door the hub's level logs reach. A wrapper exists only once the analytics
// subsystem registers one; until then HasInstance is false and nothing is sent.
#include <string>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

class AnalyticsWrapper {
public:
    enum class VQLogLevelType : int { Regular = 0 };

    virtual ~AnalyticsWrapper() = default;
    static bool HasInstance() { return _instance != nullptr; }
    static AnalyticsWrapper* Instance() { return _instance; }
    // The analytics subsystem registers its wrapper (null unregisters).
    static void Register(AnalyticsWrapper* wrapper) { _instance = wrapper; }

    virtual void AddLogEventLevelStart(VQLogLevelType levelType, int level, float value,
                                       const char* customString) = 0;
    virtual void AddLogEventLevelComplete(VQLogLevelType levelType, int level, float value,
                                          const char* customString) = 0;
    // The design event "skin:" followed by the skin's enum name, value 0.
    void AddLogForSkinAcquire(DescriptorElement::VQSkinType skinType) {
        _SendDesignEvent("skin:" + std::string(VQEnumNames::NameOf(skinType)), 0.f);
    }

protected:
    // Where design events leave the game; the analytics subsystem forwards them.
    virtual void _SendDesignEvent(const std::string& /*eventName*/, float /*value*/) {}

private:
    static inline AnalyticsWrapper* _instance = nullptr;
};

}  // namespace cafe
