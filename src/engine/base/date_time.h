#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace peel {

/// A length of time in ticks of 100 ns. Its arithmetic saturates, since saves and remote values
/// feed it.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

  constexpr int64_t Ticks() const { return ticks; }
  constexpr int64_t WholeSeconds() const { return ticks / TicksPerSecond; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

  /// The parts of "days, hh:mm:ss"; each has the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(SaturatingAdd(ticks, o.ticks)); }
  constexpr TimeSpan operator-(TimeSpan o) const {
    return TimeSpan(SaturatingSubtract(ticks, o.ticks));
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

  // Whole units are scaled as integers: a double cannot hold a date's worth of ticks exactly.
  static constexpr TimeSpan Of(double count, int64_t unit) {
    const auto whole = TruncateToInt<int64_t>(count);
    const double fraction = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    return TimeSpan(SaturatingAdd(SaturatingMultiply(whole, unit),
                                  TruncateToInt<int64_t>(fraction + (count < 0 ? -0.5 : 0.5))));
  }

  int64_t ticks = 0;
};

/// An instant in ticks of 100 ns since 1 January of year 1, held within the years 1 to 9999.
class DateTime {
 public:
  constexpr DateTime() = default;
  static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
  static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TicksPerDay); }
  static constexpr DateTime FromUnixSeconds(int64_t seconds) {
    return UnixEpoch() + TimeSpan::FromTicks(SaturatingMultiply(seconds, TimeSpan::TicksPerSecond));
  }
  /// A day beyond the month's end runs on into the next month.
  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks; }
  /// Whole seconds since year 1.
  constexpr int64_t WholeSeconds() const { return ticks / TimeSpan::TicksPerSecond; }
  constexpr int64_t UnixSeconds() const { return WholeSeconds() - UnixEpoch().WholeSeconds(); }
  /// Whole days since 1 January 1970.
  constexpr int UnixDays() const { return (Date() - UnixEpoch()).Days(); }

  int Year() const;
  int Month() const;
  int Day() const;
  /// 0 is Sunday.
  int DayOfWeek() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr TimeSpan TimeOfDay() const {
    return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay);
  }
  /// The midnight that began this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// A day that the new month lacks becomes its last day.
  DateTime AddMonths(int count) const;
  DateTime AddYears(int count) const { return AddMonths(SaturatingMultiply(count, 12)); }

  /// "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const;

  constexpr DateTime operator+(TimeSpan span) const {
    return DateTime(SaturatingAdd(ticks, span.Ticks()));
  }
  constexpr DateTime operator-(TimeSpan span) const {
    return DateTime(SaturatingSubtract(ticks, span.Ticks()));
  }
  constexpr TimeSpan operator-(DateTime o) const { return TimeSpan::FromTicks(ticks - o.ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;

  constexpr explicit DateTime(int64_t ticks) : ticks(Clamp(ticks, 0, LastTick)) {}

  int64_t ticks = 0;
};

}  // namespace peel
