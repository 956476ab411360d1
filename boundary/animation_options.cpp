#include "animation_options.h"

#include <cstdio>

using options::UsageError;

bool LooksLikeFramePattern(std::string_view text) {
  return text.find('%') != std::string_view::npos;
}

std::optional<FramePattern> ParseFramePattern(std::string_view text) {
  FramePattern pattern;
  bool converted = false;
  std::string* part = &pattern.before;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      *part += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      *part += '%';
      ++i;
      continue;
    }
    if (converted) return std::nullopt;
    // %d, or %0 followed by one digit 1 to 9 and d.
    if (i + 1 < text.size() && text[i + 1] == 'd') {
      i += 1;
    } else if (i + 3 < text.size() && text[i + 1] == '0' && text[i + 2] >= '1' &&
               text[i + 2] <= '9' && text[i + 3] == 'd') {
      pattern.width = text[i + 2] - '0';
      i += 3;
    } else {
      return std::nullopt;
    }
    converted = true;
    part = &pattern.after;
  }
  if (!converted) return std::nullopt;
  return pattern;
}

std::string FrameName(const FramePattern& pattern, int32_t number) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%0*d", static_cast<int>(pattern.width),
                static_cast<int>(number));
  return pattern.before + digits + pattern.after;
}

// Reads --from, --to or --every, each at most once.
void ReadAnimationOption(const options::Option& option, std::optional<options::ClockTime>* from,
                         std::optional<options::ClockTime>* to, std::optional<int32_t>* every) {
  const bool seen = option.name == "--from" ? from->has_value()
                    : option.name == "--to" ? to->has_value()
                                            : every->has_value();
  if (seen) throw UsageError{"the option " + option.name + " is given twice"};
  if (option.name == "--from") {
    *from = options::TimeValue(option);
  } else if (option.name == "--to") {
    *to = options::TimeValue(option);
  } else {
    const double minutes = options::DecimalInRange(option, 1.0, 1440.0, "1 to 1440 minutes");
    if (minutes != static_cast<double>(static_cast<int32_t>(minutes))) {
      throw UsageError{"invalid value for --every: " + options::Quoted(option.value) +
                       " (whole minutes, 1 to 1440)"};
    }
    *every = static_cast<int32_t>(minutes);
  }
}

// The animation of --from, --to, --every and the --out name.
MapAnimation AnimationOf(const std::optional<options::ClockTime>& from,
                         const std::optional<options::ClockTime>& to,
                         const std::optional<int32_t>& every, const std::string& out,
                         bool outGiven) {
  if (!from)
    throw UsageError{"the option --from is missing (an animation needs --from, --to and --every)"};
  if (!to)
    throw UsageError{"the option --to is missing (an animation needs --from, --to and --every)"};
  if (!every)
    throw UsageError{"the option --every is missing (an animation needs --from, --to and --every)"};
  if (!outGiven)
    throw UsageError{"the option --out is missing (an animation's file or frame pattern)"};
  MapAnimation animation{*from, *to, *every, false};
  if (LooksLikeFramePattern(out)) {
    if (!ParseFramePattern(out)) {
      throw UsageError{"--out " + options::Quoted(out) +
                       ": a frame pattern has one %d or %0Nd (N 1 to 9) and no other % but %%"};
    }
    animation.numberedFrames = true;
  }
  return animation;
}
