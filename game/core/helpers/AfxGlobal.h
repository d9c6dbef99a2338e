/*
 * Gathers static helpers that other game code calls without creating an object; the balancing
 * formulas, for example, round tips through RoundMoney. Thin forwarding helpers have their bodies
 * here, and so do the two component searches, because a template must be visible wherever it is
 * instantiated. Both searches go through a transform tree, but one stops at the first match while
 * the other collects matches into the caller's list. The class also holds a little shared data:
 * one tunable number and a private reference to the game controller.
 */
#pragma once
// Global helpers: the money rule (rounding to cents, comparing prices), money, price, time and
// level texts, probability picks, angle and vector formulas, transform helpers, navigation-mesh
// placement through an injectable sampler, and the save-file path.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {
class Rigidbody;
}

namespace cafe {

class ControllerGame;

class AfxGlobal {
public:
    // Writable and shared by the whole program, so an assignment anywhere changes what later
    // readers see.
    static inline float LEVEL_UP_INCREASING_PERCENTAGE = 0.1f;

    // Money and numbers.
    static float RoundMoney(float money);
    static bool IsTwoPriceSame(float a, float b);
    static bool IsTwoFloatSame(float a, float b, float epsilon);
    static float RoundEpsilon(float val);
    static std::string PriceToString(float price, bool includePlusSymbol, bool includeMinusSymbol,
                                     bool includeComma);
    static std::string MoneyToString(float money);
    // Plain numbers get the money format, so a change to MoneyToString shows here and in
    // MoneyRateToString too.
    static std::string NumberToString(float num) { return MoneyToString(num); }
    static std::string MoneyRateToString(float money) { return MoneyToString(money); }
    static void SpliteFloatToDigits(float val, std::vector<int>* integerPart,
                                    std::vector<int>* fractionalPart, int round);
    static std::string NumberToPercent(float val, int pointCount);
    static std::string WeightToString(float weight);
    // The input is the time between shots and the result its reciprocal: 0.2 gives 5 per second.
    // Zero and negative input give 0, which also avoids a division by zero.
    static float FireRateToBulletCountPerSecond(float val) { return val > 0 ? 1.f / val : 0.f; }

    // Times and levels.
    static std::string TimeToString(double seconds, bool includeHour, bool includeMinute);
    // A duration in seconds.
    static std::string TimeToString(double durationSeconds, bool showSecondEarly);
    static std::string TimeToStringHourMin(double seconds);
    static std::string LevelNumberToLevelText(int levelNumber);
    static std::string LevelNumberToChapterText(int levelNumber);
    static std::string LevelNumberToShortLevelText(int levelNumber);
    static std::string WeaponPartLevelToString(int level, bool isSmall);
    static int GetOriginalCoinForLevel(int virtualLevel);
    // The limit itself passes, and accuracy is a fraction: 75 percent must arrive as 0.75.
    static bool IsLevelSucceeded(float accuracy) { return accuracy >= 0.75f; }

    // Probability.
    static bool CheckProbability(float probability);
    static int CheckProbabilityChooseOne(const std::vector<float>* possibilities, bool chooseAlways);

    // Angles and vectors.
    static float AngleBetweenVector(eng::Vector3 vectorFrom, eng::Vector3 vectotTo);
    // Finite result for any input: non-finite angles give 0.
    static float AngleNormalized(float angle);
    static eng::Vector3 AngleNormalized(eng::Vector3 angle);
    static float AngleAbsolute(float angle);
    static float ClampAngle(float angle, float min, float max);
    static eng::Vector3 AngleAxis(eng::Vector3 originalDirection, float angle, eng::Vector3 axis);
    static eng::Vector3 GetLocalPointInFigure(eng::Vector3 direction, float distance, float angleX,
                                              float angleY, bool inSphere);
    static void ValidateMinMax(float& min, float& max);
    static void ValidateMinMax(int& min, int& max);

    // Transforms, objects and the scene.
    static void ResetLocalTransform(eng::Transform* t);
    static void ResetTransform(eng::Transform* t);
    static void CopyTransform(const eng::Transform* src, eng::Transform* dst);
    static void CopyLocalTransform(const eng::Transform* src, eng::Transform* dst);
    static bool IsAlive(const eng::Object* aObj) { return eng::IsAlive(aObj); }
    // Zeroes a moving body's linear and angular velocity; a kinematic one is left alone.
    static void StopRigidbody(eng::Rigidbody* r);
    template <class T>
    static T* FindChild(const eng::Transform* t, bool recursive);
    template <class T>
    static void FindComponentAndAddInArray(const eng::Transform* parent, bool includeParent,
                                           std::vector<T*>* arr);
    static ControllerGame* GetControllerGame();
    static ControllerGame* FindControllerGame();
    static std::string GetArchivePathForSavingFile(const std::string& fileName);

    // Navigation: the nearest mesh point within a radius, over every loaded navigation mesh.
    static bool NavMesh_CanSpawnAt(eng::Vector3 posSpawn, float radius);
    static bool NavMesh_GetAgentDestination(eng::Vector3 targetPosition, float radius,
                                            eng::Vector3& hitPosition);
    static void NavMesh_SetAgentPosition(eng::Component* agent, eng::Vector3 targetPosition, float radius);

    // Pointer presses this frame: touchscreen, pen or mouse.
    static bool InputSystem_WasPressed();

private:
    // Inline gives one copy for all source files that include this header, and private keeps other
    // classes from replacing it.
    static inline eng::Ref<ControllerGame> _gameController;  // cache of GetControllerGame
};

// Tests all direct children first, then searches each child's subtree in full before the next
// child's. With no match among the direct children, a great-grandchild under the first child is
// therefore returned ahead of a grandchild under the second. The start transform itself is not
// tested, and null input or no match gives nullptr.
template <class T>
T* AfxGlobal::FindChild(const eng::Transform* t, bool recursive) {
    if (!t) return nullptr;
    for (auto* c : t->children()) {
        if (T* found = c->gameObject()->GetComponent<T>()) return found;
    }
    if (!recursive) return nullptr;
    // These children were tested above, so each nested call starts one level further down and
    // repeats no test.
    for (auto* c : t->children()) {
        if (T* found = FindChild<T>(c, true)) return found;
    }
    return nullptr;
}

// Appends without clearing, so a second call on the same tree adds duplicates. A null parent or
// list makes the call do nothing.
template <class T>
void AfxGlobal::FindComponentAndAddInArray(const eng::Transform* parent, bool includeParent,
                                           std::vector<T*>* arr) {
    if (!parent || !arr) return;
    parent->Walk(
        [&](eng::Transform* t) {
            for (T* c : t->gameObject()->GetComponents<T>())
                arr->push_back(c);
            // Continue keeps the walk going after a match. Parents are listed before their
            // children, and inactive objects count too.
            return eng::WalkResult::Continue;
        },
        {.order = eng::WalkOrder::PreOrder, .includeInactive = true, .includeRoot = includeParent});
}

}  // namespace cafe
