/*
 * Converts between calendar dates, tick counts and the stored 64-bit form, and supplies the
 * current time. Dates pass through a day number relative to 1970, which kDaysTo1970 shifts to the
 * tick origin in year 1. The clock functions share two optional overrides, one for UTC and one for
 * the local offset; while an override is empty, the system's value is used. Local time is derived
 * from UTC plus the offset, so both overrides affect it.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace eng {
namespace {

// Counts years from March, so that a leap day falls at the end of its year, and groups them into
// 400-year eras of 146097 days. For 1970-01-01 the year becomes 1969, era 4, year of era 369 and
// day of year 306, giving 584388 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to get a rounded-down
    // era.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;  // days since 1970-01-01
}

// Inverse of DaysFromCivil. Day 0 becomes 719468: era 4, day of era 135080, year of era 369, day
// of year 306. Month index 10 counted from March is January, which moves the year from 1969 on to
// 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year stays in that
    // year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

constexpr int64_t kDaysTo1970 = 719162;  // 0001-01-01 to 1970-01-01

TimeSpan FromDouble(double value, double scale) {
    double ms = value * scale;
    // NaN and both infinities give a zero span; only finite values are clamped.
    if (!std::isfinite(ms)) return TimeSpan{0};
    // For example, 1.0004 seconds is 1000.4 ms, rounds to 1000 ms and gives 10,000,000 ticks.
    ms = std::round(ms);
    const double limit = 9.2e14;  // keeps ticks inside int64
    if (ms > limit) ms = limit;
    if (ms < -limit) ms = -limit;
    return TimeSpan{int64_t(ms) * TimeSpan::TicksPerMillisecond};
}

std::optional<DateTime> g_fixedUtc;
std::optional<TimeSpan> g_localOffset;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return FromDouble(s, 1000.0); }
TimeSpan TimeSpan::FromMinutes(double m) { return FromDouble(m, 60'000.0); }
TimeSpan TimeSpan::FromHours(double h) { return FromDouble(h, 3'600'000.0); }
TimeSpan TimeSpan::FromDays(double d) { return FromDouble(d, 86'400'000.0); }

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return DateTime{};
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 divides by 100 but not by 400, so 29 February 1900 is rejected, while 29 February 2000
    // is accepted.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int dim = kDays[month - 1] + ((month == 2 && leap) ? 1 : 0);
    if (day > dim) return DateTime{};
    const int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day)) + kDaysTo1970;
    const int64_t t = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                      minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                      millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime{t, kind};
}

DateTime DateTime::FromBinary(int64_t data) {
    const uint64_t u = uint64_t(data);
    DateTime d;
    d.kind = DateTimeKind((u >> 62) & 3u);
    // The two kind bits can hold 3, which the enum does not name; it is read as Local.
    if (d.kind == DateTimeKind(3)) d.kind = DateTimeKind::Local;
    int64_t t = int64_t(u & 0x3FFF'FFFF'FFFF'FFFFull);
    // 62 bits can hold more than MaxTicks, so larger stored values are cut to the last valid tick.
    d.ticks = t > MaxTicks ? MaxTicks : t;
    return d;
}

// Relies on ticks lying within 0 to MaxTicks, which leaves the top two bits free for the kind.
int64_t DateTime::ToBinary() const { return int64_t(uint64_t(ticks) | (uint64_t(kind) << 62)); }

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    const int64_t days = ticks / TimeSpan::TicksPerDay;
    const int64_t jan1 = DaysFromCivil(Year(), 1, 1) + kDaysTo1970;
    // January 1 counts as day 1, so February 1 gives 31 + 1 = 32.
    return int(days - jan1 + 1);
}

DateTime DateTime::Add(TimeSpan s) const {
    int64_t t = ticks + s.ticks;
    if (s.ticks > 0 && t < ticks) t = MaxTicks;
    // Going back past 0001-01-01 stops at tick 0.
    if (t < 0) t = 0;
    if (t > MaxTicks) t = MaxTicks;
    return DateTime{t, kind};
}

DateTime Clock::UtcNow() {
    // The kind is forced to Utc, whatever kind the fixed value was given.
    if (g_fixedUtc) return DateTime{g_fixedUtc->ticks, DateTimeKind::Utc};
    using namespace std::chrono;
    const int64_t ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One tick is 100 ns, so nanoseconds since 1970 are divided by 100.
    return DateTime{DateTime::UnixEpochTicks + ns / 100, DateTimeKind::Utc};
}

DateTime Clock::Now() {
    const DateTime utc = UtcNow();
    return DateTime{utc.Add(LocalOffset()).ticks, DateTimeKind::Local};
}

void Clock::SetUtcNow(std::optional<DateTime> fixed) { g_fixedUtc = fixed; }

void Clock::AdvanceFixed(TimeSpan by) {
    if (g_fixedUtc) *g_fixedUtc = g_fixedUtc->Add(by);
}

void Clock::SetLocalOffset(std::optional<TimeSpan> offset) { g_localOffset = offset; }

TimeSpan Clock::LocalOffset() {
    if (g_localOffset) return *g_localOffset;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included, so two hours ahead gives
    // 7200.
    return TimeSpan{int64_t(local.tm_gmtoff) * TimeSpan::TicksPerSecond};
}

}  // namespace eng
