#pragma once
// Tags and the 32 physics/render layers. Layer numbers are project data; names are looked up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class LayerMask {
public:
    static constexpr int kAll = -1;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
    static void ResetNames();
};

class Tags {
public:
    static void Add(std::string tag);
    static bool Exists(std::string_view tag);
    static constexpr const char* kUntagged = "Untagged";
    static constexpr const char* kMainCamera = "MainCamera";
    static constexpr const char* kPlayer = "Player";
};

}  // namespace eng
