// The "Shower" picker of the main window, driven through its real widgets.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "SkyvaneU1.h"
#include "gui_support.h"
#include "picture.h"
#include "shower_picker.h"
#include "windows_main.h"

namespace {

// The 2022 tau-Herculid outburst (IMO): maximum 2022-05-31 about 05 UT.
constexpr const char* kOutburst =
    "shower,TAH,61,tau-Herculids 2022,05-30,06-01,69.42,209,28,,,12,3.0,var\n";

// A number field's text read with a decimal comma.
double CommaNumber(const QLineEdit* edit) {
  bool ok = false;
  const double value = QLocale(QLocale::German, QLocale::Germany).toDouble(edit->text(), &ok);
  return ok ? value : -999.0;
}

QStringList Entries() {
  QStringList entries;
  for (int i = 0; i < Form1->showerComboBox->count(); ++i) entries << Form1->showerComboBox->itemText(i);
  return entries;
}

}  // namespace

class ShowerPickerTest : public QObject {
  Q_OBJECT

 private:
  // Starts the windows in the German locale (decimal comma) on date and hour.
  void Start(QDate date, const char* hours) {
    DestroyForms();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    StartWindows();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->DateTimePicker1->setDate(date);
    Form1->Edit3->setText(hours);
  }

  void Pick(const char* code) {
    const int index = Form1->showerComboBox->findData(QString(code));
    QVERIFY2(index > 0, code);
    Form1->showerComboBox->setCurrentIndex(index);
  }

  void WriteUserFile(const QByteArray& text) {
    QVERIFY(QDir(data_.path()).mkpath("skyvane"));
    QFile file(data_.path() + "/skyvane/showers.csv");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QTemporaryDir data_;
  QImage clean_;

 private slots:
  void initTestCase() {
    QVERIFY(data_.isValid());
    // The user's data location: empty unless a test writes a file there.
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    clean_ = CleanMapPicture();
  }
  void cleanup() {
    DestroyForms();
    QFile::remove(data_.path() + "/skyvane/showers.csv");
  }

  void listsTheShowersActiveOnTheDate() {
    Start(QDate(2026, 8, 12), "22,0");
    const QStringList entries = Entries();
    QCOMPARE(entries.size(), 7);
    QCOMPARE(entries[0], ShowerPicker::ByHandText());
    const char* names[] = {"Antihelion Source", "Southern delta-Aquariids", "alpha-Capricornids",
                           "eta-Eridanids",     "Perseids",                 "kappa-Cygnids"};
    for (int i = 0; i < 6; ++i) QVERIFY2(entries[i + 1].startsWith(names[i]), qPrintable(entries[i + 1]));
    QCOMPARE(entries[5], QString("Perseids  (ZHR 90)"));
    QCOMPARE(entries[4], QString("eta-Eridanids  (ZHR max 3)"));  // no profile known
    QCOMPARE(Form1->showerComboBox->currentIndex(), 0);
    // In December the Perseids are gone.
    Form1->DateTimePicker1->setDate(QDate(2026, 12, 14));
    QVERIFY(Form1->showerComboBox->findData(QString("PER")) < 0);
    QVERIFY(Form1->showerComboBox->findData(QString("GEM")) > 0);
  }

  void pickingWritesTheRadiantWithTheLocalesSeparator() {
    Start(QDate(2026, 8, 12), "22,0");
    Pick("PER");
    // The calendar's rows 137.04 (45 +57) and 141.84 (51 +58) at solar
    // longitude 139.84: 48.50 +57.58, to the fields' last digit.
    QVERIFY(Form1->Edit1->text().contains(QChar(',')));
    QVERIFY(std::abs(CommaNumber(Form1->Edit1) - 48.50 / 15.0) < 0.002);
    QVERIFY(std::abs(CommaNumber(Form1->Edit2) - 57.58) < 0.01);
    QCOMPARE(Form1->Edit3->text(), QString("22,0"));  // nothing else changes
  }

  void pickedPerseidsDrawTheSameMapAsTypingByHand() {
    Start(QDate(2026, 8, 12), "22,0");
    Pick("PER");
    const QString ra = Form1->Edit1->text();
    const QString dec = Form1->Edit2->text();
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(!AnyModalWidget());
    const QImage picked = Form1->Picture();
    QVERIFY(!SamePixels(picked, clean_));

    Start(QDate(2026, 8, 12), "22,0");
    for (QLineEdit* edit : {Form1->Edit1, Form1->Edit2}) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      QTest::keyClicks(edit, edit == Form1->Edit1 ? ra : dec);
    }
    QCOMPARE(Form1->showerComboBox->currentIndex(), 0);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(SamePixels(Form1->Picture(), picked));
  }

  void dateAndHourChangesRefreshThePickedRadiant() {
    Start(QDate(2026, 8, 12), "22,0");
    Pick("PER");
    const QString at22 = Form1->Edit1->text();
    Form1->Edit3->setText("2,0");
    QVERIFY(Form1->Edit1->text() != at22);
    QCOMPARE(Form1->showerComboBox->currentData().toString(), QString("PER"));
    // 2026-08-20 0h UT is the calendar's row at 146.65: 57 +58.
    Form1->Edit3->setText("0,0");
    Form1->DateTimePicker1->setDate(QDate(2026, 8, 20));
    QCOMPARE(Form1->showerComboBox->currentData().toString(), QString("PER"));
    QVERIFY(std::abs(CommaNumber(Form1->Edit1) - 57.0 / 15.0) < 0.002);
    QVERIFY(std::abs(CommaNumber(Form1->Edit2) - 58.0) < 0.01);
    // An hour that does not read leaves the fields as they are.
    const QString before = Form1->Edit1->text();
    Form1->Edit3->setText("x");
    QCOMPARE(Form1->Edit1->text(), before);
    // A date outside the shower's period lets go of it; the fields stay.
    Form1->Edit3->setText("0,0");
    Form1->DateTimePicker1->setDate(QDate(2026, 12, 14));
    QCOMPARE(Form1->showerComboBox->currentIndex(), 0);
    QCOMPARE(Form1->Edit1->text(), before);
  }

  void typingSetsThePickerBackToByHand() {
    for (QLineEdit* (*field)() : {+[] { return Form1->Edit1; }, +[] { return Form1->Edit2; }}) {
      Start(QDate(2026, 8, 12), "22,0");
      Pick("PER");
      QTest::keyClick(field(), Qt::Key_End);
      QTest::keyClicks(field(), "1");
      QCOMPARE(Form1->showerComboBox->currentIndex(), 0);
      const QString typed = field()->text();
      Form1->Edit3->setText("2,0");  // no longer follows the shower
      QCOMPARE(field()->text(), typed);
    }
  }

  void userFileAddsAnOutburst() {
    WriteUserFile(kOutburst);
    Start(QDate(2022, 5, 31), "5,0");
    QVERIFY(Entries().contains("tau-Herculids 2022  (ZHR var)"));
    Pick("TAH");
    QVERIFY(std::abs(CommaNumber(Form1->Edit1) - 209.0 / 15.0) < 0.001);
    QVERIFY(std::abs(CommaNumber(Form1->Edit2) - 28.0) < 0.01);
  }

  void malformedUserFileIsReportedAndChangesNothing() {
    Start(QDate(2022, 5, 31), "5,0");
    const QStringList builtIn = Entries();
    WriteUserFile(QByteArray(kOutburst) + "shower,PER,7,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2,lots\n");
    Start(QDate(2022, 5, 31), "5,0");
    QCOMPARE(Entries(), builtIn);
    QMessageBox* box = Form1->findChild<QMessageBox*>();
    QVERIFY(box != nullptr);
    QVERIFY(!box->isModal());
    QVERIFY2(box->text().startsWith(data_.path() + "/skyvane/showers.csv:2: field zhr: 'lots'"),
             qPrintable(box->text()));
  }
};

QTEST_MAIN(ShowerPickerTest)
#include "shower_picker_test.moc"
