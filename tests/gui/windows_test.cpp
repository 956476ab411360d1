// The two windows driven through their real widgets on an X server.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "SkyvaneU1.h"
#include "SkyvaneUnit2.h"
#include "clear_print.h"
#include "grib_writer.h"
#include "gui_support.h"
#include "language.h"
#include "overlay.h"
#include "overlay_controls.h"
#include "picture.h"
#include "place_option.h"
#include "projection.h"
#include "skyvane_version.h"
#include "windows_main.h"

namespace {

constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kGreen = 0x008000;
constexpr unsigned kFuchsia = 0xFF00FF;
constexpr unsigned kMoonBlue = 0x56B4E9;

// A point of the screen inside both windows at their places.
constexpr QPoint kOverlap(500, 400);

// The named control of Form1 that has the keyboard focus, or nullptr.
// The control that has the focus: a child of the window or of its overlay
// strip (the focus may rest on a part of a composite control).
QWidget* FocusedControl() {
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    if (w->parentWidget() == Form1 || w->parentWidget() == Form1->Overlays().strip) return w;
  }
  return nullptr;
}

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private:
  // Creates both windows with locale as the user's locale and shows the main
  // window, active, as the program does at start-up.
  void StartWith(const QLocale& locale) {
    DestroyForms();
    QLocale::setDefault(locale);
    StartWindows();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
  }

  QImage clean_;

 private slots:
  void initTestCase() { clean_ = CleanMapPicture(); }

  void init() { StartWith(QLocale(QLocale::German, QLocale::Germany)); }
  void cleanup() { DestroyForms(); }

  void controlsFollowTheLayout_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const char* kind, QRect geometry, const char* text) {
      QTest::newRow(name) << QString(kind) << geometry << QString::fromUtf8(text);
    };
    row("Image1", "TImage", {48, 40, 561, 401}, "");
    row("Label1", "QLabel", {56, 128, 32, 13}, "Label1");
    row("Label2", "QLabel", {576, 408, 32, 13}, "Label2");
    row("Label3", "QLabel", {624, 192, 41, 13}, "Dec deg");
    row("Label4", "QLabel", {624, 136, 24, 13}, "RA h");
    row("Label5", "QLabel", {624, 96, 56, 20}, "Radiant");
    row("Label6", "QLabel", {152, 8, 28, 13}, "Hours");
    row("Label7", "QLabel", {248, 8, 21, 20}, "UT");
    row("Label9", "QLabel", {624, 264, 43, 13}, "Red Line");
    row("Label10", "QLabel", {624, 288, 61, 13}, "50% of  ZHR");
    row("Label11", "QLabel", {72, 48, 136, 13}, "Green Line = nautical twilight");
    row("Label8", "QLabel", {224, 48, 91, 16}, "EarthGrazers");
    row("Label12", "QLabel", {624, 328, 78, 16}, "EarthGrazers");
    row("Button1", "QPushButton", {304, 8, 75, 25}, "Calculate");
    row("DateTimePicker1", "QDateEdit", {48, 8, 97, 21}, "");
    row("Edit1", "QLineEdit", {624, 160, 57, 21}, "3,0");
    row("Edit2", "QLineEdit", {624, 216, 57, 21}, "57");
    row("Button2", "QPushButton", {416, 8, 75, 25}, "Clear");
    row("Edit3", "QLineEdit", {192, 8, 49, 21}, "0,0");
    row("Button3", "QPushButton", {528, 8, 75, 25}, "Print");
    row("Button4", "QPushButton", {624, 408, 57, 25}, "About");
    // The shower picker, in the free space above "Radiant".
    row("showerLabel", "QLabel", {624, 48, 41, 13}, "Shower");
    row("showerComboBox", "QComboBox", {624, 64, 89, 21}, "");
    // The observation log, in the free space above "About".
    row("observationsButton", "QPushButton", {624, 368, 89, 25}, "Observations…");
  }

  void controlsFollowTheLayout() {
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto* control = Form1->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget(), Form1);
    QCOMPARE(control->geometry(), geometry);
    if (kind == "TImage") {
      QVERIFY(dynamic_cast<TImage*>(control) != nullptr);
    } else {
      QVERIFY(control->inherits(kind.toLatin1().constData()));
    }
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), text);
  }

  void aboutControlsFollowTheLayout_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("Label1") << QRect(112, 40, 123, 29) << "Skyvane" << 24;
    QTest::newRow("Label2") << QRect(136, 80, 56, 24) << "ver " SKYVANE_VERSION << 18;
    QTest::newRow("Label3") << QRect(136, 120, 76, 13) << QString::fromUtf8("© the authors") << 11;
    QTest::newRow("Label4") << QRect(128, 160, 96, 13) << "the Skyvane team" << 11;
    QTest::newRow("Button1") << QRect(144, 200, 75, 25) << "OK" << 11;
  }

  void aboutControlsFollowTheLayout() {
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    auto* control = Form2->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
  }

  void windowsHaveTheirPlacesAndCaptions() {
    // Under an X server without a window manager the windows have no frame:
    // outer and inner geometry coincide. The first program's 724 x 480, with
    // the time slider's row (28 pixels) under the strip.
    QCOMPARE(Form1->frameGeometry(), QRect(192, 131, 724, 508));
    QCOMPARE(Form1->windowTitle(), QString::fromUtf8("Skyvane © the authors"));
    QCOMPARE(Form1->font().family(), QString("Liberation Sans"));
    QCOMPARE(Form1->font().pixelSize(), 11);
    QVERIFY(!Form2->isVisible());
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->frameGeometry(), QRect(333, 257, 367, 268));
    QCOMPARE(Form2->windowTitle(), QString("About"));
  }

  // Pixel size, weight and colour of each label, and whether its text fits
  // its box in that font.
  void labelTextsFitTheirBoxes_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("Label1") << 10 << false << windowText;
    QTest::newRow("Label2") << 10 << false << windowText;
    QTest::newRow("Label3") << 11 << false << windowText;
    QTest::newRow("Label4") << 11 << false << windowText;
    QTest::newRow("Label5") << 16 << false << QColor(255, 0, 0);
    QTest::newRow("Label6") << 10 << false << windowText;
    QTest::newRow("Label7") << 16 << false << windowText;
    QTest::newRow("Label9") << 10 << false << QColor(255, 0, 0);
    QTest::newRow("Label10") << 10 << false << QColor(255, 0, 0);
    QTest::newRow("Label11") << 10 << false << QColor(0, 128, 0);
    QTest::newRow("Label8") << 13 << true << QColor(255, 0, 255);
    QTest::newRow("Label12") << 13 << false << QColor(255, 0, 255);
    QTest::newRow("showerLabel") << 11 << false << windowText;
  }

  void labelTextsFitTheirBoxes() {
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    auto* label = Form1->findChild<QLabel*>(QTest::currentDataTag());
    QVERIFY(label != nullptr);
    QCOMPARE(label->font().family(), QString("Liberation Sans"));
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    const QFontMetrics metrics(label->font());
    QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
             qPrintable(QString("text %1 px wide in a box of %2")
                            .arg(metrics.horizontalAdvance(label->text()))
                            .arg(label->width())));
    QVERIFY(metrics.height() <= label->height());
  }

  void aboutLabelTextsFitTheirBoxes() {
    for (QLabel* label : Form2->findChildren<QLabel*>()) {
      const QFontMetrics metrics(label->font());
      QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName()));
      QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
  }

  // The labels on the map hide it within their boxes: the row below their
  // text shows the window's background, where the map is white.
  void labelsOnTheMapAreOpaque() {
    const QImage window = Form1->grab().toImage();
    const QRgb background = Form1->palette().color(QPalette::Window).rgb();
    for (const char* name : {"Label1", "Label2", "Label11", "Label8"}) {
      auto* label = Form1->findChild<QLabel*>(name);
      const QRect box = label->geometry();
      const int y = box.bottom();
      int mapDiffers = 0;
      for (int x = box.left(); x <= box.right(); ++x) {
        QCOMPARE(window.pixel(x, y) & 0xFFFFFFu, background & 0xFFFFFFu);
        const QPoint onMap = QPoint(x, y) - QPoint(48, 40);
        if (clean_.valid(onMap) && (clean_.pixel(onMap) & 0xFFFFFFu) != (background & 0xFFFFFFu)) {
          ++mapDiffers;
        }
      }
      QVERIFY2(mapDiffers > 0, name);
    }
  }

  void imageShowsThePictureUnscaledFromItsTopLeft() {
    const QImage shown = Form1->Image1->grab().toImage();
    QCOMPARE(shown.size(), QSize(561, 401));
    QVERIFY(SamePixels(shown.copy(0, 0, 550, 401), Form1->Picture().copy(0, 0, 550, 401)));
    const QRgb background = Form1->palette().color(QPalette::Window).rgb();
    for (int y = 0; y < 401; y += 50) {
      QCOMPARE(shown.pixel(555, y) & 0xFFFFFFu, background & 0xFFFFFFu);
    }
  }

  // The window made larger: the map grows with it, drawn anew at its size,
  // showing the whole latitude range; the controls keep their order around
  // it; the pointer and clicks find the same places. Back at the first
  // program's size, the window is pixel for pixel what it was.
  void mapGrowsWithTheWindowAndTheFirstSizeStaysExact() {
    Form1->Overlays().lineCheckBoxes.front().second->setChecked(true);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QCOMPARE(Form1->size(), kDefaultWindowSize);
    std::map<QWidget*, QRect> places;
    for (QWidget* w : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      places[w] = w->geometry();
    // The pointer in the empty margin left of the map, before and after.
    const QPoint margin(10, 300);
    QTest::mouseMove(Form1, margin);
    const QImage before = Form1->grab().toImage();
    QVERIFY(Form1->Image1->ShowsOwnPixels());

    const QSize large(1200, 900);
    Form1->resize(large);
    QTRY_COMPARE(Form1->size(), large);
    const MapWindowLayout layout = MapWindowLayoutFor(large);
    QVERIFY(layout.scale > 1.8);
    QCOMPARE(Form1->Image1->size(), layout.imageSize);
    QVERIFY(!Form1->Image1->ShowsOwnPixels());
    // The whole latitude range: the South Pole's row (424) inside the control.
    QVERIFY(425.0 * layout.scale <= Form1->Image1->height());
    const QRect map = Form1->Image1->geometry();
    // The right column right of the map, the rows under it below it, all
    // inside the window; the labels over the map stay over it.
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->Button4, Form1->Edit1, Form1->Edit2,
                                                      Form1->observationsButton, Form1->Label12}) {
      QVERIFY2(w->geometry().left() > map.right(), qPrintable(w->objectName()));
      QVERIFY2(QRect(QPoint(0, 0), large).contains(w->geometry()), qPrintable(w->objectName()));
    }
    for (QWidget* w : {Form1->Overlays().strip, Form1->timeSlider->row,
                       static_cast<QWidget*>(Form1->statusLine)}) {
      QVERIFY(w->geometry().top() > map.bottom());
      QVERIFY(QRect(QPoint(0, 0), large).contains(w->geometry()));
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{Form1->Label1, Form1->Label2, Form1->Label11}) {
      QVERIFY2(map.contains(w->geometry()), qPrintable(w->objectName()));
    }
    QCOMPARE(Form1->Label1->text(), QString("Label1"));
    QCOMPARE(Form1->Label2->text(), QString("Label2"));
    // Drawn anew: the red, green, fuchsia and Moon lines at about the
    // scale's square times their pixels on the picture, not blocks of it.
    const QImage shown = Form1->Image1->grab().toImage();
    QCOMPARE(shown.size(), layout.imageSize * Form1->Image1->devicePixelRatioF());
    const double area = layout.scale * layout.scale;
    for (const unsigned colour : {kRed, kFuchsia, kMoonBlue}) {
      const int onPicture = CountColour(Form1->Picture().copy(0, 0, 550, 401), colour);
      const int drawn = CountColour(shown, colour);
      QVERIFY2(drawn > 0.5 * area * onPicture && drawn < 2.0 * area * onPicture,
               qPrintable(QStringLiteral("%1: %2 on the picture, %3 shown")
                              .arg(colour, 6, 16)
                              .arg(onPicture)
                              .arg(drawn)));
    }
    // The pointer over 50 N 10 E names that place.
    const auto at = [&](double lonEast, double lat) {
      return QPoint(static_cast<int>((264.0 + lonEast * 264.0 / 180.0 + 0.5) * layout.scale),
                    static_cast<int>((256.0 - lat * 168.0 / 90.0 + 0.5) * layout.scale));
    };
    const QPoint pointer = at(10.0, 50.0);
    const QPoint pixel = Form1->Image1->PicturePixelAt(pointer);
    QVERIFY(std::abs(pixel.x() - 278) <= 1 && std::abs(pixel.y() - 162) <= 1);
    QTest::mouseMove(Form1->Image1, pointer);
    const QString named = QString::fromUtf8("%1° N  %2° E")
                              .arg(LatOfRowCentre(pixel.y()), 0, 'f', 1)
                              .arg(-LonWestOfColumnCentre(pixel.x()), 0, 'f', 1);
    QTRY_VERIFY2(Form1->statusLine->text().startsWith(named),
                 qPrintable(Form1->statusLine->text() + " / " + named));
    // Then the nearest place of the gazetteer: 50 N 10 E lies in Germany,
    // among places a few km apart.
    const std::optional<QString> nearest =
        NearestPlaceText(LatOfRowCentre(pixel.y()), -LonWestOfColumnCentre(pixel.x()));
    QVERIFY(nearest.has_value());
    QVERIFY2(nearest->endsWith(QStringLiteral(", DE")), qPrintable(*nearest));
    QVERIFY2(Form1->statusLine->text().contains(QStringLiteral("  ") + *nearest),
             qPrintable(Form1->statusLine->text()));

    Form1->resize(kDefaultWindowSize);
    QTRY_COMPARE(Form1->size(), kDefaultWindowSize);
    for (const auto& [w, place] : places) QCOMPARE(w->geometry(), place);
    QVERIFY(Form1->Image1->ShowsOwnPixels());
    QTest::mouseMove(Form1, margin);
    QTRY_VERIFY(Form1->statusLine->text().isEmpty());
    QVERIFY(SamePixels(Form1->grab().toImage(), before));
  }

  // On a larger window no control over the map covers the frame's labels
  // drawn with it (the latitudes right of the Earth, the longitudes over
  // it), nor another control: at 1200 x 900 and at the whole of a
  // 1600 x 1000 screen.
  void controlsOverTheLargerMapLeaveItsLabelsFree_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1200 x 900") << QSize(1200, 900);
    QTest::newRow("1600 x 1000") << QSize(1600, 1000);
  }

  void controlsOverTheLargerMapLeaveItsLabelsFree() {
    QFETCH(QSize, size);
    Form1->resize(size);
    QTRY_COMPARE(Form1->size(), size);
    const MapWindowLayout layout = MapWindowLayoutFor(size);
    QVERIFY(layout.scale > 1.5);
    const QRect map = Form1->Image1->geometry();
    // The frame's labels in window coordinates (vector_map.cpp: the
    // latitudes from column 532, 10 rows around each parallel's row; the
    // longitudes in rows 73 to 83).
    std::vector<std::pair<QString, QRectF>> labels;
    for (int lat = -90; lat <= 90; lat += 30) {
      const double y = 256.0 - lat * 168.0 / 90.0 + 0.5;
      labels.emplace_back(QString::number(lat), QRectF(532.0, y - 5.0, 18.0, 10.0));
    }
    for (int lon = -180; lon <= 180; lon += 30) {
      const double x = 264.0 + lon * 264.0 / 180.0 + 0.5;
      labels.emplace_back(QString::number(lon), QRectF(x - 10.0, 73.0, 20.0, 10.0));
    }
    const std::vector<QWidget*> over{Form1->Label1, Form1->Label2, Form1->Label11};
    for (QWidget* w : over) {
      QVERIFY2(map.contains(w->geometry()), qPrintable(w->objectName()));
      for (const auto& [name, rect] : labels) {
        const QRectF inWindow(map.left() + rect.left() * layout.scale,
                              map.top() + rect.top() * layout.scale, rect.width() * layout.scale,
                              rect.height() * layout.scale);
        QVERIFY2(!QRectF(w->geometry()).intersects(inWindow),
                 qPrintable(w->objectName() + " over the label " + name));
      }
      for (QWidget* other : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == w || other == Form1->Image1 || !other->isVisible()) continue;
        QVERIFY2(!other->geometry().intersects(w->geometry()),
                 qPrintable(w->objectName() + " over " + other->objectName()));
      }
    }
    // The label "60S" is seen: dark pixels of its text in the window.
    const QImage shown = Form1->grab().toImage();
    const double y60 = 256.0 + 60.0 * 168.0 / 90.0 + 0.5;
    int dark = 0;
    for (int y = static_cast<int>(map.top() + (y60 - 5.0) * layout.scale);
         y < static_cast<int>(map.top() + (y60 + 5.0) * layout.scale); ++y) {
      for (int x = static_cast<int>(map.left() + 532.0 * layout.scale);
           x < static_cast<int>(map.left() + 550.0 * layout.scale); ++x) {
        if (qGray(shown.pixel(x, y)) < 100) ++dark;
      }
    }
    QVERIFY2(dark > 10, qPrintable(QString::number(dark)));
    Form1->resize(kDefaultWindowSize);
    QTRY_COMPARE(Form1->size(), kDefaultWindowSize);
  }

  // Polish squeezes "Rate now" and the limiting magnitude into single words
  // in the first program's window; on a larger one the strip reaches the
  // colour bar and takes the catalogue's fuller words, each shown whole.
  // Back at the first size, the short words return.
  void theStripTakesTheRoomOfALargerWindow() {
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/skyvane_pl.qm")));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    OverlayControls& strip = Form1->Overlays();
    const QString shortRate = QCoreApplication::translate("OverlayControls", "Rate now");
    const QString roomyRate =
        QCoreApplication::translate("OverlayControls", "Rate now", "with room");
    const QString roomyLm =
        QCoreApplication::translate("OverlayControls", "Dark-sky lm", "with room");
    QVERIFY2(roomyRate.size() > shortRate.size() + 4, qPrintable(roomyRate + " / " + shortRate));
    Form1->resize(QSize(1600, 1000));
    QTRY_COMPARE(Form1->size(), QSize(1600, 1000));
    QCOMPARE(strip.rateNowCheckBox->text(), roomyRate);
    QCOMPARE(strip.darkSkyLmLabel->text(), roomyLm);
    QVERIFY(!strip.strip->geometry().intersects(strip.colourBar->geometry()));
    QTRY_VERIFY(strip.strip->layout()->geometry().width() == strip.strip->width());
    // The texts whole (the number field keeps its fixed width of 33).
    QVERIFY(strip.strip->rect().contains(strip.darkSkyLmEdit->geometry()));
    for (QWidget* w : std::initializer_list<QWidget*>{
             strip.rateNowCheckBox, strip.nightTotalCheckBox, strip.darkSkyLmLabel}) {
      QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(QStringLiteral("%1: %2 < %3")
                                                                   .arg(w->objectName())
                                                                   .arg(w->width())
                                                                   .arg(w->sizeHint().width())));
      QVERIFY2(strip.strip->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
    Form1->resize(kDefaultWindowSize);
    QTRY_COMPARE(Form1->size(), kDefaultWindowSize);
    // The first window's own text, as it was built (the language chosen at
    // start-up, here English).
    QCOMPARE(strip.rateNowCheckBox->text(), Translated("OverlayControls", "Rate now"));
    QCoreApplication::removeTranslator(&polish);
    Form1->resize(QSize(1200, 900));
    QTRY_COMPARE(Form1->size(), QSize(1200, 900));
    QCOMPARE(strip.rateNowCheckBox->text(), QStringLiteral("Rate now"));
    Form1->resize(kDefaultWindowSize);
    QTRY_COMPARE(Form1->size(), kDefaultWindowSize);
    QCOMPARE(strip.strip->width(), 390);
  }

  void startsOnTodayWithFocusOnCalculate() {
    DestroyForms();
    const QDate before = QDate::currentDate();
    StartWindows();
    const QDate after = QDate::currentDate();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const QDate shown = Form1->DateTimePicker1->date();
    QVERIFY(shown == before || shown == after);
    QCOMPARE(Form1->DateTimePicker1->text(), shown.toString("yyyy-MM-dd"));
    QVERIFY(Form1->DateTimePicker1->calendarPopup());
    QCOMPARE(FocusedControl(), Form1->Button1);
    QVERIFY(SamePixels(Form1->Picture(), clean_));
  }

  // The first program's controls keep their order; the controls added since
  // follow "About" in reading order (the right column's shower picker and
  // "Observations…", the strip under the map, then, once a press enables
  // it, the slider's row), then the focus returns to "Calculate"; Shift+Tab
  // walks the same way back.
  void tabOrderFollowsTheLayout() {
    QCOMPARE(FocusedControl(), Form1->Button1);
    const OverlayControls& overlays = Form1->Overlays();
    std::vector<QWidget*> order{
        Form1->DateTimePicker1, Form1->Edit1,          Form1->Edit2,
        Form1->Button2,         Form1->Edit3,          Form1->Button3,
        Form1->Button4,         Form1->showerComboBox, Form1->observationsButton};
    for (const auto& [overlay, box] : overlays.lineCheckBoxes) order.push_back(box);
    order.insert(order.end(),
                 {overlays.rateNowCheckBox, overlays.nightTotalCheckBox, overlays.darkSkyLmEdit});
    QVERIFY(overlays.LineCheckBox("moon") != nullptr);
    for (QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(FocusedControl(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(), Form1->Button1);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(FocusedControl(), *it);
    }
  }

  // Escape, Enter and Return close the About window, wherever its focus is;
  // Enter and Return also bring the main window forward, as "OK" does.
  void keysCloseTheAboutWindow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }

  void keysCloseTheAboutWindow() {
    QFETCH(int, key);
    Form1->Button4->setFocus();
    QTest::keyClick(Form1->Button4, Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    Form2->Button1->setFocus();
    QTest::keyClick(Form2->Button1, static_cast<Qt::Key>(key));
    QTRY_VERIFY(!Form2->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(!AnyModalWidget());
  }

  // Number fields are written with the separator they are read with; the
  // date is shown year-month-day in every locale.
  void defaultsFollowTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("rightAscension");
    QTest::addColumn<QString>("hours");
    QTest::newRow("de_DE comma") << QLocale(QLocale::German, QLocale::Germany) << "3,0"
                                 << "0,0";
    QTest::newRow("fr_FR comma") << QLocale(QLocale::French, QLocale::France) << "3,0"
                                 << "0,0";
    QTest::newRow("en_US point") << QLocale(QLocale::English, QLocale::UnitedStates) << "3.0"
                                 << "0.0";
    QTest::newRow("C point") << QLocale::c() << "3.0"
                             << "0.0";
    QTest::newRow("ar_EG non-ASCII separator") << QLocale(QLocale::Arabic, QLocale::Egypt) << "3.0"
                                               << "0.0";
  }

  void defaultsFollowTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, rightAscension);
    QFETCH(QString, hours);
    StartWith(locale);
    QCOMPARE(Form1->Edit1->text(), rightAscension);
    QCOMPARE(Form1->Edit2->text(), QString("57"));
    QCOMPARE(Form1->Edit3->text(), hours);
    QCOMPARE(Form1->DateTimePicker1->text(), Form1->DateTimePicker1->date().toString(Qt::ISODate));
  }

  void aboutTwiceGivesOneWindowInFront() {
    TForm2* const about = Form2;
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2, about);
    int shownAbout = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (dynamic_cast<TForm2*>(w) != nullptr && w->isVisible()) ++shownAbout;
    }
    QCOMPARE(shownAbout, 1);
    QTRY_COMPARE(QApplication::topLevelAt(kOverlap), static_cast<QWidget*>(Form2));
    QVERIFY(Form1->isVisible());
  }

  void okBringsTheMainWindowForwardAndAboutBringsItBack() {
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QTRY_COMPARE(QApplication::topLevelAt(kOverlap), static_cast<QWidget*>(Form2));
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QTRY_COMPARE(QApplication::topLevelAt(kOverlap), static_cast<QWidget*>(Form1));
    QVERIFY(Form2->isVisible());  // open, behind the main window
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QTRY_COMPARE(QApplication::topLevelAt(kOverlap), static_cast<QWidget*>(Form2));
  }

  // The About window's close box hides it; closing the main window ends the
  // program even while the About window is open.
  void aboutClosesByHidingAndMainWindowEndsTheProgram() {
    TForm2* const about = Form2;
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QVERIFY(Form2->close());
    QVERIFY(!Form2->isVisible());
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QCOMPARE(Form2, about);
    QVERIFY(Form2->isVisible());
    // The application's event loop, as the program runs it: closing the main
    // window ends it, with 0; a stuck loop would end with 1 after 10 s.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(lastWindowClosed.count(), 1);
    QVERIFY(!Form1->isVisible());
  }

  void pressByClickOrEnterDraws_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("byEnter");
    const QLocale comma(QLocale::German, QLocale::Germany);
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("click, decimal comma") << comma << false;
    QTest::newRow("Enter, decimal comma") << comma << true;
    QTest::newRow("click, decimal point") << point << false;
    QTest::newRow("Enter, decimal point") << point << true;
  }

  void pressByClickOrEnterDraws() {
    QFETCH(QLocale, locale);
    QFETCH(bool, byEnter);
    StartWith(locale);
    if (byEnter) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
      QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    }
    QVERIFY(!AnyModalWidget());
    const QImage& picture = Form1->Picture();
    QVERIFY(!SamePixels(picture, clean_));
    QVERIFY(CountColour(picture, kRed) > 0);
    QVERIFY(CountColour(picture, kGreen) > 0);
    QVERIFY(CountColour(picture, kFuchsia) > 0);
    QVERIFY(CountColour(clean_, kFuchsia) == 0);
    // No command changes a label.
    QCOMPARE(Form1->Label1->text(), QString("Label1"));
    QCOMPARE(Form1->Label2->text(), QString("Label2"));
    // Image1 shows the picture as drawn.
    QVERIFY(SamePixels(Form1->Image1->grab().toImage().copy(0, 0, 550, 401),
                       picture.copy(0, 0, 550, 401)));
  }

  void enterInANumberFieldPressesCalculate_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    for (const char* field : {"Edit1", "Edit2", "Edit3"}) {
      QTest::newRow(qPrintable(QString(field) + ", Return"))
          << QString(field) << int(Qt::Key_Return);
      QTest::newRow(qPrintable(QString(field) + ", keypad Enter"))
          << QString(field) << int(Qt::Key_Enter);
    }
  }

  void enterInANumberFieldPressesCalculate() {
    QFETCH(QString, field);
    QFETCH(int, key);
    auto* edit = Form1->findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    edit->setFocus();
    QTest::keyClick(edit, static_cast<Qt::Key>(key));
    QVERIFY(!AnyModalWidget());
    QVERIFY(CountColour(Form1->Picture(), kFuchsia) > 0);
    // A bad number typed there gives the press's message, as the button does.
    Form1->Edit2->setText("abc");
    const MessageBoxSeen box =
        RunExpectingMessageBox([edit, key] { QTest::keyClick(edit, static_cast<Qt::Key>(key)); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, Form1->Label3->text() + ": 'abc' is not a valid floating point value");
  }

  void aVeryLongMessageFitsOnTheScreen() {
    // 400 digits: a value beyond the range of a double, and a word with no
    // place to wrap.
    const QString digits = "1" + QString(399, QChar('0'));
    Form1->Edit2->setText(digits);
    const MessageBoxSeen box =
        RunExpectingMessageBox([] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, Form1->Label3->text() + ": '1" + QString(26, QChar('0')) + QChar(0x2026) +
                           QString(27, QChar('0')) + "' is not a valid floating point value");
    QVERIFY2(box.width <= QGuiApplication::primaryScreen()->availableGeometry().width(),
             qPrintable(QString::number(box.width)));
    QVERIFY(SamePixels(Form1->Picture(), clean_));
  }

  void badInputShowsItsMessageAndDrawsNothing_data() {
    QTest::addColumn<QString>("declination");
    QTest::addColumn<QString>("rightAscension");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");  // the field named in the message and focused; none: ""
    const auto row = [](const char* tag, const char* declination, const char* rightAscension,
                        const char* hours, const char* message, const char* field) {
      QTest::newRow(tag) << QString(declination) << QString(rightAscension) << QString(hours)
                         << QString(message) << QString(field);
    };
    // tag, declination, right ascension, hours, message, field
    row("letters", "abc", "3,0", "0,0", "'abc' is not a valid floating point value", "Edit2");
    row("empty field", "57", "", "0,0", "'' is not a valid floating point value", "Edit1");
    row("point in a comma locale", "57", "3,0", "1.5", "'1.5' is not a valid floating point value",
        "Edit3");
    row("declination read first", "x", "y", "z", "'x' is not a valid floating point value",
        "Edit2");
    row("an ISO date typed into RA", "57", "08-12", "0,0",
        "'08-12' is not a valid floating point value", "Edit1");
    row("a clock time out of range", "57", "3,0", "25:00",
        "'25:00' is not a valid floating point value", "Edit3");
    row("floating-point fault", "1e10", "3,0", "0,0", "Invalid floating point operation", "");
  }

  void badInputShowsItsMessageAndDrawsNothing() {
    QFETCH(QString, declination);
    QFETCH(QString, rightAscension);
    QFETCH(QString, hours);
    QFETCH(QString, message);
    QFETCH(QString, field);
    Form1->Edit2->setText(declination);
    Form1->Edit1->setText(rightAscension);
    Form1->Edit3->setText(hours);
    const MessageBoxSeen box =
        RunExpectingMessageBox([] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); });
    QVERIFY(box.seen);
    // The message names the field by its label; the focus goes there, its
    // text selected for typing over.
    const std::map<QString, QLabel*> labels{
        {"Edit2", Form1->Label3}, {"Edit1", Form1->Label4}, {"Edit3", Form1->Label6}};
    if (field.isEmpty()) {
      QCOMPARE(box.text, message);
    } else {
      QCOMPARE(box.text, labels.at(field)->text() + ": " + message);
      auto* edit = Form1->findChild<QLineEdit*>(field);
      QTRY_COMPARE(QApplication::focusWidget(), edit);
      QCOMPARE(edit->selectedText(), edit->text());
    }
    QCOMPARE(box.title, QGuiApplication::applicationDisplayName());
    QVERIFY(SamePixels(Form1->Picture(), clean_));
    // The program goes on: a good press draws.
    Form1->Edit2->setText("57");
    Form1->Edit1->setText("3,0");
    Form1->Edit3->setText("0,0");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(CountColour(Form1->Picture(), kFuchsia) > 0);
  }

  // "Colour-blind safe lines" (the map's context menu, Ctrl+L): a press then
  // draws the radiant, twilight and earth-grazer lines in the safe palette
  // and the legends beside the map follow; unchecked, the first program's
  // colours come back.
  void safeLinesDrawTheSafePalette() {
    QVERIFY(Form1->safeLinesAction != nullptr);
    QVERIFY(!Form1->safeLinesAction->isChecked());
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    const QImage first = Form1->Picture().copy();
    QVERIFY(CountColour(first, kRed) > 0 && CountColour(first, kFuchsia) > 0);

    // From the keyboard: its shortcut, Ctrl+L, anywhere in the window.
    QTest::keyClick(Form1->Edit1, Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(Form1->safeLinesAction->isChecked());

    ScopedWorkingFolder folder;
    QVERIFY(QFile::copy(ShippedMapFile(), folder.Path() + "/Skyvane.bmp"));
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    const QImage safe = Form1->Picture().copy();
    for (const unsigned gone : {kRed, kGreen, kFuchsia}) QCOMPARE(CountColour(safe, gone), 0);
    for (const unsigned present : {0xD55E00u, 0x882255u}) QVERIFY(CountColour(safe, present) > 0);
    // The same pixels as the first program's, only coloured otherwise.
    QCOMPARE(CountColour(safe, 0xD55E00u), CountColour(first, kRed));
    QCOMPARE(CountColour(safe, 0x882255u), CountColour(first, kFuchsia));
    // The Sun's label keeps its black text readable: light grey behind it.
    QVERIFY(CountColour(safe, 0xBBBBBBu) > 0);
    QCOMPARE(Form1->Label9->palette().color(QPalette::WindowText), QColor(0xD5, 0x5E, 0x00));
    QCOMPARE(Form1->Label8->palette().color(QPalette::WindowText), QColor(0x88, 0x22, 0x55));

    Form1->safeLinesAction->setChecked(false);
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(SamePixels(Form1->Picture(), first));
    QCOMPARE(Form1->Label9->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }

  // The colour bar beside the map shows its title through the catalogue
  // (context "ColourBar"): in English the press's own title, letter for
  // letter; with a translation, the translated form with the shower, ZHR or
  // night put in.
  void colourBarTitleIsTranslated() {
    // A catalogue that marks what it translates and keeps the placeholders.
    class Marking : public QTranslator {
     public:
      bool isEmpty() const override { return false; }
      QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "ColourBar") return {};
        return "<" + QString::fromUtf8(source) + ">";
      }
    };
    const char* titles[][2] = {
        {"Rate now, % of ZHR (r 2.5)", "<Rate now, % of ZHR (r 2.5)>"},
        {"PER meteors per hour now (ZHR 40)", "<PER meteors per hour now (ZHR 40)>"},
        {"GEM meteors in the night of 2026-12-13", "<GEM meteors in the night of 2026-12-13>"},
        {"Meteors in the night of 2026-08-12 at ZHR 100",
         "<Meteors in the night of 2026-08-12 at ZHR 100>"},
        {"Something else", "Something else"},
    };
    for (const auto& t : titles) QCOMPARE(ShownLegendTitle(t[0]), QString::fromUtf8(t[0]));
    QCOMPARE(ShownHatchNote(), QStringLiteral("hatched: radiant under 20\u00B0"));

    Form1->Overlays().rateNowCheckBox->setChecked(true);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(Form1->Overlays().colourBar->Legend().has_value());
    const QImage english = Form1->Overlays().colourBar->grab().toImage();
    Marking marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    for (const auto& t : titles) QCOMPARE(ShownLegendTitle(t[0]), QString::fromUtf8(t[1]));
    QCOMPARE(ShownHatchNote(), QStringLiteral("<hatched: radiant under 20\u00B0>"));
    const QImage marked = Form1->Overlays().colourBar->grab().toImage();
    QCoreApplication::removeTranslator(&marking);
    QVERIFY(!SamePixels(english, marked));
    QVERIFY(SamePixels(english, Form1->Overlays().colourBar->grab().toImage()));
  }

  // The dark-sky limiting magnitude of the strip is named as well.
  void aBadLimitingMagnitudeNamesItsField() {
    Form1->Overlays().darkSkyLmEdit->setText("six");
    const MessageBoxSeen box =
        RunExpectingMessageBox([] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, Form1->Overlays().darkSkyLmLabel->text() +
                           ": 'six' is not a valid floating point value");
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Overlays().darkSkyLmEdit);
  }

  // A date typed in full into the date field, as an ISO date, is the date;
  // its separators never move the focus on (they used to put the rest of
  // the date into "RA h").
  void aTypedIsoDateIsTheDate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dashes") << "2026-08-12" << QDate(2026, 8, 12);
    QTest::newRow("slashes") << "2026/08/12" << QDate(2026, 8, 12);
    QTest::newRow("dots") << "1999.12.31" << QDate(1999, 12, 31);
    QTest::newRow("one-digit month and day") << "2026-8-5" << QDate(2026, 8, 5);
    QTest::newRow("month and day of two digits") << "2030-11-30" << QDate(2030, 11, 30);
  }

  void aTypedIsoDateIsTheDate() {
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    const QString rightAscension = Form1->Edit1->text();
    // Into the field as a user comes: Tab from "Calculate".
    Form1->Button1->setFocus();
    QTest::keyClick(Form1->Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->DateTimePicker1);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(Form1->DateTimePicker1->date(), date);
    QCOMPARE(QApplication::focusWidget(), Form1->DateTimePicker1);
    QCOMPARE(Form1->Edit1->text(), rightAscension);
    // Tab still leaves the field for "RA h", and the press takes the date.
    QTest::keyClick(Form1->DateTimePicker1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QCOMPARE(Form1->DateTimePicker1->text(), date.toString(Qt::ISODate));
  }

  void aPastedIsoDateIsTheDate() {
    QGuiApplication::clipboard()->setText(" 2026-08-12 ");
    Form1->DateTimePicker1->setFocus();
    QTest::keyClick(Form1->DateTimePicker1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Form1->DateTimePicker1->date(), QDate(2026, 8, 12));
    // Anything else pasted leaves the date as it was.
    QGuiApplication::clipboard()->setText("12.08.2026");
    QTest::keyClick(Form1->DateTimePicker1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Form1->DateTimePicker1->date(), QDate(2026, 8, 12));
  }

  // "Hours" takes a clock time as the slider shows it: the press is the one
  // of the same hour and minute written as a decimal.
  void hoursTakeAClockTime_data() {
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("minuteOfDay");
    QTest::newRow("22:30") << "22:30"
                           << "22,5" << 22 * 60 + 30;
    QTest::newRow("7:05") << "7:05"
                          << "7,0834" << 7 * 60 + 5;
    QTest::newRow("00:59 with blanks") << " 00:59 "
                                       << "0,98334" << 59;
    QTest::newRow("18:20") << "18:20"
                           << "18,33334" << 18 * 60 + 20;
  }

  void hoursTakeAClockTime() {
    QFETCH(QString, clock);
    QFETCH(QString, decimal);
    QFETCH(int, minuteOfDay);
    ScopedWorkingFolder folder;
    QVERIFY(QFile::copy(ShippedMapFile(), folder.Path() + "/Skyvane.bmp"));
    Form1->DateTimePicker1->setDate(QDate(2026, 8, 12));
    Form1->Edit3->setText(clock);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    const QImage byClock = Form1->Picture().copy();
    const auto instant = Form1->timeSlider->Instant();
    QCOMPARE((instant - std::chrono::floor<std::chrono::days>(instant)).count(), minuteOfDay);
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    Form1->Edit3->setText(decimal);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QVERIFY(SamePixels(Form1->Picture(), byClock));
    QVERIFY(!SamePixels(byClock, clean_));
  }

  void clearRestoresTheMapAndALaterPressDrawsOnIt() {
    ScopedWorkingFolder folder;
    QVERIFY(QFile::copy(ShippedMapFile(), folder.Path() + "/Skyvane.bmp"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    Form1->Edit2->setText("-20");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!SamePixels(Form1->Picture(), clean_));

    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QVERIFY(SamePixels(Form1->Picture(), clean_));
    QVERIFY(SamePixels(Form1->Picture(), QImage(ShippedMapFile())));
    QCOMPARE(Form1->Image1->Picture(), &Form1->Picture());
    QVERIFY(SamePixels(Form1->Image1->grab().toImage().copy(0, 0, 550, 401),
                       clean_.copy(0, 0, 550, 401)));

    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(CountColour(Form1->Picture(), kFuchsia) > 0);
    QVERIFY(SamePixels(Form1->Image1->grab().toImage().copy(0, 0, 550, 401),
                       Form1->Picture().copy(0, 0, 550, 401)));
  }

  void clearWithoutAGoodFileKeepsTheDrawings_data() {
    QTest::addColumn<QString>("fileKind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("not a bitmap") << "text";
    QTest::newRow("truncated bitmap") << "truncated";
    QTest::newRow("a folder of that name") << "folder";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("32768 x 32768 headers on a 2 GB sparse file") << "huge";
    QTest::newRow("54 bytes of headers of 2^31 - 1 a side") << "overflow";
  }

  void clearWithoutAGoodFileKeepsTheDrawings() {
    QFETCH(QString, fileKind);
    ScopedWorkingFolder folder;
    const QString path = folder.Path() + "/Skyvane.bmp";
    if (fileKind == "missing") {
      // With no local file "Clear" reads an installed copy where there is one.
      const QString installed = FirstInstalledMap();
      if (!installed.isEmpty()) QSKIP(qPrintable("an installed map exists: " + installed));
    }
    if (fileKind == "text") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("this is no picture\n");
    } else if (fileKind == "truncated") {
      QFile shipped(ShippedMapFile());
      QVERIFY(shipped.open(QIODevice::ReadOnly));
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(shipped.read(1000));
    } else if (fileKind == "folder") {
      QVERIFY(QDir(folder.Path()).mkdir("Skyvane.bmp"));
    } else if (fileKind == "fifo") {
      QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    } else if (fileKind == "zero") {
      QVERIFY(QFile::link("/dev/zero", path));
    } else if (fileKind == "huge" || fileKind == "overflow") {
      const int32_t side = fileKind == "huge" ? 32768 : 0x7fffffff;
      QByteArray headers(54, '\0');
      const auto put32 = [&headers](int at, uint32_t value) {
        for (int i = 0; i < 4; ++i) headers[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
      };
      headers[0] = 'B';
      headers[1] = 'M';
      put32(10, 54);
      put32(14, 40);
      put32(18, static_cast<uint32_t>(side));
      put32(22, static_cast<uint32_t>(side));
      headers[26] = 1;
      headers[28] = 24;
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(headers), qint64{54});
      if (fileKind == "huge") QVERIFY(file.resize(qint64{2} << 30));
    }
    // Should "Clear" ever wait on the FIFO, a writer that opens it after a
    // while lets the test end (and fail) instead of hanging.
    std::atomic<bool> done{false};
    std::atomic<bool> rescued{false};
    std::thread rescue([&done, &rescued, path, fileKind] {
      for (int i = 0; i < 200 && !done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (!done && fileKind == "fifo") {
        rescued = true;
        const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    });
    struct JoinRescue {
      std::atomic<bool>& done;
      std::thread& thread;
      ~JoinRescue() {
        done = true;
        thread.join();
      }
    } joinRescue{done, rescue};
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    const QImage drawn = Form1->Picture().copy();
    QVERIFY(!SamePixels(drawn, clean_));

    const MessageBoxSeen box =
        RunExpectingMessageBox([] { QTest::mouseClick(Form1->Button2, Qt::LeftButton); });
    QVERIFY(box.seen);
    QVERIFY2(box.text.contains("Skyvane.bmp"), qPrintable(box.text));
    QVERIFY2(box.text.size() > QString("Skyvane.bmp").size() + 10, qPrintable(box.text));
    QCOMPARE(box.title, QGuiApplication::applicationDisplayName());
    QVERIFY(SamePixels(Form1->Picture(), drawn));
    QVERIFY(SamePixels(Form1->Image1->grab().toImage().copy(0, 0, 550, 401),
                       drawn.copy(0, 0, 550, 401)));
    QVERIFY2(!rescued, "Clear waited on the file");
    const struct {
      const char* kind;
      const char* reason;
    } reasons[] = {
        {"fifo", "it is not a regular file"},
        {"zero", "it is not a regular file"},
        {"huge", "the file is larger than 256 MB"},
        {"overflow", "the picture is too large"},
    };
    for (const auto& r : reasons) {
      if (fileKind == r.kind) QVERIFY2(box.text.contains(r.reason), qPrintable(box.text));
    }
    // The window goes on: a press draws over the drawings.
    Form1->Edit2->setText("-20");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QVERIFY(!SamePixels(Form1->Picture(), drawn));
  }

  // The overlay controls in the strip under the map, laid out in a row: one
  // check box for each optional overlay of the overlays' list (in its pen's
  // colour), off by default, inside the window, clear of the map, of the
  // status line and of each other, every text fitting its box.
  void overlayControlsLieInTheStripUnderTheMap_data() {
    QTest::addColumn<QString>("text");
    for (const Overlay* overlay : OptionalOverlays()) {
      // An overlay that reads a file is an entry of the map's menu.
      if (overlay->flagValue != nullptr) continue;
      const QByteArray tag = QByteArray(overlay->name) + "CheckBox";
      QTest::newRow(tag.constData()) << QString::fromUtf8(overlay->checkBoxText);
    }
    QTest::newRow("rateNowCheckBox") << "Rate now";
    QTest::newRow("nightTotalCheckBox") << "Night total";
    QTest::newRow("darkSkyLmLabel") << "Dark-sky lm";
    QTest::newRow("darkSkyLmEdit") << "6,5";
    QTest::newRow("colourBar") << "";
  }

  void overlayControlsLieInTheStripUnderTheMap() {
    QFETCH(QString, text);
    auto* control = Form1->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control != nullptr);
    QVERIFY(control->isVisible());
    const QRect geometry(control->mapTo(Form1, QPoint(0, 0)), control->size());
    QVERIFY2(QRect(0, 441, 724, 39).contains(geometry), qPrintable(QString("%1,%2 %3x%4")
                                                                       .arg(geometry.x())
                                                                       .arg(geometry.y())
                                                                       .arg(geometry.width())
                                                                       .arg(geometry.height())));
    // Clear of the window's other controls and of the strip's.
    QList<QWidget*> others = Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    others += Form1->Overlays().strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* other : others) {
      if (other == control || other == Form1->Overlays().strip || !other->isVisible()) continue;
      const QRect otherGeometry(other->mapTo(Form1, QPoint(0, 0)), other->size());
      QVERIFY2(!otherGeometry.intersects(geometry), qPrintable(other->objectName()));
    }
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      QCOMPARE(box->text(), text);
      QVERIFY(!box->isChecked());
      const QFontMetrics metrics(box->font());
      QVERIFY(metrics.horizontalAdvance(text) + 20 <= box->width());
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
      QCOMPARE(label->text(), text);
      QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= label->width());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), text);
  }

  // The Moon's check box takes effect at the next "Calculate": its mark and
  // horizon line in the Moon's colour, also its legend.
  void moonTakesEffectAtTheNextCalculate() {
    Form1->DateTimePicker1->setDate(QDate(2026, 8, 27));  // near full Moon
    Form1->Overlays().LineCheckBox("moon")->setChecked(true);
    QCOMPARE(CountColour(Form1->Picture(), kMoonBlue), 0);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QVERIFY(CountColour(Form1->Picture(), kMoonBlue) > 100);
    QCOMPARE(Form1->Overlays().LineCheckBox("moon")->palette().color(QPalette::WindowText),
             QColor(0x56, 0xB4, 0xE9));
    QVERIFY(!Form1->Overlays().colourBar->Legend().has_value());
  }

  // The clouds, an entry of the map's menu: ticked, it reads the forecast
  // kept in the settings (no dialog), and the next "Calculate" greys the
  // overcast east and leaves the clear west; a forecast that misses the
  // instant is said in the status line and draws nothing.
  void cloudsEntryReadsTheKeptForecastAndGreysTheOvercastEast() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    TestCloudGrid grid;
    grid.northDeg = 60.0;
    grid.westDeg = -30.0;
    grid.stepDeg = 1.0;
    grid.ni = 91;
    grid.nj = 41;
    const auto percent = [](double, double lonEastDeg) { return lonEastDeg < 20.0 ? 0.0 : 100.0; };
    const QString file = dir.filePath("clouds.grib2");
    QVERIFY(WriteBytes(file.toStdString(), CloudGribBytes(grid, {{20260812, 0, 0, percent},
                                                                 {20260812, 0, 12, percent}})));
    QSettings(QStringLiteral("skyvane"), QStringLiteral("skyvane"))
        .setValue(QLatin1String(kCloudFileSetting), file);
    OverlayControls& overlays = Form1->Overlays();
    QVERIFY(overlays.menuOverlayAction != nullptr);
    QVERIFY(!overlays.menuOverlayAction->isChecked());
    // The cases after this one press without clouds: the entry is unticked
    // however this case ends, before its forecast's folder goes.
    struct Untick {
      QAction* action;
      ~Untick() { action->setChecked(false); }
    } untick{overlays.menuOverlayAction};
    Form1->DateTimePicker1->setDate(QDate(2026, 8, 12));
    Form1->Edit3->setText(QStringLiteral("3,0"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    const QImage plain = Form1->Picture().copy();
    overlays.menuOverlayAction->setChecked(true);
    QVERIFY(!AnyModalWidget());
    QVERIFY(overlays.menuOverlayAction->isChecked());
    QCOMPARE(overlays.CloudFile(), file);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    const QImage clouds = Form1->Picture().copy();
    const auto at = [](const QImage& picture, float lat, float lonEast) {
      return picture.pixel(MapX(-lonEast), MapY(lat));
    };
    const QRgb before = at(plain, 40.0f, 40.0f), after = at(clouds, 40.0f, 40.0f);
    QVERIFY(before != after);
    // 75 % of the grey 0x909090 over the map.
    QVERIFY(std::abs(qRed(after) - (0.75 * 0x90 + 0.25 * qRed(before))) <= 2.0);
    QCOMPARE(at(clouds, 40.0f, -15.0f), at(plain, 40.0f, -15.0f));
    QCOMPARE(at(clouds, -30.0f, 40.0f), at(plain, -30.0f, 40.0f));

    Form1->DateTimePicker1->setDate(QDate(2026, 8, 20));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QVERIFY2(Form1->statusLine->text().contains(QStringLiteral("2026-08-12T12:00:00Z")),
             qPrintable(Form1->statusLine->text()));
    QCOMPARE(at(Form1->Picture(), 40.0f, 40.0f), at(plain, 40.0f, 40.0f));
  }

  // A shading of the press under the lines, its colour bar shown beside; the
  // next press without it, and "Clear", take it away.
  void rateNowShadesTheMapAndShowsItsColourBar() {
    ScopedWorkingFolder folder;
    QVERIFY(QFile::copy(ShippedMapFile(), folder.Path() + "/Skyvane.bmp"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    const QImage linesOnly = Form1->Picture().copy();

    Form1->Overlays().rateNowCheckBox->setChecked(true);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QVERIFY(!SamePixels(Form1->Picture(), linesOnly));
    QVERIFY(CountColour(Form1->Picture(), kFuchsia) >= CountColour(linesOnly, kFuchsia));
    QVERIFY(Form1->Overlays().colourBar->Legend().has_value());
    QCOMPARE(QString::fromStdString(Form1->Overlays().colourBar->Legend()->title),
             QString("Rate now, % of ZHR (r 2.5)"));
    QVERIFY(SamePixels(Form1->Image1->grab().toImage().copy(0, 0, 550, 401),
                       Form1->Picture().copy(0, 0, 550, 401)));

    // The same press again without the shading: the lines alone, as before.
    Form1->Overlays().rateNowCheckBox->setChecked(false);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(SamePixels(Form1->Picture(), linesOnly));
    QVERIFY(!Form1->Overlays().colourBar->Legend().has_value());

    Form1->Overlays().nightTotalCheckBox->setChecked(true);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(Form1->Overlays().colourBar->Legend().has_value());
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QVERIFY(SamePixels(Form1->Picture(), clean_));
    QVERIFY(!Form1->Overlays().colourBar->Legend().has_value());
  }

  // A limiting magnitude that is no number or out of range is reported after
  // the four fields, and nothing is drawn.
  void badLimitingMagnitudeShowsItsMessageAndDrawsNothing_data() {
    QTest::addColumn<QString>("declination");
    QTest::addColumn<QString>("lm");
    QTest::addColumn<QString>("message");
    // A text that is no number names its field.
    QTest::newRow("letters") << "57"
                             << "dark"
                             << "Dark-sky lm: 'dark' is not a valid floating point value";
    QTest::newRow("too faint")
        << "57"
        << "8"
        << "The dark-sky limiting magnitude '8' must lie within 1 up to, not including, 7.93";
    QTest::newRow("negative")
        << "57"
        << "-1"
        << "The dark-sky limiting magnitude '-1' must lie within 1 up to, not including, 7.93";
    // The same range as every command's --lm.
    QTest::newRow("below one")
        << "57"
        << "0"
        << "The dark-sky limiting magnitude '0' must lie within 1 up to, not including, 7.93";
    QTest::newRow("fields first") << "x"
                                  << "dark"
                                  << "Dec deg: 'x' is not a valid floating point value";
  }

  void badLimitingMagnitudeShowsItsMessageAndDrawsNothing() {
    QFETCH(QString, declination);
    QFETCH(QString, lm);
    QFETCH(QString, message);
    QTRY_VERIFY(!AnyModalWidget());
    Form1->Edit2->setText(declination);
    Form1->Overlays().darkSkyLmEdit->setText(lm);
    Form1->Overlays().rateNowCheckBox->setChecked(true);
    const MessageBoxSeen box =
        RunExpectingMessageBox([] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, message);
    QVERIFY(SamePixels(Form1->Picture(), clean_));
  }

  // An installation moved to another prefix: the map in the data folder
  // beside the program's folder, none in the working folder.
  void clearWithoutALocalFileReadsTheInstalledCopy() {
    const std::string besideProgram =
        InstalledCleanMapFiles(QCoreApplication::applicationDirPath().toStdString()).front();
    const QString installed = QDir::cleanPath(QString::fromStdString(besideProgram));
    QFile::remove(installed);  // left by an interrupted run
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    struct Remove {
      QString file;
      ~Remove() { QFile::remove(file); }
    } remove{installed};
    QVERIFY(QFile::copy(ShippedMapFile(), installed));

    ScopedWorkingFolder folder;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!SamePixels(Form1->Picture(), clean_));
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    QVERIFY(SamePixels(Form1->Picture(), clean_));

    // A bad file in the working folder is still reported, the copy unused.
    {
      QFile file(folder.Path() + "/Skyvane.bmp");
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("this is no picture\n");
    }
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    const QImage drawn = Form1->Picture().copy();
    const MessageBoxSeen box =
        RunExpectingMessageBox([] { QTest::mouseClick(Form1->Button2, Qt::LeftButton); });
    QVERIFY(box.seen);
    QVERIFY2(box.text.contains("Skyvane.bmp"), qPrintable(box.text));
    QVERIFY(SamePixels(Form1->Picture(), drawn));
  }

 private:
  // The first installed copy of the map that "Clear" would read, or empty.
  static QString FirstInstalledMap() {
    for (const std::string& file :
         InstalledCleanMapFiles(QCoreApplication::applicationDirPath().toStdString())) {
      if (QFileInfo(QString::fromStdString(file)).isFile()) return QString::fromStdString(file);
    }
    return {};
  }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
