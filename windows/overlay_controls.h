#pragma once
// The main window's controls of the optional overlays, in the free strip
// under the map, laid out in a row: one check box for each optional line
// overlay of the overlays' list (map/overlay.h, its check-box text, in its
// pen's colour; an overlay that reads a file, the clouds, is an entry of the
// map's menu instead), the rate now and the night total, the observer's
// dark-sky limiting magnitude, and the colour bar of the latest press's
// shading. They come after the first program's controls in the tab order and take effect at
// the next "Calculate".

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "map_inputs.h"
#include "map_layers.h"

struct Overlay;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;

// The title of a shading's colour bar (map/layered_press.cpp writes it in
// English) in the language of the windows, through the catalogue's context
// "ColourBar"; a title of another form is shown as it is.
QString ShownLegendTitle(const std::string& title);

// The colour bar's note on the hatched places ("hatched: radiant under 20°"),
// in the language of the windows (context "ColourBar").
QString ShownHatchNote();

// Shows the colour bar of a shading with its numbers, its title in the
// language of the windows; nothing without one.
class ColourBarView : public QWidget {
 public:
  explicit ColourBarView(QWidget* parent = nullptr);
  void SetLegend(const std::optional<ColourBarLegend>& legend);
  const std::optional<ColourBarLegend>& Legend() const { return legend_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<ColourBarLegend> legend_;
};

class OverlayControls {
 public:
  // Creates the controls as children of form, at their places, the limiting
  // magnitude written "6,5" or "6.5" with decimalSeparator, and puts them in
  // the tab order after lastInTabOrder.
  OverlayControls(QWidget* form, QWidget* lastInTabOrder, char decimalSeparator);

  // The options as the controls show them. The limiting magnitude is read
  // with decimalSeparator: a text that is not a number throws EConvertError
  // (StrToFloat's message); a value not above 0 and below 7.93 throws
  // Exception naming it.
  MapOverlayOptions Read(char decimalSeparator) const;

  // Shows the colour bar of the shading, or none.
  void ShowLegend(const std::optional<Shading>& shading);

  // The check box of the optional overlay of that name ("moon"); nullptr if
  // there is none.
  QCheckBox* LineCheckBox(std::string_view overlayName) const;

  // The cloud layer's forecast: the file kept in the settings (key
  // kCloudFileSetting), read when its entry (menuOverlayAction) is ticked;
  // without one, or when it does not read, a file dialog asks for it, and
  // the entry is unticked if none is chosen. cloudFileAction ("Cloud
  // forecast file…") chooses another. A file that does not read is said in
  // a message box.
  bool LoadCloudFile(const QString& path);
  void ChooseCloudFile();
  const QString& CloudFile() const { return cloudFile_; }

  // A press's note (map/layered_press.h: PressReport::notes) as the window
  // shows it, in the language chosen.
  static QString NoteText(const std::string& note);

  // The texts of "Rate now", "Night total", "Dark-sky lm" and the line check
  // boxes for the room the strip has: the first program's short ones in its
  // window, fuller ones (a catalogue's entries "with room"; English keeps
  // its words, a check box without such an entry its short text) when the
  // window is larger and the strip reaches the colour bar.
  void UseRoom(bool roomy);

  QWidget* strip;  // the row holding the controls below
  std::vector<std::pair<const Overlay*, QCheckBox*>> lineCheckBoxes;  // in drawing order
  QCheckBox* rateNowCheckBox;                                         // "Rate now"
  QCheckBox* nightTotalCheckBox;                                      // "Night total"
  QLabel* darkSkyLmLabel;                                             // "Dark-sky lm"
  QLineEdit* darkSkyLmEdit;  // the dark-sky limiting magnitude
  ColourBarView* colourBar;  // the colour bar of the latest shading
  // The optional overlay whose flag takes a file (the clouds), chosen by a
  // checkable entry of the map's menu rather than a check box, and the entry
  // that chooses its file; nullptr when the list has none.
  const Overlay* menuOverlay = nullptr;
  QAction* menuOverlayAction = nullptr;
  QAction* cloudFileAction = nullptr;

 private:
  void CloudBoxTicked();

  QWidget* form_;
  std::shared_ptr<const CloudCoverSource> clouds_;  // the forecast read, if any
  QString cloudFile_;                               // its file
};

// The settings' key of the cloud layer's forecast file.
inline constexpr char kCloudFileSetting[] = "map/cloudForecastFile";
