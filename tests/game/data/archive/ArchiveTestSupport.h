/*
 * Isolates the record tests from each other by swapping static state around each one: SetUp
 * replaces the save root, and TearDown puts it back and clears the links and the pinned clock. A
 * test that needs designer data calls InstallTables and fills the returned object, which is the
 * same one the records reach through ArchiveLinks.
 */
#pragma once
// Shared pieces of the record tests: a data folder per test, file helpers and a designer-table
// stand-in whose rows each test fills.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/DateTime.h"
#include "engine/io/FileUtil.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/archive/framework/ArchivePaths.h"

namespace cafe::test {

using Bytes = std::vector<uint8_t>;

// A missing or unreadable file comes back as an empty vector, so a test that must tell the two
// apart has to check for existence itself.
inline Bytes ReadBytes(const std::string& path) {
    return eng::FileUtil::ReadAllBytes(path).value_or(Bytes{});
}
// A failed assertion returns from this helper alone; the calling test is marked as failed but
// keeps running.
inline void WriteBytes(const std::string& path, const Bytes& b) {
    ASSERT_TRUE(eng::FileUtil::WriteAllBytesAtomic(path, b));
}

// Answers are taken from the public fields at the moment of the call, so a test can change a table
// after installing it and the next lookup sees the change.
class FakeTables : public IArchiveStaticLookup {
public:
    int maxCustomers = 5;
    int extraPerSection = 1;
    std::map<VQInteractableType::VQRecipeType, RecipeRow> recipes;
    std::map<VQInteractableType::VQType, InventoryRow> inventory;
    float marketMultiplier = 2;
    std::map<VQInteractableType::VQType, std::vector<VQInteractableType::VQType>> storage;  // stock -> plates
    std::map<DescriptorElement::VQStaffType, int> maxLevels;
    std::vector<std::optional<TaskRow>> tasks;

    int MaximumCustomerInCafe() const override { return maxCustomers; }
    int ExtraCustomerCountPerSectionLevel() const override { return extraPerSection; }
    std::optional<RecipeRow> RecipeInfoOf(VQInteractableType::VQRecipeType r) const override {
        auto it = recipes.find(r);
        return it == recipes.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<InventoryRow> InventoryInfoItemOf(VQInteractableType::VQType t) const override {
        auto it = inventory.find(t);
        return it == inventory.end() ? std::nullopt : std::optional(it->second);
    }
    float GlobalMarketPriceMultiplier() const override { return marketMultiplier; }
    // A stock type without an entry is refused on every plate, so a test has to list each pairing
    // it wants accepted.
    bool CanPlaceInStorage(VQInteractableType::VQType stock,
                           VQInteractableType::VQType plate) const override {
        auto it = storage.find(stock);
        if (it == storage.end()) return false;
        for (auto p : it->second)
            if (p == plate) return true;
        return false;
    }
    VQInteractableType::VQContainerSpaceType GetSpaceTypeOf(VQInteractableType::VQType t) const override {
        auto row = InventoryInfoItemOf(t);
        return row ? row->SpaceType : VQInteractableType::VQContainerSpaceType::None;
    }
    int GetMaxUpgradeLevelOf(DescriptorElement::VQStaffType s) const override {
        auto it = maxLevels.find(s);
        return it == maxLevels.end() ? 0 : it->second;
    }
    int GetTotalTaskCount() const override { return int(tasks.size()); }
    // The range check comes before the cast to size_t, which would turn -1 into a huge index. An
    // entry inside the range may itself be nullopt and still counts in GetTotalTaskCount.
    std::optional<TaskRow> TaskOf(int i) const override {
        return i < 0 || i >= int(tasks.size()) ? std::nullopt : tasks[size_t(i)];
    }
};

// Points the save folder at a fresh temporary folder and leaves no links behind.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root must be read before it is replaced, or TearDown would restore the temporary
        // folder.
        _oldRoot = ArchivePaths::Root();
        ArchivePaths::SetRoot(dir.Path().string());
    }
    void TearDown() override {
        ArchivePaths::SetRoot(_oldRoot);
        ArchiveLinks::SetStaticLookup(nullptr);
        ArchiveLinks::SetWorldClock(nullptr);
        ArchiveLinks::SetCurrentCityDataSource(nullptr);
        eng::Clock::SetUtcNow(std::nullopt);
    }
    std::shared_ptr<FakeTables> InstallTables() {
        auto t = std::make_shared<FakeTables>();
        ArchiveLinks::SetStaticLookup(t);
        return t;
    }
    std::string File(const std::string& name) const { return dir.File(name); }
    // Counts the direct entries of the folder whatever their names, so a set-aside or leftover
    // file counts too.
    int FileCount() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
            ++n;
        return n;
    }

    TempDir dir;

private:
    std::string _oldRoot;
};

}  // namespace cafe::test
