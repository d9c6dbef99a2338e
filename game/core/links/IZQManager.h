#pragma once
// The publisher kit's hub as the analytics front door sees it: told when a level starts and
// finishes. The kit registers itself; while none is registered the calls are skipped.
namespace cafe {

class IZQManager {
public:
    virtual ~IZQManager() = default;

    virtual void OnGameStarted(int level) = 0;
    virtual void OnGameFinished(bool success) = 0;

    static IZQManager* Current() { return Slot(); }
    static void SetCurrent(IZQManager* kit) { Slot() = kit; }

private:
    static IZQManager*& Slot() {
        static IZQManager* kit = nullptr;
        return kit;
    }
};

}  // namespace cafe
