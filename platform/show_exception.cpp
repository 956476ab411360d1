#include "show_exception.h"

#include <QApplication>
#include <QMessageBox>
#include <QList>
#include <QString>
#include <exception>

#include "exceptions.h"

namespace {
// A word of more than kLongestWord characters keeps kWordEnd at each end; a
// text of more than kLongestText characters is cut. The box word-wraps at
// blanks: 60 characters of the dialog font fit well within any screen.
constexpr qsizetype kLongestWord = 60;
constexpr qsizetype kWordEnd = 28;
constexpr qsizetype kLongestText = 600;
const QString kEllipsis = QString(QChar(0x2026));
}  // namespace

std::string ElidedMessage(const std::string& message) {
  const QList<uint> text = QString::fromStdString(message).toUcs4();
  QList<uint> shown;
  qsizetype wordStart = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool blank = i == text.size() || QChar::isSpace(static_cast<char32_t>(text[i]));
    if (!blank) continue;
    const qsizetype length = i - wordStart;
    if (length > kLongestWord) {
      shown += text.mid(wordStart, kWordEnd);
      shown += kEllipsis.toUcs4();
      shown += text.mid(i - kWordEnd, kWordEnd);
    } else {
      shown += text.mid(wordStart, length);
    }
    if (i < text.size()) shown.append(text[i]);
    wordStart = i + 1;
  }
  if (shown.size() > kLongestText) {
    shown = shown.first(kLongestText - 1);
    shown += kEllipsis.toUcs4();
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(shown.constData()), shown.size())
      .toStdString();
}

void ShowException(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(ElidedMessage(message)), QMessageBox::Ok,
                  QApplication::activeWindow());
  // A file name or a typed text is shown as it stands, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const Exception& e) {
    ShowException(e.Message());
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
}
