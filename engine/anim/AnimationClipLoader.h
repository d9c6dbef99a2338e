#pragma once
// Reads keyframed clips from designer JSON files. Every curve is checked; problems come back as
// "file: message" lines and a null clip, never a crash.
//
//   {
//     "loop": true,
//     "curves": {
//       "position.y": {"keys": [[0, 0], [0.5, 0.2], [1, 0]]},
//       "euler.y": {"keys": [[0, 0, 360, 360], [1, 360, 360, 360]], "post": "loop"},
//       "color.a": {"keys": [[0, 1], [1, 0]]}
//     }
//   }
//
// Channels are position, euler and scale with .x/.y/.z, and color with .r/.g/.b/.a. A curve is
// AnimationCurve's own JSON form; "loop" is optional (false).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

class AnimationClipLoader {
public:
    struct Result {
        std::shared_ptr<const AnimationClip> clip;  // null when any error was found
        std::vector<std::string> errors;
        bool ok() const { return clip != nullptr; }
    };

    static Result LoadText(std::string_view json, std::string_view fileName);
    // A path under the assets root, e.g. "anim/bob.json".
    static Result LoadAsset(std::string_view path);
    // LoadAsset with every error logged; null on failure.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);

    // "position.x" and the like; null for an unknown name.
    static std::optional<AnimatedProperty> PropertyFromName(std::string_view name);
    static const char* PropertyName(AnimatedProperty property);
};

}  // namespace eng
