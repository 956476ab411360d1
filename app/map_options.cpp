#include "map_options.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "options.h"

namespace {

using options::UsageError;

struct Press {
  std::optional<std::string> date;
  std::optional<std::string> hour;
  std::optional<std::string> ra;
  std::optional<std::string> dec;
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

// Completes a press from the one before it; the first must be complete.
CalculateTexts Complete(const Press& press, const CalculateTexts* previous) {
  const auto take = [&](const std::optional<std::string>& value, const char* option,
                        std::string CalculateTexts::*field) {
    if (value) return *value;
    if (previous) return previous->*field;
    throw UsageError{std::string("the option ") + option + " is missing"};
  };
  CalculateTexts texts;
  texts.declination = take(press.dec, "--dec", &CalculateTexts::declination);
  texts.rightAscension = take(press.ra, "--ra", &CalculateTexts::rightAscension);
  texts.hours = take(press.hour, "--hour", &CalculateTexts::hours);
  texts.date = take(press.date, "--date", &CalculateTexts::date);
  return texts;
}

constexpr std::array<options::OptionSpec, 7> kOptions = {{{"--date", true},
                                                          {"--hour", true},
                                                          {"--ra", true},
                                                          {"--dec", true},
                                                          {"--then", false},
                                                          {"--out", true},
                                                          {"--help", false}}};

}  // namespace

MapRequest ParseMapArguments(int argc, char** argv) {
  MapRequest request;
  std::vector<Press> presses(1);
  bool outGiven = false;
  for (const options::Option& option : options::Parse("map", kOptions, argc, argv)) {
    const std::string& name = option.name;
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
    Press& press = presses.back();
    std::optional<std::string>* slot = nullptr;
    if (name == "--date") {
      slot = &press.date;
      // The press reads the text as the date picker shows it: only dates
      // that the calendar has, written YYYY-MM-DD, reach it.
      options::DateValue(option);
    } else if (name == "--hour") {
      slot = &press.hour;
    } else if (name == "--ra") {
      slot = &press.ra;
    } else {
      slot = &press.dec;
    }
    if (slot->has_value()) {
      throw UsageError{"the option " + name + " is given twice for one press (use --then)"};
    }
    *slot = option.value;
  }

  const std::string extension = Lower(request.out);
  if (EndsWith(extension, ".png")) {
    request.kind = OutputKind::kPng;
  } else if (EndsWith(extension, ".bmp")) {
    request.kind = OutputKind::kBmp;
  } else if (EndsWith(extension, ".svg")) {
    request.kind = OutputKind::kSvg;
  } else {
    throw UsageError{"--out " + options::Quoted(request.out) + " must end in .png, .bmp or .svg"};
  }

  for (const Press& press : presses) {
    request.presses.push_back(
        Complete(press, request.presses.empty() ? nullptr : &request.presses.back()));
  }
  return request;
}

