#include "overlay_options.h"

#include <string_view>
#include <utility>

#include "overlay.h"

namespace {

// The flag of the lines' colour-blind safe palette, after the overlays'.
constexpr const char* kSafeLinesFlag = "--safe-lines";
constexpr const char* kSafeLinesHelp =
    "draw the lines in colours told apart under every common colour-vision deficiency, the "
    "astronomical-darkness line dashed and the earth-grazers dotted";

// Each flag with its help: the overlays' in their order, then --safe-lines.
std::vector<std::pair<std::string_view, std::string_view>> FlagsAndHelp() {
  std::vector<std::pair<std::string_view, std::string_view>> flags;
  for (const Overlay* overlay : OptionalOverlays())
    flags.emplace_back(overlay->flag, overlay->flagHelp);
  flags.emplace_back(kSafeLinesFlag, kSafeLinesHelp);
  return flags;
}

}  // namespace

std::vector<options::OptionSpec> OverlayOptionSpecs() {
  std::vector<options::OptionSpec> specs;
  for (const Overlay* overlay : OptionalOverlays()) specs.push_back({overlay->flag, false});
  specs.push_back({kSafeLinesFlag, false});
  return specs;
}

bool ReadOverlayOption(const options::Option& option, MapOverlayOptions* overlays) {
  for (const Overlay* overlay : OptionalOverlays()) {
    if (option.name == overlay->flag) {
      overlays->Choose(overlay->name);
      return true;
    }
  }
  if (option.name == kSafeLinesFlag) {
    overlays->safeLines = true;
    return true;
  }
  return false;
}

std::string OverlayOptionsHelp(std::size_t column) {
  std::string out;
  for (const auto& [flag, help] : FlagsAndHelp()) {
    std::string line = "  " + std::string(flag);
    line.append(line.size() < column ? column - line.size() : 1, ' ');
    std::string_view words = help;
    while (!words.empty()) {
      const std::size_t space = words.find(' ');
      const std::string_view word = words.substr(0, space);
      if (line.size() > column && line.size() + 1 + word.size() > 78) {
        out += line + "\n";
        line.assign(column, ' ');
      } else if (line.size() > column) {
        line += ' ';
      }
      line += word;
      words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
    }
    out += line + "\n";
  }
  return out;
}

std::string OverlayFlagsSynopsis() {
  std::string out;
  for (const auto& [flag, help] : FlagsAndHelp()) {
    out += (out.empty() ? "[" : " [") + std::string(flag) + "]";
  }
  return out;
}
