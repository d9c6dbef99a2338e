// Manifest edits on a temporary file: roots, existing and missing elements, insertion places,
// namespaced attributes, values with quotes, and paths kept inside the base folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "game/services/kit/editor/ZQEditorUtils.h"
#include "game/services/kit/editor/ZQXmlHandler.h"
#include "game/services/kit/editor/ZqBoolShowAttribute.h"
#include "game/services/kit/editor/ZqEnumShowAttribute.h"
#include "game/services/kit/editor/ZqFlagShowAttribute.h"
#include "game/services/kit/editor/ZqPredicateShowAttribute.h"
#include "game/services/kit/editor/ZqReadOnlyAttribute.h"
#include "game/services/kit/editor/ZqSortingLayerSelectorAttribute.h"
#include "game/services/kit/editor/ZqTagSelectorAttribute.h"

namespace cafe::test {
namespace {

using H = Pellmark::Quaykit::ZQXmlHandler;
using A = H::ZQXmlAttribute;
using T = H::ZQAttributeType;

// Holds two meta-data elements so that "before the first" and "after the last" are different
// places. It declares no tools namespace and has no queries element, so tests can see either one
// being added.
constexpr const char* kManifest = R"(<?xml version="1.0" encoding="utf-8"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.studio.cafe">
    <uses-permission android:name="android.permission.INTERNET" />
    <application android:label="Cafe">
        <activity android:name=".Main" />
        <meta-data android:name="first" android:value="1" />
        <meta-data android:name="last" android:value="2" />
    </application>
</manifest>
)";

// Gives each test a fresh manifest inside a base folder, and a second copy one level above it that
// edits must not reach. The base folder is static in the handler, so TearDown clears it for later
// tests.
class KitEditorTest : public ::testing::Test {
protected:
    // Can be run again in the middle of a test: the folders may already exist, and opening the
    // files for writing replaces what they held.
    void SetUp() override {
        H::SetBaseFolder(dir.Path() / "base");
        std::filesystem::create_directories(dir.Path() / "base" / "Plugins");
        std::ofstream(dir.Path() / "base" / "Plugins" / "AndroidManifest.xml") << kManifest;
        std::ofstream(dir.Path() / "outside.xml") << kManifest;
    }
    void TearDown() override { H::SetBaseFolder({}); }
    // A file that can't be opened reads as empty text, so a comparison with expected text fails
    // instead of throwing.
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Manifest() const { return Read(dir.Path() / "base" / "Plugins" / "AndroidManifest.xml"); }
    // The handler loads the file, passes the document and its root element to f and then saves.
    // Nodes belong to that document, so they must not be kept after f returns.
    bool Edit(const std::function<void(pugi::xml_document&, pugi::xml_node)>& f) {
        return H::UpdateDocument("Plugins/AndroidManifest.xml", f);
    }
    // Names come out in document order, which is how the tests tell where an element was inserted.
    static std::vector<std::string> MetaNames(pugi::xml_node root) {
        std::vector<std::string> out;
        for (pugi::xml_node n : root.child("application").children("meta-data"))
            out.push_back(n.attribute("android:name").value());
        return out;
    }

    TempDir dir;
};

// Stands for the first meta-data element, not for the application: the path leads to the parent,
// and the name and attributes pick the child.
const H::ZQXmlElement kApp{"/manifest/application", "meta-data", {A("name", T::Android, "first")}};

TEST_F(KitEditorTest, ARootPathWithoutALeadingSlashLogsAndFindsNothing) {
    eng::Log::Capture log;
    // The edit as a whole still succeeds; a path that finds nothing gives an empty node and a log
    // line, and does not stop the update.
    ASSERT_TRUE(Edit([](pugi::xml_document&, pugi::xml_node root) {
        const H::ZQXmlElement e{"manifest", "application", {}};
        EXPECT_FALSE(H::GetElementRoot(root, e));
        // An empty path is accepted, unlike one that merely lacks its slash.
        EXPECT_TRUE(H::GetElementRoot(root, H::ZQXmlElement{"", "application", {}}));
        EXPECT_TRUE(H::GetElementRoot(root, kApp));
    }));
    EXPECT_TRUE(log.Contains("Root Path must start with a'/'"));
}

TEST_F(KitEditorTest, CreatingAnExistingElementChangesNothingAndUpdatingAMissingOneNeedsLeave) {
    const std::string before = Manifest();
    ASSERT_TRUE(Edit([](pugi::xml_document& doc, pugi::xml_node root) {
        H::CreateElement(doc, root, kApp, false);
        // With both flags false, a missing element is left missing and not created, so the list
        // below still has two names.
        H::UpdateElement(doc, root, {"/manifest/application", "meta-data", {A("name", T::Android, "none")}},
                         {A("value", T::Android, "x")}, false, false);
        EXPECT_EQ(MetaNames(root), (std::vector<std::string>{"first", "last"}));
    }));
    // A second edit reads the file again, so it works on what the first one saved. Here the
    // element exists and its value goes from 1 to 9.
    ASSERT_TRUE(Edit([](pugi::xml_document& doc, pugi::xml_node root) {
        H::UpdateElement(doc, root, kApp, {A("value", T::Android, "9")}, false, false);
        EXPECT_STREQ(H::GetExistingNode(root, kApp).attribute("android:value").value(), "9");
    }));
    EXPECT_NE(Manifest(), before);
}

TEST_F(KitEditorTest, NewElementsGoBeforeTheFirstOrAfterTheLastOfTheirName) {
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        // Restores the manifest for the second pass, which would otherwise find "new" from the
        // first one and have nothing to create.
        SetUp();
        ASSERT_TRUE(Edit([before](pugi::xml_document& doc, pugi::xml_node root) {
            H::CreateElement(doc, root, {"/manifest/application", "meta-data", {A("name", T::Android, "new")}}, before);
            EXPECT_EQ(MetaNames(root), before ? (std::vector<std::string>{"new", "first", "last"})
                                              : (std::vector<std::string>{"first", "last", "new"}));
            // There is no other queries element to stand before or after, so the insertion has to
            // work without a neighbour, whichever side is asked for.
            H::CreateElement(doc, root, {"/manifest", "queries", {A("tag", T::None, "q")}}, before);
            EXPECT_TRUE(root.child("queries"));
        }));
    }
}

TEST_F(KitEditorTest, AttributeKindsLandInTheirNamespacesAndQuotesStayData) {
    ASSERT_TRUE(Edit([](pugi::xml_document& doc, pugi::xml_node root) {
        // The value holds both kinds of quote and a bracket, so it can't be put between quotes in
        // a query as it stands. The lookup after the creation must still find it.
        const H::ZQXmlElement e{"/manifest/application", "meta-data", {A("name", T::Android, "it's \"quoted\"']")}};
        H::CreateElement(doc, root, e, false);
        pugi::xml_node n = H::GetExistingNode(root, e);
        ASSERT_TRUE(n);
        H::SetAttributes(n, {A("replace", T::Tools, "android:value"), A("ads", T::Xmlns, "urn:x"), A("plain", T::None, "p")});
        // A value that would end a quoted query finds only its own element.
        EXPECT_FALSE(H::GetExistingNode(root, {"/manifest/application", "meta-data", {A("name", T::Android, "x' or '1'='1")}}));
        // Done in the same edit, after the additions, so the saved text must show the new
        // attributes and lack "first".
        H::DeleteNode(root, kApp);
    }));
    const std::string text = Manifest();
    EXPECT_NE(text.find(R"(tools:replace="android:value")"), std::string::npos);
    // The manifest did not declare this namespace, so setting a tools attribute has to add the
    // declaration as well; without it the prefix would be undefined.
    EXPECT_NE(text.find(R"(xmlns:tools="http://schemas.android.com/tools")"), std::string::npos);
    EXPECT_NE(text.find(R"(xmlns:ads="urn:x")"), std::string::npos);
    EXPECT_NE(text.find(R"(plain="p")"), std::string::npos);
    // In the file the double quotes are escaped and the apostrophe is kept, which is valid inside
    // a double-quoted attribute.
    EXPECT_NE(text.find("it's &quot;quoted&quot;"), std::string::npos);
    EXPECT_EQ(text.find(R"(android:name="first")"), std::string::npos);
}

TEST_F(KitEditorTest, PathsOutOfTheBaseFolderAreRefused) {
    // A step up, an absolute path, a path that enters Plugins and then climbs out, an empty path,
    // and a dot, which names the base folder itself and not a file in it.
    for (const char* path : {"../outside.xml", "/etc/passwd", "Plugins/../../outside.xml", "", "."}) {
        SCOPED_TRACE(path);
        bool ran = false;
        EXPECT_FALSE(H::UpdateDocument(path, [&](pugi::xml_document&, pugi::xml_node) { ran = true; }));
        // Refusal must come before the callback, not just before the save.
        EXPECT_FALSE(ran);
    }
    // The outside file is a complete manifest, so an edit that did reach it could have worked and
    // would show here.
    EXPECT_EQ(Read(dir.Path() / "outside.xml"), kManifest);
    // Calling an empty std::function throws, so the missing file has to be noticed before the
    // callback is used.
    EXPECT_FALSE(H::UpdateDocument("Plugins/missing.xml", nullptr));
}

TEST_F(KitEditorTest, InspectorHintsKeepWhatTheirDrawersRead) {
    enum class Mode { Off = 0, On = 1 };
    Pellmark::Quaykit::ZqBoolShowAttribute b("UseBanners", true);
    EXPECT_EQ(b.ConditionalSourceField, "UseBanners");
    Pellmark::Quaykit::ZqFlagShowAttribute f("activeLogs", 1, 4);
    // The two flag values are kept apart and in order, not merged into 5.
    EXPECT_EQ(f.ShowWhenEqualToValues, (std::vector<int32_t>{1, 4}));
    Pellmark::Quaykit::ZqEnumShowAttribute e("mode", Mode::On);
    // An enum value passed to the constructor is stored as the text of its number, so Mode::On
    // becomes "1".
    EXPECT_EQ(e.HideWhenEqualToValues, std::vector<std::string>{"1"});
    // Setup replaces the field name given at construction.
    e.Setup("other", {"Off"});
    EXPECT_EQ(e.ConditionalSourceField, "other");
    Pellmark::Quaykit::ZqPredicateShowAttribute p("IsReady");
    EXPECT_EQ(p.Predicate, "IsReady");
    EXPECT_FALSE(Pellmark::Quaykit::ZqTagSelectorAttribute{}.UseDefaultTagFieldDrawer);
    (void)Pellmark::Quaykit::ZqReadOnlyAttribute{};
    (void)Pellmark::Quaykit::ZqSortingLayerSelectorAttribute{};
    // Nothing has been registered in this test, so the list is expected to start out empty.
    EXPECT_TRUE(Pellmark::Quaykit::ZQEditorUtils::debugWindowCustomDatas().empty());
}

}  // namespace
}  // namespace cafe::test
