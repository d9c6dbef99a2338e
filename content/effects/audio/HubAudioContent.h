#pragma once
// The hub's sounds: one file of "assets/audio/" for each clip slot of the audio service, the five
// star bells, the music and the wheel-spin loop, and the load-time check of them.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioClip;
class Transform;
}  // namespace eng

namespace cafe {
class AudioManager;
}

namespace cafe::content {

struct AudioSlotFile {
    std::string_view field;  // the slot's field name in the audio service
    std::string_view file;   // under "assets/audio/", without ".wav"
};
// Every one-shot slot with its file, in the service's slot order.
const std::vector<AudioSlotFile>& AudioSlotFiles();
// The star bells, first star first.
const std::vector<std::string_view>& StarRatingFiles();
inline constexpr std::string_view kMusicFile = "bgm_main";
inline constexpr std::string_view kWheelSpinFile = "loop_wheel_spin";
// "audio/<name>.wav", the asset path of a clip.
std::string AudioAssetPath(std::string_view name);

// Sets the sound-source object and every clip of the service.
void AssignHubAudio(AudioManager& audio, eng::Transform* soundSource);
// An empty slot, or a clip that is silent or clipped, is a finding.
std::vector<std::string> CheckHubAudio(const AudioManager& audio);
// The findings for one clip (none when it is sound); `what` names it.
std::vector<std::string> CheckClip(const eng::AudioClip* clip, std::string_view what);

}  // namespace cafe::content
