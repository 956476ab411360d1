#include "calculate_inputs.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <limits>
#include <string>

#include "str_to_float.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// White space as the C library's scan knows it.
bool IsScanSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Hours texts with an integer part above this many digits are out of range.
constexpr int64_t kMaxHourDigits = 10;
// Exponents are held within this magnitude while they are read: any larger
// one puts the value far outside the range of an hour, or below a minute.
constexpr int64_t kExponentLimit = 1000000;

}  // namespace

float AdjustDeclination(float decDeg) {
  const float s = static_cast<float>(static_cast<long double>(decDeg) + 30.0L);
  if (s < 0.5f) return static_cast<float>(static_cast<double>(decDeg) + 0.7);
  return decDeg;
}

HourMinute HourAndMinute(std::string_view text, char decimalSeparator) {
  // Rejects what the conversion rejects, with its message.
  static_cast<void>(StrToFloat(text, decimalSeparator));

  // The grammar is known to hold: blanks, sign, digits with at most one
  // separator, optional exponent, blanks.
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;      // every mantissa digit, in order
  int64_t pointPosition = 0;  // digits before the decimal point
  bool separatorSeen = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits += text[i];
      if (!separatorSeen) ++pointPosition;
    } else if (text[i] == decimalSeparator && !separatorSeen) {
      separatorSeen = true;
    } else {
      break;
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    int64_t exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
    }
    pointPosition += negativeExponent ? -exponent : exponent;
  }

  // value = 0.d1 d2 d3 ... x 10^pointPosition, without leading zeros.
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return HourMinute{0, 0};
  digits.erase(0, firstNonZero);
  pointPosition -= static_cast<int64_t>(firstNonZero);

  // Whole hours: the digits before the point.
  int64_t wholeHours = 0;
  if (pointPosition > kMaxHourDigits) {
    wholeHours = std::numeric_limits<int64_t>::max();
  } else {
    for (int64_t k = 0; k < pointPosition; ++k) {
      const std::size_t index = static_cast<std::size_t>(k);
      wholeHours = wholeHours * 10 + (index < digits.size() ? digits[index] - '0' : 0);
    }
  }
  const int64_t hourLimit = negative ? int64_t{2147483648} : int64_t{2147483647};
  if (wholeHours > hourLimit) {
    std::feraiseexcept(FE_INVALID);
    return HourMinute{0, 0};
  }

  // Whole minutes: the fraction 0.f1 f2 f3 ... times 60, truncated. Multiplying
  // the decimal fraction digit by digit from its last digit carries exactly
  // the integer part out of the first one.
  int64_t minutes = 0;
  if (pointPosition >= -2) {
    const int64_t fractionStart = std::max<int64_t>(pointPosition, 0);
    int64_t carry = 0;
    for (int64_t k = static_cast<int64_t>(digits.size()) - 1; k >= fractionStart; --k) {
      carry = ((digits[static_cast<std::size_t>(k)] - '0') * 60 + carry) / 10;
    }
    // Zeros between the point and the first digit.
    for (int64_t k = pointPosition; k < 0; ++k) carry /= 10;
    minutes = carry;
  }

  const int64_t sign = negative ? -1 : 1;
  return HourMinute{static_cast<int32_t>(sign * wholeHours), static_cast<int32_t>(sign * minutes)};
}

DateFields ScanDateText(std::string_view text) {
  // A 12-character buffer holding at most 11 characters and a zero.
  std::array<char, 12> buffer{};
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), buffer.size() - 1), buffer.begin());
  buffer[4] = ' ';
  buffer[7] = ' ';

  // "%d %d %d" over the buffer as a C string.
  std::array<int32_t, 3> fields{0, 0, 0};
  std::size_t i = 0;
  for (int32_t& field : fields) {
    while (buffer[i] != '\0' && IsScanSpace(buffer[i])) ++i;
    bool negative = false;
    std::size_t j = i;
    if (buffer[j] == '+' || buffer[j] == '-') negative = buffer[j++] == '-';
    if (!IsDigit(buffer[j])) break;
    // At most 11 digits: no overflow in 64 bits.
    int64_t value = 0;
    for (; IsDigit(buffer[j]); ++j) value = value * 10 + (buffer[j] - '0');
    if (negative) value = -value;
    field = static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
    i = j;
  }
  return DateFields{fields[0], fields[1], fields[2]};
}
