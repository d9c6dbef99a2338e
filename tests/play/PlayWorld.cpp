#include "PlayWorld.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ServiceFiles.h"
#include "content/core/CoreContent.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticlePhysics.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;
using VQStaffType = DescriptorElement::VQStaffType;
using VQCafeServiceType = DescriptorElement::VQCafeServiceType;

// A fixed first morning for the UTC clock (deliveries and timers read it), moved on by each frame.
const eng::DateTime kStartUtc = eng::DateTime::FromParts(2026, 3, 2, 8, 0, 0);
// Where the busy cafe's task chain stands: every teaching task behind it.
constexpr int kBusyTaskIndex = 40;
constexpr int kMaxBootFrames = 1200;

int64_t g_frames = 0;

bool WaitForCafe() {
    for (int i = 0; i < kMaxBootFrames; ++i) {
        PlayWorld::Step();
        VQTaskMyGameMain* director = PlayWorld::Director();
        if (PlayWorld::ActiveScene() == VQSceneManager::scene_play && director && director->IsCafePrepared() &&
            director->IsHUDWired())
            return true;
    }
    return false;
}

// The stock kinds that go on a plate: from the inventory table, in the order of their types.
std::vector<VQType> StockFor(const VQStaticDataInventoryItemInfoWrapper& inventory, VQType container,
                             VQType plate) {
    std::vector<VQType> kinds;
    for (int t = int(VQType::FoodIngredient_Begin); t < int(VQType::FoodCookie_Cookie_End); ++t) {
        const auto type = VQType(t);
        if (!inventory.InventoryInfoItemOf(type)) continue;
        if (inventory.CanPlaceInStorage(type, plate) || inventory.CanPlaceInStorage(type, container))
            kinds.push_back(type);
    }
    return kinds;
}

// A full stock on every plate of every shelf the cafe has: the plate's own kind where it has one,
// else the kinds the shelf takes, one after another.
void FillEveryPlate(ArchiveCityDataWrapper& cafe) {
    const VQStaticDataInventoryItemInfoWrapper* inventory =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
    if (!inventory) return;
    for (const auto& [id, shelf] : cafe.StockEtc().GetAllStocks()) {
        if (!shelf) continue;
        for (int plate = 0; plate < shelf->GetPlateCount(); ++plate) {
            VQType stock = shelf->GetPlateStockType(plate);
            if (stock == VQType::None) {
                const std::vector<VQType> kinds = StockFor(*inventory, shelf->SelfType, shelf->GetPlateSelfType(plate));
                if (kinds.empty()) continue;
                stock = kinds[size_t(plate) % kinds.size()];
            }
            const int capacity = VQInteractableType::ContainableCountOf(inventory->GetSpaceTypeOf(stock));
            shelf->SetPlateStockType(plate, stock);
            for (int n = shelf->GetPlateStockItemCount(plate); n < capacity; ++n)
                shelf->PushPlateStockItemID(plate, cafe.ID().GetNextInteractableID());
        }
    }
    cafe.StockEtc().Save();
    cafe.ID().Save();
}

}  // namespace

bool PlayWorld::Boot(const std::filesystem::path& dataDir, uint32_t seed, bool resetEngine, const std::string& services) {
    if (resetEngine) eng::Engine::Reset();
    GameState::ResetAll();
    // The game's random front door reseeds from the clock when first made: make it first, so the
    // seed given here is the one the run draws from.
    RandomGenerator::Instance();
    eng::Random::InitState(seed);
    eng::Clock::SetUtcNow(kStartUtc);
    g_frames = 0;
    eng::Engine::Instance().RunStartupHooks();
    eng::UsePhysicsForParticleCollisions();
    // The play runs take no ads, as a game without an ad network does. The settings sit in a folder
    // of their own, so that every file of the data folder stays a record.
    if (!dataDir.empty()) {
        const std::filesystem::path settings = dataDir / "settings";
        if (services.empty()) {
            WriteNoAdServices(settings);
        } else {
            WriteServiceSettings(settings, services);
        }
        ::setenv(eng::ServiceSettings::kFileVariable, (settings / eng::ServiceSettings::kFileName).c_str(), 1);
    }
    content::PrepareGame(dataDir);
    return WaitForCafe();
}

bool PlayWorld::PrepareBusyCafe() {
    ArchiveCityDataWrapper* cafe = Cafe();
    if (!cafe) return false;
    while (cafe->Task().GetCurrentWorkingTaskIndex() < kBusyTaskIndex && !cafe->Task().IsAllTaskCleared())
        cafe->Task().SetCurrentTaskComplete(false);
    cafe->Task().Save();
    for (VQCafeServiceType service : DescriptorElement::GetAllCafeServiceTypes())
        cafe->GlobalData().CafeService_SetOpened(service, false);
    cafe->GlobalData().CashierDesk_SetOpened(VQType::CashierDesk_DriveThru1, false);
    cafe->GlobalData().CashierDesk_SetOpened(VQType::CashierDesk_Delivery1, false);
    cafe->GlobalData().SetCafeOpened(true, false);
    cafe->GlobalData().Save();
    cafe->Staff().HireStaffPermanantly(VQStaffType::Barista1, false);
    cafe->Staff().Barista_SetWorkingCashierDesk(VQStaffType::Barista1, VQType::CashierDesk_FrontDesk1, false);
    cafe->Staff().HireStaffPermanantly(VQStaffType::Barista2, false);
    cafe->Staff().Barista_SetWorkingCashierDesk(VQStaffType::Barista2, VQType::CashierDesk_DriveThru1, false);
    cafe->Staff().HireStaffPermanantly(VQStaffType::Busser1, false);
    cafe->Staff().HireStaffPermanantly(VQStaffType::StockClerk1, false);
    cafe->Staff().Save();
    FillEveryPlate(*cafe);
    return ReloadCafe();
}

bool PlayWorld::ReloadCafe() {
    // As the game does between days: the world lets go of the day's objects and its clock stands
    // still until the new director has read the records again.
    if (VQGameManager::HasInstance()) {
        VQGameManager* world = VQGameManager::Instance();
        world->Cleanup();
        if (VQGameManagerDayAndNight* clock = world->DayAndNight()) clock->Pause();
    }
    VQSceneManager::LoadPlay();
    return WaitForCafe();
}

void PlayWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        eng::Engine::Instance().Step(kStep);
        ++g_frames;
        eng::Clock::SetUtcNow(kStartUtc.AddSeconds(double(g_frames) * kStep));
    }
}

int64_t PlayWorld::FramesRun() {
    return g_frames;
}

std::string PlayWorld::ActiveScene() {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

VQTaskMyGameMain* PlayWorld::Director() {
    return eng::FindObjectOfType<VQTaskMyGameMain>();
}

VQPfCharacterPlayer* PlayWorld::Player() {
    VQTaskMyGameMain* director = Director();
    return director ? director->MainCharacter() : nullptr;
}

ArchiveCityDataWrapper* PlayWorld::Cafe() {
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    return archive ? archive->CurrentCityData() : nullptr;
}

ArchiveItems* PlayWorld::Items() {
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    return archive ? &archive->Items() : nullptr;
}

}  // namespace cafe::test
