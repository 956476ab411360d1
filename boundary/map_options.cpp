#include "map_options.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animation_options.h"
#include "input_limits.h"
#include "options.h"
#include "overlay_options.h"

namespace {

using options::UsageError;

struct Press {
  std::optional<std::string> date;
  std::optional<std::string> hour;
  std::optional<std::string> ra;
  std::optional<std::string> dec;
  std::optional<std::string> shower;
};

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Completes a press from the one before it; the first must be complete,
// except for the radiant that a shower in effect gives.
MapPressArguments Complete(const Press& press, const MapPressArguments* previous,
                           const std::optional<std::string>& shower) {
  const auto take = [&](const std::optional<std::string>& value, const char* option,
                        std::string CalculateTexts::*field) {
    if (value) return *value;
    if (previous) return previous->texts.*field;
    throw UsageError{std::string("the option ") + option + " is missing"};
  };
  MapPressArguments arguments;
  CalculateTexts& texts = arguments.texts;
  if (!shower || press.dec)
    texts.declination = take(press.dec, "--dec", &CalculateTexts::declination);
  if (!shower || press.ra) {
    texts.rightAscension = take(press.ra, "--ra", &CalculateTexts::rightAscension);
  }
  texts.hours = take(press.hour, "--hour", &CalculateTexts::hours);
  texts.date = take(press.date, "--date", &CalculateTexts::date);
  arguments.shower = shower;
  arguments.raGiven = press.ra.has_value();
  arguments.decGiven = press.dec.has_value();
  return arguments;
}

using options::Repeat;
constexpr std::array<options::OptionSpec, 20> kOptions = {
    {{"--date", true, Repeat::kOncePerGroup},
     {"--sqm", true},
     {"--bortle", true},
     {"--shower", true, Repeat::kOncePerGroup},
     {"--rates", false},
     {"--night-total", false},
     {"--sky-brightness", false},
     {"--lm", true},
     {"--hour", true, Repeat::kOncePerGroup},
     {"--ra", true, Repeat::kOncePerGroup},
     {"--dec", true, Repeat::kOncePerGroup},
     {"--then", false, Repeat::kGroupSeparator},
     {"--out", true},
     {"--showers", true},
     {"--help", false},
     {"--from", true},
     {"--to", true},
     {"--every", true},
     {"--size", true},
     {"--scale", true}}};

// The value of --size: W×H, WxH or WXH, whole pixels.
PictureSize SizeValue(const options::Option& option) {
  const std::string& text = option.value;
  std::size_t cross = text.find("\u00D7");
  std::size_t crossLength = 2;
  if (cross == std::string::npos) {
    cross = text.find_first_of("xX");
    crossLength = 1;
  }
  const auto side = [&](std::string_view digits) -> std::optional<int32_t> {
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int32_t value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  const std::string range = "WxH with each side " + std::to_string(kMinPictureSide) + " to " +
                            std::to_string(kMaxPictureSide) + " pixels, such as 1100x1000";
  if (cross == std::string::npos) {
    throw UsageError{"invalid value for --size: " + options::Quoted(text) + " (" + range + ")"};
  }
  const std::optional<int32_t> width = side(std::string_view(text).substr(0, cross));
  const std::optional<int32_t> height = side(std::string_view(text).substr(cross + crossLength));
  if (!width || !height || *width < kMinPictureSide || *width > kMaxPictureSide ||
      *height < kMinPictureSide || *height > kMaxPictureSide) {
    throw UsageError{"invalid value for --size: " + options::Quoted(text) + " (" + range + ")"};
  }
  return PictureSize{*width, *height};
}

// The value of --scale: a factor of the first program's 550 x 500 that keeps
// both sides within the limits.
PictureSize ScaleValue(const options::Option& option) {
  const double low = static_cast<double>(kMinPictureSide) / 500.0;
  const double high = static_cast<double>(kMaxPictureSide) / 550.0;
  const double factor = options::DecimalInRange(option, low, high, "0.2 to 14.5");
  return PictureSize{static_cast<int32_t>(std::lround(550.0 * factor)),
                     static_cast<int32_t>(std::lround(500.0 * factor))};
}

// --date, --hour, --ra, --dec or --shower of the press being read: each once
// per press.
void TakePressOption(const options::Option& option, Press* press) {
  const std::string& name = option.name;
  std::optional<std::string>* slot = nullptr;
  if (name == "--date") {
    slot = &press->date;
    // The press reads the text as the date picker shows it: only dates
    // that the calendar has, written YYYY-MM-DD, reach it.
    options::DateValue(option);
  } else if (name == "--hour") {
    slot = &press->hour;
  } else if (name == "--ra") {
    slot = &press->ra;
  } else if (name == "--dec") {
    slot = &press->dec;
  } else {
    slot = &press->shower;
  }
  if (slot->has_value()) {
    throw UsageError{"the option " + name + " is given twice for one press (use --then)"};
  }
  *slot = option.value;
}

// The kind of file from --out's ending; an animation is one .webp or .png
// file, or numbered .png or .bmp frames.
void SetOutputKind(MapRequest* request) {
  const std::string extension = Lower(request->out);
  if (request->animation && EndsWith(extension, ".webp")) {
    request->kind = OutputKind::kWebp;
  } else if (EndsWith(extension, ".png")) {
    request->kind = OutputKind::kPng;
  } else if (EndsWith(extension, ".bmp")) {
    request->kind = OutputKind::kBmp;
  } else if (EndsWith(extension, ".svg")) {
    request->kind = OutputKind::kSvg;
  } else {
    throw UsageError{"--out " + options::Quoted(request->out) + " must end in .png, .bmp or .svg" +
                     (request->animation ? " (or .webp)" : "")};
  }
  if (request->animation &&
      (request->kind == OutputKind::kSvg ||
       (request->kind == OutputKind::kBmp && !request->animation->numberedFrames))) {
    throw UsageError{"--out " + options::Quoted(request->out) +
                     ": an animation is one .webp or .png file, or numbered .png or .bmp frames"};
  }
}

}  // namespace

MapRequest ParseMapArguments(int argc, char** argv) {
  MapRequest request;
  std::vector<Press> presses(1);
  bool outGiven = false;
  std::optional<options::ClockTime> from, to;
  std::optional<int32_t> every;
  std::optional<options::Option> lm, sqm, bortle;
  // The fixed options and the flags of the optional overlays.
  std::vector<options::OptionSpec> specs(kOptions.begin(), kOptions.end());
  for (const options::OptionSpec& spec : OverlayOptionSpecs()) specs.push_back(spec);
  for (const options::Option& option : options::Parse("map", specs, argc, argv)) {
    const std::string& name = option.name;
    if (ReadOverlayOption(option, &request.overlays)) continue;
    if (name == "--from" || name == "--to" || name == "--every") {
      ReadAnimationOption(option, &from, &to, &every);
      continue;
    }
    if (name == "--size" || name == "--scale") {
      if (request.size) throw UsageError{"give --size or --scale once"};
      request.size = name == "--size" ? SizeValue(option) : ScaleValue(option);
      continue;
    }
    if (name == "--then") {
      presses.emplace_back();
      continue;
    }
    if (name == "--out") {
      if (outGiven) throw UsageError{"the option --out is given twice"};
      outGiven = true;
      request.out = option.value;
      continue;
    }
    if (name == "--rates" || name == "--night-total") {
      (name == "--rates" ? request.overlays.rateNow : request.overlays.nightTotal) = true;
      continue;
    }
    if (name == "--sky-brightness") {
      request.overlays.skyBrightness = true;
      continue;
    }
    if (name == "--lm" || name == "--sqm" || name == "--bortle") {
      (name == "--lm" ? lm : name == "--sqm" ? sqm : bortle) = option;
      continue;
    }
    if (name == "--showers") {
      if (option.value.empty())
        throw UsageError{"invalid value for --showers: the file name is empty"};
      request.showersFile = option.value;
      continue;
    }
    TakePressOption(option, &presses.back());
  }

  if (from || to || every) {
    request.animation = AnimationOf(from, to, every, request.out, outGiven);
    if (presses.back().hour) {
      throw UsageError{"give the last press either --hour or --from, not both"};
    }
    // Each frame sets the hour; a placeholder completes the press.
    presses.back().hour = "0";
  }

  SetOutputKind(&request);

  if (request.size && (request.animation || request.kind == OutputKind::kSvg)) {
    throw UsageError{"--size and --scale apply to one .png or .bmp picture"};
  }

  if (const std::optional<DarkSky> sky = limits::DarkSkyOptions(lm, sqm, bortle)) {
    request.overlays.darkSkyLm = sky->limitingMagnitude;
  }

  std::optional<std::string> shower;
  for (const Press& press : presses) {
    if (press.shower) shower = press.shower;
    request.presses.push_back(
        Complete(press, request.presses.empty() ? nullptr : &request.presses.back(), shower));
  }
  return request;
}
