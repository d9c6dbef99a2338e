#pragma once
// A fresh engine with a screen canvas, an event system, the UI templates and a service hub whose
// audio notes the button sounds into one shared log.
#include <string>
#include <vector>

#include "game/core/helpers/VQLocaleHandler.h"
#include "RecordingAudioManager.h"
#include "TestHub.h"
#include "content/ui/UIContent.h"
#include "engine/ui/UITestSupport.h"
#include "game/core/fx/VQFXBase.h"

namespace cafe::test {

// A click effect that notes its start in the shared log.
class LoggingFX : public VQFXBase {
public:
    std::vector<std::string>* log = nullptr;
    int resets = 0;
    float StartFX() override {
        if (log) log->push_back("fx");
        return 0.f;
    }
    void ResetFX() override { ++resets; }
};

class UIKitTest : public eng::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        content::RegisterUIContent();
        hub = BuildTestHub<RecordingAudioManager>();
        audio = static_cast<RecordingAudioManager*>(hub->Audio());
        VQLocaleHandler::Instance();  // the texts front door, made as the start-up makes it
    }
    std::vector<std::string>& log() { return audio->log; }

    Managers* hub = nullptr;
    RecordingAudioManager* audio = nullptr;
};

}  // namespace cafe::test
