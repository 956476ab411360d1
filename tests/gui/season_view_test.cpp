// The "Season" view of the "Night" window and the season page of the report,
// against the built program's `skyvane season --json`.

#include "season_view.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "night_report.h"
#include "night_window.h"
#include "shower_source.h"

namespace {

QJsonObject SeasonOfCommand(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(SKYVANE_EXECUTABLE), QStringList{"season", "--json"} + args);
  if (!p.waitForFinished(120000) || p.exitCode() != 0) {
    qWarning("skyvane season failed: %s", p.readAllStandardError().constData());
    return {};
  }
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QString IsoText(int year, int month, int day) {
  return QStringLiteral("%1-%2-%3")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(day, 2, 10, QLatin1Char('0'));
}

ShowerCatalogue Catalogue() {
  std::string message;
  return ProgramShowerCatalogue(std::nullopt, &message);
}

NightRequest NightOf(const char* code, int year, int month, int day, double lat, double lon) {
  NightRequest q;
  q.showerCode = code;
  q.date = {year, month, day};
  q.latDeg = lat;
  q.lonEastDeg = lon;
  return q;
}

}  // namespace

class SeasonViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The "Season" tab shows the season of the night's shower at its place:
  // the nights, their totals and the best night of `skyvane season`; the
  // season of a night across the new year is the one that holds it.
  void seasonTabShowsTheSeasonOfTheCommand_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("night");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<int>("seasonYear");
    QTest::newRow("Geminids at 45 N 10 E") << "GEM" << QDate(2026, 12, 13) << 45.0 << 10.0 << 2026;
    QTest::newRow("Perseids at 35 S 150 E")
        << "PER" << QDate(2026, 8, 12) << -35.0 << 150.0 << 2026;
    QTest::newRow("Quadrantids from December")
        << "QUA" << QDate(2026, 12, 30) << 52.0 << -1.5 << 2027;
  }
  void seasonTabShowsTheSeasonOfTheCommand() {
    QFETCH(QString, code);
    QFETCH(QDate, night);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(int, seasonYear);
    NightForm form(Catalogue());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ShowNight(
        NightOf(code.toLatin1().constData(), night.year(), night.month(), night.day(), lat, lon));
    QVERIFY(form.Night() != nullptr);
    QCOMPARE(form.ViewTabs->currentWidget(), form.ChartView);
    QCOMPARE(form.Season->Shown(), nullptr);  // computed when first shown

    QTabBar* tabs = form.ViewTabs->tabBar();
    QCOMPARE(tabs->tabText(1), QString("Season"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(form.ViewTabs->currentWidget(), form.Season);
    QVERIFY(form.Season->isVisible());
    const std::shared_ptr<const Season> season = form.Season->Shown();
    QVERIFY(season != nullptr);
    QVERIFY(form.Season->chartView->Chart().has_value());

    const QJsonObject json =
        SeasonOfCommand({"--shower", code, "--lat", QString::number(lat), "--lon",
                         QString::number(lon), "--year", QString::number(seasonYear)});
    const QJsonArray nights = json.value("nights").toArray();
    QCOMPARE(static_cast<qsizetype>(season->nights.size()), nights.size());
    for (qsizetype i = 0; i < nights.size(); ++i) {
      const SeasonNight& n = season->nights[static_cast<size_t>(i)];
      const QJsonObject row = nights[i].toObject();
      QCOMPARE(IsoText(n.date.year, n.date.month, n.date.day), row.value("date").toString());
      // The command prints 4 significant digits at most: half a unit of the last.
      const double printed = row.value("expectedTotal").toDouble();
      QVERIFY2(std::fabs(n.expectedTotal - printed) <=
                   0.0051 * std::max(1.0, std::fabs(printed) / 100.0),
               qPrintable(row.value("date").toString()));
    }
    QVERIFY(season->bestNight.has_value());
    const SeasonNight& best = season->nights[*season->bestNight];
    const QString bestDate = IsoText(best.date.year, best.date.month, best.date.day);
    QCOMPARE(bestDate, json.value("bestNight").toString());
    QCOMPARE(form.Season->chartView->Chart()->bestNight, season->bestNight);
    QVERIFY2(form.Season->summaryLabel->text().contains(bestDate),
             qPrintable(form.Season->summaryLabel->text()));

    // Another night at another place, with the view open: its season at once.
    form.ShowNight(
        NightOf(code.toLatin1().constData(), night.year(), night.month(), night.day(), -lat, lon));
    QVERIFY(form.Season->Shown() != nullptr);
    QVERIFY(form.Season->Shown() != season);
    QCOMPARE(form.Season->Shown()->nights.size(), season->nights.size());
  }

  // A radiant typed by hand has no season: the view says so.
  void radiantByHandHasNoSeason() {
    NightForm form(Catalogue());
    NightRequest q = NightOf("GEM", 2026, 12, 13, 45.0, 10.0);
    q.showerCode.reset();
    q.raHours = 7.5;
    q.decDeg = 33.0;
    form.ShowNight(q);
    QVERIFY(form.Night() != nullptr);
    form.SeasonClick();
    QCOMPARE(form.Season->Shown(), nullptr);
    QVERIFY(!form.Season->chartView->Chart().has_value());
    QVERIFY(form.Season->summaryLabel->text().contains("shower"));
  }

  // The report has the season's chart and its table on pages of their own
  // after the night's and its chart's.
  void reportHasTheSeasonPage() {
    NightForm form(Catalogue());
    form.ShowNight(NightOf("GEM", 2026, 12, 13, 45.0, 10.0));
    QVERIFY(form.Night() != nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QCOMPARE(WriteNightReport(*form.Night(), form.Request(), Catalogue(), MapOverlayOptions{},
                              ReportPaper::kA4, path),
             QString());
    QProcess text;
    text.start("pdftotext", {"-f", "3", "-l", "3", path, "-"});
    QVERIFY(text.waitForFinished(30000));
    QCOMPARE(text.exitCode(), 0);
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(page.contains("The season at one place: Geminids (GEM)"), qPrintable(page));
    QProcess tableText;
    tableText.start("pdftotext", {"-f", "4", "-l", "4", path, "-"});
    QVERIFY(tableText.waitForFinished(30000));
    QCOMPARE(tableText.exitCode(), 0);
    const QString tablePage = QString::fromUtf8(tableText.readAllStandardOutput());
    const QJsonObject json =
        SeasonOfCommand({"--shower", "GEM", "--lat", "45", "--lon", "10", "--year", "2026"});
    QVERIFY2(tablePage.contains("Best night: " + json.value("bestNight").toString()),
             qPrintable(tablePage));
    // No cell of the table is cut by its column: the maximum's "(maximum)"
    // shows whole, its closing parenthesis inked in the page as poppler
    // renders it (where pdftotext places it, clip or no clip).
    QProcess words;
    words.start("pdftotext", {"-f", "4", "-l", "4", "-bbox", path, "-"});
    QVERIFY(words.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(words.readAllStandardOutput());
    const QRegularExpressionMatch word =
        QRegularExpression(
            R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">\(maximum\)<)re")
            .match(boxes);
    QVERIFY2(word.hasMatch(), qPrintable(boxes.left(2000)));
    QProcess render;
    render.start("pdftoppm", {"-f", "4", "-l", "4", "-r", "288", "-png", "-singlefile", path,
                              dir.filePath("season")});
    QVERIFY(render.waitForFinished(60000));
    const QImage pageImage(dir.filePath("season.png"));
    QVERIFY(!pageImage.isNull());
    const double pixelsPerPoint = 288.0 / 72.0;
    const int right = static_cast<int>(word.captured(3).toDouble() * pixelsPerPoint);
    const int top = static_cast<int>(word.captured(2).toDouble() * pixelsPerPoint);
    const int bottom = static_cast<int>(word.captured(4).toDouble() * pixelsPerPoint);
    int inked = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = right - static_cast<int>(2.5 * pixelsPerPoint); x <= right; ++x) {
        inked += qGray(pageImage.pixel(x, y)) < 128 ? 1 : 0;
      }
    }
    QVERIFY2(inked >= 6, qPrintable(QString::number(inked)));
    // The night's page is still the first.
    QProcess first;
    first.start("pdftotext", {"-f", "1", "-l", "1", path, "-"});
    QVERIFY(first.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(first.readAllStandardOutput()).contains("Best hour"));

    // A radiant typed by hand: the night's page and its chart's alone.
    NightRequest byHand = form.Request();
    byHand.showerCode.reset();
    byHand.raHours = 7.5;
    byHand.decDeg = 33.0;
    form.ShowNight(byHand);
    QCOMPARE(WriteNightReport(*form.Night(), form.Request(), Catalogue(), MapOverlayOptions{},
                              ReportPaper::kA4, path),
             QString());
    QProcess info;
    info.start("pdfinfo", {path});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression("Pages:\\s+2\\n")));
  }
};

QTEST_MAIN(SeasonViewTest)
#include "season_view_test.moc"
