/*
 * Derives every part of the overlay flags from the list returned by OptionalOverlays(): option
 * specs, reading of parsed options, help text and usage synopsis. Each public function first
 * filters that list through OfferedOverlays with the same `taken` names, so the four agree on
 * which flags exist and in what order, and --safe-lines always comes last. ReadOverlayOption is
 * the only one with an effect: it records the chosen overlay, and the value of a flag that takes
 * one, in MapOverlayOptions.
 */
#include "overlay_options.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "overlay.h"

namespace {

// The optional overlays whose flag is not among taken.
std::vector<const Overlay*> OfferedOverlays(const std::vector<std::string_view>& taken) {
  std::vector<const Overlay*> offered;
  for (const Overlay* overlay : OptionalOverlays()) {
    // A flag is dropped when any entry of taken has the same text; an empty taken offers every
    // optional overlay.
    if (std::find(taken.begin(), taken.end(), std::string_view(overlay->flag)) == taken.end())
      offered.push_back(overlay);
  }
  return offered;
}

// "--clouds FILE", "--moon".
std::string FlagWithValue(const Overlay& overlay) {
  std::string flag = overlay.flag;
  // A null flagValue marks a flag without a value: "--moon" stays as it is, while "--clouds" with
  // flagValue "FILE" becomes "--clouds FILE".
  if (overlay.flagValue != nullptr) flag += " " + std::string(overlay.flagValue);
  return flag;
}

// The flag of the lines' colour-blind safe palette, after the overlays'.
constexpr const char* kSafeLinesFlag = "--safe-lines";
constexpr const char* kSafeLinesHelp =
    "draw the lines in colours told apart under every common colour-vision deficiency, the "
    "astronomical-darkness line dashed and the earth-grazers dotted";

// Each flag as a usage line shows it ("--clouds FILE") with its help: the
// offered overlays' in their order, then --safe-lines.
std::vector<std::pair<std::string, std::string_view>> FlagsAndHelp(
    const std::vector<std::string_view>& taken) {
  std::vector<std::pair<std::string, std::string_view>> flags;
  for (const Overlay* overlay : OfferedOverlays(taken))
    flags.emplace_back(FlagWithValue(*overlay), overlay->flagHelp);
  flags.emplace_back(kSafeLinesFlag, kSafeLinesHelp);
  return flags;
}

}  // namespace

std::vector<options::OptionSpec> OverlayOptionSpecs(const std::vector<std::string_view>& taken) {
  std::vector<options::OptionSpec> specs;
  for (const Overlay* overlay : OfferedOverlays(taken))
    specs.push_back({overlay->flag, overlay->flagValue != nullptr});
  specs.push_back({kSafeLinesFlag, false});
  return specs;
}

bool ReadOverlayOption(const options::Option& option, MapOverlayOptions* overlays,
                       const std::vector<std::string_view>& taken) {
  for (const Overlay* overlay : OfferedOverlays(taken)) {
    // Only offered flags match, so a flag in taken falls through to false and is left to the
    // command's own handling.
    if (option.name != overlay->flag) continue;
    if (overlay->flagValue != nullptr) {
      // "--clouds=" reaches here with an empty value.
      if (option.value.empty()) {
        throw options::UsageError{"invalid value for " + option.name + ": \"\" (expected " +
                                  std::string(overlay->flagValue) + ")"};
      }
      // Removing any earlier entry under this overlay's name first keeps at most one value per
      // overlay, the newest.
      std::erase_if(overlays->values,
                    [overlay](const auto& entry) { return entry.first == overlay->name; });
      overlays->values.emplace_back(overlay->name, option.value);
    }
    overlays->Choose(overlay->name);
    return true;
  }
  if (option.name == kSafeLinesFlag) {
    overlays->safeLines = true;
    return true;
  }
  // False tells the caller that the option is not an overlay's, so it can try its own options.
  return false;
}

std::string OverlayOptionsHelp(std::size_t column, const std::vector<std::string_view>& taken) {
  std::string out;
  for (const auto& [flag, help] : FlagsAndHelp(taken)) {
    std::string line = "  " + flag;
    // Pads the flag out to column, or adds one space when it already reaches it: with column 20, "
    // --clouds FILE" (15 characters) gets 5 spaces.
    line.append(line.size() < column ? column - line.size() : 1, ' ');
    std::string_view words = help;
    while (!words.empty()) {
      const std::size_t space = words.find(' ');
      const std::string_view word = words.substr(0, space);
      // A word starts a new line only once the line holds text past column and the word would end
      // beyond 78. At 75 characters, "dashed" needs 75 + 1 + 6 = 82, so the line is written out
      // and "dashed" follows 20 spaces of indent, with no space because size equals column.
      if (line.size() > column && line.size() + 1 + word.size() > 78) {
        out += line + "\n";
        line.assign(column, ' ');
      } else if (line.size() > column) {
        line += ' ';
      }
      line += word;
      // When no space is left, the word just taken was the last.
      words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
    }
    out += line + "\n";
  }
  return out;
}

std::string OverlayFlagsSynopsis(const std::vector<std::string_view>& taken) {
  std::string out;
  for (const auto& [flag, help] : FlagsAndHelp(taken)) {
    // The first flag gets no leading space: "[--moon] [--safe-lines]".
    out += (out.empty() ? "[" : " [") + flag + "]";
  }
  return out;
}
