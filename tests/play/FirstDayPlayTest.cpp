// A fresh game played from its splash scene by a player's hands only: touches on the screen
// through the input layer, aimed by reading where things are in the world.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/data/archive/ArchiveCityDataWrapper.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/ui/dialogs/VQPfUIQueryRecipePrice.h"
#include "engine/io/RecordWriter.h"
#include "game/core/helpers/Define.h"
#include "game/data/archive/ArchiveItems.h"
#include "game/data/archive/ArchivePaths.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

using Action = VQInteractableType::VQInteractionType;

uint32_t Seed() {
    const char* text = std::getenv("CAFE_PLAY_SEED");
    return text && *text ? uint32_t(std::strtoul(text, nullptr, 10)) : 1u;
}

int TaskIndex() {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    return cafe ? cafe->Task().GetCurrentWorkingTaskIndex() : -1;
}

bool InputOn() {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    return player && player->InputSimulator() && player->InputSimulator()->GetEnabled();
}

VQPfContainerBox* FreeBox() {
    for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>())
        if (box->gameObject()->activeInHierarchy() && !box->IsEmptyBox()) return box;
    return nullptr;
}

// The emptiest-first pick a new player makes: the nearest plate that takes the box's stock and
// holds nothing at all.
VQPfPlateBase* EmptyPlateFor(const VQPfContainerBox& box, eng::Vector3 from) {
    const VQPfInteractableObjectBase::AimingTypes types = box.GetAvailableAimingTypesOnHolding();
    if (!types) return nullptr;
    VQPfPlateBase* best = nullptr;
    float bestDistance = 1e9f;
    for (VQPfPlateBase* plate : eng::FindObjectsOfType<VQPfPlateBase>()) {
        if (!plate->gameObject()->activeInHierarchy() || !plate->IsContainerSpaceEmpty() ||
            std::find(types->begin(), types->end(), plate->InteractableType()) == types->end())
            continue;
        const float d = eng::Math::Distance(plate->transform()->position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = plate;
        }
    }
    return best;
}

// Of the empty plates on that plate's shelf, the one nearest the eye.
VQPfPlateBase* EasiestEmptyPlateOn(const VQPfPlateBase& any, const VQPfCharacterPlayer& player) {
    const VQPfPlateContainer* shelf = any.PlateContainerRef.Get();
    if (!shelf) return nullptr;
    const float eye = player.GetPosition().y + 1.5f;
    VQPfPlateBase* best = nullptr;
    for (int i = 0; i < shelf->GetPlateCount(); ++i) {
        VQPfPlateBase* plate = shelf->GetPlateOf(i);
        if (!plate || !plate->IsContainerSpaceEmpty() || plate->InteractableType() != any.InteractableType()) continue;
        if (!best || std::abs(plate->transform()->position().y - eye) < std::abs(best->transform()->position().y - eye))
            best = plate;
    }
    return best;
}

// Where a player stands to reach a plate: in front of its shelf.
eng::Vector3 StandPointFor(const VQPfPlateBase& plate) {
    const VQPfPlateContainer* shelf = plate.PlateContainerRef.Get();
    const eng::Transform* point = shelf ? shelf->StaffPlacePoint() : nullptr;
    return point ? point->position() : plate.transform()->position();
}

template <class T>
T* Shown() {
    for (T* found : eng::FindObjectsOfType<T>())
        if (found->gameObject()->activeInHierarchy()) return found;
    return nullptr;
}

// Shuts the engine down when the test ends, however it ends, while the test's folder still stands.
struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

float Yaw(const VQPfCharacterPlayer& player) {
    const eng::Vector3 f = player.transform()->forward();
    return std::atan2(f.x, f.z);
}

// Loads the cafe's and the player's records from disk in a child process that shares nothing
// with the running game but the files: 0 when both load and the money reads as expected.
int ReloadInAFreshProcess(float money) {
    eng::RecordWriter::Flush();
    const pid_t child = fork();
    if (child == 0) {
        ArchiveCityDataWrapper cafe;
        ArchiveItems items;
        const bool cafeOk = cafe.Load(ArchivePaths::GetArchivePathForSavingFile(Define::FileNameArchiveCityData) + "_1");
        const bool itemsOk = items.Load(ArchivePaths::GetArchivePathForSavingFile(Define::FileNameArchiveItems));
        _exit(!cafeOk ? 2 : !itemsOk ? 3 : std::abs(items.Money() - money) > 0.005f ? 4 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(FirstDayPlayTest, ANewPlayerFollowsTheFirstTasksFromLookingAroundToOpeningTheFreeBox) {
    TempDir dir;
    EngineGuard guard;
    eng::Log::Capture errors(eng::LogLevel::Error);
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), Seed())) << "the cafe never opened from the splash scene";
    ASSERT_EQ(TaskIndex(), 0);

    // The welcome cards close on taps in the middle of the screen; then the player can move.
    ASSERT_TRUE(PlayDriver::RunUntil(
        [] {
            if (!InputOn()) PlayDriver::Tap({960, 540});
            return InputOn();
        },
        30.f))
        << "the welcome cards never let the player move";

    // Look around: a drag on the right of the screen turns the view.
    VQPfCharacterPlayer* player = PlayWorld::Player();
    ASSERT_NE(player, nullptr);
    const float yaw = Yaw(*player);
    PlayDriver::LookDrag({300, 0});
    PlayWorld::Step(10);
    EXPECT_GT(std::abs(Yaw(*player) - yaw), 0.05f) << "a look drag did not turn the view";
    EXPECT_TRUE(PlayDriver::RunUntil(
        [] {
            if (TaskIndex() < 1) PlayDriver::LookDrag({200, 0});
            return TaskIndex() >= 1;
        },
        20.f))
        << "looking around left the chain at task " << TaskIndex();

    // Walk: the stick moves the player.
    const eng::Vector3 start = player->GetPosition();
    PlayDriver::HoldStick({0, 1}, 1.f);
    EXPECT_GT(eng::Math::Distance(start, player->GetPosition()), 0.5f) << "the stick did not walk the player";
    EXPECT_TRUE(PlayDriver::RunUntil(
        [] {
            if (TaskIndex() < 2) PlayDriver::HoldStick({0, 1}, 0.5f);
            return TaskIndex() >= 2;
        },
        20.f))
        << "walking left the chain at task " << TaskIndex();

    // The free box: walk to it along the mesh, aim at it and tap its pick-up button.
    VQPfContainerBox* box = FreeBox();
    ASSERT_NE(box, nullptr) << "a fresh cafe has its free box";
    ASSERT_TRUE(PlayDriver::WalkTo(box->transform()->position(), 1.4f)) << "no walk to the free box";
    ASSERT_TRUE(PlayDriver::AimAt(box)) << "the aim marker never rested on the free box";
    ASSERT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::CommonPickUp); }, 3.f))
        << "no pick-up button; shown: " << PlayDriver::ShownActions();
    EXPECT_TRUE(PlayDriver::RunUntil([box] { return box->IsBoxHeld(); }, 5.f)) << "the box was not picked up";
    EXPECT_TRUE(PlayDriver::RunUntil([] { return TaskIndex() >= 3; }, 5.f)) << "task " << TaskIndex();

    // Open it in the player's hands.
    ASSERT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::BoxOpen); }, 3.f))
        << "no open button; shown: " << PlayDriver::ShownActions();
    EXPECT_TRUE(PlayDriver::RunUntil([box] { return box->IsBoxOpened(); }, 5.f)) << "the box did not open";
    EXPECT_TRUE(PlayDriver::RunUntil([] { return TaskIndex() >= 4; }, 5.f)) << "task " << TaskIndex();

    // Stock the beans on a shelf plate that holds nothing yet, one tap of the place button a bean.
    VQPfPlateBase* plate = EmptyPlateFor(*box, player->GetPosition());
    ASSERT_NE(plate, nullptr) << "no empty plate takes the free box's stock";
    ASSERT_TRUE(PlayDriver::WalkTo(StandPointFor(*plate), 0.4f)) << "no walk to the shelf";
    // The plate nearest the eye on that shelf is the one a player aims at; a low one hides under
    // the shelf above.
    plate = EasiestEmptyPlateOn(*plate, *player);
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(PlayDriver::AimAt(plate)) << "the aim marker never rested on an empty plate";
    const int inBox = box->ContainerSpace()->GetCurrentOccupyCount();
    ASSERT_GT(inBox, 0);
    EXPECT_TRUE(PlayDriver::RunUntil(
        [&] {
            if (!box->ContainerSpace()->IsEmpty()) PlayDriver::TapAction(Action::BoxPlaceItem);
            return box->ContainerSpace()->IsEmpty();
        },
        30.f))
        << "the place button stopped with " << box->ContainerSpace()->GetCurrentOccupyCount()
        << " left; shown: " << PlayDriver::ShownActions();
    EXPECT_EQ(plate->GetContainingStockCount(), inBox);
    EXPECT_TRUE(PlayDriver::RunUntil([] { return TaskIndex() >= 5; }, 5.f)) << "task " << TaskIndex();

    // The last bean asks for the price of what it makes; the player leaves that for later.
    if (PlayDriver::RunUntil([] { return Shown<VQPfUIQueryRecipePrice>() != nullptr; }, 3.f)) {
        EXPECT_TRUE(PlayDriver::RunUntil(
            [] {
                VQPfUIQueryRecipePrice* dialog = Shown<VQPfUIQueryRecipePrice>();
                if (dialog) PlayDriver::TapOn(dialog->ButtonExit());
                return dialog == nullptr;
            },
            5.f))
            << "the price dialog stayed";
        EXPECT_TRUE(PlayDriver::RunUntil([] { return InputOn(); }, 20.f)) << "the price dialog kept the controls";
    }

    // What was played is on disk: every cafe record and the player's items load again.
    ASSERT_NE(PlayWorld::Items(), nullptr);
    EXPECT_EQ(ReloadInAFreshProcess(PlayWorld::Items()->Money()), 0)
        << "2: a cafe record, 3: the items record did not load; 4: the money differs";
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

}  // namespace
}  // namespace cafe::test
