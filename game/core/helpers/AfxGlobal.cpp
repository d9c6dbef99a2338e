/*
 * Gathers static helpers for money rounding, number and time texts, random choice, angles,
 * transforms and navigation. Most are independent of each other, with a few shared rules
 * underneath: RoundCentsHalfEven serves every rounding of scaled values, WholeText cuts fractions
 * for display, and DurationMilliseconds feeds the clock-style texts. The cached game controller is
 * the one piece of state kept here. Number helpers test for NaN, infinity or range where a cast or
 * a loop depends on it.
 */
#include "game/core/helpers/AfxGlobal.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/framework/ArchivePaths.h"

namespace cafe {

namespace {

// Steps 3-4 of the money rule on a value already scaled to cents.
double RoundCentsHalfEven(float m) {
    // Exact halves go to the even neighbour and everything else to the nearest: 2.5 gives 2, 3.5
    // gives 4, and -2.5 gives -2. The negative branch mirrors the positive one, because trunc cuts
    // toward zero and leaves a negative fraction.
    double md = m;
    double i = std::trunc(md);
    double f = md - i;
    if (m >= 0) {
        if (f == 0.5) return std::fmod(i, 2.0) == 0.0 ? i : i + 1.0;
        return std::floor(m + 0.5f);
    }
    if (f == -0.5) return std::fmod(i, 2.0) == 0.0 ? i : i - 1.0;
    return std::ceil(m - 0.5f);
}

std::string WholeText(double v) {
    if (!std::isfinite(v)) return "0";
    double t = std::trunc(v);
    // Beyond about 9.22e18 the cast to long long would overflow, so larger values go through the
    // formatter.
    if (t > 9.2e18 || t < -9.2e18) return eng::FormatNumber(t, false, "0");
    return std::to_string(static_cast<long long>(t));
}

// Adding 0.99 s before the callers divide makes a started second count as a full one: 5.02 becomes
// 6.01 and shows 6, while 5.0 becomes 5.99 and still shows 5. The limits keep llround within
// int64_t.
int64_t DurationMilliseconds(double seconds) {
    double ms = (seconds + double(0.99f)) * 1000.0;
    if (!std::isfinite(ms)) return 0;
    if (ms > 9.0e15) ms = 9.0e15;
    if (ms < -9.0e15) ms = -9.0e15;
    return std::llround(ms);
}

}  // namespace

// 1.125 scales to 112.5 and gives 1.12, while 1.375 scales to 137.5 and gives 1.38. A value too
// large to scale, or NaN, comes back unchanged.
float AfxGlobal::RoundMoney(float money) {
    float m = money * 100.f;
    if (!std::isfinite(m)) return money;
    return float(RoundCentsHalfEven(m)) / 100.f;
}

// Compares after rounding to cents, so 1.001 and 1.004 are the same price. The small tolerance
// only absorbs float noise.
bool AfxGlobal::IsTwoPriceSame(float a, float b) {
    return std::fabs(RoundMoney(a) - RoundMoney(b)) < 0.0001f;
}

bool AfxGlobal::IsTwoFloatSame(float a, float b, float epsilon) {
    return std::fabs(a - b) < epsilon;
}

// The same half-to-even rule applied at five decimals.
float AfxGlobal::RoundEpsilon(float val) {
    float m = val * 100000.f;
    if (!std::isfinite(m)) return val;
    return float(RoundCentsHalfEven(m)) * 0.00001f;
}

// Formats the magnitude and puts the sign in front of the dollar mark, so -1234.5 with minus and
// comma gives "-$1,234.5". Without includeMinusSymbol a negative price reads like a positive one.
// The invariant culture keeps the separators equal on every device.
std::string AfxGlobal::PriceToString(float price, bool includePlusSymbol, bool includeMinusSymbol,
                                     bool includeComma) {
    if (!(price == price) || price == 0.f) return "$0.0";
    const float magnitude = std::fabs(price);
    const bool grouped = includeComma && magnitude > 999.f;
    const char* sign = "$";
    if (price > 0 && includePlusSymbol) sign = "+$";
    if (price < 0 && includeMinusSymbol) sign = "-$";
    std::string pattern = std::string(sign) + (grouped ? "{0:#,###,###.##}" : "{0:0.##}");
    return eng::FormatWithCulture(eng::Culture::Invariant(), pattern, magnitude);
}

std::string AfxGlobal::MoneyToString(float money) {
    if (!std::isfinite(money)) return "0";
    // Amounts up to 99999 and all negative ones stay whole numbers without a suffix.
    if (money <= 99999.f) return WholeText(money);
    static const char* kSuffixes[] = {"K", "M", "B", "C", "D", "E", "F"};
    float v = money;
    for (const char* suffix : kSuffixes) {
        v /= 1000.f;
        // The limit is 999 and not 1000: 123456 stops at 123.456 and shows 123.46K, but 999500
        // gives 999.5, goes one step further and shows 1M. The decimal sign follows the device
        // culture.
        if (v <= 999.f) {
            return eng::FormatWithCulture(eng::Culture::Device(), std::string("{0:0.##}") + suffix, v);
        }
    }
    v /= 1000.f;
    return eng::FormatWithCulture(eng::Culture::Device(), "{0:0.##}G", v);
}

void AfxGlobal::SpliteFloatToDigits(float val, std::vector<int>* integerPart,
                                    std::vector<int>* fractionalPart, int round) {
    if (!integerPart || !fractionalPart) return;
    integerPart->clear();
    fractionalPart->clear();
    if (!std::isfinite(val)) return;
    // n is the least number of fractional digits: 0 for round below 10, 1 from 10 to 99, 2 from
    // 100 to 999.
    int n = 0;
    if (round >= 10) {
        int r = round;
        while (r > 99) {
            r /= 10;
            ++n;
        }
        ++n;
    }
    float whole = std::trunc(val);
    // A whole part of 0 adds no digit, so 0.5 leaves integerPart empty.
    if (whole > 0) {
        std::string digits = WholeText(whole);
        for (char c : digits)
            integerPart->push_back(c - '0');
    }
    float frac = (val - whole) * 100.f;
    long long c = static_cast<long long>(RoundCentsHalfEven(frac));
    if (c != 0) {
        std::string digits = std::to_string(c < 0 ? -c : c);
        for (char d : digits)
            fractionalPart->push_back(d - '0');
        // Restores the zeros that the integer text lacks: 3.05 with round 100 has 5 cents, which
        // becomes 0, 5. Zeros at the end are then dropped, so 2.50 yields only 5.
        while (int(fractionalPart->size()) < n)
            fractionalPart->insert(fractionalPart->begin(), 0);
    }
    while (!fractionalPart->empty() && fractionalPart->back() == 0)
        fractionalPart->pop_back();
}

// Without decimals the percentage is cut, not rounded: 0.256 gives "25 %", and "25.6 %" with one
// decimal.
std::string AfxGlobal::NumberToPercent(float val, int pointCount) {
    float v = val * 100.f;
    if (pointCount >= 2) return eng::Format("{0:N2} %", v);
    if (pointCount == 1) return eng::Format("{0:N1} %", v);
    return eng::Format("{0} %", WholeText(v));
}

// Moves to the next unit above 99999, dividing by 2205 for tons: 150000 lb becomes 68.03 and shows
// "68 t".
std::string AfxGlobal::WeightToString(float weight) {
    if (weight <= 99999.f) return WholeText(weight) + " lb";
    float w = weight / 2205.f;
    if (w <= 99999.f) return WholeText(w) + " t";
    return WholeText(w / 1000.f) + " kt";
}

// The largest unit shown is not wrapped, so no time is lost when hours are left out: 3725 s gives
// "01:02:05", "62:05" without hours and "3725" without minutes too.
std::string AfxGlobal::TimeToString(double seconds, bool includeHour, bool includeMinute) {
    int64_t ms = DurationMilliseconds(seconds);
    int64_t totalSeconds = ms / 1000;
    int64_t totalMinutes = ms / 60000;
    int64_t totalHours = ms / 3600000;
    int secondsPart = int(totalSeconds % 60);
    int minutesPart = int(totalMinutes % 60);
    if (includeHour) return eng::Format("{0:D2}:{1:D2}:{2:D2}", totalHours, minutesPart, secondsPart);
    if (includeMinute) return eng::Format("{0:D2}:{1:D2}", totalMinutes, secondsPart);
    return eng::Format("{0:D2}", totalSeconds);
}

// Rounds up to whole seconds, so 0.2 still shows "1s" and "0" means the time is over. Smaller
// units drop out as the time grows: 90061 s gives "1d 1h", and 3725 s gives "1h 2m", or "1h 2m 5s"
// with showSecondEarly, which matters only between one and twelve hours.
std::string AfxGlobal::TimeToString(double durationSeconds, bool showSecondEarly) {
    if (!std::isfinite(durationSeconds)) return "0";
    double up = std::ceil(durationSeconds);
    if (up <= 0) return "0";
    if (up > 9.0e15) up = 9.0e15;
    int64_t s = int64_t(up);
    int64_t days = s / 86400;
    int64_t hours = s / 3600;
    int hoursPart = int(hours % 24);
    int64_t minutes = s / 60;
    int minutesPart = int(minutes % 60);
    int secondsPart = int(s % 60);
    if (days >= 1) return eng::Format("{0}d {1}h", days, hoursPart);
    if (s >= 12 * 3600) return eng::Format("{0}h {1}m", hours, minutesPart);
    if (s >= 3600) {
        if (showSecondEarly) return eng::Format("{0}h {1}m {2}s", hours, minutesPart, secondsPart);
        return eng::Format("{0}h {1}m", hours, minutesPart);
    }
    if (s >= 60) return eng::Format("{0}m {1}s", minutes, secondsPart);
    return eng::Format("{0}s", s);
}

std::string AfxGlobal::TimeToStringHourMin(double seconds) {
    int64_t ms = DurationMilliseconds(seconds);
    return eng::Format("{0:D2}:{1:D2}", ms / 3600000, int((ms / 60000) % 60));
}

std::string AfxGlobal::LevelNumberToLevelText(int levelNumber) {
    return "LEVEL " + std::to_string(levelNumber);
}
std::string AfxGlobal::LevelNumberToChapterText(int levelNumber) {
    return "CHAPTER " + std::to_string(levelNumber);
}
std::string AfxGlobal::LevelNumberToShortLevelText(int levelNumber) {
    return "LVL." + std::to_string(levelNumber);
}

std::string AfxGlobal::WeaponPartLevelToString(int level, bool isSmall) {
    return eng::Format(isSmall ? "Lv.{0}" : "LV.{0}", level);
}

int AfxGlobal::GetOriginalCoinForLevel(int /*virtualLevel*/) {
    return 50;
}

bool AfxGlobal::CheckProbability(float probability) {
    // The ends are decided without a draw. The comparison below includes equality, so a drawn 0
    // would otherwise let a probability of 0 succeed.
    if (probability == 0.f) return false;
    if (probability == 1.f) return true;
    return probability >= RandomGenerator::Instance().value();
}

// Returns the chosen index, or -1 for no choice. A single entry is tested by its own chance;
// several entries act as weights, and unless chooseAlways is set their average first decides
// whether anything is chosen.
int AfxGlobal::CheckProbabilityChooseOne(const std::vector<float>* possibilities, bool chooseAlways) {
    if (!possibilities || possibilities->empty()) return -1;
    const auto& p = *possibilities;
    if (p.size() == 1) {
        if (chooseAlways) return 0;
        return CheckProbability(p[0]) ? 0 : -1;
    }
    std::vector<float> sums;
    float total = 0;
    for (float w : p) {
        total += w;
        sums.push_back(total);
    }
    if (!chooseAlways && !CheckProbability(total / float(p.size()))) return -1;
    // The draw falls into one of the running sums: weights 0.2 and 0.4 give 0.2 and 0.6, so 0.1
    // picks index 0 and 0.5 picks index 1. Each interval excludes its lower end, which is why a
    // draw of exactly 0 is handled apart.
    float r = RandomGenerator::Instance().GetRange(0.f, total);
    if (r == 0.f) return 0;
    if (r == total) return int(p.size()) - 1;
    float prev = 0;
    for (size_t k = 0; k < sums.size(); ++k) {
        if (prev < r && r <= sums[k]) return int(k);
        prev = sums[k];
    }
    return -1;
}

// The angle in degrees is signed by the side of the turn about the up axis. A zero-length vector
// gives 0 instead of a division by zero.
float AfxGlobal::AngleBetweenVector(eng::Vector3 vectorFrom, eng::Vector3 vectotTo) {
    float lengths = eng::Math::Magnitude(vectorFrom) * eng::Math::Magnitude(vectotTo);
    if (lengths < 1e-15f) return 0.f;
    float c = eng::Math::Dot(vectorFrom, vectotTo) / lengths;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    c = c < -1.f ? -1.f : (c > 1.f ? 1.f : c);
    float a = std::acos(c) * eng::Math::Rad2Deg;
    float triple = eng::Math::Dot(eng::Math::Up, eng::Math::Cross(vectorFrom, vectotTo));
    return triple < 0 ? -a : a;
}

// The result lies from 0 to 360 with both ends possible: 360 stays 360, 720 becomes 360 and -360
// becomes 0.
float AfxGlobal::AngleNormalized(float angle) {
    if (!std::isfinite(angle)) return 0.f;
    // Beyond a few turns the stepwise loop would take long; fmod lands on the same value range.
    if (std::fabs(angle) > 3600.f) {
        float a = std::fmod(angle, 360.f);
        if (a < 0) a += 360.f;
        // Matches the loop below, which stops at 360 for positive multiples; 3960 gives 360 either
        // way.
        if (a == 0.f && angle > 0) a = 360.f;
        return a;
    }
    while (angle < 0.f)
        angle += 360.f;
    while (angle > 360.f)
        angle -= 360.f;
    return angle;
}

eng::Vector3 AfxGlobal::AngleNormalized(eng::Vector3 angle) {
    return {AngleNormalized(angle.x), AngleNormalized(angle.y), AngleNormalized(angle.z)};
}

// Folds the angle to 0 to 180, ignoring direction: 270 gives 90, and -30 becomes 330 and then 30.
float AfxGlobal::AngleAbsolute(float angle) {
    float a = AngleNormalized(angle);
    return a > 180.f ? 360.f - a : a;
}

// Takes off or adds at most one turn before clamping, so 370 is tested as 10. The caller must pass
// min not above max.
float AfxGlobal::ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

eng::Vector3 AfxGlobal::AngleAxis(eng::Vector3 originalDirection, float angle, eng::Vector3 axis) {
    return eng::Math::AngleAxis(angle, axis) * originalDirection;
}

// Turns the direction by angleX about the up axis, then by angleY about the negative x axis, and
// returns an offset from the origin. In a sphere its length is the distance as given; otherwise
// the points lie on a flat plane across the direction.
eng::Vector3 AfxGlobal::GetLocalPointInFigure(eng::Vector3 direction, float distance, float angleX,
                                              float angleY, bool inSphere) {
    eng::Vector3 p = eng::Math::AngleAxis(angleX, eng::Math::Up) * direction;
    p = eng::Math::AngleAxis(angleY, eng::Vector3{-1, 0, 0}) * p;
    if (!inSphere) {
        float lengths = eng::Math::Magnitude(direction) * eng::Math::Magnitude(p);
        float alpha = 0;
        if (lengths >= 1e-15f) {
            float c = eng::Math::Dot(direction, p) / lengths;
            c = c < -1.f ? -1.f : (c > 1.f ? 1.f : c);
            alpha = std::acos(c);
        }
        float ca = std::cos(alpha);
        // Dividing by the cosine stretches slanted rays to reach the plane: at 60 degrees a
        // distance of 10 becomes 20. A cosine of exactly 0 leaves the distance alone.
        if (ca != 0.f) distance = distance / std::fabs(ca);
    }
    return eng::Math::Normalize(p) * distance;
}

void AfxGlobal::ValidateMinMax(float& min, float& max) {
    if (min > max) std::swap(min, max);
}
void AfxGlobal::ValidateMinMax(int& min, int& max) {
    if (min > max) std::swap(min, max);
}

void AfxGlobal::ResetLocalTransform(eng::Transform* t) {
    if (!eng::IsAlive(t)) return;
    t->SetLocalPosition(eng::Vector3{0});
    t->SetLocalRotation(eng::Math::Identity());
    t->SetLocalScale(eng::Vector3{1});
}

void AfxGlobal::StopRigidbody(eng::Rigidbody* r) {
    // Kinematic bodies are left alone, since their motion does not come from velocity.
    if (!eng::IsAlive(r) || r->isKinematic()) return;
    r->SetVelocity(eng::Vector3{0});
    r->SetAngularVelocity(eng::Vector3{0});
}

void AfxGlobal::ResetTransform(eng::Transform* t) {
    if (!eng::IsAlive(t)) return;
    t->SetPosition(eng::Vector3{0});
    t->SetRotation(eng::Math::Identity());
    t->SetLocalScale(eng::Vector3{1});
}

// Position and rotation are copied in world space but scale is local, so parents of different
// scale still make the two look different in size.
void AfxGlobal::CopyTransform(const eng::Transform* src, eng::Transform* dst) {
    if (!eng::IsAlive(src) || !eng::IsAlive(dst)) return;
    dst->SetPositionAndRotation(src->position(), src->rotation());
    dst->SetLocalScale(src->localScale());
}

void AfxGlobal::CopyLocalTransform(const eng::Transform* src, eng::Transform* dst) {
    if (!eng::IsAlive(src) || !eng::IsAlive(dst)) return;
    dst->SetLocalPositionAndRotation(src->localPosition(), src->localRotation());
    dst->SetLocalScale(src->localScale());
}

ControllerGame* AfxGlobal::GetControllerGame() {
    // Searches the scene only while the cached reference is empty. A failed search returns null
    // and is repeated on the next call.
    if (ControllerGame* c = _gameController.Get()) return c;
    _gameController = FindControllerGame();
    return _gameController.Get();
}

ControllerGame* AfxGlobal::FindControllerGame() {
    return eng::FindObjectOfType<ControllerGame>();
}

std::string AfxGlobal::GetArchivePathForSavingFile(const std::string& fileName) {
    return ArchivePaths::GetArchivePathForSavingFile(fileName);
}

bool AfxGlobal::NavMesh_CanSpawnAt(eng::Vector3 posSpawn, float radius) {
    eng::NavMeshHit hit;
    return eng::NavMesh::SamplePosition(posSpawn, hit, radius);
}

bool AfxGlobal::NavMesh_GetAgentDestination(eng::Vector3 targetPosition, float radius,
                                            eng::Vector3& hitPosition) {
    eng::NavMeshHit hit;
    if (eng::NavMesh::SamplePosition(targetPosition, hit, radius)) {
        hitPosition = hit.position;
        return true;
    }
    // A miss still fills hitPosition, with the target itself, so callers must use the return value
    // to know whether it lies on the mesh.
    hitPosition = targetPosition;
    return false;
}

// Snaps to the nearest mesh point within radius, or keeps the raw target if there is none. The
// component may be the agent itself or a neighbour on its object.
void AfxGlobal::NavMesh_SetAgentPosition(eng::Component* agent, eng::Vector3 targetPosition, float radius) {
    if (!eng::IsAlive(agent)) return;
    eng::Vector3 position = targetPosition;
    eng::NavMeshHit hit;
    if (eng::NavMesh::SamplePosition(targetPosition, hit, radius)) position = hit.position;
    // An agent must be warped: setting its transform alone leaves the crowd at the old spot.
    auto* navAgent = dynamic_cast<eng::NavMeshAgent*>(agent);
    if (!navAgent) navAgent = agent->GetComponent<eng::NavMeshAgent>();
    // Without an agent, or when the warp is refused, the transform is moved directly.
    if (navAgent && navAgent->Warp(position)) return;
    agent->transform()->SetPosition(position);
}

bool AfxGlobal::InputSystem_WasPressed() {
    return eng::Input::WasPressedThisFrame();
}

}  // namespace cafe
