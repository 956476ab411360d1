#include "window_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString WindowMessage(const std::string& message) {
  const QString text = QString::fromStdString(message);
  // shower_choice.cpp's RequireActive.
  static const QRegularExpression notActive(
      QStringLiteral("^(\\S+) is not active on (\\d{4}-\\d{2}-\\d{2}) \\(period (\\d{2}-\\d{2}) to "
                     "(\\d{2}-\\d{2})\\)$"));
  const QRegularExpressionMatch match = notActive.match(text);
  if (match.hasMatch()) {
    return QCoreApplication::translate("WindowMessage", "%1 is not active on %2 (period %3 to %4)")
        .arg(match.captured(1), match.captured(2), match.captured(3), match.captured(4));
  }
  return text;
}
