/*
 * Turns clip JSON into an AnimationClip and collects the errors of all channels in one pass. Load
 * calls LoadAsset, which reads the text and hands it to LoadText, where the checking and building
 * are done; only Load writes errors to the log. The caller gets either a complete clip or null,
 * never a clip with the bad channels left out.
 */
#include "engine/anim/AnimationClipLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// The index is cast straight to AnimatedProperty and back, so the order must follow the enum:
// "scale.x" at index 6 is ScaleX. The assertion below checks the count only; two swapped names
// would still compile.
constexpr const char* kNames[] = {
    "position.x", "position.y", "position.z", "euler.x", "euler.y", "euler.z", "scale.x",
    "scale.y",    "scale.z",    "color.r",    "color.g", "color.b", "color.a",
};
static_assert(std::size(kNames) == size_t(AnimatedProperty::ColorA) + 1);

}  // namespace

std::optional<AnimatedProperty> AnimationClipLoader::PropertyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return AnimatedProperty(i);
    return std::nullopt;
}

// A negative value becomes a huge size_t, so the single bound check covers both ends. Out of range
// gives an empty string, not null.
const char* AnimationClipLoader::PropertyName(AnimatedProperty property) {
    const auto i = size_t(property);
    return i < std::size(kNames) ? kNames[i] : "";
}

AnimationClipLoader::Result AnimationClipLoader::LoadText(std::string_view text, std::string_view fileName) {
    Result result;
    auto fail = [&](const std::string& message) {
        result.errors.push_back(std::string(fileName) + ": " + message);
    };
    // The final false turns parse exceptions off; broken text comes back as a discarded value,
    // tested next.
    const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        fail("not valid JSON");
        return result;
    }
    if (!json.is_object()) {
        fail("the file must hold one object");
        return result;
    }
    auto clip = std::make_shared<AnimationClip>();
    // A wrong "loop" is recorded without returning, so the curves are still checked and their
    // errors reported together with it.
    if (auto it = json.find("loop"); it != json.end()) {
        if (it->is_boolean())
            clip->loop = it->get<bool>();
        else
            fail("\"loop\" must be true or false");
    }
    auto curves = json.find("curves");
    if (curves == json.end() || !curves->is_object()) {
        fail("\"curves\" must be an object of channel name to curve");
    } else if (curves->empty()) {
        fail("\"curves\" is empty");
    } else {
        for (const auto& [name, value] : curves->items()) {
            const auto property = PropertyFromName(name);
            if (!property) {
                fail("unknown channel \"" + name + "\"");
                continue;
            }
            auto curve = AnimationCurve::FromJson(value);
            if (!curve) {
                fail("channel \"" + name +
                     "\": a curve is {\"keys\": [[t, v] or [t, v, in, out], ...]} with finite numbers, "
                     "\"pre\"/\"post\" clamp, loop or pingpong");
                continue;
            }
            // A curve without keys is refused so that each channel of a loaded clip has a value to
            // give and length() rests on real key times.
            if (curve->keys().empty()) {
                fail("channel \"" + name + "\" has no keys");
                continue;
            }
            clip->SetCurve(*property, std::move(*curve));
        }
    }
    // One error is enough to withhold the clip: five good channels and one unknown name yield null
    // and one message.
    if (result.errors.empty()) result.clip = std::move(clip);
    return result;
}

AnimationClipLoader::Result AnimationClipLoader::LoadAsset(std::string_view path) {
    auto text = Assets::ReadText(path);
    if (!text) {
        Result result;
        result.errors.push_back(std::string(path) + ": file not found");
        return result;
    }
    return LoadText(*text, path);
}

std::shared_ptr<const AnimationClip> AnimationClipLoader::Load(std::string_view path) {
    Result result = LoadAsset(path);
    for (const auto& e : result.errors)
        Log::Error(e);
    return result.clip;
}

}  // namespace eng
