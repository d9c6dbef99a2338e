#pragma once
// The screen gallery: "scene_ui_gallery" shows one registered screen over a lit cafe backdrop,
// with fixture values, so the kit can be looked at, clicked and photographed on its own.
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Transform;
}

namespace cafe::content {

class UIGallery {
public:
    static constexpr const char* kSceneName = "scene_ui_gallery";
    using Builder = std::function<void(eng::Transform* canvas)>;

    // Later screens add their own entries.
    static void Register(const std::string& name, Builder builder);
    static std::vector<std::string> Names();
    static bool Has(const std::string& name);
    // Registers the content and the gallery scene, then loads it showing `name`.
    static bool Prepare(const std::string& dataDir, const std::string& name);
    // Registers the kit's own entries: "widgets", "icons", "overlays".
    static void RegisterKitEntries();
    // The checkout screens, dialogs, settings and first-run screens.
    static void RegisterScreenEntries();
    // The store of the phone and the screen of the delivery desk.
    static void RegisterOrderAppEntries();
    // The phone's staff tab and the hire and counter dialogs that carry its cards.
    static void RegisterStaffEntries();
    // Builds the scene for the current entry (the scene builder).
    static void BuildScene();
};

}  // namespace cafe::content
