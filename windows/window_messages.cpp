/*
 * Translates an engine's English message into the chosen language by matching it against a fixed
 * table of patterns, then filling that entry's translated form with the parts the pattern
 * captured. The patterns are compiled into a static vector whose index i matches entry i of
 * kKnownMessages, so both tables must keep the same order and length. The first pattern that
 * matches, in table order, decides the text. A message no pattern matches comes back unchanged,
 * still in English.
 */
#include "window_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace {

// An English message of an engine, as a pattern whose groups are its
// variable parts (codes, dates, paths, numbers), and its text for lupdate
// with %1, %2, ... for those groups in order.
struct KnownMessage {
  // Anchored with ^ and $, so only a whole message matches. Groups are numbered by their opening
  // parentheses, and escaped parentheses such as \( are literal text, not groups.
  const char* pattern;
  // Marked with QT_TRANSLATE_NOOP so that lupdate collects it under the context "WindowMessage".
  // WindowMessage translates it at run time with that same context and source text, so the literal
  // and its translations must use the same %n placeholders.
  const char* text;
};

// Where each message is written: boundary/shower_choice.cpp,
// boundary/time_zone.cpp, boundary/place_option.cpp, sky/night_events.cpp,
// sky/night_plan.cpp, report/season.cpp, report/where.cpp,
// store/observation_store.cpp.
constexpr KnownMessage kKnownMessages[] = {
    {R"(^(\S+) is not active on (\d{4}-\d{2}-\d{2}) \(period (\d{2}-\d{2}) to (\d{2}-\d{2})\)$)",
     QT_TRANSLATE_NOOP("WindowMessage", "%1 is not active on %2 (period %3 to %4)")},
    {R"(^invalid value for .*: unknown shower code (.*) \(nearest: (.*)\)$)",
     QT_TRANSLATE_NOOP("WindowMessage", "Unknown shower code %1 (nearest: %2)")},
    {R"(^invalid value for .*: (.*) is no time zone known here \(.*\)$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "%1 is no time zone known here: give a name such as Europe/Berlin or an "
                       "offset such as UTC+02:00")},
    {R"(^invalid value for .*: (.*) \(the offset must lie within (\S+) to (\S+) hours\)$)",
     QT_TRANSLATE_NOOP("WindowMessage", "Time zone %1: the offset must lie within %2 to %3 hours")},
    {R"(^the time zone (\S+) of (.*) is unknown to this system; give --tz or --zone$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The time zone %1 of %2 is unknown to this system; type a time zone")},
    {R"(^time zone offset is not a finite number$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The time zone's offset is not a finite number")},
    {R"(^latitude is not a finite number$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The latitude is not a finite number")},
    {R"(^longitude is not a finite number$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The longitude is not a finite number")},
    {R"(^latitude must lie between -90 and 90 degrees$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The latitude must lie between -90 and 90 degrees")},
    {R"(^longitude must lie between -180 and 360 degrees$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The longitude must lie between -180 and 360 degrees")},
    {R"(^radiant declination must lie between -90 and 90 degrees$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The radiant's declination must lie between -90 and 90 degrees")},
    {R"(^no such date$)", QT_TRANSLATE_NOOP("WindowMessage", "There is no such date")},
    {R"(^step must lie between 1 and 60 minutes$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The step must lie between 1 and 60 minutes")},
    {R"(^the instant must be a finite Julian Day$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The instant is not a finite Julian Day")},
    {R"(^the night window must end after it starts, within two days$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The night's window must end after it starts, within two days")},
    {R"(^sunset and sunrise are not in order within the night's window$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "Sunset and sunrise are not in order within the night's window")},
    {R"(^the activity period of (\S+) has no date (\S+)$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The activity period of %1 has no date %2")},
    {R"(^the activity period of (\S+) leaves the years 1 to 9999$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The activity period of %1 leaves the years 1 to 9999")},
    {R"(^the radius must be 1 to 500 km$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The radius must be 1 to 500 km")},
    {R"(^the sites' spacing must be 0\.5 to 20 km$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The sites' spacing must be 0.5 to 20 km")},
    {R"(^the number of sites must be 1 to 50$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The number of sites must be 1 to 50")},
    {R"(^the database (.*) is a folder$)",
     QT_TRANSLATE_NOOP("WindowMessage", "The database %1 is a folder")},
    {R"(^the database (.*) does not exist \(import observations first\)$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The database %1 does not exist (import observations first)")},
    {R"(^the database (.*) is read-only \(its file or its folder cannot be written\); nothing was changed$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The database %1 is read-only (its file or its folder cannot be written); "
                       "nothing was changed")},
    {R"(^the database (.*) holds no observations \(import observations first\)$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The database %1 holds no observations (import observations first)")},
    {R"(^the database (.*) is damaged \((.*)\); it was left as it is: restore a copy$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The database %1 is damaged (%2); it was left as it is: restore a copy")},
    {R"(^the database (.*) is an SQLite database of another program; it was left as it is$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The database %1 is an SQLite database of another program; it was left as "
                       "it is")},
    {R"(^the database (.*) has schema version (\d+), newer than this program's (\d+); it was left as it is \(use a newer Skyvane\)$)",
     QT_TRANSLATE_NOOP("WindowMessage",
                       "The database %1 has schema version %2, newer than this program's %3; it "
                       "was left as it is (use a newer Skyvane)")},
    {R"(^cannot open the database (.*): (.*)$)",
     QT_TRANSLATE_NOOP("WindowMessage", "Cannot open the database %1: %2")},
};

}  // namespace

QString WindowMessage(const std::string& message) {
  // fromStdString reads the bytes as UTF-8, so paths and names with non-ASCII characters reach the
  // patterns intact.
  const QString text = QString::fromStdString(message);
  // The patterns are compiled once, in the table's order.
  static const std::vector<QRegularExpression> patterns = [] {
    std::vector<QRegularExpression> out;
    for (const KnownMessage& known : kKnownMessages) {
      // A function-local static is initialised once, on the first call, even if several threads
      // call at the same time.
      out.emplace_back(QString::fromUtf8(known.pattern));
    }
    return out;
  }();
  // Stops at the first match, so a message that two patterns could match always gets the earlier
  // entry's text.
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const QRegularExpressionMatch match = patterns[i].match(text);
    if (!match.hasMatch()) continue;
    // %1 to %9 replaced in one pass, so that a "%" in a path or a name
    // stays as it is.
    const QString form = QCoreApplication::translate("WindowMessage", kKnownMessages[i].text);
    QString shown;
    for (qsizetype k = 0; k < form.size(); ++k) {
      // Only the single character after the '%' is read, so "%12" would be group 1 followed by
      // "2". At the end of the form, or before a non-digit, the value is -1 and the '%' is copied
      // as it is.
      const int group = k + 1 < form.size() ? form[k + 1].digitValue() : -1;
      // A group number of 0, or one above captureCount(), fails this test, so the '%' and its
      // digit are copied unchanged. For example, "%3" against a two-group pattern stays "%3".
      if (form[k] == QLatin1Char('%') && group >= 1 && group <= patterns[i].captureCount()) {
        // Captured text is appended and never scanned again. Traced: for "Cannot open the database
        // %1: %2" with captures "a%2b" and "x", the result is "Cannot open the database a%2b: x".
        shown += match.captured(group);
        // Skips the digit that was just replaced, so it is not copied after the captured text.
        ++k;
      } else {
        shown += form[k];
      }
    }
    return shown;
  }
  // Messages the table does not know, including ones worded slightly differently from their
  // pattern, are shown as the engine wrote them.
  return text;
}
