#include "date_picker.h"

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateEdit(parent) {}

// A date edit would take Tab to its next section; the window's tab order
// takes it to the next control instead.
bool TDateTimePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }
