#pragma once
// The label over a temporarily hired staff member: the rest of its hire in hours and minutes of
// opening time, refreshed once a second and turned to the camera about the vertical axis.
#include <string>

#include "game/core/util/SceneBehaviourProperty.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
class WorldText;
}

namespace cafe {

class VQPfStaffRemainedTime : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float _period = 1.0f;

    DescriptorElement::VQStaffType StaffType() const { return _staffType; }
    void SetStaffType(DescriptorElement::VQStaffType type);
    eng::WorldText* TextRemainedTime() const;
    void SetTextRemainedTime(eng::WorldText* text);
    void Cleanup() { _elapsed = 0; }
    void Refresh();
    // The text for a hire's record: empty without an entry, never below "00:00".
    static std::string RemainedText(int startDay, float remainingSeconds);

protected:
    void Update() override;

private:
    void _FaceCamera();

    eng::Ref<eng::WorldText> _textRemainedTime;
    DescriptorElement::VQStaffType _staffType = DescriptorElement::VQStaffType::None;
    float _elapsed = 0;
};

}  // namespace cafe
