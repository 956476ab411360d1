// The frames of an animated map and their files.
#include "map_animation.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <thread>

#include "animation_writer.h"
#include "exceptions.h"
#include "map_clouds.h"
#include "map_file.h"
#include "output.h"
#include "parallel_work.h"
#include "shower_choice.h"
#include "shower_source.h"

namespace {
// Each frame of an animated file is shown this long, milliseconds: a night
// of 10-minute frames (73) runs in about 15 seconds.
constexpr int kFrameMilliseconds = 200;
constexpr int kPngQuality = 80;  // zlib level 1, as the map's PNG files
// Frames per thread at least: each run of an animated WebP starts with a key
// frame, larger than the frames that follow.
constexpr std::size_t kFramesPerRun = 12;

void WriteBytes(const std::string& path, const QByteArray& bytes) {
  const std::string error = ReplaceFile(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!error.empty()) throw Exception("cannot write '" + path + "': " + error);
}

QByteArray Encoded(const QImage& frame, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool png = std::string_view(format) == "PNG";
  if (!frame.save(&buffer, format, png ? kPngQuality : -1)) {
    throw Exception(std::string("cannot encode a frame as ") + format);
  }
  return bytes;
}
}  // namespace

std::vector<FrameInstant> AnimationInstants(const options::IsoDate& date,
                                            const MapAnimation& animation) {
  const int32_t from = animation.from.hour * 60 + animation.from.minute;
  int32_t to = animation.to.hour * 60 + animation.to.minute;
  if (to < from) to += 1440;
  const std::chrono::sys_days day{std::chrono::year{date.year} /
                                  std::chrono::month{static_cast<unsigned>(date.month)} /
                                  std::chrono::day{static_cast<unsigned>(date.day)}};
  std::vector<FrameInstant> instants;
  for (int32_t m = from; m <= to; m += animation.everyMinutes) {
    const std::chrono::year_month_day d{day + std::chrono::days{m / 1440}};
    instants.push_back(
        {{static_cast<int32_t>(int{d.year()}), static_cast<int32_t>(unsigned{d.month()}),
          static_cast<int32_t>(unsigned{d.day()})},
         m % 1440});
  }
  return instants;
}

std::string FrameHoursText(int32_t minuteOfDay) {
  const int32_t hour = minuteOfDay / 60;
  const int32_t minute = minuteOfDay % 60;
  // minute / 60 in 7 decimals, rounded up: at most 60e-7 minutes over.
  const int64_t fraction = (static_cast<int64_t>(minute) * 10000000 + 59) / 60;
  char text[32];
  std::snprintf(text, sizeof text, "%d.%07lld", static_cast<int>(hour),
                static_cast<long long>(fraction));
  return text;
}

QString FrameCaption(const FrameInstant& instant) {
  return QStringLiteral("%1 %2:%3 UT")
      .arg(QString::fromStdString(options::IsoDateText(instant.date)))
      .arg(instant.minuteOfDay / 60, 2, 10, QLatin1Char('0'))
      .arg(instant.minuteOfDay % 60, 2, 10, QLatin1Char('0'));
}

void DrawFrameCaption(QImage* frame, const QString& caption) {
  QPainter painter(frame);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(14);
  font.setBold(true);
  painter.setFont(font);
  const QRect box(6, 6, 170, 22);
  painter.fillRect(box, Qt::white);
  painter.setPen(QPen(QColor(30, 30, 30), 1));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.drawText(box, Qt::AlignCenter, caption);
}

int RunMapAnimation(const MapRequest& request) {
  const MapAnimation& animation = *request.animation;
  const std::optional<options::IsoDate> date =
      options::ParseIsoDate(request.presses.back().texts.date);
  if (!date) {
    std::fprintf(stderr, "skyvane map: --date %s is not a date\n",
                 options::Quoted(request.presses.back().texts.date).c_str());
    return 2;
  }
  ShowerCatalogue catalogue;
  for (const MapPressArguments& press : request.presses) {
    if (press.shower) {
      std::string message;
      catalogue = ProgramShowerCatalogue(std::nullopt, &message);
      if (!message.empty()) std::fprintf(stderr, "skyvane map: %s\n", message.c_str());
      break;
    }
  }
  const std::vector<FrameInstant> instants = AnimationInstants(*date, animation);

  // The frames are shared out in runs, one per core, each run drawn and
  // encoded on its own thread; every frame is drawn before anything is
  // written, so that a press that fails leaves no file behind.
  std::optional<FramePattern> pattern;
  if (animation.numberedFrames) pattern = ParseFramePattern(request.out);
  const bool webp = !pattern && request.kind == OutputKind::kWebp;
  const auto workers =
      static_cast<std::size_t>(parallel::WorkersFor(instants.size() / kFramesPerRun, 4));
  std::vector<QByteArray> files(instants.size());        // numbered frames and APNG: one a frame
  std::vector<QByteArray> webpParts(workers);            // WebP: one animation a run
  std::vector<std::vector<std::string>> notes(workers);  // each run's, each once
  const auto run = [&](int32_t worker) {
    const auto w = static_cast<std::size_t>(worker);
    const std::size_t begin = instants.size() * w / workers;
    const std::size_t end = instants.size() * (w + 1) / workers;
    std::optional<WebpAnimationWriter> writer;
    for (std::size_t i = begin; i < end; ++i) {
      MapRequest frameRequest = request;
      frameRequest.presses.back().texts.date = options::IsoDateText(instants[i].date);
      frameRequest.presses.back().texts.hours = FrameHoursText(instants[i].minuteOfDay);
      QImage frame = DrawMapPicture(frameRequest, catalogue, &notes[w]);
      DrawFrameCaption(&frame, FrameCaption(instants[i]));
      if (webp) {
        if (!writer) writer.emplace(frame.width(), frame.height(), kFrameMilliseconds);
        writer->Add(frame);
      } else if (pattern) {
        files[i] = Encoded(frame, request.kind == OutputKind::kBmp ? "BMP" : "PNG");
      } else {
        files[i] = EncodeApngFrame(frame);
      }
    }
    if (writer) webpParts[w] = writer->Finish();
    // Each frame's drawing checked its own faults; what the caption and the
    // encoders (Qt's and libwebp's internals, not ours) left in the flags is
    // not a fault of the press.
    parallel::ClearThreadFpFlags();
  };
  try {
    parallel::OnWorkers(static_cast<int32_t>(workers), run);
    std::vector<std::string> said;
    for (const std::vector<std::string>& runNotes : notes) {
      for (const std::string& note : NewNotes(runNotes, &said))
        std::fprintf(stderr, "skyvane map: %s\n", note.c_str());
    }
    if (pattern) {
      for (std::size_t i = 0; i < files.size(); ++i) {
        WriteBytes(FrameName(*pattern, static_cast<int32_t>(i + 1)), files[i]);
      }
    } else if (webp) {
      WriteBytes(request.out, WebpAnimationWriter::Concatenate(webpParts));
    } else {
      const QImage first = QImage::fromData(files.front(), "PNG");
      ApngWriter apng(first.width(), first.height(), kFrameMilliseconds);
      for (const QByteArray& png : files) apng.AddPng(png);
      WriteBytes(request.out, apng.Finish());
    }
  } catch (const options::UsageError& e) {
    std::fprintf(stderr, "skyvane map: %s\n", e.message.c_str());
    return 2;
  } catch (const Exception& e) {
    std::fprintf(stderr, "skyvane map: %s\n", e.Message().c_str());
    return 1;
  } catch (const ShowerNotActiveError& e) {
    // A frame's instant out of the shower's season: said as a single
    // press says it, and nothing written.
    std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(e.what()).c_str());
    return 1;
  }
  return 0;
}
