#include "app/AppMain.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/RunSummary.h"
#include "content/characters/CharacterContent.h"
#include "content/core/CoreContent.h"
#include "content/scenes/Scenes.h"
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/FileUtil.h"
#include "engine/io/FolderLock.h"
#include "engine/io/RecordWriter.h"
#include "engine/render/ParticlePhysics.h"
#include "engine/render/RenderDemoScene.h"
#include "game/core/helpers/RandomGenerator.h"
#if CAFE_WINDOWED
#include <SDL.h>

#include "engine/device/LoggedNotificationCentre.h"
#include "engine/device/TestAdNetwork.h"
#include "engine/render/windowed/WindowedApp.h"
#endif

namespace cafe::app {
namespace {

#if CAFE_WINDOWED
constexpr bool kHasWindowBackend = true;
#else
constexpr bool kHasWindowBackend = false;
#endif

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

// Clears the temporaries of saves a killed run left unfinished, and says once, at start, when
// nothing can be saved (a file in the folder's place, a read-only or full file system).
bool OpenDataFolder(const std::filesystem::path& folder) {
    std::string why;
    if (!eng::FileUtil::PrepareWritableFolder(folder, why)) {
        eng::Log::Error("the data folder " + folder.string() + " cannot be written (" + why +
                        "); the game runs, but nothing it saves will last");
        return false;
    }
    if (const int stale = eng::FileUtil::RemoveStaleTemporaries(folder); stale > 0)
        eng::Log::Info("removed " + std::to_string(stale) + " unfinished save(s) of an earlier run");
    return true;
}

// SIGTERM and SIGINT end a headless run as a quit does: the frame loop sees the flag, quits, and
// the quit saves and flushes. The handler only sets the flag.
std::atomic<int> g_stopSignal{0};

extern "C" void OnStopSignal(int signal) { g_stopSignal.store(signal); }

class StopSignals {
public:
    StopSignals() {
        g_stopSignal.store(0);
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGTERM, &action, &_term);
        ::sigaction(SIGINT, &action, &_int);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        ::sigaction(SIGTERM, &_term, nullptr);
        ::sigaction(SIGINT, &_int, nullptr);
    }

private:
    struct sigaction _term {};
    struct sigaction _int {};
};

// A demo scene (the rendering demo or the player preview), a gallery screen, or the game from
// its splash scene.
void PrepareRun(const std::string& dataDir, bool demo, const std::string& demoName,
                const std::string& gallery) {
    eng::Engine::Instance().RunStartupHooks();
    eng::UsePhysicsForParticleCollisions();
    if (!gallery.empty()) {
        content::UIGallery::Prepare(dataDir, gallery);
        return;
    }
    if (!demo) {
        content::PrepareGame(dataDir);
        return;
    }
    if (!dataDir.empty()) eng::DataFolder::SetPath(dataDir);
    if (demoName == "player") {
        content::RegisterCoreContent();
        eng::SceneManager::LoadScene(content::kScenePlayerCity);
        eng::SceneManager::ProcessPendingLoad();
        return;
    }
    if (demoName.rfind("world:", 0) == 0 && content::SetWorldPreviewView(demoName.substr(6))) {
        content::RegisterCoreContent();
        eng::SceneManager::LoadScene(content::kSceneWorldPreview);
        eng::SceneManager::ProcessPendingLoad();
        return;
    }
    if (demoName == "world") {
        content::SetWorldPreviewView("");
        content::RegisterCoreContent();
        eng::SceneManager::LoadScene(content::kSceneWorldPreview);
        eng::SceneManager::ProcessPendingLoad();
        return;
    }
    eng::render::RegisterRenderDemoScene();
    eng::SceneManager::LoadScene(eng::render::kRenderDemoSceneName);
    eng::SceneManager::ProcessPendingLoad();
}

// Takes the run's summary after its last frame, while the scene still stands (quitting clears it).
class SummarisingBackend : public eng::HeadlessBackend {
public:
    explicit SummarisingBackend(int64_t maxFrames) : _maxFrames(maxFrames) {}
    void EndFrame() override {
        ++_frames;
        if (g_stopSignal.load() != 0 && !eng::Application::quitRequested()) {
            eng::Log::Info("stopping on signal " + std::to_string(g_stopSignal.load()) + ": saving and quitting");
            eng::Application::Quit();
        }
        if (eng::Application::quitRequested() || (_maxFrames > 0 && _frames >= _maxFrames))
            _summary = DescribeRun(_frames);
    }
    const std::string& Summary() {
        if (_summary.empty()) _summary = DescribeRun(_frames);
        return _summary;
    }

private:
    int64_t _maxFrames;
    int64_t _frames = 0;
    std::string _summary;
};

}  // namespace

int Run(const Options& opt) {
    if (opt.frames < 0) {
        eng::Log::Error("--frames must not be negative");
        return kExitUsage;
    }
    const bool headless = opt.headless || !HasDisplay() || !kHasWindowBackend;
    if (headless && !opt.screenshot.empty()) {
        eng::Log::Error(std::string("--screenshot needs a window: ") +
                        (!kHasWindowBackend ? "this build has no window backend"
                         : opt.headless     ? "the run is headless"
                                            : "no display is set"));
        return kExitUsage;
    }
    if (!opt.gallery.empty()) {
        content::UIGallery::RegisterKitEntries();
        if (opt.gallery == "list") {
            for (const std::string& name : content::UIGallery::Names())
                std::cout << name << "\n";
            return 0;
        }
        if (!content::UIGallery::Has(opt.gallery)) {
            eng::Log::Error("no gallery entry \"" + opt.gallery + "\" (try --gallery list)");
            return kExitUsage;
        }
    }
    if (opt.seed) {
        // Made first, since making it reseeds the source from the clock.
        cafe::RandomGenerator::Instance();
        eng::Random::InitState(*opt.seed);
    }
    const std::filesystem::path folder =
        opt.dataDir.empty() ? eng::DataFolder::Path() : std::filesystem::path(opt.dataDir);
    // One game per data folder: a second run would overwrite the first one's records at its quit.
    eng::FolderLock lock;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::string why; std::filesystem::is_directory(folder, ec)) {
        if (!lock.Acquire(folder, why)) {
            eng::Log::Error("the data folder " + folder.string() + " cannot be used: " + why);
            return kExitFolderInUse;
        }
    }
    const bool canSave = OpenDataFolder(folder);
    // From here on saves reach the disk on the writer thread; the frame never waits for them.
    eng::RecordWriter::Start();
    PrepareRun(folder.string(), opt.demo, opt.demoName, opt.gallery);
    eng::Engine::Instance().AddHook(eng::Phase::SceneUnloading, 0, [] { eng::RecordWriter::Flush(); });
    eng::Engine::Instance().AddHook(eng::Phase::EndOfFrame, 0, [] { eng::RecordWriter::FrameEnded(); });
    // Quit has saved what it saves by the time the engine is gone; the writer then finishes.
    auto finish = [&](int rc, bool headlessRun) {
        eng::Engine::Shutdown();
        eng::RecordWriter::Stop();
        const bool lostSaves = !canSave || eng::RecordWriter::FailedWrites() > 0;
        if (rc == 0 && headlessRun && lostSaves) {
            eng::Log::Error("the run saved nothing to " + folder.string());
            return kExitNotSaved;
        }
        return rc;
    };
    if (!opt.inputScript.empty()) {
        std::string error;
        if (!eng::ScriptedInput::PlayFile(opt.inputScript, &error)) {
            eng::Log::Error("cannot play the input script: " + error);
            return finish(kExitUsage, headless);
        }
    }
#if CAFE_WINDOWED
    if (!headless) {
        eng::WindowedOptions w;
        w.frames = opt.frames;
        w.screenshotPath = opt.screenshot;
        // With a window the player closes a watched test ad, and may see reminders in a message box.
        eng::TestAdNetwork::SetSelfClosing(false);
        eng::LoggedNotificationCentre::SetWindowPresenter([](const eng::LocalNotification& n) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, n.title.c_str(), n.text.c_str(), nullptr);
        });
        const int rc = eng::RunWindowed(w);
        if (rc != 2) return finish(rc, false);  // 2: no window could be shown
        eng::TestAdNetwork::SetSelfClosing(true);
        eng::LoggedNotificationCentre::SetWindowPresenter(nullptr);
        if (!opt.screenshot.empty()) {
            eng::Log::Error("--screenshot needs a window, and none could be shown");
            return finish(kExitUsage, false);
        }
        eng::Log::Warning("running headless instead");
    }
#else
    if (!opt.headless) eng::Log::Info("this build has no window backend; running headless");
#endif
    SummarisingBackend backend(opt.frames);
    StopSignals signals;
    eng::FrameDriver::Run(backend, opt.frames);
    std::cout << backend.Summary() << std::endl;
    return finish(kExitOk, true);
}

}  // namespace cafe::app
