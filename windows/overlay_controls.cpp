/*
 * Builds and reads the map's overlay controls. The constructor lays a row of check boxes and a
 * limiting-magnitude edit into a strip under the map, turns each overlay with a flagValue into a
 * checkable menu action plus a file action, and chains them all into the tab order after a given
 * widget. Read collects the ticked overlays, the loaded cloud forecast and the parsed limiting
 * magnitude into one options value. The cloud forecast is state shared by CloudBoxTicked,
 * ChooseCloudFile and LoadCloudFile, which fill clouds_ and cloudFile_ and keep the path in the
 * settings. ColourBarView paints whatever legend ShowLegend last passed, its English title
 * translated at paint time.
 */
#include "overlay_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QSettings>
#include <string>

#include "exceptions.h"
#include "input_limits.h"
#include "language.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "map_clouds.h"
#include "options.h"
#include "overlay.h"
#include "qt_color.h"
#include "str_to_float.h"

ColourBarView::ColourBarView(QWidget* parent) : QWidget(parent) {}

// Keeps a copy and schedules a repaint; a nullopt legend makes paintEvent return early, so the bar
// goes blank.
void ColourBarView::SetLegend(const std::optional<ColourBarLegend>& legend) {
  legend_ = legend;
  update();
}

// Tries the three fixed English titles first, then three patterns with a code, number or date,
// rebuilding the translated text from the captured parts; e.g. "PER meteors per hour now (ZHR
// 100)" gives %1 = "PER" and %2 = "100". Any other title falls through unchanged.
QString ShownLegendTitle(const std::string& title) {
  const QString text = QString::fromStdString(title);
  // Each text marked for lupdate where it is written, looked up here.
  const auto translated = [](const char* source) {
    return QCoreApplication::translate("ColourBar", source);
  };
  // QT_TRANSLATE_NOOP only marks the literal for extraction; the lookup itself happens in
  // translated, with the same source text as the comparison.
  if (text == QLatin1String("Rate now, % of ZHR (r 2.5)")) {
    return translated(QT_TRANSLATE_NOOP("ColourBar", "Rate now, % of ZHR (r 2.5)"));
  }
  if (text == QString::fromUtf8(kZenithSkyTitleAtlas)) {
    return translated(QT_TRANSLATE_NOOP("ColourBar", "Zenith sky now, mag/arcsec² (atlas)"));
  }
  if (text == QString::fromUtf8(kZenithSkyTitleNatural)) {
    return translated(
        QT_TRANSLATE_NOOP("ColourBar", "Zenith sky now, mag/arcsec² (no atlas: natural sky)"));
  }
  // Static, so each pattern is compiled once on the first call. \S+ takes the leading word only,
  // so a title whose first part holds a space matches none and is shown as written.
  static const QRegularExpression rateNow(
      QStringLiteral("^(\\S+) meteors per hour now \\(ZHR (\\d+)\\)$"));
  static const QRegularExpression nightTotal(
      QStringLiteral("^(\\S+) meteors in the night of (\\d{4}-\\d{2}-\\d{2})$"));
  static const QRegularExpression nightAtZhr100(
      QStringLiteral("^Meteors in the night of (\\d{4}-\\d{2}-\\d{2}) at ZHR 100$"));
  if (const QRegularExpressionMatch m = rateNow.match(text); m.hasMatch()) {
    return translated(QT_TRANSLATE_NOOP("ColourBar", "%1 meteors per hour now (ZHR %2)"))
        .arg(m.captured(1), m.captured(2));
  }
  if (const QRegularExpressionMatch m = nightTotal.match(text); m.hasMatch()) {
    return translated(QT_TRANSLATE_NOOP("ColourBar", "%1 meteors in the night of %2"))
        .arg(m.captured(1), m.captured(2));
  }
  if (const QRegularExpressionMatch m = nightAtZhr100.match(text); m.hasMatch()) {
    return translated(QT_TRANSLATE_NOOP("ColourBar", "Meteors in the night of %1 at ZHR 100"))
        .arg(m.captured(1));
  }
  return text;
}

QString ShownHatchNote() {
  const char* note = QT_TRANSLATE_NOOP("ColourBar", "hatched: radiant under 20°");
  return QCoreApplication::translate("ColourBar", note);
}

// Translates a copy on each paint, so legend_ and Legend() keep the English title and a change of
// language shows at the next repaint.
void ColourBarView::paintEvent(QPaintEvent* event) {
  static_cast<void>(event);
  if (!legend_) return;
  QPainter painter(this);
  ColourBarLegend shown = *legend_;
  shown.title = ShownLegendTitle(legend_->title).toStdString();
  shown.hatchNote = ShownHatchNote().toStdString();
  PaintColourBar(painter, 0, 0, width(), height(), shown);
}

// The check boxes and label take strip as parent in the initialiser list; this works because strip
// is declared before them in the class and is therefore built first. colourBar is a child of form,
// not of strip, so it is placed on its own.
OverlayControls::OverlayControls(QWidget* form, QWidget* lastInTabOrder, char decimalSeparator)
    : strip(new QWidget(form)),
      rateNowCheckBox(new QCheckBox(Translated("OverlayControls", "Rate now"), strip)),
      nightTotalCheckBox(new QCheckBox(Translated("OverlayControls", "Night total"), strip)),
      darkSkyLmLabel(new QLabel(Translated("OverlayControls", "Dark-sky lm"), strip)),
      darkSkyLmEdit(new QLineEdit(strip)),
      colourBar(new ColourBarView(form)),
      form_(form) {
  strip->setObjectName(QStringLiteral("overlayStrip"));
  rateNowCheckBox->setObjectName(QStringLiteral("rateNowCheckBox"));
  nightTotalCheckBox->setObjectName(QStringLiteral("nightTotalCheckBox"));
  darkSkyLmLabel->setObjectName(QStringLiteral("darkSkyLmLabel"));
  darkSkyLmEdit->setObjectName(QStringLiteral("darkSkyLmEdit"));
  colourBar->setObjectName(QStringLiteral("colourBar"));

  // The strip under the map: Image1 ends at row 441 of the window; the
  // status line takes the row below the strip, the colour bar its right end.
  strip->setGeometry(48, 444, 390, 21);
  colourBar->setGeometry(442, 442, 274, 36);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  // Only overlays with a flagValue take the menu path; every other overlay of the list gets a
  // check box in the strip.
  for (const Overlay* overlay : OptionalOverlays()) {
    if (overlay->flagValue != nullptr) {
      // An overlay that reads a file (the clouds): a checkable entry of the
      // map's menu, beside the entry that chooses its file, so that the
      // strip keeps its room.
      menuOverlay = overlay;
      // The actions are parented to form and added to no layout or menu here.
      menuOverlayAction = new QAction(Translated("OverlayControls", overlay->checkBoxText), form);
      menuOverlayAction->setObjectName(
          QStringLiteral("%1Action").arg(QString::fromUtf8(overlay->name)));
      menuOverlayAction->setCheckable(true);
      // Only ticking reacts. Unticking leaves clouds_ loaded, and Read leaves the layer out
      // because the action is no longer checked.
      QObject::connect(menuOverlayAction, &QAction::toggled, form, [this](bool on) {
        if (on) CloudBoxTicked();
      });
      cloudFileAction =
          new QAction(QCoreApplication::translate("OverlayControls", "Cloud forecast file…"), form);
      cloudFileAction->setObjectName(QStringLiteral("cloudFileAction"));
      QObject::connect(cloudFileAction, &QAction::triggered, form, [this] { ChooseCloudFile(); });
      // Skipping the rest keeps the menu overlay out of lineCheckBoxes, so it gets no strip box,
      // no tab stop and no match in LineCheckBox.
      continue;
    }
    auto* box = new QCheckBox(Translated("OverlayControls", overlay->checkBoxText), strip);
    box->setObjectName(QStringLiteral("%1CheckBox").arg(QString::fromUtf8(overlay->name)));
    // In the overlay's own colour: the check box is its legend.
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, ToQColor(overlay->penColor));
    box->setPalette(palette);
    // lineCheckBoxes keeps the list's order, which the tab chain, UseRoom and Read follow.
    lineCheckBoxes.emplace_back(overlay, box);
    row->addWidget(box);
  }
  row->addWidget(rateNowCheckBox);
  row->addWidget(nightTotalCheckBox);
  row->addSpacing(4);
  row->addWidget(darkSkyLmLabel);
  darkSkyLmEdit->setFixedWidth(33);
  row->addWidget(darkSkyLmEdit);
  row->addStretch(1);

  // Written with the same separator that Read later parses with, so the default reads as 6.5 at
  // the first Calculate.
  darkSkyLmEdit->setText(QStringLiteral("6") + QChar::fromLatin1(decimalSeparator) +
                         QStringLiteral("5"));

  // Chains lastInTabOrder → each line box → Rate now → Night total → the magnitude edit.
  QWidget* previous = lastInTabOrder;
  for (const auto& [overlay, box] : lineCheckBoxes) {
    QWidget::setTabOrder(previous, box);
    previous = box;
  }
  QWidget::setTabOrder(previous, rateNowCheckBox);
  QWidget::setTabOrder(rateNowCheckBox, nightTotalCheckBox);
  QWidget::setTabOrder(nightTotalCheckBox, darkSkyLmEdit);
  // Widgets added to a parent that is already visible stay hidden until shown, so both are shown
  // here.
  strip->show();
  colourBar->show();
}

namespace {
// The line check boxes' fuller texts for a larger window (context
// "OverlayControls", comment "with room"), where a catalogue's short text
// had to be squeezed into the first program's strip.
struct MarkedText {
  const char* source;
  const char* comment;
};
// Never read at run time; the array only carries the "with room" marks for extraction by lupdate.
[[maybe_unused]] constexpr MarkedText kLineTextsWithRoom[] = {
    QT_TRANSLATE_NOOP3("OverlayControls", "Dark -18°", "with room"),
};
}  // namespace

// A lookup with the "with room" disambiguation returns the source text unchanged when no such
// entry exists, so equality with the source means there is no roomy text and the short translated
// one is kept.
void OverlayControls::UseRoom(bool roomy) {
  for (const auto& [overlay, box] : lineCheckBoxes) {
    const QString shortText = Translated("OverlayControls", overlay->checkBoxText);
    // A text without an entry "with room" comes back as it is written: the
    // short one stays.
    const QString roomText =
        QCoreApplication::translate("OverlayControls", overlay->checkBoxText, "with room");
    box->setText(roomy && roomText != QString::fromUtf8(overlay->checkBoxText) ? roomText
                                                                               : shortText);
  }
  if (roomy) {
    rateNowCheckBox->setText(
        QCoreApplication::translate("OverlayControls", "Rate now", "with room"));
    nightTotalCheckBox->setText(
        QCoreApplication::translate("OverlayControls", "Night total", "with room"));
    darkSkyLmLabel->setText(
        QCoreApplication::translate("OverlayControls", "Dark-sky lm", "with room"));
  } else {
    rateNowCheckBox->setText(Translated("OverlayControls", "Rate now"));
    nightTotalCheckBox->setText(Translated("OverlayControls", "Night total"));
    darkSkyLmLabel->setText(Translated("OverlayControls", "Dark-sky lm"));
  }
}

// Linear search comparing the string_view with each overlay's C-string name; the menu overlay is
// never found here.
QCheckBox* OverlayControls::LineCheckBox(std::string_view overlayName) const {
  for (const auto& [overlay, box] : lineCheckBoxes) {
    if (overlayName == overlay->name) return box;
  }
  return nullptr;
}

namespace {

// Each call builds a fresh QSettings with the same organisation and application names, so every
// read and write reaches the same store.
QSettings Settings() { return QSettings(QStringLiteral("skyvane"), QStringLiteral("skyvane")); }

}  // namespace

// Only CloudError is caught. When it is thrown, clouds_ is not assigned, so the earlier forecast,
// cloudFile_ and the stored setting all stay as they were; the path is stored only after a
// successful read.
bool OverlayControls::LoadCloudFile(const QString& path) {
  try {
    clouds_ = ReadMapClouds(path.toStdString());
  } catch (const clouds::CloudError& e) {
    QMessageBox::warning(form_, QCoreApplication::translate("OverlayControls", "Clouds"),
                         QString::fromUtf8(e.what()));
    return false;
  }
  cloudFile_ = path;
  Settings().setValue(QLatin1String(kCloudFileSetting), path);
  return true;
}

void OverlayControls::ChooseCloudFile() {
  // The dialog opens at the file in use, otherwise at the one kept in the settings.
  const QString start = cloudFile_.isEmpty()
                            ? Settings().value(QLatin1String(kCloudFileSetting)).toString()
                            : cloudFile_;
  const QString path = QFileDialog::getOpenFileName(
      form_, QCoreApplication::translate("OverlayControls", "Cloud forecast file"), start,
      QCoreApplication::translate("OverlayControls",
                                  "GRIB2 forecasts (*.grib2 *.grb2 *.grib);;"
                                  "All files (*)"));
  // A cancelled dialog returns an empty path, and nothing changes.
  if (!path.isEmpty()) LoadCloudFile(path);
}

// A loaded forecast is reused as it is.
void OverlayControls::CloudBoxTicked() {
  if (clouds_) return;
  const QString kept = Settings().value(QLatin1String(kCloudFileSetting)).toString();
  // The checks short-circuit: an empty or missing kept path goes straight to the dialog, while a
  // failed read first shows its warning and then opens the dialog.
  if (kept.isEmpty() || !QFileInfo(kept).isFile() || !LoadCloudFile(kept)) ChooseCloudFile();
  // setChecked(false) emits toggled(false), which the connected lambda ignores, so this does not
  // call back into this method.
  if (!clouds_) menuOverlayAction->setChecked(false);
}

// Only the note about a forecast that misses the map's instant is translated, with its two times
// carried over; any other note is returned unchanged.
QString OverlayControls::NoteText(const std::string& note) {
  static const QRegularExpression cloudsOutOfTime(QStringLiteral(
      "^the cloud forecast \\((\\S+) to (\\S+)\\) does not cover the map's instant; the map is "
      "drawn without clouds$"));
  const QString text = QString::fromStdString(note);
  if (const QRegularExpressionMatch m = cloudsOutOfTime.match(text); m.hasMatch()) {
    return QCoreApplication::translate(
               "OverlayControls",
               "The cloud forecast (%1 to %2) does not cover the map's instant: no clouds drawn")
        .arg(m.captured(1), m.captured(2));
  }
  return text;
}

MapOverlayOptions OverlayControls::Read(char decimalSeparator) const {
  MapOverlayOptions options;
  for (const auto& [overlay, box] : lineCheckBoxes) {
    if (box->isChecked()) options.Choose(overlay->name);
  }
  // The null check on menuOverlay guards menuOverlayAction, which is created only together with
  // it.
  if (menuOverlay != nullptr && menuOverlayAction->isChecked()) options.Choose(menuOverlay->name);
  // The shared forecast is handed over even when the cloud entry is unticked.
  options.clouds = clouds_;
  options.rateNow = rateNowCheckBox->isChecked();
  options.nightTotal = nightTotalCheckBox->isChecked();
  const std::string text = darkSkyLmEdit->text().toStdString();
  // A failure inside StrToFloat propagates to the caller unchanged; only a parsed value is
  // range-checked below.
  const double lm = StrToFloat(text, decimalSeparator);
  if (!limits::Contains(limits::kDarkSkyLm, lm)) {
    throw Exception(TranslatedUtf8("OverlayControls", "The dark-sky limiting magnitude ") +
                    options::Quoted(text) + TranslatedUtf8("OverlayControls", " must lie within ") +
                    std::string(limits::kDarkSkyLm.text));
  }
  options.darkSkyLm = lm;
  return options;
}

void OverlayControls::ShowLegend(const std::optional<Shading>& shading) {
  // The legend is copied out of the shading; without a shading the bar is cleared.
  colourBar->SetLegend(shading ? std::optional<ColourBarLegend>(shading->legend) : std::nullopt);
}
