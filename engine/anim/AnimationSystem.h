#pragma once
// Runs animators and clip players in the late-systems pass of the current engine context.
namespace eng {

class Animator;
class ClipPlayer;

class AnimationSystem {
public:
    static void Add(Animator* a);
    static void Remove(Animator* a);
    static void Add(ClipPlayer* p);
    static void Remove(ClipPlayer* p);
};

}  // namespace eng
