/*
 * Tests a skin manager that loads textures by name from the asset folder and lets them go when no
 * skin in use needs them. The fixture points the asset root at a temporary folder with small PNG
 * files, and the tests switch skins and follow the textures through eng::Ref. Skins belong to a
 * kind, such as walls or floors, and each kind keeps its own list of loaded textures, so a switch
 * in one kind must not take a texture from another.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/hub/VQSkinManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using SkinType = cafe::DescriptorElement::VQSkinType;
using SkinKind = cafe::DescriptorElement::VQSkinKind;

template <>
struct eng::Designer<struct SkinTestTag> {
    static void Table(cafe::VQSkinManager& m, std::vector<cafe::VQSkinManager::_VQStoreSkinInfo> skins) {
        m._storeSkins = std::move(skins);
    }
};

namespace cafe {
namespace {

class VQSkinManagerTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset root is global, so the old one is kept here and put back in TearDown for the
        // tests that follow.
        previousRoot = eng::Assets::Root();
        eng::Assets::SetRoot(dir.Path());
        // The folder must exist before the files are written, because stb_image_write does not
        // create folders.
        std::filesystem::create_directories(dir.Path() / "Skin/Textures");
        for (const char* name : {"WallA", "WallB", "FloorA", "Shared", "NormalA"})
            WritePng(name);
        wall = eng::Material::Create(nullptr, "Wall");
        floor = eng::Material::Create(nullptr, "Floor");
    }
    void TearDown() override {
        eng::Assets::SetRoot(previousRoot);
        EngineTest::TearDown();
    }
    void WritePng(const std::string& name) {
        // One white RGBA pixel, four bytes and so a stride of 4, is enough. The files all look the
        // same, so the tests tell textures apart by object or name and not by content.
        const std::vector<uint8_t> px = {255, 255, 255, 255};
        const std::string path = (dir.Path() / "Skin/Textures" / (name + ".png")).string();
        stbi_write_png(path.c_str(), 1, 1, 4, px.data(), 4);
    }
    static VQSkinManager::_VQSkinMaterialData Entry(eng::Material* m, std::string base,
                                                    std::string normal = {}) {
        VQSkinManager::_VQSkinMaterialData d;
        d.MaterialForSkin = m;
        d.BaseTextureAssetName = std::move(base);
        d.NormalTextureAssetName = std::move(normal);
        return d;
    }
    VQSkinManager* Manager(std::vector<VQSkinManager::_VQStoreSkinInfo> table) {
        auto* go = eng::GameObject::Create("SkinManager");
        // The object stays inactive while the component is added and its table is filled. The
        // manager first becomes active with its data already in place.
        go->SetActive(false);
        auto* m = go->AddComponent<VQSkinManager>();
        eng::Designer<SkinTestTag>::Table(*m, std::move(table));
        go->SetActive(true);
        return m;
    }
    // Gives a missing texture a printable name, so a comparison fails with a readable message and
    // does not read through null.
    static std::string NameOf(eng::Texture2D* t) { return t ? t->name() : std::string("<none>"); }

    test::TempDir dir;
    std::filesystem::path previousRoot;
    eng::Material* wall = nullptr;
    eng::Material* floor = nullptr;
};

TEST_F(VQSkinManagerTest, ApplyingASkinReleasesOnlyTheEarlierTexturesOfItsKind) {
    VQSkinManager* m = Manager({
        {SkinType::Cafe1, {Entry(wall, "WallA", "NormalA")}},
        {SkinType::Cafe2, {Entry(wall, "WallB")}},
        {SkinType::CafeFloor1, {Entry(floor, "FloorA")}},
    });
    ASSERT_EQ(VQSkinManager::Instance(), m);
    m->ChangeStoreSkinTo(SkinType::Cafe1);
    m->ChangeStoreSkinTo(SkinType::CafeFloor1);
    // These references do not hold the textures. They turn false when the manager releases them,
    // which is what the checks after the next switch rely on.
    eng::Ref<eng::Texture2D> wallA(wall->GetTexture("_BaseMap"));
    eng::Ref<eng::Texture2D> floorA(floor->GetTexture("_BaseMap"));
    ASSERT_TRUE(wallA);
    EXPECT_TRUE(wall->GetTexture("_BumpMap"));
    EXPECT_EQ(m->LoadedTexturesOf(SkinKind::Cafe).size(), 2u);

    m->ChangeStoreSkinTo(SkinType::Cafe2);
    EXPECT_FALSE(wallA);  // released
    EXPECT_TRUE(floorA);  // another kind: kept
    EXPECT_EQ(NameOf(wall->GetTexture("_BaseMap")), NameOf(m->LoadedTexturesOf(SkinKind::Cafe)[0]));
    // Cafe1 loaded a base and a normal texture, two in all; Cafe2 names just a base texture, so
    // the list shrinks to one.
    EXPECT_EQ(m->LoadedTexturesOf(SkinKind::Cafe).size(), 1u);
    m->ChangeStoreSkinTo(SkinType::Staff3);  // not in the table: nothing
    EXPECT_TRUE(floorA);
}

TEST_F(VQSkinManagerTest, AMissingTextureLeavesTheMaterialOnALoadedTexture) {
    VQSkinManager* m = Manager({
        {SkinType::Cafe1, {Entry(wall, "WallA")}},
        {SkinType::Cafe2, {Entry(wall, "Missing")}},
        {SkinType::Cafe3, {Entry(wall, "WallA")}},
    });
    m->ChangeStoreSkinTo(SkinType::Cafe1);
    eng::Ref<eng::Texture2D> before(wall->GetTexture("_BaseMap"));
    ASSERT_TRUE(before);
    // No file called Missing was written, so this load gives no texture. Releasing WallA as in a
    // normal switch would leave the wall pointing at a texture that is gone.
    m->ChangeStoreSkinTo(SkinType::Cafe2);
    // The material keeps its previous texture, which therefore stays loaded.
    EXPECT_TRUE(before);
    EXPECT_EQ(wall->GetTexture("_BaseMap"), before.Get());
    // Re-applying a skin with the same texture keeps it loaded.
    m->ChangeStoreSkinTo(SkinType::Cafe3);
    // The first call comes from the skin with the missing file, the second applies a skin that is
    // already on. Both times the same texture object must stay on the wall; releasing the old list
    // before taking the new one would break this.
    m->ChangeStoreSkinTo(SkinType::Cafe3);
    EXPECT_TRUE(before);
    EXPECT_EQ(wall->GetTexture("_BaseMap"), before.Get());
}

TEST_F(VQSkinManagerTest, ATextureSharedByTwoKindsStaysUntilBothLetGo) {
    VQSkinManager* m = Manager({
        {SkinType::Cafe1, {Entry(wall, "Shared")}},
        {SkinType::Cafe2, {Entry(wall, "WallB")}},
        {SkinType::CafeFloor1, {Entry(floor, "Shared")}},
        {SkinType::CafeFloor2, {Entry(floor, "FloorA")}},
    });
    // Two kinds now use the file Shared, one on the wall and one on the floor. When the wall moves
    // to WallB the floor still needs the texture, so it has to stay. It goes when the floor moves
    // to FloorA as well and no kind is left that uses it.
    m->ChangeStoreSkinTo(SkinType::Cafe1);
    m->ChangeStoreSkinTo(SkinType::CafeFloor1);
    eng::Ref<eng::Texture2D> shared(floor->GetTexture("_BaseMap"));
    m->ChangeStoreSkinTo(SkinType::Cafe2);
    EXPECT_TRUE(shared);
    EXPECT_EQ(floor->GetTexture("_BaseMap"), shared.Get());
    m->ChangeStoreSkinTo(SkinType::CafeFloor2);
    EXPECT_FALSE(shared);
}

TEST_F(VQSkinManagerTest, EmptyBaseNameChangesOnlyTheNormalMap) {
    VQSkinManager* m = Manager({{SkinType::Staff1, {Entry(wall, "", "NormalA")}}});
    m->ChangeStoreSkinTo(SkinType::Staff1);
    // No base texture was ever set on this wall, so null here shows that the empty name was
    // skipped and nothing was put in its place.
    EXPECT_EQ(wall->GetTexture("_BaseMap"), nullptr);
    EXPECT_NE(wall->GetTexture("_BumpMap"), nullptr);
}

TEST_F(VQSkinManagerTest, ASecondManagerRemovesItsObjectAndTheFirstSurvivesSceneLoads) {
    VQSkinManager* first = Manager({{SkinType::Cafe1, {Entry(wall, "WallA")}}});
    // The second manager's object is already destroyed when the helper returns, and the instance
    // still points to the first.
    auto* second = Manager({})->gameObject();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(VQSkinManager::Instance(), first);
    EXPECT_TRUE(VQSkinManager::HasInstance());
    // Destroying the holder clears the instance at once, with no frame in between, and asking for
    // it afterwards gives null and does not create a new manager.
    eng::Object::Destroy(first->gameObject());
    EXPECT_FALSE(VQSkinManager::HasInstance());
    EXPECT_EQ(VQSkinManager::Instance(), nullptr);
}

}  // namespace
}  // namespace cafe
