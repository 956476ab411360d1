#pragma once
// A canvas for tests that records every call as one line of text:
//   SetPenColor ff0000 | SetPenWidth 3 | SetBrushColor 008000 |
//   MoveTo 418 149 | LineTo 420 151 | TextOut 418 149 X Radiant in zenith
// Like every canvas, each call is first a floating-point fault checkpoint, so
// a record ends where a real picture would stop changing. BeginOverlay is no
// line of the record: it notes where the named overlay's lines start, so that
// tests find an overlay's operations by its name.

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas.h"
#include "fp_guard.h"

class RecordingCanvas : public Canvas {
 public:
  void SetPenColor(Color color) override { Record("SetPenColor " + Hex(color)); }
  void SetPenWidth(int32_t width) override { Record("SetPenWidth " + std::to_string(width)); }
  void SetBrushColor(Color color) override { Record("SetBrushColor " + Hex(color)); }
  void MoveTo(int32_t x, int32_t y) override { Record("MoveTo " + Point(x, y)); }
  void LineTo(int32_t x, int32_t y) override { Record("LineTo " + Point(x, y)); }
  void TextOut(int32_t x, int32_t y, const std::string& text) override {
    Record("TextOut " + Point(x, y) + " " + text);
  }

  void BeginOverlay(const std::string& name) override { starts_[name] = lines_.size(); }

  const std::vector<std::string>& Lines() const { return lines_; }

  // Whether the named overlay began, and the index of its first line.
  bool HasOverlay(const std::string& name) const { return starts_.count(name) != 0; }
  size_t OverlayStart(const std::string& name) const {
    const auto it = starts_.find(name);
    if (it == starts_.end()) throw std::out_of_range("no overlay " + name);
    return it->second;
  }

 private:
  void Record(const std::string& line) {
    FpCheckpoint();
    lines_.push_back(line);
  }
  static std::string Hex(Color color) {
    char text[16];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(color));
    return text;
  }
  static std::string Point(int32_t x, int32_t y) {
    return std::to_string(x) + " " + std::to_string(y);
  }

  std::vector<std::string> lines_;
  std::map<std::string, size_t> starts_;
};
