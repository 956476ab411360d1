// The "Night" window opened by a click on the map, and the status line under
// the map, driven through the real widgets on an X server.
#include "night_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SkyvaneU1.h"
#include "language.h"
#include "night_events.h"
#include "observation_store.h"
#include "options.h"
#include "overlay_controls.h"
#include "place_option.h"
#include "projection.h"
#include "season_view.h"
#include "shower_choice.h"
#include "shower_source.h"
#include "time_zone.h"
#include "where.h"
#include "where_view.h"
#include "window_messages.h"
#include "windows_main.h"

class NightWindowTest : public QObject {
  Q_OBJECT
 private:
  void Start() {
    DestroyForms();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    StartWindows();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->DateTimePicker1->setDate(QDate(2026, 8, 12));
    Form1->Edit3->setText(QStringLiteral("22.0"));
  }
  QTemporaryDir data_;

 private slots:
  void initTestCase() {
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  }
  void cleanupTestCase() { DestroyForms(); }

  // A click on a pixel of the map opens the window for that pixel's centre.
  void clickOnTheMapOpensTheNightOfThatPlace_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("latDeg");
    QTest::addColumn<double>("lonEastDeg");
    // Centres: lonWest = (264 - (x + 0.5)) * 180/264, lat = (256 - (y + 0.5)) * 90/168.
    QTest::newRow("central Europe") << 273 << 158 << 52.232142857142854 << 6.4772727272727275;
    QTest::newRow("south-west") << 100 << 300 << -23.839285714285715 << -111.47727272727273;
  }
  void clickOnTheMapOpensTheNightOfThatPlace() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(double, latDeg);
    QFETCH(double, lonEastDeg);
    Start();
    const int index = Form1->showerComboBox->findData(QStringLiteral("PER"));
    QVERIFY(index > 0);
    Form1->showerComboBox->setCurrentIndex(index);
    QCOMPARE(Form1->Night(), nullptr);
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(x, y));
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(night));
    // The place read back: the inverse projection's centre, exactly.
    QCOMPARE_EQ(night->Request().latDeg, LatOfRowCentre(y));
    QCOMPARE_EQ(night->Request().lonEastDeg, -LonWestOfColumnCentre(x));
    QVERIFY(std::fabs(night->Request().latDeg - latDeg) < 1e-9);
    QVERIFY(std::fabs(night->Request().lonEastDeg - lonEastDeg) < 1e-9);
    QCOMPARE(night->LatEdit->text(), QString::number(latDeg, 'f', 4));
    QCOMPARE(night->LonEdit->text(), QString::number(lonEastDeg, 'f', 4));
    // The picker's shower and date, and a chart for them.
    QCOMPARE(night->Request().showerCode.value_or(""), std::string("PER"));
    QCOMPARE(night->Request().date.day, 12);
    QVERIFY(night->Night() != nullptr);
    QVERIFY(night->Night()->chart.title.contains(QStringLiteral("Perseids")));
    QVERIFY(!night->Night()->chart.plan.steps.empty());
    QVERIFY(night->MessageLabel->text().isEmpty());
  }

  // "Save report…" writes the one-page PDF of the night shown.
  void saveReportWritesTheNightShown() {
    Start();
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(273, 158));
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr && night->Night() != nullptr);
    QVERIFY(static_cast<bool>(night->WriteReport));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QCOMPARE(night->WriteReport(*night->Night(), night->Request(), path), QString());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(page.contains(QStringLiteral("52.23° N, 6.48° E")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("Best hour")), qPrintable(page));
    // A name that is not a PDF file is refused with a message.
    QVERIFY(
        !night
             ->WriteReport(*night->Night(), night->Request(), dir.filePath(QStringLiteral("r.txt")))
             .isEmpty());
  }

  // A date beyond the nights the program computes: a message in the
  // windows' words under the map, no window.
  void aClickOnALastDateSaysWhy() {
    Start();
    Form1->DateTimePicker1->setDate(QDate(9999, 12, 31));
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(273, 158));
    QCOMPARE(Form1->Night(), nullptr);
    QCOMPARE(Form1->statusLine->text(),
             QStringLiteral("Date: a night's date lies within 0001-01-02 to 9999-12-30"));
  }

  void clickOffTheEarthOpensNothing() {
    Start();
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(300, 40));
    QCOMPARE(Form1->Night(), nullptr);
  }

  void typedPlaceAndZoneShowTheirNight() {
    Start();
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(273, 158));
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    night->LatEdit->setText(QStringLiteral("-33.87"));
    night->LonEdit->setText(QStringLiteral("151,21"));
    night->ZoneEdit->setText(QStringLiteral("Australia/Sydney"));
    QTest::mouseClick(night->ShowButton, Qt::LeftButton);
    QCOMPARE_EQ(night->Request().latDeg, -33.87);
    QCOMPARE_EQ(night->Request().lonEastDeg, 151.21);
    QCOMPARE(night->Request().clock.name, std::string("Australia/Sydney"));
    QVERIFY(night->Night()->chart.zoneName.contains(QStringLiteral("Australia/Sydney")));
    // Bad input: a message, the night shown stays.
    night->ZoneEdit->setText(QStringLiteral("Nowhere/Atlantis"));
    QTest::mouseClick(night->ShowButton, Qt::LeftButton);
    QVERIFY(night->MessageLabel->text().contains(QStringLiteral("Nowhere/Atlantis")));
    QCOMPARE(night->Request().clock.name, std::string("Australia/Sydney"));
    night->LatEdit->setText(QStringLiteral("95"));
    QTest::mouseClick(night->ShowButton, Qt::LeftButton);
    QVERIFY(night->MessageLabel->text().contains(QStringLiteral("Latitude")));
    QCOMPARE_EQ(night->Request().latDeg, -33.87);
  }

  // A new click on the map keeps the zone typed in the Night window and
  // takes the shower picked since.
  void aNewClickKeepsTheTypedZoneAndFollowsThePickedShower() {
    Start();
    Form1->showerComboBox->setCurrentIndex(Form1->showerComboBox->findData(QStringLiteral("PER")));
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(273, 158));
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr && night->Night() != nullptr);
    QCOMPARE(night->Request().clock.kind, ClockKind::kMeanSolar);

    struct Case {
      const char* zone;
      ClockKind kind;
      const char* name;  // of the zone shown in the chart
      const char* shower;
      QPoint pixel;
    };
    const Case cases[] = {
        {"Europe/Berlin", ClockKind::kNamed, "Europe/Berlin", "KCG", {280, 150}},
        {"2", ClockKind::kFixed, "", "PER", {100, 300}},
        {"", ClockKind::kMeanSolar, "", "KCG", {273, 158}},
    };
    for (const Case& c : cases) {
      // Typed, not shown: only the new click reads it.
      QTest::keyClick(night->ZoneEdit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(night->ZoneEdit, Qt::Key_Delete);
      QTest::keyClicks(night->ZoneEdit, QString::fromLatin1(c.zone));
      const int index = Form1->showerComboBox->findData(QString::fromLatin1(c.shower));
      QVERIFY2(index > 0, c.shower);
      Form1->showerComboBox->setCurrentIndex(index);
      QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, c.pixel);
      QCOMPARE(Form1->Night(), night);
      QCOMPARE(night->Request().clock.kind, c.kind);
      QCOMPARE(night->Request().clock.name, std::string(c.name));
      QCOMPARE(night->ZoneEdit->text(), QString::fromLatin1(c.zone));
      QCOMPARE(night->Request().showerCode.value_or(""), std::string(c.shower));
      QCOMPARE_EQ(night->Request().latDeg, LatOfRowCentre(c.pixel.y()));
      QVERIFY(night->Night()->chart.title.contains(QString::fromLatin1(c.shower)));
      QVERIFY2(night->MessageLabel->text().isEmpty(), qPrintable(night->MessageLabel->text()));
    }
    QCOMPARE(night->Request().clock.hours, 0.0);

    // A zone that does not read: the clicked place is put in the fields, the
    // reason shown, the night shown before stays.
    const NightRequest before = night->Request();
    night->ZoneEdit->setText(QStringLiteral("Nowhere/Atlantis"));
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(100, 300));
    QVERIFY(night->MessageLabel->text().contains(QStringLiteral("Nowhere/Atlantis")));
    QCOMPARE(night->LatEdit->text(), QString::number(LatOfRowCentre(300), 'f', 4));
    QCOMPARE_EQ(night->Request().latDeg, before.latDeg);
    QCOMPARE(night->ZoneEdit->text(), QStringLiteral("Nowhere/Atlantis"));
  }

  // The Night window without a mouse: Ctrl+N in the main window opens it
  // with the inputs' date and shower and the focus in its latitude; the
  // place and zone are typed, Enter shows the night; Tab reaches its tabs
  // and the arrow keys turn to "Season".
  void theNightWindowWorksWithoutAMouse() {
    Start();
    Form1->showerComboBox->setCurrentIndex(Form1->showerComboBox->findData(QStringLiteral("PER")));
    QTest::keyClick(Form1->Button1, Qt::Key_N, Qt::ControlModifier);
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(night));
    QTRY_COMPARE(QApplication::focusWidget(), night->LatEdit);
    QVERIFY(night->LatEdit->text().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("52.5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), night->LonEdit);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("13,4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), night->ZoneEdit);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Europe/Berlin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(night->Night() != nullptr);
    QCOMPARE_EQ(night->Request().latDeg, 52.5);
    QCOMPARE_EQ(night->Request().lonEastDeg, 13.4);
    QCOMPARE(night->Request().showerCode.value_or(""), std::string("PER"));
    QCOMPARE(night->Request().date.day, 12);
    QCOMPARE(night->Request().clock.name, std::string("Europe/Berlin"));
    // On through the buttons to the tab bar, then to the Season view.
    QTabBar* tabs = night->ViewTabs->tabBar();
    for (int i = 0; i < 12 && QApplication::focusWidget() != tabs; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), tabs);
    QTest::keyClick(tabs, Qt::Key_Right);
    QCOMPARE(night->ViewTabs->currentWidget(), static_cast<QWidget*>(night->Season));
    // Ctrl+N again brings the same window with its place (whether it takes
    // the focus from a window shown already is the window manager's say).
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1->Button1, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Form1->Night(), night);
    QCOMPARE_EQ(night->Request().latDeg, 52.5);
    QCOMPARE(night->LatEdit->text(), QStringLiteral("52.5000"));
    QVERIFY(night->isVisible());
  }

  // The place field: a clear name fills latitude, longitude and zone from
  // the gazetteer and shows the night there; an unclear one lists its
  // candidates to choose from; an unknown one names the nearest names.
  // Coordinates are GeoNames' own (cities500: Berlin 52.52437 N 13.41053 E,
  // Wien 48.20849 N 16.37208 E).
  void typedPlaceNameFillsThePlaceAndShowsItsNight() {
    Start();
    Form1->showerComboBox->setCurrentIndex(Form1->showerComboBox->findData(QStringLiteral("PER")));
    QTest::keyClick(Form1->Button1, Qt::Key_N, Qt::ControlModifier);
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(night));
    const struct {
      const char* typed;
      double lat;
      double lon;
      const char* zone;
    } found[] = {{"berlin", 52.52437, 13.41053, "Europe/Berlin"},
                 {"Wien", 48.20849, 16.37208, "Europe/Vienna"}};
    for (const auto& c : found) {
      night->PlaceEdit->clear();
      QTest::keyClicks(night->PlaceEdit, QString::fromUtf8(c.typed));
      night->PlaceCompleter->popup()->hide();
      QTest::keyClick(night->PlaceEdit, Qt::Key_Return);
      QVERIFY2(std::fabs(night->LatEdit->text().toDouble() - c.lat) < 1e-4, c.typed);
      QVERIFY2(std::fabs(night->LonEdit->text().toDouble() - c.lon) < 1e-4, c.typed);
      QCOMPARE(night->ZoneEdit->text(), QString::fromUtf8(c.zone));
      QVERIFY(night->Night() != nullptr);
      QVERIFY2(std::fabs(night->Request().latDeg - c.lat) < 1e-4, c.typed);
      QCOMPARE(night->Request().clock.name, std::string(c.zone));
      QVERIFY2(night->MessageLabel->text().isEmpty(), qPrintable(night->MessageLabel->text()));
    }
    // Typing a prefix offers the larger places, the most populous first.
    night->PlaceEdit->clear();
    QTest::keyClicks(night->PlaceEdit, QStringLiteral("Berl"));
    QTRY_VERIFY(night->PlaceCompleter->popup()->isVisible());
    QCOMPARE(night->PlaceCompleter->currentCompletion().left(8), QStringLiteral("Berlin, "));
    night->PlaceCompleter->popup()->hide();
    // "Springfield": Missouri's and Massachusetts' are too close in
    // people to choose; both are offered, and the one picked is shown.
    const double shownLat = night->Request().latDeg;
    night->PlaceEdit->setText(QStringLiteral("Springfield"));
    QVERIFY(!night->PlaceClick());
    QVERIFY(night->MessageLabel->text().contains(QStringLiteral("Springfield")));
    QCOMPARE_EQ(night->Request().latDeg, shownLat);
    QTRY_VERIFY(night->PlaceCompleter->popup()->isVisible());
    QStringList offered;
    for (int i = 0; i < night->PlaceCompleter->completionCount(); ++i) {
      night->PlaceCompleter->setCurrentRow(i);
      offered.push_back(night->PlaceCompleter->currentCompletion());
    }
    QVERIFY2(offered.contains(QStringLiteral("Springfield, Missouri, US")),
             qPrintable(offered.join(QStringLiteral(" | "))));
    QVERIFY2(offered.contains(QStringLiteral("Springfield, Massachusetts, US")),
             qPrintable(offered.join(QStringLiteral(" | "))));
    const int missouri =
        static_cast<int>(offered.indexOf(QStringLiteral("Springfield, Missouri, US")));
    const QModelIndex row = night->PlaceCompleter->completionModel()->index(missouri, 0);
    night->PlaceCompleter->popup()->setCurrentIndex(row);
    QTest::keyClick(night->PlaceCompleter->popup(), Qt::Key_Return);
    QTRY_VERIFY(std::fabs(night->Request().latDeg - 37.21533) < 1e-3);
    QCOMPARE(night->ZoneEdit->text(), QStringLiteral("America/Chicago"));
    // A name of no place: the nearest names, the night shown stays.
    night->PlaceEdit->setText(QStringLiteral("Berlinnn"));
    QVERIFY(!night->PlaceClick());
    QVERIFY(night->MessageLabel->text().contains(QStringLiteral("Berlin")));
    QVERIFY(std::fabs(night->Request().latDeg - 37.21533) < 1e-3);
  }

  // "Where to go": the sites within the radius of the night's place, found
  // off the window's thread; a site's row shows its night, whose total is
  // the one listed (two paths: the ranking's and the night's).
  void whereToGoListsTheSitesAndShowsASitesNight() {
    Start();
    Form1->showerComboBox->setCurrentIndex(Form1->showerComboBox->findData(QStringLiteral("PER")));
    QTest::keyClick(Form1->Button1, Qt::Key_N, Qt::ControlModifier);
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(night));
    WhereView* where = night->Where;
    night->ViewTabs->setCurrentWidget(where);
    // No night yet: the message says what to do.
    QTest::mouseClick(where->FindButton, Qt::LeftButton);
    QVERIFY(!where->Busy());
    QVERIFY(!where->MessageLabel->text().isEmpty());
    night->PlaceEdit->setText(QStringLiteral("Berlin"));
    QVERIFY(night->PlaceClick());
    // A radius out of range is refused with the field named.
    where->RadiusEdit->setText(QStringLiteral("0"));
    QTest::mouseClick(where->FindButton, Qt::LeftButton);
    QVERIFY(!where->Busy());
    QVERIFY(where->MessageLabel->text().contains(QStringLiteral("Radius")));
    where->RadiusEdit->setText(QStringLiteral("30"));
    QTest::keyClick(where->RadiusEdit, Qt::Key_Return);
    QVERIFY(where->Busy());
    QVERIFY(!where->FindButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!where->Busy(), 60000);
    QVERIFY(where->FindButton->isEnabled());
    QVERIFY(where->HomeSite().has_value());
    const double homeTotal = where->HomeSite()->expectedTotal;
    const double homeSky = where->HomeSite()->sky.zenithMagArcsec2;
    QCOMPARE(where->Sites().size(), std::size_t{10});
    QCOMPARE(where->SiteTable->rowCount(), 10);
    for (int r = 0; r < 10; ++r) {
      const WhereSite& site = where->Sites()[static_cast<std::size_t>(r)];
      QVERIFY(site.distanceKm <= 30.0 + 1e-9);
      // Darker than Berlin's centre, and more meteors there.
      QVERIFY(site.sky.zenithMagArcsec2 > homeSky);
      QVERIFY2(site.expectedTotal >= homeTotal, qPrintable(QString::number(site.expectedTotal)));
      QCOMPARE(where->SiteTable->item(r, 0)->text(), QString::fromStdString(site.name));
      QCOMPARE(where->SiteTable->item(r, 4)->text(), QString::number(site.expectedTotal, 'f', 0));
    }
    // Without a forecast no cloud column.
    QVERIFY(where->SiteTable->isColumnHidden(6));
    const WhereSite third = where->Sites()[2];
    const QRect cell = where->SiteTable->visualItemRect(where->SiteTable->item(2, 0));
    QVERIFY(where->SiteTable->viewport()->rect().contains(cell.center()));
    // A double click as the X server sends it: a press and release, then
    // the second press as a double click.
    QTest::mouseClick(where->SiteTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(where->SiteTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_COMPARE(night->ViewTabs->currentWidget(), static_cast<QWidget*>(night->ChartView));
    QCOMPARE_EQ(night->Request().latDeg, third.latDeg);
    QCOMPARE_EQ(night->Request().lonEastDeg, third.lonEastDeg);
    QCOMPARE(night->Request().clock.name, std::string("Europe/Berlin"));
    QCOMPARE_EQ(night->Night()->chart.plan.expectedTotal, third.expectedTotal);
    // The list stays for another site.
    QCOMPARE(where->SiteTable->rowCount(), 10);
  }

  // The engines' reasons shown in the window's language: a shower out of
  // season in German in the Night view.
  void aShowerOutOfSeasonIsSaidInTheChosenLanguage() {
    Start();
    Form1->showerComboBox->setCurrentIndex(Form1->showerComboBox->findData(QStringLiteral("PER")));
    QTest::keyClick(Form1->Button1, Qt::Key_N, Qt::ControlModifier);
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/skyvane_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&german));
    NightRequest q = night->Request();
    q.showerCode = "PER";
    q.date = {2026, 12, 17};
    q.latDeg = 52.5;
    q.lonEastDeg = 13.4;
    night->ShowNight(q);
    const QString shown = night->MessageLabel->text();
    QCoreApplication::removeTranslator(&german);
    QVERIFY2(shown.startsWith(QStringLiteral("PER ")), qPrintable(shown));
    QVERIFY2(
        shown.contains(QStringLiteral("2026-12-17")) && shown.contains(QStringLiteral("07-17")),
        qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("is not active")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("nicht aktiv")), qPrintable(shown));
  }

  // A typed time zone that is none, in German in the Night view's message
  // line (the engines' own time-zone messages: the test below).
  void aTimeZoneFaultIsSaidInTheChosenLanguage() {
    Start();
    QTest::keyClick(Form1->Button1, Qt::Key_N, Qt::ControlModifier);
    NightForm* night = Form1->Night();
    QVERIFY(night != nullptr);
    // German as chosen at start-up (--lang de): the catalogue the window's
    // own texts and the engines' messages are looked up in.
    QVERIFY(SelectLanguage("de"));
    night->LatEdit->setText(QStringLiteral("52.5"));
    night->LonEdit->setText(QStringLiteral("13.4"));
    night->ZoneEdit->setText(QStringLiteral("Mars/Olympus_Mons"));
    night->ShowClick();
    const QString typed = night->MessageLabel->text();
    QVERIFY(SelectLanguage("en"));
    QVERIFY2(typed.contains(QStringLiteral("Mars/Olympus_Mons")) &&
                 typed.contains(QStringLiteral("nicht bekannt")),
             qPrintable(typed));
  }

  // Every engine message the windows show, as the engines write it, is
  // shown in German: none left in English, every variable part kept.
  void theEnginesMessagesAreTranslatedWhereShown() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::string catalogueMessage;
    const ShowerCatalogue catalogue = ProgramShowerCatalogue(std::nullopt, &catalogueMessage);
    // Each message as an engine throws it, and a part it must keep.
    std::vector<std::pair<std::string, QString>> thrown;
    const auto usage = [&](const std::function<void()>& call, const QString& kept) {
      try {
        call();
        QFAIL("no fault");
      } catch (const options::UsageError& e) {
        thrown.emplace_back(e.message, kept);
      }
    };
    const auto fault = [&](const std::function<void()>& call, const QString& kept) {
      try {
        call();
        QFAIL("no fault");
      } catch (const std::exception& e) {
        thrown.emplace_back(e.what(), kept);
      }
    };
    usage(
        [] {
          TimeZoneValue(options::Option{"Time zone", "Mars/Olympus_Mons"});
        },
        QStringLiteral("Mars/Olympus_Mons"));
    usage(
        [] {
          TimeZoneValue(options::Option{"Time zone", "UTC+15:00"});
        },
        QStringLiteral("UTC+15:00"));
    usage(
        [] {
          PlaceClock(PlaceSite{52.5, 13.4, "Mars/Olympus_Mons", 0, "Olympus"});
        },
        QStringLiteral("Olympus"));
    usage([&] { ChosenShower(catalogue, "PEX"); }, QStringLiteral("PER"));
    fault([] { ComputeNightEvents(2026, 8, 12, 95.0, 13.4, 3.0, 57.0); }, QStringLiteral("90"));
    fault([] { ObservationStore(QDir::tempPath().toStdString(), ObservationStore::Mode::kRead); },
          QDir::tempPath());
    fault(
        [&] {
          ObservationStore(dir.filePath(QStringLiteral("none.sqlite")).toStdString(),
                           ObservationStore::Mode::kExisting);
        },
        QStringLiteral("none.sqlite"));
    fault(
        [&] {
          WhereRequest where;
          where.home = NightRequest{};
          where.radiusKm = 0.0;
          FindWhereToGo(where, catalogue, ProgramGazetteer());
        },
        QStringLiteral("500"));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/skyvane_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&german));
    std::vector<std::pair<QString, QString>> shown;
    for (const auto& [english, kept] : thrown) {
      shown.emplace_back(WindowMessage(english), QString::fromStdString(english));
    }
    QCoreApplication::removeTranslator(&german);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto& [german_text, english] = shown[i];
      QVERIFY2(german_text != english, qPrintable(english));
      QVERIFY2(german_text.contains(thrown[i].second), qPrintable(german_text));
      QVERIFY2(!german_text.contains(QRegularExpression(QStringLiteral("%\\d"))),
               qPrintable(german_text));
    }
  }

  // At the window's default size the pointer's line with the nearest place
  // is wider than the status line: the line shows it cut with "…" within
  // its width, and the map's tooltip shows it whole; a line that fits has
  // no tooltip, and the pointer off the map leaves neither.
  void aPointerLineTooWideIsCutAndShownWholeAsTheMapsTooltip() {
    Start();
    QCOMPARE(Form1->statusLine->width(), 318);
    QTest::mouseMove(Form1->Image1, QPoint(280, 150));
    QTRY_VERIFY(!Form1->PointerLine().isEmpty());
    const QString whole = Form1->PointerLine();
    QVERIFY2(whole.contains(QStringLiteral(" of ")), qPrintable(whole));  // the nearest place
    const QFontMetrics metrics = Form1->statusLine->fontMetrics();
    QVERIFY(metrics.horizontalAdvance(whole) > Form1->statusLine->width());
    const QString shown = Form1->statusLine->text();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(whole.startsWith(shown.chopped(1)));
    QVERIFY(metrics.horizontalAdvance(shown) <= Form1->statusLine->width());
    QCOMPARE(Form1->Image1->toolTip(), whole);
    // The map's tooltip event shows the whole line.
    QHelpEvent help(QEvent::ToolTip, QPoint(273, 158),
                    Form1->Image1->mapToGlobal(QPoint(273, 158)));
    QApplication::sendEvent(Form1->Image1, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), whole);
    // The pointer leaves the map: no line, no tooltip.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Form1->Image1, &leave);
    QVERIFY(Form1->statusLine->text().isEmpty());
    QVERIFY(Form1->Image1->toolTip().isEmpty());
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  void statusLineFollowsThePointer() {
    Start();
    QTest::mouseMove(Form1->Image1, QPoint(273, 158));
    QTRY_VERIFY(Form1->statusLine->text().startsWith(QStringLiteral("52.2° N  6.5° E")));
    // The whole line: the status line shows as much as fits.
    QVERIFY(Form1->PointerLine().contains(QStringLiteral("radiant")));
    QVERIFY(Form1->PointerLine().contains(QStringLiteral("Sun")));
    QVERIFY(Form1->PointerLine().contains(QStringLiteral("rate")));
    QTest::mouseMove(Form1->Image1, QPoint(100, 300));
    QTRY_VERIFY(Form1->statusLine->text().startsWith(QStringLiteral("23.8° S  111.5° W")));
    // The line lies in the strip under the map, clear of the other controls.
    const QRect line = Form1->statusLine->geometry();
    QVERIFY(line.top() > Form1->Image1->geometry().bottom());
    for (QWidget* other : Form1->findChildren<QWidget*>()) {
      if (other == Form1->statusLine || other->parent() != Form1 || !other->isVisible()) continue;
      QVERIFY2(!other->geometry().intersects(line), qPrintable(other->objectName()));
    }
  }
};

QTEST_MAIN(NightWindowTest)
#include "night_window_test.moc"
