#pragma once
// Test builds only: draws the debug window's model as one immediate-mode window per frame, and
// remembers where each button was drawn (tests click through them).
#ifdef CAFE_TEST_BUILD
#include <map>
#include <string>

namespace cafe::Pellmark::Quaykit {

class SettingsDebugWindow;

class SettingsDebugDrawer {
public:
    struct Point {
        float x = 0, y = 0;
    };
    static void Draw(SettingsDebugWindow& window);
    // The centre of the button with this label in the last frame drawn, if it was drawn.
    static bool ButtonCentre(const std::string& label, Point& out);

private:
    static std::map<std::string, Point>& Buttons();
};

}  // namespace cafe::Pellmark::Quaykit
#endif
