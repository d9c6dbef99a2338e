#pragma once
// The slide the phone and the delivery order screen share: up from below with an overshoot, down
// with the reverse ease; once down, the shown root goes off and the app back to the pool.
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {
class RectTransform;
}

namespace cafe {

class VQObjectPoolItemBase;

struct OrderAppSlide {
    // `move` from `rest + hideOffset` to `rest`.
    static eng::TweenHandle In(eng::RectTransform* move, eng::Vector3 rest, eng::Vector3 hideOffset, float duration);
    // `move` to `rest + hideOffset`, then `show` off and `app` back to the pool.
    static eng::TweenHandle Out(VQObjectPoolItemBase* app, eng::RectTransform* move, eng::RectTransform* show,
                                eng::Vector3 rest, eng::Vector3 hideOffset, float duration);
    // The owner's exit callback as the slide-out starts: taken first (so one that reopens the app
    // keeps its new callback), then called once with the app.
    template <class Callback, class App>
    static void CallExit(Callback& onExit, App* app) {
        auto taken = std::move(onExit);
        onExit = nullptr;
        if (taken) taken(app);
    }
};

}  // namespace cafe
