/*
 * Registers and starts the hub, one persistent object that carries the game's services as
 * components. Whichever comes first, Awake or a call to Instance, puts it in the shared slot and
 * runs _Initialize, which collects the services, hands the level service its file names and starts
 * them in a fixed order. A routine then watches until they all report Started. The remaining
 * methods are helpers built on those services: delayed calls, rewarded videos, toasts, one-time
 * level logs and image materials.
 */
#include "game/core/hub/Managers.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Image.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/Define.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/AnalyticsWrapper.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"

namespace cafe {

namespace {
eng::Ref<Managers>& Slot() {
    // A function-local static is built on first use, so the slot is ready whatever the order of
    // static initialization elsewhere.
    static eng::Ref<Managers> s;
    return s;
}

bool HasText(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

Managers* Managers::Instance() {
    if (Managers* m = Slot().Get()) return m;
    Managers* found = eng::FindObjectOfType<Managers>();
    if (!found) return nullptr;
    // The slot is filled before _Initialize runs, so a service that asks for the hub while it
    // starts gets this one instead of searching again.
    Slot() = found;
    found->_Initialize();
    return found;
}

// Reads the slot only. Unlike Instance it neither searches nor initializes, so asking has no side
// effects.
bool Managers::HasInstance() {
    return Slot().Get() != nullptr;
}

void Managers::Awake() {
    Managers* registered = Slot().Get();
    // With an empty slot this hub registers itself. If Instance found it earlier, it is already in
    // the slot and nothing is left to do. If another hub is registered, this whole object goes,
    // services included.
    if (!registered) {
        Slot() = this;
        _Initialize();
    } else if (registered != this) {
        eng::Object::Destroy(gameObject());
    }
}

void Managers::OnDestroy() {
    // A duplicate being destroyed must not clear the registration of the hub that stays.
    if (Slot().Get() == this) Slot() = nullptr;
}

std::vector<IGameManager*> Managers::StartSequence() const {
    std::vector<IGameManager*> out;
    for (const auto& r : _startSequence) {
        // Services absent from the hub object are null entries and drop out here, so the result
        // can be shorter than _startSequence.
        if (auto* m = dynamic_cast<IGameManager*>(r.Get())) out.push_back(m);
    }
    return out;
}

void Managers::_Initialize() {
    // Both Instance and Awake can lead here for the same hub; the flag keeps the services from
    // being started twice.
    if (_initialized) return;
    _initialized = true;
    _layerMaskAll = -1;
    eng::Screen::SetNeverSleep(true);
    auto* go = gameObject();
    _level = go->GetComponent<LevelManager>();
    _levelDataAsset = go->GetComponent<LevelDataAssetManager>();
    _archive = go->GetComponent<ArchiveManager>();
    _materials = go->GetComponent<MaterialManager>();
    _sprites = go->GetComponent<SpriteManager>();
    _colors = go->GetComponent<ColorManager>();
    _prefabs = go->GetComponent<PrefabManager>();
    _animCurves = go->GetComponent<AnimationCurveManager>();
    _ad = go->GetComponent<ADManagerBase>();
    _audio = go->GetComponent<AudioManager>();
    _haptic = go->GetComponent<HapticManager>();
    _objectPool = go->GetComponent<ObjectPoolManager>();
    // The names go in before the start sequence, because LevelManager::Initialize sets up the
    // virtual levels that use them.
    if (LevelManager* level = Level()) {
        VirtualLevels::VQVirtualLevelFileNameInfo info{
            Define::FileNameArchiveVirtualLevelOrder, Define::FileNameArchiveVirtualLevelStatus,
            Define::LevelFileFolderName, Define::LevelBonusFolderName, Define::LevelFileFileName};
        level->InitializeFileName(LevelManager::VQVirtualLevelType::MainPlay, info);
    }
    _startSequence.clear();
    // This list is the start order. The archive stands ahead of the audio service, which consults
    // the saved options when it starts its music.
    for (eng::Component* c : std::initializer_list<eng::Component*>{
             Level(), LevelDataAsset(), Archive(), Materials(), Sprites(), Colors(), Prefabs(), AnimCurves(),
             AD(), Audio(), Haptic(), ObjectPool()}) {
        _startSequence.push_back(c);
    }
    if (!StartRoutine(_StartupManagers())) {
        // An inactive hub still starts its services; only the watching is skipped.
        for (IGameManager* m : StartSequence())
            m->Initialize();
    }
    eng::SceneManager::DontDestroyOnLoad(go);
}

eng::Routine Managers::_StartupManagers() {
    // Every service is started before the first wait; the loop below only observes their status
    // and never starts one again.
    for (IGameManager* m : StartSequence())
        m->Initialize();
    co_await eng::NextFrame{};
    // A missing service counts as never started, so the count runs on like one that stays Shutdown.
    const int total = 12;
    // The total matches the twelve services listed in _Initialize, so adding one there means
    // raising it here. With eleven present the count stops at 11 and _allStarted stays false.
    while (true) {
        ++_startupFrames;
        int started = 0;
        for (IGameManager* m : StartSequence())
            started += m->status() == ManagerStatus::Started ? 1 : 0;
        if (started >= total) {
            _allStarted = true;
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void Managers::InvokeDelayFunction(float delay, std::function<void()> func) {
    // Without a positive delay the function runs inside this call, so its effects are visible
    // before the caller goes on. Otherwise it runs later from a routine on the hub.
    if (delay <= 0) {
        if (func) func();
        return;
    }
    StartRoutine(_DelayRoutine(delay, std::move(func)));
}

// The function is taken by value so that the routine owns it during the wait; a reference would
// dangle once InvokeDelayFunction had returned.
eng::Routine Managers::_DelayRoutine(float delay, std::function<void()> func) {
    co_await eng::WaitForSeconds{delay};
    if (func) func();
}

void Managers::NextFrame(std::function<void()> onComplete) {
    StartRoutine(_NextFrameRoutine(std::move(onComplete)));
}

eng::Routine Managers::_NextFrameRoutine(std::function<void()> onComplete) {
    co_await eng::NextFrame{};
    if (onComplete) onComplete();
}

ControllerGame* Managers::GetControllerGame() {
    // The fallback searches on each call, as its result is not stored in _controller.
    if (ControllerGame* c = _controller.Get()) return c;
    return AfxGlobal::FindControllerGame();
}

void Managers::ShowRewardADWrapper(VQRewardElement::VQRewardADType adType, const VQRewardValue& rewardValue,
                                   VQRewardCallback onComplete) {
    std::string placeName = VQRewardElement::NameOf(adType);
    ArchiveManager* archive = Archive();
    // A ticket is spent first, even when a video is loaded: with 3 tickets the count drops to 2
    // and the reward is granted without a video. The new count is saved and broadcast before the
    // callback, so listeners and the callback both see it.
    if (archive && archive->Items().VideoTicket() > 0) {
        archive->Items().SetVideoTicket(archive->Items().VideoTicket() - 1);
        archive->Items().Save();
        eng::EventBus::Broadcast("EVENT_VIDEOTICKET_CHANGED");
        if (onComplete) onComplete(true, true, adType, rewardValue);
        return;
    }
    if (ADManagerBase* ad = AD(); ad && ad->IsRewardLoaded()) {
        // The callback moves to the ad service, which reports the outcome from here on. The return
        // is needed because onComplete must not be used after the move.
        ad->ShowRewardVideo(placeName, adType, rewardValue, std::move(onComplete));
        return;
    }
    // With neither a ticket nor a loaded video the player gets a message and the caller still gets
    // its callback, with both flags false.
    UtilShowMessageBoxRVNotPrepared();
    if (onComplete) onComplete(false, false, adType, rewardValue);
}

void Managers::_ShowToast(const std::string& text, float showingDuration) {
    ObjectPoolManager* pool = ObjectPool();
    // Toasts come from the object pool; without a pool or a free object the message is dropped
    // silently.
    if (!pool) return;
    auto* toast = pool->PopupObject<VQPfUIEffectInformMessage>(
        VQObjectPoolItemType::VQPfUIEffectInformMessage, nullptr);
    if (!toast) return;
    toast->SetMessage(text);
    // A negative duration means the toast keeps its own. Text and duration are set before
    // StartEffect so the effect begins with them.
    if (showingDuration >= 0) toast->SetShowingDuration(showingDuration);
    toast->StartEffect(0);
}

void Managers::UtilShowMessageBoxRVNotPrepared() {
    if (!VQLocaleHandler::HasInstance()) return;
    _ShowToast(VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::TextMsgFailedToShowVideoAD), -1);
}

void Managers::UtilShowInformMessage(const std::string& message) {
    _ShowToast(message, -1);
}

void Managers::UtilShowInformMessageWithLocalizedKey(const std::string& key, float showingDuration) {
    if (!VQLocaleHandler::HasInstance()) return;
    _ShowToast(VQLocaleHandler::Instance()->GetLocalizedString(key), showingDuration);
}

void Managers::UtilShowInformMessageRaiseCafeLevel(int cafeLevel) {
    if (!VQLocaleHandler::HasInstance()) return;
    std::string text =
        VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::HowToRaiseCafeLevelFormat);
    // A text without the placeholder would lose the level number, so nothing is shown. The search
    // leaves out the closing brace so that a placeholder with a format, such as {0:N0}, matches
    // too.
    if (text.empty() || !HasText(text, "{0")) return;
    UtilShowInformMessage(eng::Format(text, cafeLevel));
}

void Managers::UtilShowInformMessageOpenSection(int sectionLevel) {
    if (!VQLocaleHandler::HasInstance()) return;
    std::string text =
        VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::HowToOpenSectionFormat);
    if (text.empty()) return;
    UtilShowInformMessage(eng::Format(text, sectionLevel));
}

void Managers::UtilShowInformMessageForCollectingMoneyEnergy(float money, float energy) {
    if (money <= 0 && energy <= 0) return;
    auto* locale = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr;
    if (!locale) return;
    std::string result;
    // Both amounts use the combined text and a single positive amount uses its own: money 0 and
    // energy 5 gives the energy text. A text that lacks its placeholders leaves the result empty,
    // and no toast appears.
    if (money > 0 && energy > 0) {
        std::string text = locale->GetLocalizedString(VQLocaleHandler::MessageObtainedMoneyAndEnergyFormat);
        if (HasText(text, "{0") && HasText(text, "{1")) {
            result = eng::Format(text, AfxGlobal::PriceToString(money, false, true, true), energy);
        }
    } else if (money > 0) {
        std::string text = locale->GetLocalizedString(VQLocaleHandler::MessageObtainedCashFormat);
        if (HasText(text, "{0"))
            result = eng::Format(text, AfxGlobal::PriceToString(money, false, true, true));
    } else {
        std::string text = locale->GetLocalizedString(VQLocaleHandler::MessageObtainedEnergyFormat);
        if (HasText(text, "{0")) result = eng::Format(text, energy);
    }
    if (!result.empty()) UtilShowInformMessage(result);
}

bool Managers::LevelLog_LeaveStart(int level) {
    ArchiveManager* archive = Archive();
    if (!AnalyticsWrapper::HasInstance() || !archive) return false;
    // The saved count makes this a one-time event per level: the first call logs and returns true,
    // later ones return false. Without analytics nothing is counted, so a later call can still log
    // the start.
    if (archive->LevelLog().GetLevelStartLogCount(level) > 0) return false;
    archive->LevelLog().AddLevelStartLog(level, 1);
    archive->LevelLog().Save();
    AnalyticsWrapper::Instance()->AddLogEventLevelStart(AnalyticsWrapper::VQLogLevelType::Regular, level, 0.f,
                                                        "");
    return true;
}

bool Managers::LevelLog_LeaveComplete(int level) {
    ArchiveManager* archive = Archive();
    if (!AnalyticsWrapper::HasInstance() || !archive) return false;
    // Successes have their own count, so this works once per level whether or not a start was
    // logged.
    if (archive->LevelLog().GetLevelCompleteSuccessLogCount(level) > 0) return false;
    archive->LevelLog().AddLevelCompleteSuccessLog(level, 1);
    archive->LevelLog().Save();
    AnalyticsWrapper::Instance()->AddLogEventLevelComplete(AnalyticsWrapper::VQLogLevelType::Regular, level,
                                                           0.f, "");
    return true;
}

// UI images come with the UI toolkit; until it lands there is nothing to recolour.
namespace {
// Every image on parent and its descendants, inactive ones included; the parent is always among
// them, so includeParent changes nothing.
void SetAllImagesMaterial(eng::Transform* parent, eng::Object* material) {
    // A null or destroyed parent is skipped, so callers need not check it.
    if (!eng::IsAlive(parent)) return;
    for (eng::Image* img : parent->gameObject()->GetComponentsInChildren<eng::Image>(true))
        img->SetMaterial(material);
}
}  // namespace

eng::Object* Managers::DefaultImageMaterial() {
    // A separate flag marks the cache as filled, because the material itself may be null; testing
    // the pointer would then create a probe object on every call.
    if (!_defaultImageMaterialCached) {
        // An image's material as it comes, which the UI draws with its default material.
        auto* probe = eng::GameObject::Create("DefaultImageMaterialProbe");
        _defaultImageMaterial = probe->AddComponent<eng::Image>()->material();
        eng::Object::Destroy(probe);
        _defaultImageMaterialCached = true;
    }
    return _defaultImageMaterial.Get();
}

void Managers::SetAllImagesToGrayScale(eng::Transform* parent, bool /*includeParent*/) {
    MaterialManager* materials = _materials.Get();
    // Without a material service the images are given a null material.
    SetAllImagesMaterial(parent, materials ? materials->ImageGrayScale.Get() : nullptr);
}

void Managers::SetAllImagesToDefault(eng::Transform* parent, bool /*includeParent*/) {
    // This sets the default material and not the one an image had before turning grey, so an image
    // with a material of its own does not get it back.
    SetAllImagesMaterial(parent, DefaultImageMaterial());
}

}  // namespace cafe
