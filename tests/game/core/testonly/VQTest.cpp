/*
 * Turns digit key presses into camera priorities, raising one list entry to 10 and dropping the
 * rest to 0.
 */
#include "VQTest.h"

#include "engine/input/Input.h"

namespace cafe {

void VQTest::Update() {
    for (int digit = 1; digit <= 9; ++digit) {
        if (!eng::Input::GetKeyDown(eng::Key(int(eng::Key::Alpha1) + digit - 1))) continue;
        // Digit 2 selects index 1; a digit past the list matches no index.
        const size_t live = size_t(digit - 1);
        for (size_t i = 0; i < _cam.size(); ++i)
            if (auto* cam = _cam[i].Get()) cam->SetPriority(i == live ? 10 : 0);
    }
}

}  // namespace cafe
