#include "time_slider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "calculate_inputs.h"
#include "exceptions.h"
#include "fp_guard.h"
#include "iso_date.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "night_events.h"
#include "overlay.h"
#include "time_scales.h"

namespace {

// time_scales::kUnixEpochJd is the epoch of std::chrono::system_clock.
constexpr double kMinutesPerDay = 1440.0;
// Play: one step every this many milliseconds (a night of 10-minute steps,
// about 70, in 14 seconds).
constexpr int kPlayMilliseconds = 200;
// Half the stretch without a civil night, minutes.
constexpr int kHalfSpanMinutes = 12 * 60;

}  // namespace

double JulianDayOf(UtMinute instant) {
  return time_scales::kUnixEpochJd +
         static_cast<double>(instant.time_since_epoch().count()) / kMinutesPerDay;
}

UtMinute UtMinuteOf(double jdUt) {
  const double minutes = std::round((jdUt - time_scales::kUnixEpochJd) * kMinutesPerDay);
  return UtMinute{std::chrono::minutes{static_cast<long long>(minutes)}};
}

SliderSpan SliderSpanAbout(UtMinute instant, const std::optional<SliderPlace>& place) {
  const SliderSpan around{instant - std::chrono::minutes{kHalfSpanMinutes},
                          instant + std::chrono::minutes{kHalfSpanMinutes}, false};
  if (!place) return around;
  const double jd = JulianDayOf(instant);
  // The window from the place's mean solar noon (12:00 UT - east longitude
  // / 15 h) at or before the instant to the next.
  const double noonOffset = place->lonEastDeg / 360.0;
  const double start = std::floor(jd + noonOffset) - noonOffset;
  try {
    const NightEvents events = ComputeNightEvents(NightWindow{start, start + 1.0}, place->latDeg,
                                                  place->lonEastDeg, 0.0, 0.0);
    FpClear();
    if (!events.civilDusk || !events.civilDawn || *events.civilDawn <= *events.civilDusk)
      return around;
    const double duskMinutes = (*events.civilDusk - time_scales::kUnixEpochJd) * kMinutesPerDay;
    const double dawnMinutes = (*events.civilDawn - time_scales::kUnixEpochJd) * kMinutesPerDay;
    const UtMinute first{std::chrono::minutes{static_cast<long long>(std::ceil(duskMinutes))}};
    const UtMinute last{std::chrono::minutes{static_cast<long long>(std::floor(dawnMinutes))}};
    if (last <= first) return around;
    return SliderSpan{first, last, true};
  } catch (const std::invalid_argument&) {
    FpClear();
    return around;
  }
}

QString SliderHoursText(int hour, int minute, char decimalSeparator) {
  for (const int digits : {2, 7}) {
    long long scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    // minute / 60 in `digits` decimals, rounded up.
    const long long fraction = (static_cast<long long>(minute) * scale + 59) / 60;
    char text[40];
    std::snprintf(text, sizeof text, "%d%c%0*lld", hour, decimalSeparator, digits, fraction);
    std::string written(text);
    // Trailing zeros of the fraction say nothing: "23,50" is "23,5", "23,00" is "23".
    while (written.back() == '0') written.pop_back();
    if (written.back() == decimalSeparator) written.pop_back();
    bool reads = false;
    try {
      const HourMinute back = HourAndMinute(written, decimalSeparator);
      reads = back.hour == hour && back.minute == minute;
    } catch (const Exception&) {
      reads = false;
    }
    FpClear();
    if (reads || digits == 7) return QString::fromStdString(written);
  }
  return {};
}

QString HoursFieldText(const QString& typed, char decimalSeparator) {
  static const QRegularExpression clock(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
  const QRegularExpressionMatch m = clock.match(typed);
  if (!m.hasMatch()) return typed;
  const int hour = m.captured(1).toInt();
  const int minute = m.captured(2).toInt();
  if (hour > 24 || minute > 59 || (hour == 24 && minute != 0)) return typed;
  return SliderHoursText(hour, minute, decimalSeparator);
}

void DrawPressFrame(LayeredPicture& layers, std::size_t mark, const MapInputs& inputs,
                    bool keepShading) {
  FpGuard guard;
  const PressEpoch epoch = PressEpochOf(inputs);
  if (keepShading) {
    layers.RewindLines(mark);
  } else {
    PressReport report;
    layers.RewindLines(mark, PressShading(inputs, epoch, &report));
  }
  DrawPressLines(layers.Lines(), inputs, epoch);
}

TimeSlider::TimeSlider(QWidget* form, QWidget* lastInTabOrder)
    : QObject(form),
      row(new QWidget(form)),
      playButton(new QPushButton(QCoreApplication::translate("TimeSlider", "Play"), row)),
      slider(new QSlider(Qt::Horizontal, row)),
      stepLabel(new QLabel(QCoreApplication::translate("TimeSlider", "Step"), row)),
      stepComboBox(new QComboBox(row)),
      instantLabel(new QLabel(row)),
      timer_(new QTimer(this)) {
  playButton->setObjectName(QStringLiteral("playButton"));
  slider->setObjectName(QStringLiteral("timeSlider"));
  stepLabel->setObjectName(QStringLiteral("stepLabel"));
  stepComboBox->setObjectName(QStringLiteral("stepComboBox"));
  instantLabel->setObjectName(QStringLiteral("sliderInstantLabel"));
  row->setObjectName(QStringLiteral("sliderRow"));
  instantLabel->setTextFormat(Qt::PlainText);
  stepComboBox->addItem(QCoreApplication::translate("TimeSlider", "10 min"), 10);
  stepComboBox->addItem(QCoreApplication::translate("TimeSlider", "1 h"), 60);
  stepComboBox->addItem(QCoreApplication::translate("TimeSlider", "1 day"), 1440);
  // A row of its own under the overlay strip and the status line, which end
  // at row 480 of the window, as wide as the map. The button is as wide as
  // the longer of its two texts and the instant's label as its longest text,
  // so that nothing shifts while it plays; the slider takes the rest.
  row->setGeometry(48, 481, 668, 27);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(6);
  playButton->setText(QCoreApplication::translate("TimeSlider", "Pause"));
  const int pauseWidth = playButton->sizeHint().width();
  playButton->setText(QCoreApplication::translate("TimeSlider", "Play"));
  playButton->setFixedWidth(std::max(pauseWidth, playButton->sizeHint().width()));
  const QFontMetrics metrics(instantLabel->font());
  instantLabel->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000-00-00 00:00 UT")) +
                                4);
  layout->addWidget(playButton);
  layout->addWidget(slider, 1);
  layout->addWidget(stepLabel);
  layout->addWidget(stepComboBox);
  layout->addWidget(instantLabel);
  slider->setTracking(true);

  QWidget::setTabOrder(lastInTabOrder, playButton);
  QWidget::setTabOrder(playButton, slider);
  QWidget::setTabOrder(slider, stepComboBox);

  timer_->setInterval(kPlayMilliseconds);
  connect(timer_, &QTimer::timeout, this, [this] { StepForward(); });
  connect(playButton, &QPushButton::clicked, this, [this] { PlayClick(); });
  connect(slider, &QSlider::valueChanged, this, [this](int value) {
    if (settingValue_) return;
    instant_ = span_.first + std::chrono::minutes{value};
    Report();
  });
  connect(stepComboBox, &QComboBox::currentIndexChanged, this,
          [this] { slider->setSingleStep(std::min(StepMinutes(), 60)); });
  slider->setSingleStep(10);
  slider->setPageStep(60);
  row->show();
  Disable();
}

int TimeSlider::StepMinutes() const { return stepComboBox->currentData().toInt(); }

bool TimeSlider::Enabled() const { return slider->isEnabled(); }

bool TimeSlider::Playing() const { return timer_->isActive(); }

void TimeSlider::SetSpan(const SliderSpan& span) {
  span_ = span;
  settingValue_ = true;
  slider->setRange(0, static_cast<int>((span.last - span.first).count()));
  instant_ = std::clamp(instant_, span.first, span.last);
  slider->setValue(static_cast<int>((instant_ - span.first).count()));
  settingValue_ = false;
}

void TimeSlider::ShowInstant() {
  const auto day = std::chrono::floor<std::chrono::days>(instant_);
  const std::chrono::year_month_day date{day};
  const auto minuteOfDay = (instant_ - day).count();
  instantLabel->setText(QStringLiteral("%1 %2:%3 UT")
                            .arg(QString::fromStdString(calendar::IsoDateText(
                                int{date.year()}, unsigned{date.month()}, unsigned{date.day()})))
                            .arg(minuteOfDay / 60, 2, 10, QLatin1Char('0'))
                            .arg(minuteOfDay % 60, 2, 10, QLatin1Char('0')));
}

void TimeSlider::StartAt(UtMinute instant, const std::optional<SliderPlace>& place) {
  SetPlaying(false);
  place_ = place;
  instant_ = instant;
  dayOffset_ = 0;
  SetSpan(SliderSpanAbout(instant, place));
  instant_ = instant;  // the press's own instant, also outside its span
  for (QWidget* w : {static_cast<QWidget*>(playButton), static_cast<QWidget*>(slider),
                     static_cast<QWidget*>(stepComboBox)}) {
    w->setEnabled(true);
  }
  ShowInstant();
}

void TimeSlider::Disable() {
  SetPlaying(false);
  for (QWidget* w : {static_cast<QWidget*>(playButton), static_cast<QWidget*>(slider),
                     static_cast<QWidget*>(stepComboBox)}) {
    w->setEnabled(false);
  }
  instantLabel->clear();
}

void TimeSlider::MoveTo(UtMinute instant) {
  if (!Enabled()) return;
  instant_ = std::clamp(instant, span_.first, span_.last);
  settingValue_ = true;
  slider->setValue(static_cast<int>((instant_ - span_.first).count()));
  settingValue_ = false;
  Report();
}

void TimeSlider::StepForward() {
  if (!Enabled()) return;
  const int step = StepMinutes();
  if (step >= 1440) {
    // The same minute of the next night: its span about the moved instant.
    const auto offset = instant_ - span_.first;
    instant_ += std::chrono::minutes{step};
    ++dayOffset_;
    SliderSpan next = SliderSpanAbout(instant_, place_);
    // Keep the minute of the night where the new span allows.
    instant_ = std::clamp(next.first + offset, next.first, next.last);
    SetSpan(next);
    Report();
    return;
  }
  if (instant_ >= span_.last) {
    SetPlaying(false);
    return;
  }
  MoveTo(instant_ + std::chrono::minutes{step});
  if (instant_ >= span_.last) SetPlaying(false);
}

void TimeSlider::PlayClick() {
  if (!Enabled()) return;
  if (Playing()) {
    SetPlaying(false);
    return;
  }
  // At the end of the night "Play" starts again from its beginning.
  if (StepMinutes() < 1440 && instant_ >= span_.last) MoveTo(span_.first);
  SetPlaying(true);
}

void TimeSlider::SetPlaying(bool playing) {
  if (playing) {
    timer_->start();
  } else {
    timer_->stop();
  }
  playButton->setText(playing ? QCoreApplication::translate("TimeSlider", "Pause")
                              : QCoreApplication::translate("TimeSlider", "Play"));
}

void TimeSlider::Report() {
  ShowInstant();
  if (!Moved) return;
  // No tick while the frame is drawn, nor while a failed frame's message
  // box waits for its "OK".
  const bool playing = Playing();
  timer_->stop();
  const bool drawn = Moved(instant_);
  if (playing && drawn) {
    timer_->start();
  } else if (playing) {
    SetPlaying(false);
  }
}
