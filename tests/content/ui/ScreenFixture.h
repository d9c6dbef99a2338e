#pragma once
// A fresh engine with the UI templates, a real pool and a hub whose audio notes the checkout,
// button and music sounds in one log; helpers to press a kit button and to pop a screen.
#include <string>
#include <vector>

#include "game/core/helpers/VQLocaleHandler.h"
#include "RecordingAudioManager.h"
#include "TestHub.h"
#include "content/ui/UIContent.h"
#include "engine/ui/UITestSupport.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "support/TempDir.h"
#include "ui/ScriptedAD.h"

namespace cafe::test {

class ScreenAudio : public RecordingAudioManager {
public:
    // Like the real service, the click is heard only while the sound-effects option is on.
    void PlaySfxButtonClick() override {
        if (Managers::HasInstance() && Managers::Instance()->Archive() &&
            !Managers::Instance()->Archive()->Option().Sfx())
            return;
        log.push_back("click-sound");
    }
    void PlaySfxCardButtonClick() override { log.push_back("card-key"); }
    void PlaySfxStartCardCheckout() override { log.push_back("card-start"); }
    void PlaySfxStartCashCheckout() override { log.push_back("cash-start"); }
    void PlaySfxCashCentButtonClick() override { log.push_back("coin"); }
    void PlaySfxCashBillButtonClick() override { log.push_back("bill"); }
    void StopBackgroundMusic() override { log.push_back("music-stop"); }
    void PlayBackgroundMusicMain() override { log.push_back("music-start"); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& s : log)
            n += s == what ? 1 : 0;
        return n;
    }
};

class ScreenTest : public eng::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        BeforeHub();
        content::RegisterUIContent();
        hub = BuildTestHub<ScreenAudio, ScriptedAD>();
        audio = static_cast<ScreenAudio*>(hub->Audio());
        ad = static_cast<ScriptedAD*>(hub->AD());
        VQLocaleHandler::Instance();  // the texts front door, made as the start-up makes it
        Frame();
    }
    // Runs after the engine reset, before the templates and the hub.
    virtual void BeforeHub() {}
    ObjectPoolManager* pool() const { return hub->ObjectPool(); }
    template <class T>
    T* Pop(VQObjectPoolItemType type, eng::Transform* parent = nullptr) {
        return pool()->PopupObject<T>(type, parent);
    }
    // A press of the button's normal face, the way a tap ends.
    static void Press(VQPfUISimpleButton* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->NormalFace(), nullptr);
        b->NormalFace()->InvokeClick();
    }
    static void Seconds(float s) { Frames(int(s * 60.f) + 1); }

    Managers* hub = nullptr;
    ScreenAudio* audio = nullptr;
    ScriptedAD* ad = nullptr;
};

// The same with the save records in a fresh folder of their own.
class ArchiveScreenTest : public ScreenTest {
protected:
    void BeforeHub() override {
        _oldRoot = ArchivePaths::Root();
        ArchivePaths::SetRoot(dir.Path().string());
    }
    void SetUp() override {
        ScreenTest::SetUp();
        Frames(5);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        ArchiveLinks::SetStaticLookup(nullptr);
        ArchiveLinks::SetWorldClock(nullptr);
        ArchiveLinks::SetCurrentCityDataSource(nullptr);
        ArchivePaths::SetRoot(_oldRoot);
    }
    ArchiveManager* archive() const { return hub->Archive(); }

    TempDir dir;

private:
    std::string _oldRoot;
};

}  // namespace cafe::test
