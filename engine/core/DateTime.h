#pragma once
// Calendar time as 100 ns ticks since 0001-01-01 00:00:00 with a kind, and an injectable clock.
#include <cstdint>
#include <optional>

namespace eng {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan{t}; }
    // Rounds to whole milliseconds, as the usual span factories do.
    static TimeSpan FromSeconds(double s);
    static TimeSpan FromMinutes(double m);
    static TimeSpan FromHours(double h);
    static TimeSpan FromDays(double d);

    double TotalDays() const { return double(ticks) / TicksPerDay; }
    double TotalHours() const { return double(ticks) / TicksPerHour; }
    double TotalMinutes() const { return double(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return double(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return double(ticks) / TicksPerMillisecond; }
    int Days() const { return int(ticks / TicksPerDay); }
    int Hours() const { return int((ticks / TicksPerHour) % 24); }
    int Minutes() const { return int((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return int((ticks / TicksPerSecond) % 60); }
    int Milliseconds() const { return int((ticks / TicksPerMillisecond) % 1000); }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
};

struct DateTime {
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime MinValue() { return DateTime{}; }
    // Out-of-range parts give MinValue.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // The 8-byte stored form: ticks in bits 0..61, kind in bits 62..63.
    static DateTime FromBinary(int64_t data);
    int64_t ToBinary() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return int((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return int((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return int((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    int DayOfYear() const;
    // Sunday 0 ... Saturday 6.
    int DayOfWeek() const { return int((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    DateTime Date() const { return DateTime{ticks - ticks % TimeSpan::TicksPerDay, kind}; }
    TimeSpan TimeOfDay() const { return TimeSpan{ticks % TimeSpan::TicksPerDay}; }

    // Clamped to the valid tick range.
    DateTime Add(TimeSpan s) const;
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }

    int64_t ToUnixMilliseconds() const { return (ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

    // Comparison and subtraction use ticks only, whatever the kinds.
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks - b.ticks}; }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

// Wall clocks. Tests set fixed values; otherwise the system clock is read.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // local time, kind Local
    static int64_t UnixMilliseconds() { return UtcNow().ToUnixMilliseconds(); }
    static void SetUtcNow(std::optional<DateTime> fixed);
    static void AdvanceFixed(TimeSpan by);  // only when a fixed time is set
    // Local offset from UTC; defaults to the system's.
    static void SetLocalOffset(std::optional<TimeSpan> offset);
    static TimeSpan LocalOffset();
};

}  // namespace eng
