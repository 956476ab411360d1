#include "overlay_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <string>

#include "exceptions.h"
#include "layered_picture.h"
#include "input_limits.h"
#include "options.h"
#include "overlay.h"
#include "str_to_float.h"

namespace {

// The faintest dark-sky limit the sky brightness model accepts.

QColor ToQColor(Color color) {
  return QColor(static_cast<int>((color >> 16) & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                static_cast<int>(color & 0xFFu));
}

}  // namespace

ColourBarView::ColourBarView(QWidget* parent) : QWidget(parent) {}

void ColourBarView::SetLegend(const std::optional<ColourBarLegend>& legend) {
  legend_ = legend;
  update();
}

void ColourBarView::paintEvent(QPaintEvent* event) {
  static_cast<void>(event);
  if (!legend_) return;
  QPainter painter(this);
  PaintColourBar(painter, 0, 0, width(), height(), *legend_);
}

OverlayControls::OverlayControls(QWidget* form, QWidget* lastInTabOrder, char decimalSeparator)
    : CheckBox1(new QCheckBox(QStringLiteral("Moon"), form)),
      CheckBox2(new QCheckBox(QStringLiteral("Rate now"), form)),
      CheckBox3(new QCheckBox(QStringLiteral("Night total"), form)),
      Label14(new QLabel(QStringLiteral("Dark-sky lm"), form)),
      Edit4(new QLineEdit(form)),
      Image2(new ColourBarView(form)) {
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  Label14->setObjectName(QStringLiteral("Label14"));
  Edit4->setObjectName(QStringLiteral("Edit4"));
  Image2->setObjectName(QStringLiteral("Image2"));

  // The strip under the map: Image1 ends at row 441 of the window.
  CheckBox1->setGeometry(48, 448, 56, 17);
  CheckBox2->setGeometry(108, 448, 72, 17);
  CheckBox3->setGeometry(184, 448, 80, 17);
  Label14->setGeometry(268, 450, 58, 13);
  Edit4->setGeometry(328, 446, 33, 21);
  Image2->setGeometry(370, 442, 346, 36);

  const Overlay* moon = FindOverlay("moon");
  QPalette palette = CheckBox1->palette();
  palette.setColor(QPalette::WindowText, ToQColor(moon != nullptr ? moon->penColor : clBlack));
  CheckBox1->setPalette(palette);

  Edit4->setText(QStringLiteral("6") + QChar::fromLatin1(decimalSeparator) + QStringLiteral("5"));

  QWidget::setTabOrder(lastInTabOrder, CheckBox1);
  QWidget::setTabOrder(CheckBox1, CheckBox2);
  QWidget::setTabOrder(CheckBox2, CheckBox3);
  QWidget::setTabOrder(CheckBox3, Edit4);
  for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2),
                     static_cast<QWidget*>(CheckBox3), static_cast<QWidget*>(Label14),
                     static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Image2)}) {
    w->show();
  }
}

MapOverlayOptions OverlayControls::Read(char decimalSeparator) const {
  MapOverlayOptions options;
  options.moon = CheckBox1->isChecked();
  options.rateNow = CheckBox2->isChecked();
  options.nightTotal = CheckBox3->isChecked();
  const std::string text = Edit4->text().toStdString();
  const double lm = StrToFloat(text, decimalSeparator);
  if (!limits::Contains(limits::kDarkSkyLm, lm)) {
    throw Exception("The dark-sky limiting magnitude " + options::Quoted(text) +
                    " must lie within " + std::string(limits::kDarkSkyLm.text));
  }
  options.darkSkyLm = lm;
  return options;
}

void OverlayControls::ShowLegend(const std::optional<Shading>& shading) {
  Image2->SetLegend(shading ? std::optional<ColourBarLegend>(shading->legend) : std::nullopt);
}
