#include "overlay_options.h"

#include <string_view>

#include "overlay.h"

std::vector<options::OptionSpec> OverlayOptionSpecs() {
  std::vector<options::OptionSpec> specs;
  for (const Overlay* overlay : OptionalOverlays()) specs.push_back({overlay->flag, false});
  return specs;
}

bool ReadOverlayOption(const options::Option& option, MapOverlayOptions* overlays) {
  for (const Overlay* overlay : OptionalOverlays()) {
    if (option.name == overlay->flag) {
      overlays->Choose(overlay->name);
      return true;
    }
  }
  return false;
}

std::string OverlayOptionsHelp(std::size_t column) {
  std::string out;
  for (const Overlay* overlay : OptionalOverlays()) {
    std::string line = "  " + std::string(overlay->flag);
    line.append(line.size() < column ? column - line.size() : 1, ' ');
    std::string_view words = overlay->flagHelp;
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
  for (const Overlay* overlay : OptionalOverlays()) {
    out += (out.empty() ? "[" : " [") + std::string(overlay->flag) + "]";
  }
  return out;
}
