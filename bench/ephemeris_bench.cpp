// Cost of one ComputeEphemeris call against the cost of the mathematics-
// library calls that its formulas make.
//
// BM_Ephemeris/AllBodies and BM_Ephemeris/SunAlone call ComputeEphemeris at instants spread over
// 1900 to 2100. BM_MathFloorChained and BM_MathFloorIndependent make, per
// iteration, as many bare calls of each mathematics function as one all-body
// call makes on average over the same instants, once with each argument
// depending on the previous result (the calls' latency, as in the formulas'
// chains) and once with independent arguments (their throughput).
// The counts come from link-time wrappers (--wrap) that count the calls while
// a counting pass runs at start-up and otherwise only forward them; the
// wrappers sit in front of the ephemeris' calls and the floor's bare calls
// alike. Kepler's equation is wrapped too (SolveKeplerOrbits, for the Sun
// and the planets together) to count its solutions: square roots
// compile to an instruction (the library is called only for a negative
// argument), so they are counted from the solutions: each solution takes one
// for the half-angle factor, and each planet one for its geocentric distance.
// (The iteration's stopping test compares the squared change with a bound
// instead of taking its root, so it adds none.) The degree folding (fmod) is
// counted for information; it is not part of the floor.
#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ephemeris.h"

namespace {

enum MathFunction { kSin, kCos, kSinCos, kTan, kAsin, kAcos, kAtan, kSqrt, kLog10, kFmod, kKinds };
const char* const kNames[kKinds] = {"sin",  "cos",  "sincos", "tan",   "asin",
                                    "acos", "atan", "sqrt",   "log10", "fmod"};

bool counting = false;
bool insideKepler = false;
int64_t calls[kKinds] = {};
int64_t keplerCalls = 0;
int64_t keplerSines = 0;

inline void Count(MathFunction f) {
  if (counting) {
    ++calls[f];
    if (f == kSin && insideKepler) ++keplerSines;
  }
}

}  // namespace

extern "C" {
double __real_sin(double);
double __real_cos(double);
void __real_sincos(double, double*, double*);
double __real_tan(double);
double __real_asin(double);
double __real_acos(double);
double __real_atan(double);
double __real_sqrt(double);
double __real_log10(double);
double __real_fmod(double, double);
void __real__ZN9ephemeris17SolveKeplerOrbitsEiPKdS1_S1_PdS2_(int32_t, const double*,
                                                            const double*, const double*,
                                                            double*, double*);

double __wrap_sin(double x) { Count(kSin); return __real_sin(x); }
double __wrap_cos(double x) { Count(kCos); return __real_cos(x); }
void __wrap_sincos(double x, double* s, double* c) { Count(kSinCos); __real_sincos(x, s, c); }
double __wrap_tan(double x) { Count(kTan); return __real_tan(x); }
double __wrap_asin(double x) { Count(kAsin); return __real_asin(x); }
double __wrap_acos(double x) { Count(kAcos); return __real_acos(x); }
double __wrap_atan(double x) { Count(kAtan); return __real_atan(x); }
double __wrap_sqrt(double x) { return __real_sqrt(x); }  // negative arguments only
double __wrap_log10(double x) { Count(kLog10); return __real_log10(x); }
double __wrap_fmod(double x, double y) { Count(kFmod); return __real_fmod(x, y); }
// Several orbits solved together (the planets of one call).
void __wrap__ZN9ephemeris17SolveKeplerOrbitsEiPKdS1_S1_PdS2_(int32_t count, const double* e,
                                                            const double* m, const double* a,
                                                            double* nu, double* r) {
  if (counting) keplerCalls += count;
  insideKepler = true;
  __real__ZN9ephemeris17SolveKeplerOrbitsEiPKdS1_S1_PdS2_(count, e, m, a, nu, r);
  insideKepler = false;
}
}

namespace {

constexpr double kJd1900 = 2415020.5;  // 1900-01-01 0:00
constexpr double kJd2100 = 2488069.5;  // 2100-01-01 0:00
constexpr size_t kInstants = 4096;

// Instants spread over 1900 to 2100 by a fixed linear congruential sequence.
const std::vector<double>& Instants() {
  static const std::vector<double> instants = [] {
    std::vector<double> v(kInstants);
    uint64_t state = 0x2545F4914F6CDD1DULL;
    for (double& jd : v) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const double u = static_cast<double>(state >> 11) * 0x1.0p-53;
      jd = kJd1900 + u * (kJd2100 - kJd1900);
    }
    return v;
  }();
  return instants;
}

using Outputs = EphemerisResults;

constexpr int32_t kAll[BodyCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int32_t kSunOnly[BodyCount] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
constexpr float kLatitude = 0.8f;    // about 46 degrees north
constexpr float kLongitude = 0.15f;  // about 9 degrees east

void Call(double jd, const int32_t selected[], Outputs& o) {
  ComputeEphemeris(jd, kLatitude, kLongitude, 0.0f, selected, o);
}

// Average calls of each function in one all-body call, rounded to whole calls.
struct CallCounts {
  int64_t perCall[kKinds] = {};
  int64_t Total() const {
    int64_t t = 0;
    for (int k = 0; k < kFmod; ++k) t += perCall[k];
    return t;
  }
};

const CallCounts& AllBodyCounts() {
  static const CallCounts counts = [] {
    Outputs o;
    counting = true;
    for (double jd : Instants()) Call(jd, kAll, o);
    counting = false;
    const double n = static_cast<double>(Instants().size());
    // Square roots: per Kepler solution the half-angle factor; per planet
    // (every solution but the Sun's) the geocentric distance.
    calls[kSqrt] = keplerCalls + (keplerCalls - static_cast<int64_t>(n));
    CallCounts c;
    for (int k = 0; k < kKinds; ++k) {
      c.perCall[k] = std::llround(static_cast<double>(calls[k]) / n);
    }
    std::fprintf(stderr, "Mathematics calls per all-body call (mean over %zu instants):",
                 Instants().size());
    for (int k = 0; k < kKinds; ++k) {
      std::fprintf(stderr, " %s %.2f", kNames[k], static_cast<double>(calls[k]) / n);
    }
    std::fprintf(stderr, "; Kepler iterations per solution %.2f\n",
                 static_cast<double>(keplerSines) / static_cast<double>(keplerCalls));
    return c;
  }();
  return counts;
}

// One call at each instant in turn with the given selection.
void BM_Ephemeris(benchmark::State& state, const int32_t* selected) {
  const std::vector<double>& jds = Instants();
  Outputs o;
  size_t k = 0;
  for (auto _ : state) {
    Call(jds[k], selected, o);
    benchmark::DoNotOptimize(o);
    k = (k + 1) % jds.size();
  }
}
BENCHMARK_CAPTURE(BM_Ephemeris, AllBodies, kAll);
BENCHMARK_CAPTURE(BM_Ephemeris, SunAlone, kSunOnly);

// Arguments in the ranges the formulas use: angles of a few turns for the
// trigonometric functions, -1..1 for the inverse sine and cosine, quotients of
// all sizes for the arc tangent, distances for the logarithm and square root.
struct FloorArguments {
  static constexpr size_t kSize = 1024;
  std::vector<double> angle, unit, quotient, positive;
  FloorArguments() : angle(kSize), unit(kSize), quotient(kSize), positive(kSize) {
    uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (size_t i = 0; i < kSize; ++i) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const double u = static_cast<double>(state >> 11) * 0x1.0p-53;
      angle[i] = -2.0 + 16.0 * u;
      unit[i] = -1.0 + 2.0 * u;
      quotient[i] = std::tan(-1.5 + 3.0 * u);
      positive[i] = 0.1 + 100.0 * u;
    }
  }
};

volatile uint64_t zeroBits = 0;

// One pass of the floor's calls. Chained: each argument depends on the result
// of the call before it, so the calls run one after the other as in the
// formulas, where most arguments come from earlier results. Independent: the processor may overlap
// consecutive calls.
template <bool kChained>
double FloorPass(const CallCounts& counts, const FloorArguments& args, size_t& j,
                 __m128d zeroMask) {
  const size_t mask = FloorArguments::kSize - 1;
  double sum = 0.0;
  double r = 0.0;
  auto next = [&](const std::vector<double>& v) {
    const double x = v[j++ & mask];
    if constexpr (kChained) {
      // x + (r AND zeroMask): two instructions (1 + 4 cycles) that make the
      // argument wait for the previous result and leave it unchanged. The
      // mask comes from memory the compiler cannot see through.
      return _mm_cvtsd_f64(_mm_add_sd(_mm_set_sd(x), _mm_and_pd(_mm_set_sd(r), zeroMask)));
    }
    return x;
  };
  auto add = [&](double value) {
    r = value;
    sum += value;
  };
  for (int64_t n = 0; n < counts.perCall[kSin]; ++n) add(std::sin(next(args.angle)));
  for (int64_t n = 0; n < counts.perCall[kCos]; ++n) add(std::cos(next(args.angle)));
  for (int64_t n = 0; n < counts.perCall[kSinCos]; ++n) {
    double s = 0.0, c = 0.0;
    sincos(next(args.angle), &s, &c);
    add(s + c);
  }
  for (int64_t n = 0; n < counts.perCall[kTan]; ++n) add(std::tan(next(args.angle)));
  for (int64_t n = 0; n < counts.perCall[kAsin]; ++n) add(std::asin(next(args.unit)));
  for (int64_t n = 0; n < counts.perCall[kAcos]; ++n) add(std::acos(next(args.unit)));
  for (int64_t n = 0; n < counts.perCall[kAtan]; ++n) add(std::atan(next(args.quotient)));
  for (int64_t n = 0; n < counts.perCall[kSqrt]; ++n) add(std::sqrt(next(args.positive)));
  for (int64_t n = 0; n < counts.perCall[kLog10]; ++n) add(std::log10(next(args.positive)));
  return sum;
}

template <bool kChained>
void BM_MathFloor(benchmark::State& state) {
  const CallCounts& counts = AllBodyCounts();
  static const FloorArguments args;
  size_t j = 0;
  const __m128d zeroMask = _mm_castsi128_pd(_mm_set1_epi64x(static_cast<int64_t>(zeroBits)));
  for (auto _ : state) {
    double sum = FloorPass<kChained>(counts, args, j, zeroMask);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["calls"] = static_cast<double>(counts.Total());
}
BENCHMARK(BM_MathFloor<true>)->Name("BM_MathFloorChained");
BENCHMARK(BM_MathFloor<false>)->Name("BM_MathFloorIndependent");

}  // namespace

BENCHMARK_MAIN();
