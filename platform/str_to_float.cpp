#include "str_to_float.h"

#include <cerrno>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "exceptions.h"

namespace {

[[noreturn]] void Reject(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The "C" locale for strtod_l, made once and never changed.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

double StrToFloat(std::string_view text, char decimalSeparator) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;

  // Validate the grammar and copy it with '.' as separator.
  std::string normal;
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) normal += text[i++];
  int mantissaDigits = 0;
  bool separatorSeen = false;
  for (; i < end; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++mantissaDigits;
      normal += c;
    } else if (c == decimalSeparator && !separatorSeen) {
      separatorSeen = true;
      normal += '.';
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) Reject(text);
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    int exponentDigits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits) normal += text[i];
    if (exponentDigits == 0) Reject(text);
  }
  if (i != end) Reject(text);

  // The conversion's own overflow or underflow flags are not a fault of the
  // command: the flags are restored as they were.
  std::fexcept_t flags;
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  errno = 0;
  char* parsedEnd = nullptr;
  const double value = strtod_l(normal.c_str(), &parsedEnd, CLocale());
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
  if (parsedEnd != normal.c_str() + normal.size()) Reject(text);
  if (errno == ERANGE && std::isinf(value)) Reject(text);
  return value;
}
