// The windows in each language of the catalogues: every label, button, check
// box and the grey hint of every empty field shows its whole text inside its
// box at the window's font, and
// stays inside the widget that holds it (the overlay strip has a fixed
// width). English, the layout's own language, is the first row: it shows
// that the measure is right for the texts the layout was made for.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "SkyvaneU1.h"
#include "SkyvaneUnit2.h"
#include "language.h"
#include "night_window.h"
#include "observations_window.h"
#include "overlay.h"
#include "shower_source.h"
#include "windows_main.h"

namespace {

int WidestLine(const QFontMetrics& fm, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QChar('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// Why w does not show its whole text, or "" when it does.
QString Cut(QWidget* w) {
  const QFontMetrics fm(w->font());
  QString text;
  int room = 0;
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) return {};
    text = label->text();
    if (label->wordWrap()) {
      if (label->heightForWidth(label->width()) > label->height()) return QStringLiteral("wrapped lines below its box");
      return {};
    }
    room = label->contentsRect().width() - 2 * label->margin();
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    text = button->text();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const bool box = qobject_cast<QCheckBox*>(w) != nullptr;
    room = w->style()
               ->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, w)
               .width();
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // The grey hint of an empty field: QLineEdit keeps 2 px on each side
    // inside the frame's contents.
    text = edit->placeholderText();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins();
    room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - margins.left() -
           margins.right() - 4;
  } else {
    return {};
  }
  if (text.isEmpty()) return {};
  const int needed = WidestLine(fm, QString(text).remove(QChar('&')));
  if (needed > room) return QStringLiteral("needs %1 px, has %2").arg(needed).arg(room);
  const QWidget* parent = w->parentWidget();
  if (!w->isWindow() && parent != nullptr && w->geometry().right() >= parent->width()) {
    return QStringLiteral("ends at x %1 outside its holder (%2 wide)").arg(w->geometry().right()).arg(parent->width());
  }
  return {};
}

// Every cut text of window's visible labels, buttons and check boxes.
QStringList CutTexts(QWidget* window) {
  QStringList faults;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(window)) continue;
    const QString why = Cut(w);
    if (!why.isEmpty()) {
      const QString text = qobject_cast<QLabel*>(w)            ? qobject_cast<QLabel*>(w)->text()
                           : qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                               : qobject_cast<QLineEdit*>(w)->placeholderText();
      faults << QStringLiteral("%1 %2 \"%3\": %4").arg(window->objectName(), w->objectName(), text, why);
    }
  }
  return faults;
}

}  // namespace

class TranslatedLabelsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir data_;

 private slots:
  void initTestCase() {
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  }
  void cleanup() {
    DestroyForms();
    QVERIFY(SelectLanguage("en"));
  }

  void everyTextFitsItsBox_data() {
    QTest::addColumn<QString>("language");
    // The windows' first texts in that language: the catalogue was loaded.
    QTest::addColumn<QString>("calculate");
    QTest::newRow("en") << "en" << "Calculate";
    QTest::newRow("de") << "de" << "Berechnen";
    QTest::newRow("es") << "es" << "Calcular";
    QTest::newRow("fr") << "fr" << "Calculer";
    QTest::newRow("cs") << "cs" << "Vypočítat";
    QTest::newRow("pl") << "pl" << "Oblicz";
  }
  void everyTextFitsItsBox() {
    QFETCH(QString, language);
    QFETCH(QString, calculate);
    QVERIFY(SelectLanguage(language.toStdString()));
    StartWindows();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCOMPARE(Form1->Button1->text(), calculate);
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));

    NightForm night(BuiltInShowerCatalogue());
    night.setObjectName(QStringLiteral("Night"));
    night.show();
    QVERIFY(QTest::qWaitForWindowExposed(&night));
    ObservationsWindow observations(BuiltInShowerCatalogue(), data_.filePath(QStringLiteral("o.sqlite")).toStdString());
    observations.setObjectName(QStringLiteral("Observations"));
    observations.show();
    QVERIFY(QTest::qWaitForWindowExposed(&observations));

    QStringList faults;
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2),
                            static_cast<QWidget*>(&night), static_cast<QWidget*>(&observations)}) {
      faults << CutTexts(window);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }

  // The overlay strip finds each overlay's check-box text in the catalogues
  // of the complete languages (the texts live in map/, the list for lupdate
  // in windows/overlay_controls.cpp).
  void everyOverlayCheckBoxIsTranslated() {
    for (const char* language : {"de", "es", "fr"}) {
      QVERIFY(SelectLanguage(language));
      for (const Overlay* overlay : OptionalOverlays()) {
        QVERIFY2(IsTranslated("OverlayControls", overlay->checkBoxText),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(language), QString::fromUtf8(overlay->checkBoxText))));
      }
    }
  }
};

QTEST_MAIN(TranslatedLabelsTest)
#include "translated_labels_test.moc"
