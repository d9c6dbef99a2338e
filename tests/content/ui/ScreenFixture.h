#pragma once
// A fresh engine with the UI templates, a real pool and a hub whose audio notes the checkout,
// button and music sounds in one log; helpers to press a kit button and to pop a screen.
#include <string>
#include <vector>

#include "RecordingAudioManager.h"
#include "TestHub.h"
#include "content/ui/UIContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestSupport.h"
#include "game/core/helpers/VQLocaleHandler.h"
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
    // The pointing glove hangs below the label of the key it points at, its fingertip on the key.
    static void ExpectGloveUnderLabel(const eng::Component* hand, const eng::Component* key,
                                      const eng::Text* label) {
        ASSERT_NE(hand, nullptr);
        ASSERT_NE(key, nullptr);
        ASSERT_NE(label, nullptr);
        const eng::Image* glove = hand->gameObject()->GetComponentInChildren<eng::Image>();
        ASSERT_NE(glove, nullptr);
        eng::Vector3 l[4], g[4], k[4];
        eng::RectTransform::Of(label->transform())->GetWorldCorners(l);
        eng::RectTransform::Of(glove->transform())->GetWorldCorners(g);
        eng::RectTransform::Of(key->transform())->GetWorldCorners(k);
        const float glyphsBottom = (l[0].y + l[1].y) / 2 - label->renderedHeight() / 2;
        EXPECT_LE(g[1].y, glyphsBottom + 0.5f) << "the glove reaches over the label";
        const eng::Vector3 tip = hand->transform()->position();
        EXPECT_TRUE(tip.x > k[0].x && tip.x < k[2].x && tip.y > k[0].y && tip.y < k[2].y)
            << "the fingertip is off the key";
    }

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
