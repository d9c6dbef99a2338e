/*
 * Drives the director through its task chain and records what it asks of the screen. SetUp
 * registers a creating function for each pooled type, and every instance made that way is added to
 * a list the test can read. Chain() supplies the task rows, which AdjustTables puts in place of
 * the table's own. A test then calls Play, moves the chain on with Report, and may call
 * ReloadAndPlay to see what the records bring back. The analytics recorder is a member registered
 * by address, so TearDown has to unregister it before the fixture goes.
 */
#pragma once
// A director whose reports reach the real task chain, over a small task table of the fixture's
// own, with recording stand-ins for the order app, the screen arrow and the pointing hand.
#include <memory>
#include <string>
#include <vector>

#include "DirectorTestKit.h"
#include "engine/core/Templates.h"
#include "game/core/hub/AnalyticsWrapper.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/links/IVQPfUIHandClick.h"
#include "game/director/links/IVQPfUIOrderApp.h"
#include "game/director/links/IVQPfUITargetIndicator.h"
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"

namespace cafe::test {

// A page with a fixed tab and a visibility the test can switch, to be handed to Raise as the page
// that sent the event.
class RecordingOrderAppPage : public IVQPfUIOrderAppPageBase {
public:
    explicit RecordingOrderAppPage(VQTabMenuItemType type) : tab(type) {}
    VQTabMenuItemType TabPageType() const override { return tab; }
    bool IsPageVisibleInHierarchy() const override { return visible; }
    VQTabMenuItemType tab;
    bool visible = true;
};

// The phone app as its opener sees it: tabs asked for, the exit callback, and the director's two
// listeners, which a test raises as the pages would.
class RecordingOrderApp : public VQObjectPoolItemBase, public IVQPfUIOrderApp {
public:
    eng::Callback<>& OnEventAppClosing() override { return closing; }
    CityChangedCallback& OnEventCityChanged() override { return changed; }
    // Stored with None as the sub tab, so both overloads share one list in the order of the calls.
    // The caller gets no page back.
    IVQPfUIOrderAppPageBase* SetActiveTabMenu(VQTabMenuItemType mainTab) override {
        tabs.push_back({mainTab, VQTabMenuItemType::None});
        return nullptr;
    }
    void SetActiveTabMenu(VQTabMenuItemType mainTab, VQTabMenuItemType subTab) override {
        tabs.push_back({mainTab, subTab});
    }
    // The stored callback is also the showing state: with an empty onExit, shows still goes up but
    // IsShowing stays false.
    void ShowDialog(std::function<void(IVQPfUIOrderApp*)> onExit) override {
        ++shows;
        exit = std::move(onExit);
    }
    bool IsShowing() const override { return exit != nullptr; }
    // Nothing is reset by the pool hooks, so tabs, shows and exit carry over if the same instance
    // is used again.
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float, float) override { _ReturnToPoolOrDestroy(); }

    // Listeners get the page, the type and two parameters; the last argument is left empty. A page
    // is passed only when the test gives one.
    void Raise(DescriptorElement::VQCityChangeEventType type, VQCityChangeParam p1 = {},
               VQCityChangeParam p2 = {}, IVQPfUIOrderAppPageBase* page = nullptr) {
        changed(page, type, p1, p2, {});
    }
    // The exit button: the closing notice, then the exit callback.
    void Close() {
        closing();
        // The callback is moved out before it runs, so IsShowing is already false inside it and a
        // ShowDialog made from there isn't wiped afterwards.
        auto onExit = std::move(exit);
        // A moved-from std::function is in an unspecified state, so it must be emptied explicitly
        // for IsShowing to be right.
        exit = nullptr;
        if (onExit) onExit(this);
    }

    std::vector<std::pair<VQTabMenuItemType, VQTabMenuItemType>> tabs;
    eng::Callback<> closing;
    CityChangedCallback changed;
    std::function<void(IVQPfUIOrderApp*)> exit;
    int shows = 0;
};

// Keeps only the latest target, offset and visibility. The target is a Ref, so it can be tested
// even after the object pointed at is gone.
class RecordingTargetArrow : public VQObjectPoolItemBase, public IVQPfUITargetIndicator {
public:
    void SetTarget(eng::Transform* t) override { target = t; }
    void SetTargetOffset(eng::Vector3 o) override { offset = o; }
    void ShowIndicator(bool show) override { shown = show; }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float, float) override { _ReturnToPoolOrDestroy(); }
    eng::Ref<eng::Transform> target;
    eng::Vector3 offset{0};
    bool shown = false;
};

class RecordingHandClick : public VQObjectPoolItemBase, public IVQPfUIHandClick {
public:
    void StartHandClick(eng::Transform* t) override {
        clicking = true;
        target = t;
    }
    void SetFlip(bool f) override { flipped = f; }
    void InitializeObjectPool() override {}
    // Going back to the pool ends the click, while target and flipped keep their last values;
    // tests should look at clicking first.
    void CleanupObjectPool() override { clicking = false; }
    void DestroySelf(float, float) override { _ReturnToPoolOrDestroy(); }
    eng::Ref<eng::Transform> target;
    bool clicking = false;
    bool flipped = false;
};

// Keeps the level numbers of starts and completions and the names of design events, each in order
// of arrival. The level type, the float and the text are dropped.
class RecordingAnalyticsWrapper : public AnalyticsWrapper {
public:
    void AddLogEventLevelStart(VQLogLevelType, int level, float, const char*) override { starts.push_back(level); }
    void AddLogEventLevelComplete(VQLogLevelType, int level, float, const char*) override {
        completes.push_back(level);
    }
    std::vector<int> starts, completes;
    std::vector<std::string> designEvents;

protected:
    void _SendDesignEvent(const std::string& name, float) override { designEvents.push_back(name); }
};

class DirectorChainTest : public DirectorTest {
protected:
    using Task = VQTaskType::VQTask;
    using TID = VQTutorialID::TutorialID;
    using P = VQObjectPoolItemType;
    using Row = VQStaticTaskInfoData;
    // A shared list of Refs: it doesn't keep the recorded objects alive, and entries stay in it
    // after their objects are destroyed.
    template <class C>
    using Made = std::shared_ptr<std::vector<eng::Ref<C>>>;

    // Sets only the three fields the tests vary; the others keep the defaults of the row type.
    static Row MakeRow(Task type, int count = 1, T target = T::None) {
        Row r;
        r.TaskType = type;
        r.TotalCount = count;
        r.TargetInteractableType = target;
        return r;
    }

    // The fixture's chain; a test may replace it before SetUp.
    virtual std::vector<Row> Chain() const { return {MakeRow(Task::Task_CleanTable)}; }

    // The base adjusts its tables first, then the task table is replaced as a whole. Rows keep the
    // order of Chain(), and each optional is filled, so the table has no gaps.
    void AdjustTables(VQStaticDataAssets& assets) override {
        DirectorTest::AdjustTables(assets);
        std::vector<std::optional<Row>> rows;
        for (const Row& r : Chain())
            rows.emplace_back(r);
        assets.TaskInfo->SetRows(std::move(rows));
    }

    void SetUp() override {
        // The base goes first: the lines below reach the archive through services, which belongs
        // to the base fixture.
        DirectorTest::SetUp();
        AnalyticsWrapper::Register(&analytics);
        RegisterRecorder<RecordingOrderApp>(P::VQPfUIOrderApp, apps);
        RegisterRecorder<RecordingTargetArrow>(P::VQPfUITargetIndicator, arrows);
        RegisterRecorder<RecordingHandClick>(P::VQPfUIHandClick, hands);
        RegisterRecorder<VQPfUITutorialMenuButton>(P::VQPfUITutorialMenuButton, explanations);
        // The intro cards have been seen: the day starts straight into the chain.
        for (TID id : {TID::InitialIntroductionGameScreen, TID::InitialIntroductionTaskScreen})
            Tutorial().AddTutorialShowCountForTutorialID(int(id), 1);
    }

    void TearDown() override {
        // Unregistered before the base tears down, so nothing that happens there is logged into
        // this fixture's recorder.
        AnalyticsWrapper::Register(nullptr);
        DirectorTest::TearDown();
    }

    template <class C>
    // The list is shared: the template outlives the test that registered it.
    void RegisterRecorder(P type, const Made<C>& made) {
        // The function copies type and the shared pointer and doesn't capture the fixture, so a
        // later call can't touch a fixture that is gone.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [type, made](eng::Transform* parent) {
            auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(type), parent);
            auto* c = go->AddComponent<C>();
            D::Stamp(*c, type);
            // Each creation adds at the end, so back() is the newest instance. One reused from the
            // pool isn't added again.
            made->emplace_back(c);
            return go;
        });
    }

    ArchiveTutorial& Tutorial() const { return services->Archive()->Tutorial(); }
    ArchiveCityDataTask& Chain_() const { return Cafe()->Task(); }
    int Current() const { return Cafe()->Task().GetCurrentWorkingTaskIndex(); }

    // Controller, level and a director whose reports count, then the day's start.
    void Play(int frames = 12) {
        // A test may have built the controller itself beforehand; it is then kept.
        if (!controller) BuildController();
        BuildLevel();
        // The flag sits on the director, so it is set after BuildLevel, and before StartLevel so
        // that reports made during the start count too.
        director->passReports = true;
        StartLevel(frames);
    }
    // The day's end: the scene goes and a fresh one resumes from the records.
    void ReloadAndPlay() {
        eng::Object::Destroy(level->gameObject());
        // The frame lets the destruction take effect before the next level is built. The
        // controller is kept, but the new director needs passReports set again.
        Frame();
        BuildLevel();
        director->passReports = true;
        StartLevel(12);
    }

    void Report(Task type, T target = T::None, DescriptorElement::VQStaffType staff = DescriptorElement::VQStaffType::None,
                VQInteractableType::VQRecipeType recipe = VQInteractableType::VQRecipeType::None) {
        // Naming the class skips virtual dispatch: the report runs VQTaskMyGameMain's own code
        // even if the director overrides the method.
        director->VQTaskMyGameMain::UserTask_ProcessComplete(type, target, recipe, staff,
                                                              DescriptorElement::VQOrderAppServiceType::None, -1);
    }

    RecordingOrderApp* OpenApp() {
        director->LaunchOrderApp(VQLocaleHandler::VQTabMenuItemType::Store, VQLocaleHandler::VQTabMenuItemType::None,
                                 nullptr);
        // Null if no app has been created yet, or if the newest one has been destroyed.
        return apps->empty() ? nullptr : apps->back().Get();
    }

    template <class C>
    static int Alive(const Made<C>& made) {
        // Counts entries that still exist and are active in the hierarchy: of three made, with one
        // destroyed and one inactive, the result is 1.
        int n = 0;
        for (const auto& r : *made)
            n += r && r->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }

    RecordingAnalyticsWrapper analytics;
    template <class C>
    static Made<C> NewList() {
        // The lists are made with the fixture, so they exist before SetUp hands them to the
        // templates, and each test starts with empty ones.
        return std::make_shared<std::vector<eng::Ref<C>>>();
    }
    Made<RecordingOrderApp> apps = NewList<RecordingOrderApp>();
    Made<RecordingTargetArrow> arrows = NewList<RecordingTargetArrow>();
    Made<RecordingHandClick> hands = NewList<RecordingHandClick>();
    Made<VQPfUITutorialMenuButton> explanations = NewList<VQPfUITutorialMenuButton>();
};

}  // namespace cafe::test
