#pragma once
// Text-to-number conversion of the input fields.

#include <string_view>

// Reads a decimal number written with the given decimal separator: optional
// blanks (spaces, tabs) around it, an optional sign, digits with at most one
// separator (at least one digit), an optional exponent (e or E, optional sign,
// digits). Rounds to the nearest double; a value too small for a double reads
// as zero. Throws EConvertError with "'<text>' is not a valid floating point
// value" for anything else: an empty text, another separator, a thousands
// separator, nan, inf, hexadecimal forms, trailing characters, and values
// beyond the range of a double. Independent of the process's C locale.
double StrToFloat(std::string_view text, char decimalSeparator);
