// From a night's inputs to its plan and texts.
#include "night_setup.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

#include "night_plan.h"
#include "shower_model.h"
#include "shower_rate_inputs.h"
#include "solar_longitude.h"

namespace {
// A typed radiant: ZHR 100 and r 2.5, so that the rate reads as % of ZHR.
constexpr double kTypedZhr = 100.0;
constexpr double kTypedR = 2.5;
constexpr double kUnixEpochJd = 2440587.5;

qint64 UnixSeconds(double jdUt) {
  return static_cast<qint64>(std::llround((jdUt - kUnixEpochJd) * 86400.0));
}

QString OffsetText(double seconds) {
  const double minutes = std::fabs(seconds) / 60.0;
  const int whole = static_cast<int>(minutes);
  const int h = whole / 60;
  const int m = whole % 60;
  QString text = QStringLiteral("UT%1%2").arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+')).arg(h);
  const double rest = minutes - whole;
  if (m != 0 || rest > 1e-9) {
    text += QStringLiteral(":%1").arg(m, 2, 10, QLatin1Char('0'));
    if (rest > 1e-9) {
      text += QStringLiteral(".%1").arg(static_cast<int>(std::lround(rest * 10.0)) % 10);
    }
  }
  return text;
}

QString Degrees(double value, char positive, char negative) {
  return QStringLiteral("%1° %2")
      .arg(std::fabs(value), 0, 'f', 2)
      .arg(QLatin1Char(value < 0.0 ? negative : positive));
}
}  // namespace

QString IsoUtc(double jdUt) {
  return QDateTime::fromSecsSinceEpoch(UnixSeconds(jdUt), QTimeZone::utc())
             .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
         QLatin1Char('Z');
}

QString IsoLocal(const NightChartInput& chart, double jdUt) {
  const double offset = chart.utcOffsetSecondsAt ? chart.utcOffsetSecondsAt(jdUt) : 0.0;
  const qint64 local = UnixSeconds(jdUt + offset / 86400.0);
  QString text = QDateTime::fromSecsSinceEpoch(local, QTimeZone::utc())
                     .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  const double minutes = offset / 60.0;
  if (minutes == std::round(minutes)) {
    const int m = static_cast<int>(std::fabs(minutes));
    text += QStringLiteral("%1%2:%3")
                .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(m / 60, 2, 10, QLatin1Char('0'))
                .arg(m % 60, 2, 10, QLatin1Char('0'));
  }
  return text;
}

NightSetup ComputeNight(const NightRequest& q, const ShowerCatalogue& catalogue) {
  NightSetup out;
  NightChartInput& chart = out.chart;

  // The local clock.
  switch (q.zoneKind) {
    case NightZoneKind::kMeanSolar: {
      const double seconds = q.lonEastDeg * 240.0;
      chart.utcOffsetSecondsAt = [seconds](double) { return seconds; };
      out.zoneLabel = QStringLiteral("local mean solar time (%1)").arg(OffsetText(seconds));
      break;
    }
    case NightZoneKind::kHours: {
      const double seconds = q.zoneHours * 3600.0;
      chart.utcOffsetSecondsAt = [seconds](double) { return seconds; };
      out.zoneLabel = OffsetText(seconds);
      break;
    }
    case NightZoneKind::kNamed: {
      const QTimeZone zone(QByteArray::fromStdString(q.zoneName));
      if (!zone.isValid()) {
        throw NightInputError("unknown time zone '" + q.zoneName + "'");
      }
      chart.utcOffsetSecondsAt = [zone](double jd) {
        return static_cast<double>(
            zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(UnixSeconds(jd), QTimeZone::utc())));
      };
      out.zoneLabel = QString::fromStdString(q.zoneName);
      break;
    }
  }
  chart.zoneName = out.zoneLabel;

  // The shower at every instant.
  const Shower* shower = nullptr;
  if (q.showerCode) {
    shower = catalogue.Find(*q.showerCode);
    if (shower == nullptr) {
      std::string nearest;
      for (const std::string& c : catalogue.NearestCodes(*q.showerCode, 3)) {
        nearest += (nearest.empty() ? "" : ", ") + c;
      }
      throw NightInputError("unknown shower code '" + *q.showerCode + "' (nearest: " + nearest +
                            ")");
    }
  }
  NightWindow window;
  try {
    window = NightWindowAt(q.date.year, q.date.month, q.date.day, q.lonEastDeg);
  } catch (const std::invalid_argument& e) {
    throw NightInputError(e.what());
  }
  const double middle = 0.5 * (window.startJdUt + window.endJdUt);

  std::function<ShowerRateInputs(double)> showerAt;
  if (shower != nullptr) {
    const Shower s = *shower;
    // A variable shower, or one without an activity profile, has no ZHR to
    // give: its rates read as % of ZHR, as for a typed radiant.
    const bool zhrKnown = ZhrAt(s, middle).has_value();
    out.percentOfZhr = !zhrKnown;
    out.r = s.r;
    showerAt = [s, zhrKnown](double jd) {
      // The Sun's place once for the radiant and the ZHR.
      const double lambda = SolarLongitudeDeg(jd);
      const RadiantPlace p = RadiantAtSolarLongitude(s, lambda);
      const double zhr = zhrKnown ? ZhrAtSolarLongitude(s, lambda).value_or(0.0) : kTypedZhr;
      return ShowerRateInputs{p.raHours, p.decDeg, zhr, s.r};
    };
    out.showerLabel = QStringLiteral("%1 (%2)").arg(QString::fromStdString(s.name),
                                                     QString::fromStdString(s.code));
    QStringList sources;
    for (const std::string& line : catalogue.Sources()) {
      sources << QString::fromStdString(line);
    }
    out.showerSource = sources.join(QStringLiteral("; "));
  } else {
    const ShowerRateInputs typed{q.raHours, q.decDeg, kTypedZhr, kTypedR};
    showerAt = [typed](double) { return typed; };
    out.percentOfZhr = true;
    out.r = kTypedR;
    out.showerLabel = QStringLiteral("radiant %1 h, %2%3°")
                          .arg(q.raHours, 0, 'f', 2)
                          .arg(q.decDeg < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                          .arg(std::fabs(q.decDeg), 0, 'f', 1);
    out.showerSource = QStringLiteral("radiant typed by hand; ZHR 100, r 2.5 (rates in % of ZHR)");
  }

  try {
    const ShowerRateInputs mid = showerAt(middle);
    out.zhrAtMiddle = mid.zhr;
    const NightEvents events = ComputeNightEvents(q.date.year, q.date.month, q.date.day, q.latDeg,
                                                  q.lonEastDeg, mid.raHours, mid.decDeg);
    const double gridOffsetMinutes = chart.utcOffsetSecondsAt(window.startJdUt) / 60.0;
    chart.plan = PlanNight(events, q.stepMinutes, gridOffsetMinutes, [&](double jd) {
      return NightStepAt(jd, q.latDeg, q.lonEastDeg, showerAt(jd), q.darkSkyLm);
    });
  } catch (const std::invalid_argument& e) {
    throw NightInputError(e.what());
  }

  out.placeLabel = Degrees(q.latDeg, 'N', 'S') + QStringLiteral(", ") + Degrees(q.lonEastDeg, 'E', 'W');
  out.dateLabel = QStringLiteral("%1-%2-%3")
                      .arg(q.date.year, 4, 10, QLatin1Char('0'))
                      .arg(q.date.month, 2, 10, QLatin1Char('0'))
                      .arg(q.date.day, 2, 10, QLatin1Char('0'));
  chart.rateUnit = out.percentOfZhr ? QStringLiteral("% of ZHR") : QStringLiteral("meteors per hour");
  chart.title = QStringLiteral("%1 at %2, night of %3").arg(out.showerLabel, out.placeLabel,
                                                             out.dateLabel);
  chart.subtitle =
      QStringLiteral("Times: %1 · limiting magnitude %2 · %3")
          .arg(out.zoneLabel)
          .arg(q.darkSkyLm, 0, 'f', 1)
          .arg(out.percentOfZhr
                   ? QStringLiteral("ZHR taken as 100, r %1").arg(out.r, 0, 'f', 1)
                   : QStringLiteral("ZHR %1 mid-night, r %2").arg(out.zhrAtMiddle, 0, 'f', 0).arg(out.r, 0, 'f', 1));
  return out;
}
