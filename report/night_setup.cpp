// From a night's inputs to its plan and texts.
#include "night_setup.h"
#include "time_scales.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <cstring>

#include "night_plan.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "shower_rate_inputs.h"
#include "solar_longitude.h"
#include "language.h"

namespace {
// A typed radiant: ZHR 100 and r 2.5, so that the rate reads as % of ZHR.
constexpr double kTypedZhr = 100.0;
constexpr double kTypedR = 2.5;
using time_scales::kUnixEpochJd;

qint64 UnixSeconds(double jdUt) {
  return static_cast<qint64>(std::llround((jdUt - kUnixEpochJd) * 86400.0));
}

// The English words of the labels kept in English for JSON (time_zone.cpp's
// clock label, the typed radiant's label below).
constexpr const char* kMeanSolarTime = QT_TRANSLATE_NOOP("NightSetup", "local mean solar time");
constexpr const char* kRadiantWord = QT_TRANSLATE_NOOP("NightSetup", "radiant");

QString Degrees(double value, char positive, char negative) {
  return QStringLiteral("%1° %2")
      .arg(std::fabs(value), 0, 'f', 2)
      .arg(QLatin1Char(value < 0.0 ? negative : positive));
}
// The forecast's cover at the place and instant; 0 outside its steps (the
// night's rows run from the grid instant before sunset, which the forecast
// need not reach; the total's pieces lie within sunset to sunrise, which it
// spans).
double ClearCover(const clouds::CloudForecast& forecast, const NightRequest& q, double jdUt) {
  return forecast.CoverAt(q.latDeg, q.lonEastDeg, jdUt).value_or(0.0);
}

// The request's forecast when it covers the night at the place (the grid
// reaches it, the steps span sunset to sunrise, or the window's ends where
// the Sun does not set or rise); else nullptr and *note says why.
const clouds::CloudForecast* CloudsOfNight(const NightRequest& q, const NightEvents& events,
                                           std::string* note) {
  if (!q.clouds) return nullptr;
  if (!q.clouds->CoversPlace(q.latDeg, q.lonEastDeg)) {
    *note = "the cloud forecast does not reach the place; the night is counted without clouds";
    return nullptr;
  }
  const double begin = events.sunset.value_or(events.window.startJdUt);
  const double end = events.sunrise.value_or(events.window.endJdUt);
  if (q.clouds->FirstJdUt() > begin || q.clouds->LastJdUt() < end) {
    *note = "the cloud forecast (" + IsoUtc(q.clouds->FirstJdUt()).toStdString() + " to " +
            IsoUtc(q.clouds->LastJdUt()).toStdString() +
            ") does not span the night; the night is counted without clouds";
    return nullptr;
  }
  return q.clouds.get();
}
}  // namespace

QString ShownLabel(const QString& label) {
  QString shown = label;
  shown.replace(QLatin1String(kMeanSolarTime), Translated("NightSetup", kMeanSolarTime));
  if (shown.startsWith(QLatin1String(kRadiantWord) + QLatin1Char(' '))) {
    shown.replace(0, static_cast<qsizetype>(std::strlen(kRadiantWord)), Translated("NightSetup", kRadiantWord));
  }
  return shown;
}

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

namespace {

// The request's shower from the catalogue (any case), refused out of season;
// nullptr for a typed radiant.
const Shower* ShowerOfNight(const NightRequest& q, const ShowerCatalogue& catalogue,
                            const QString& dateLabel) {
  if (!q.showerCode) return nullptr;
  const Shower* shower = nullptr;
  try {
    shower = &ChosenShower(catalogue, *q.showerCode);
  } catch (const options::UsageError& e) {
    throw NightInputError(NightInputError::Kind::kUsage, e.message);
  }
  try {
    // The night is in season when its civil date lies in the period: the
    // evening of the last day still counts, wherever the place is.
    const double dateNoonUt =
        static_cast<double>(QDate(q.date.year, q.date.month, q.date.day).toJulianDay());
    RequireActive(*shower, dateNoonUt, dateLabel.toStdString());
  } catch (const ShowerNotActiveError& e) {
    throw NightInputError(NightInputError::Kind::kFailure, e.what());
  }
  return shower;
}

// The catalogue's shower at every instant of the window; its label, source,
// r and unit go into `out`.
std::function<ShowerRateInputs(double)> CatalogueShowerAt(const Shower& shower,
                                                          const NightWindow& window,
                                                          const ShowerCatalogue& catalogue,
                                                          NightSetup* out) {
  const Shower s = shower;
  const double middle = 0.5 * (window.startJdUt + window.endJdUt);
  // A variable shower, or one without an activity profile, has no ZHR to
  // give: its rates read as % of ZHR, as for a typed radiant.
  const bool zhrKnown = ZhrAt(s, middle).has_value();
  out->percentOfZhr = !zhrKnown;
  out->r = s.r;
  out->showerLabel =
      QStringLiteral("%1 (%2)").arg(QString::fromStdString(s.name), QString::fromStdString(s.code));
  QStringList sources;
  for (const std::string& line : catalogue.Sources()) {
    sources << QString::fromStdString(line);
  }
  out->showerSource = sources.join(QStringLiteral("; "));
  // The solar longitude over the night: a quadratic through its values at
  // the window's start, middle and end (three calls of the Sun's series
  // instead of one a row); over one day the Sun's longitude departs from
  // such a quadratic by under 1e-6 degrees.
  const double l0 = SolarLongitudeDeg(window.startJdUt);
  double l1 = SolarLongitudeDeg(middle);
  double l2 = SolarLongitudeDeg(window.endJdUt);
  if (l1 < l0) l1 += 360.0;
  if (l2 < l1) l2 += 360.0;
  const double start = window.startJdUt;
  const auto solarLongitude = [=](double jd) {
    const double x = jd - start;  // days from the window's start
    const double value =
        l0 * (2.0 * x - 1.0) * (x - 1.0) - l1 * 4.0 * x * (x - 1.0) + l2 * x * (2.0 * x - 1.0);
    return std::fmod(value, 360.0);
  };
  return [s, zhrKnown, solarLongitude](double jd) {
    // The Sun's place once for the radiant and the ZHR.
    const double lambda = solarLongitude(jd);
    const RadiantPlace p = RadiantAtSolarLongitude(s, lambda);
    const double zhr = zhrKnown ? ZhrAtSolarLongitude(s, lambda).value_or(0.0) : kTypedZhr;
    return ShowerRateInputs{p.raHours, p.decDeg, zhr, s.r};
  };
}

// A radiant typed by hand, the same at every instant.
std::function<ShowerRateInputs(double)> TypedShowerAt(const NightRequest& q, NightSetup* out) {
  const ShowerRateInputs typed{q.raHours, q.decDeg, kTypedZhr, kTypedR};
  out->percentOfZhr = true;
  out->r = kTypedR;
  out->showerLabel = QStringLiteral("radiant %1 h, %2%3°")
                         .arg(q.raHours, 0, 'f', 2)
                         .arg(q.decDeg < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                         .arg(std::fabs(q.decDeg), 0, 'f', 1);
  out->showerSource = QStringLiteral("radiant typed by hand; ZHR 100, r 2.5 (rates in % of ZHR)");
  return [typed](double) { return typed; };
}

// The night's events and rows, the Sun and the Moon of the rows prepared by
// one evaluator for the night; the clouds' cover of each row when a forecast
// spans the night.
void PlanRows(const NightRequest& q, const NightWindow& window,
              const std::function<ShowerRateInputs(double)>& showerAt, NightSetup* out) {
  NightChartInput& chart = out->chart;
  const double middle = 0.5 * (window.startJdUt + window.endJdUt);
  SunMoonEvaluator evaluator;
  try {
    const ShowerRateInputs mid = showerAt(middle);
    out->zhrAtMiddle = mid.zhr;
    const NightEvents events =
        ComputeNightEvents(window, q.latDeg, q.lonEastDeg, mid.raHours, mid.decDeg);
    const double gridOffsetMinutes = chart.utcOffsetSecondsAt(window.startJdUt) / 60.0;
    const clouds::CloudForecast* forecast = CloudsOfNight(q, events, &out->cloudNote);
    chart.plan = PlanNight(events, q.stepMinutes, gridOffsetMinutes, [&](double jd) {
      NightStep step =
          NightStepAt(evaluator.At(jd), q.latDeg, q.lonEastDeg, showerAt(jd), q.darkSkyLm);
      if (forecast != nullptr) step.hourlyRate *= 1.0 - ClearCover(*forecast, q, jd);
      return step;
    });
    if (forecast != nullptr) {
      for (const NightStep& step : chart.plan.steps) {
        out->cloudCover.push_back(ClearCover(*forecast, q, step.jdUt));
      }
      chart.cloudCover = out->cloudCover;
      chart.cloudAttribution = QString::fromUtf8(forecast->Attribution().c_str());
    }
  } catch (const std::invalid_argument& e) {
    throw NightInputError(NightInputError::Kind::kFailure, e.what());
  }
}

}  // namespace

NightSetup ComputeNight(const NightRequest& q, const ShowerCatalogue& catalogue) {
  NightSetup out;
  NightChartInput& chart = out.chart;

  // The local clock.
  const LocalClock clock = q.clock;
  const double lonEastDeg = q.lonEastDeg;
  chart.utcOffsetSecondsAt = [clock, lonEastDeg](double jd) {
    return ClockOffsetSecondsAt(clock, lonEastDeg, jd);
  };
  out.zoneLabel = ClockLabel(clock, lonEastDeg);
  chart.zoneName = ShownLabel(out.zoneLabel);

  // The shower at every instant.
  out.dateLabel = QString::fromStdString(options::IsoDateText(q.date));
  const Shower* shower = ShowerOfNight(q, catalogue, out.dateLabel);
  const double noon = ClockNoonJdUt(q.clock, q.lonEastDeg, q.date);
  const NightWindow window{noon, noon + 1.0};
  const std::function<ShowerRateInputs(double)> showerAt =
      shower != nullptr ? CatalogueShowerAt(*shower, window, catalogue, &out)
                        : TypedShowerAt(q, &out);
  PlanRows(q, window, showerAt, &out);

  out.sky = DarkSkyFromLimit(q.darkSkyLm, q.skySource);
  if (std::isfinite(q.skyZenithMagArcsec2)) out.sky.zenithMagArcsec2 = q.skyZenithMagArcsec2;
  out.placeLabel = Degrees(q.latDeg, 'N', 'S') + QStringLiteral(", ") + Degrees(q.lonEastDeg, 'E', 'W');
  chart.percentOfZhr = out.percentOfZhr;
  // In English, as the JSON writes it; the chart and the report translate it.
  chart.rateUnit = out.percentOfZhr ? QString::fromUtf8(QT_TRANSLATE_NOOP("NightSetup", "% of ZHR"))
                                    : QString::fromUtf8(QT_TRANSLATE_NOOP("NightSetup", "meteors per hour"));
  chart.title = Translated("NightSetup", "%1 at %2, night of %3").arg(ShownLabel(out.showerLabel), out.placeLabel,
                                                             out.dateLabel);
  chart.subtitle = NightSubtitle(out, q.darkSkyLm, false);
  return out;
}

QString NightSubtitle(const NightSetup& night, double darkSkyLm, bool english) {
  const auto text = [english](const char* source) {
    return english ? QString::fromUtf8(source) : Translated("NightSetup", source);
  };
  const SkySource source = night.sky.source;
  if (source != SkySource::kDefault && source != SkySource::kLimit) {
    const QString from =
        source == SkySource::kMeter    ? text(QT_TRANSLATE_NOOP("NightSetup", "meter"))
        : source == SkySource::kBortle ? text(QT_TRANSLATE_NOOP("NightSetup", "Bortle %1"))
                                             .arg(BortleClassOf(night.sky.zenithMagArcsec2))
        : source == SkySource::kAtlas ? text(QT_TRANSLATE_NOOP("NightSetup", "atlas"))
                                      : text(QT_TRANSLATE_NOOP("NightSetup", "estimate"));
    return text(QT_TRANSLATE_NOOP(
                    "NightSetup",
                    "Times: %1 · sky %2 mag/arcsec² (%3) · limiting magnitude %4 · %5"))
        .arg(english ? night.zoneLabel : ShownLabel(night.zoneLabel))
        .arg(night.sky.zenithMagArcsec2, 0, 'f', 2)
        .arg(from)
        .arg(darkSkyLm, 0, 'f', 1)
        .arg(night.percentOfZhr ? text(QT_TRANSLATE_NOOP("NightSetup", "ZHR taken as 100, r %1"))
                                      .arg(night.r, 0, 'f', 1)
                                : text(QT_TRANSLATE_NOOP("NightSetup", "ZHR %1 mid-night, r %2"))
                                      .arg(night.zhrAtMiddle, 0, 'f', 0)
                                      .arg(night.r, 0, 'f', 1));
  }
  return text(QT_TRANSLATE_NOOP("NightSetup", "Times: %1 · limiting magnitude %2 · %3"))
      .arg(english ? night.zoneLabel : ShownLabel(night.zoneLabel))
      .arg(darkSkyLm, 0, 'f', 1)
      .arg(night.percentOfZhr
               ? text(QT_TRANSLATE_NOOP("NightSetup", "ZHR taken as 100, r %1")).arg(night.r, 0, 'f', 1)
               : text(QT_TRANSLATE_NOOP("NightSetup", "ZHR %1 mid-night, r %2"))
                     .arg(night.zhrAtMiddle, 0, 'f', 0)
                     .arg(night.r, 0, 'f', 1));
}
