#pragma once
// The date picker of a window: a date field with a drop-down calendar. Tab and
// Shift+Tab leave it for the next or previous control, as they leave every
// other control; the arrow keys and the mouse move between its year, month
// and day.

#include <QDateEdit>

class TDateTimePicker : public QDateEdit {
 public:
  explicit TDateTimePicker(QWidget* parent = nullptr);

 protected:
  bool focusNextPrevChild(bool next) override;
};
