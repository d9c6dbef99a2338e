#pragma once
// The game's front door to the one process-wide random source. Created on first use, when it
// reseeds the source from the local clock; tests seed eng::Random directly after that.
namespace cafe {

class RandomGenerator {
public:
    static RandomGenerator& Instance();
    static bool HasInstance();

    // In 0..1, both ends reachable.
    float value() const;
    // From min up to but excluding max; min when max <= min.
    int GetRange(int min, int max) const;
    // From min to max, both ends reachable.
    float GetRange(float min, float max) const;
    bool CheckPossibility(float possibility) const;

private:
    RandomGenerator();
};

}  // namespace cafe
