#pragma once
// The decimal separator of the windows' number fields: the system locale's,
// as the first program's fields read and write numbers.

// The locale's decimal point when it is one printable ASCII character, else '.'.
char LocaleDecimalSeparator();
