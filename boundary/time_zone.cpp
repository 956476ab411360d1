#include "time_zone.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <chrono>
#include <cmath>

#include "input_limits.h"
#include "time_scales.h"

namespace {

using time_scales::kUnixEpochJd;  // 1970-01-01 0h UT
constexpr double kSecondsPerDay = 86400.0;

qint64 UnixSeconds(double jdUt) {
  return static_cast<qint64>(std::llround((jdUt - kUnixEpochJd) * kSecondsPerDay));
}

const char kZoneHint[] = "use an IANA name such as Europe/Berlin, or an offset such as UTC+02:00";

// Exactly the digits of text as a number, nullopt otherwise (at most two).
std::optional<int> SmallNumber(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "UTC+02:00", "UTC-5:30", "UTC+2": hours ahead of UT; nullopt for any other text.
std::optional<double> ExplicitOffsetHours(std::string_view text) {
  if (text.size() < 5 || text.substr(0, 3) != "UTC" || (text[3] != '+' && text[3] != '-')) {
    return std::nullopt;
  }
  const double sign = text[3] == '-' ? -1.0 : 1.0;
  const std::string_view rest = text.substr(4);
  const std::size_t colon = rest.find(':');
  const std::optional<int> hours = SmallNumber(rest.substr(0, colon));
  std::optional<int> minutes = 0;
  if (colon != std::string_view::npos) {
    minutes = rest.size() - colon - 1 == 2 ? SmallNumber(rest.substr(colon + 1)) : std::nullopt;
  }
  if (!hours || !minutes || *minutes > 59) return std::nullopt;
  return sign * (*hours + *minutes / 60.0);
}

}  // namespace

LocalClock TimeZoneValue(const options::Option& option) {
  const std::string& text = option.value;
  if (const std::optional<double> hours = ExplicitOffsetHours(text)) {
    if (!limits::Contains(limits::kZoneHours, *hours)) {
      throw options::UsageError{"invalid value for " + option.name + ": " +
                                options::Quoted(text) + " (the offset must lie within " +
                                std::string(limits::kZoneHours.text) + " hours)"};
    }
    return LocalClock{ClockKind::kFixed, *hours, text};
  }
  const QByteArray id = QByteArray::fromStdString(text);
  // Only ids of the database: abbreviations such as CEST or IST are no ids,
  // and the zone Qt would make of them keeps Universal Time under their name.
  const bool known = !text.empty() && text.find('\0') == std::string::npos &&
                     QTimeZone::isTimeZoneIdAvailable(id) && QTimeZone(id).isValid();
  if (!known) {
    throw options::UsageError{"invalid value for " + option.name + ": " + options::Quoted(text) +
                              " is no time zone known here (" + kZoneHint + ")"};
  }
  return LocalClock{ClockKind::kNamed, 0.0, text};
}

LocalClock ZoneHoursValue(const options::Option& option) {
  return LocalClock{ClockKind::kFixed, limits::Value(option, limits::kZoneHours), std::string()};
}

bool TakeClockOption(const options::Option& option, std::optional<LocalClock>* clock) {
  if (option.name != "--zone" && option.name != "--tz") return false;
  if (clock->has_value()) throw options::UsageError{"give either --zone or --tz, not both"};
  *clock = option.name == "--zone" ? ZoneHoursValue(option) : TimeZoneValue(option);
  return true;
}

double ClockOffsetSecondsAt(const LocalClock& clock, double lonEastDeg, double jdUt) {
  switch (clock.kind) {
    case ClockKind::kMeanSolar:
      return lonEastDeg * 240.0;
    case ClockKind::kFixed:
      return clock.hours * 3600.0;
    case ClockKind::kNamed:
      break;
  }
  const QTimeZone zone(QByteArray::fromStdString(clock.name));
  return static_cast<double>(
      zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(UnixSeconds(jdUt), QTimeZone::utc())));
}

double ClockNoonJdUt(const LocalClock& clock, double lonEastDeg, const options::IsoDate& date) {
  const QDate day(date.year, date.month, date.day);
  // Noon of the date on UT's clock, as a Julian Day.
  const double utNoon = static_cast<double>(day.toJulianDay());
  if (clock.kind != ClockKind::kNamed) {
    return utNoon - ClockOffsetSecondsAt(clock, lonEastDeg, utNoon) / kSecondsPerDay;
  }
  const QDateTime noon(day, QTime(12, 0), QTimeZone(QByteArray::fromStdString(clock.name)));
  return static_cast<double>(noon.toSecsSinceEpoch()) / kSecondsPerDay + kUnixEpochJd;
}

double ClockTimeToJdUt(const LocalClock& clock, double lonEastDeg, const options::IsoDate& date,
                       const options::ClockTime& time) {
  const QDate day(date.year, date.month, date.day);
  const double clockJd = static_cast<double>(day.toJulianDay()) - 0.5 +
                         (time.hour * 60 + time.minute) / 1440.0;
  if (clock.kind != ClockKind::kNamed) {
    return clockJd - ClockOffsetSecondsAt(clock, lonEastDeg, clockJd) / kSecondsPerDay;
  }
  const QDateTime local(day, QTime(time.hour, time.minute),
                        QTimeZone(QByteArray::fromStdString(clock.name)));
  return static_cast<double>(local.toSecsSinceEpoch()) / kSecondsPerDay + kUnixEpochJd;
}

QString OffsetText(double seconds) {
  const long minutes = std::lround(std::fabs(seconds) / 60.0);
  QString text = QStringLiteral("UT%1%2").arg(seconds < 0 && minutes != 0 ? QLatin1Char('-')
                                                                          : QLatin1Char('+'))
                     .arg(minutes / 60);
  if (minutes % 60 != 0) text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
  return text;
}

QString ClockLabel(const LocalClock& clock, double lonEastDeg) {
  switch (clock.kind) {
    case ClockKind::kMeanSolar:
      return QStringLiteral("local mean solar time (%1)").arg(OffsetText(lonEastDeg * 240.0));
    case ClockKind::kFixed:
      return clock.name.empty() ? OffsetText(clock.hours * 3600.0)
                                : QString::fromStdString(clock.name);
    case ClockKind::kNamed:
      break;
  }
  return QString::fromStdString(clock.name);
}

double JulianDayNow() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  return JulianDayFromUnixSeconds(static_cast<double>(ms.count()) * 1e-3);
}
