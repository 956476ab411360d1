#pragma once
// The options of an animated map (skyvane map --from HH:MM --to HH:MM --every
// MINUTES) and the file-name pattern of numbered frames
// ("frames/night-%03d.png"): one printf-style integer conversion and nothing
// else that printf would read. No Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "options.h"

// The frames of an animation: the instants from `from` on the last press's
// date to `to` (on the next day when earlier than `from`), everyMinutes
// apart, both ends included when they fall on that step; the last press is
// drawn at each.
struct MapAnimation {
  options::ClockTime from{0, 0};
  options::ClockTime to{0, 0};
  int32_t everyMinutes = 10;    // 1 to 1440
  bool numberedFrames = false;  // --out is a frame pattern
};

// Reads --from, --to (HH:MM) or --every (whole minutes, 1 to 1440) into its
// slot. Throws options::UsageError naming the option: a bad value, or the
// option given twice.
void ReadAnimationOption(const options::Option& option, std::optional<options::ClockTime>* from,
                         std::optional<options::ClockTime>* to, std::optional<int32_t>* every);

// The animation of the three options and the --out name (outGiven: --out was
// given). Throws options::UsageError when one of the three or --out is
// missing, or when out holds a '%' but is no frame pattern.
MapAnimation AnimationOf(const std::optional<options::ClockTime>& from,
                         const std::optional<options::ClockTime>& to,
                         const std::optional<int32_t>& every, const std::string& out,
                         bool outGiven);

// A checked pattern: the text around its one conversion and the conversion's
// zero-padded width.
struct FramePattern {
  std::string before;  // the text before the conversion, "%%" already made "%"
  std::string after;   // the text after it, likewise
  int32_t width = 0;   // minimum digits, padded with zeros (0: as many as needed)
};

// Whether text holds a '%' at all (then it must be a frame pattern).
bool LooksLikeFramePattern(std::string_view text);

// Reads a frame pattern: exactly one conversion %d or %0Nd (N one digit 1 to
// 9; %Nd without the zero is refused, as blanks in names do not sort), any
// other '%' only as "%%" (a literal percent sign). Returns nullopt for
// anything else: no conversion, two, a flag, a precision, a length modifier
// or a conversion other than d.
std::optional<FramePattern> ParseFramePattern(std::string_view text);

// The name of frame `number` (>= 0) under the pattern.
std::string FrameName(const FramePattern& pattern, int32_t number);
