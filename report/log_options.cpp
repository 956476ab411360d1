#include "log_options.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "input_limits.h"
#include "options.h"
#include "vmdb_csv.h"

namespace {
using options::Quoted;
using options::UsageError;

std::vector<options::OptionSpec> LogSpecs(std::string_view command) {
  std::vector<options::OptionSpec> specs = {{"--db", true}, {"--help", false}};
  if (command == "export") {
    specs.insert(specs.end(), {{"--session", true, options::Repeat::kMany}, {"--out-dir", true}});
  } else if (command == "zhr") {
    specs.insert(specs.end(), {{"--shower", true},
                               {"--session", true, options::Repeat::kMany},
                               {"--r", true},
                               {"--periods", false},
                               {"--bin", true},
                               {"--json", false}});
  } else if (command == "r") {
    specs.insert(specs.end(),
                 {{"--shower", true}, {"--sl-from", true}, {"--sl-to", true}, {"--json", false}});
  } else if (command == "list") {
    specs.insert(specs.end(), {{"--json", false}});
  } else if (command == "profile") {
    for (const std::string_view name :
         {"--shower", "--year", "--from", "--to", "--bin", "--shift", "--meteors", "--min-bin",
          "--max-bin", "--r", "--min-radiant-alt", "--min-lm", "--max-f", "--max-sun-alt",
          "--max-moon-alt", "--out"}) {
      specs.push_back({name, true});
    }
    specs.push_back({"--json", false});
  }
  return specs;
}

int64_t SessionId(const options::Option& option) {
  int64_t v = 0;
  const std::string& t = option.value;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || v <= 0) {
    throw UsageError{"invalid value for --session: " + Quoted(t) +
                     " (expected a positive whole number)"};
  }
  return v;
}

// A value that must not be empty: a file, folder or code.
std::string NonEmpty(const options::Option& option, std::string_view what) {
  if (option.value.empty()) {
    throw UsageError{"invalid value for " + option.name + ": '' (expected " + std::string(what) +
                     ")"};
  }
  return option.value;
}

// Degrees of solar longitude, above 0 and at most 360.
double WidthDeg(const options::Option& option) {
  const double deg = options::DecimalInRange(option, 0.0, 360.0, "above 0, at most 360 degrees");
  if (!(deg > 0.0)) {
    throw UsageError{"invalid value for " + option.name + ": " + Quoted(option.value) +
                     " (above 0, at most 360 degrees)"};
  }
  return deg;
}

double LongitudeDeg(const options::Option& option) {
  return options::DecimalInRange(option, 0.0, 360.0, "0 to 360 degrees");
}

int32_t ProfileYear(const options::Option& option) {
  const double year = options::DecimalInRange(option, 1900.0, 2100.0, "1900 to 2100");
  if (year != std::floor(year)) {
    throw UsageError{"invalid value for --year: " + Quoted(option.value) +
                     " (a year, 1900 to 2100)"};
  }
  return static_cast<int32_t>(year);
}

// The options of the selection and output that several sub-commands share;
// false for any other.
bool TakeSharedOption(const options::Option& option, std::string_view command, LogRequest* q) {
  const std::string& o = option.name;
  if (o == "--db") {
    q->db = NonEmpty(option, "a file");
  } else if (o == "--session") {
    q->sessions.push_back(SessionId(option));
  } else if (o == "--out-dir") {
    q->outDir = NonEmpty(option, "a folder");
  } else if (o == "--shower") {
    q->shower = NonEmpty(option, "a code");
  } else if (o == "--r" && command == "profile" && option.value == "fit") {
    q->rFit = true;
  } else if (o == "--r") {
    q->r = limits::Value(option, limits::kPopulationIndex);
  } else if (o == "--periods") {
    q->periods = true;
  } else if (o == "--bin") {
    q->binDeg = WidthDeg(option);
  } else if (o == "--sl-from") {
    q->slFrom = LongitudeDeg(option);
  } else if (o == "--sl-to") {
    q->slTo = LongitudeDeg(option);
  } else if (o == "--json") {
    q->json = true;
  } else if (o == "--out") {
    q->out = NonEmpty(option, "a file");
  } else {
    return false;
  }
  return true;
}

// The options of "log profile": its year, bins and the rules a period meets.
void TakeProfileOption(const options::Option& option, LogRequest* q) {
  const std::string& o = option.name;
  if (o == "--year") {
    q->year = ProfileYear(option);
  } else if (o == "--from") {
    q->rules.fromDeg = LongitudeDeg(option);
  } else if (o == "--to") {
    q->rules.toDeg = LongitudeDeg(option);
  } else if (o == "--shift") {
    q->shiftDeg = LongitudeDeg(option);
  } else if (o == "--meteors") {
    q->meteors = options::DecimalInRange(option, 1.0, 1e9, "1 or more");
  } else if (o == "--min-bin") {
    q->minBinDeg = LongitudeDeg(option);
  } else if (o == "--max-bin") {
    q->maxBinDeg = WidthDeg(option);
  } else if (o == "--min-radiant-alt") {
    q->rules.minRadiantAltitudeDeg = options::DecimalInRange(option, 0.0, 90.0, "0 to 90 degrees");
  } else if (o == "--min-lm") {
    q->rules.minLm = options::DecimalInRange(option, 0.0, 8.0, "0 to 8");
  } else if (o == "--max-f") {
    q->rules.maxF = options::DecimalInRange(option, 1.0, kMaxObstructionFactor, "1 or more");
  } else if (o == "--max-sun-alt") {
    q->rules.maxSunAltitudeDeg = options::DecimalInRange(option, -90.0, 90.0, "-90 to 90 degrees");
  } else if (o == "--max-moon-alt") {
    q->rules.maxMoonAltitudeDeg = options::DecimalInRange(option, -90.0, 90.0, "-90 to 90 degrees");
  }
}

void CheckProfileRequest(const LogRequest& q) {
  if (q.binDeg.has_value() == q.meteors.has_value())
    throw UsageError{"give one of --bin DEG and --meteors N"};
  if (q.shiftDeg && !q.binDeg) throw UsageError{"--shift goes with --bin"};
  if ((q.minBinDeg || q.maxBinDeg) && !q.meteors)
    throw UsageError{"--min-bin and --max-bin go with --meteors"};
  if (q.rules.fromDeg.has_value() != q.rules.toDeg.has_value())
    throw UsageError{"--from and --to go together"};
  if (q.minBinDeg.value_or(0.01) > q.maxBinDeg.value_or(2.0)) {
    throw UsageError{"--min-bin must not exceed --max-bin"};
  }
  if (q.binDeg && q.shiftDeg && !(*q.shiftDeg < *q.binDeg))
    throw UsageError{"--shift must be below --bin"};
}

void CheckLogRequest(std::string_view command, const LogRequest& q) {
  if (command == "import" && q.files.empty()) throw UsageError{"import needs at least one FILE"};
  if (command == "export" && !q.outDir) throw UsageError{"--out-dir is required"};
  if ((command == "zhr" || command == "r" || command == "profile") && !q.shower) {
    throw UsageError{"--shower is required"};
  }
  if (command == "profile") CheckProfileRequest(q);
  if (command == "zhr" && q.periods == q.binDeg.has_value()) {
    throw UsageError{"give one of --periods and --bin DEG"};
  }
  if (q.slFrom.has_value() != q.slTo.has_value()) {
    throw UsageError{"--sl-from and --sl-to go together"};
  }
}

}  // namespace

LogRequest ReadLogRequest(std::string_view command, int argc, const char* const* argv) {
  LogRequest q;
  const std::string name = "log " + std::string(command);
  // import takes files besides its options: every argument that is no option
  // (and every one after "--").
  const std::vector<options::Option> given =
      options::Parse(name, LogSpecs(command), argc, argv, command == "import" ? &q.files : nullptr);
  for (const options::Option& option : given) {
    if (!TakeSharedOption(option, command, &q)) TakeProfileOption(option, &q);
  }
  q.rules.year = q.year;
  CheckLogRequest(command, q);
  return q;
}
