#pragma once
// Helpers of the fuzz targets: cutting the input into texts, and a
// QGuiApplication on the offscreen platform for the targets that draw text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The input cut at every byte equal to separator; always at least one piece.
inline std::vector<std::string> Split(const uint8_t* data, std::size_t size, char separator) {
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back().push_back(c);
    }
  }
  return pieces;
}

// Creates the offscreen QGuiApplication once (fonts without a display).
void StartOffscreenApplication();

}  // namespace fuzz
