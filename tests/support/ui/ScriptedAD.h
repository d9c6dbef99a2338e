#pragma once
// An ad service that has a rewarded video loaded (unless told not to) and answers when the test
// says so.
#include <string>

#include "game/core/hub/ADManagerBase.h"

namespace cafe::test {

class ScriptedAD : public ADManagerBase {
public:
    bool IsRewardLoaded() const override { return loaded; }
    bool ShowRewardVideo(const std::string& /*placeName*/, VQRewardElement::VQRewardADType rvType,
                         const VQRewardValue& rewardValue, VQRewardCallback onComplete) override {
        shown = rvType;
        value = rewardValue;
        pending = std::move(onComplete);
        ++requests;
        return true;
    }
    // Closes the video with the given flags; the type and value are those requested unless given.
    void Answer(bool success, bool complete) { Answer(success, complete, shown, value); }
    void Answer(bool success, bool complete, VQRewardElement::VQRewardADType type, const VQRewardValue& v) {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb(success, complete, type, v);
    }

    bool loaded = true;
    VQRewardElement::VQRewardADType shown = VQRewardElement::VQRewardADType::None;
    VQRewardValue value;
    VQRewardCallback pending;
    int requests = 0;
};

}  // namespace cafe::test
