#include "layered_picture.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "canvas_font.h"
#include "fp_guard.h"
#include "qt_color.h"
#include "vector_map.h"

namespace {

// One drawing operation of the lines layer, kept for composing again.
struct LineOp {
  enum class Kind {
    kPenColor,
    kPenWidth,
    kPenStyle,
    kBrushColor,
    kMoveTo,
    kLineTo,
    kTextOut,
    kBeginFineCurve,
    kEndFineCurve
  };
  Kind kind;
  int32_t x = 0;  // the point, or the pen width or style in x
  int32_t y = 0;
  Color color = 0;
  std::string text;
  std::vector<FinePoint> points;  // of kBeginFineCurve
};

void Apply(Canvas& canvas, const LineOp& op) {
  switch (op.kind) {
    case LineOp::Kind::kPenColor: canvas.SetPenColor(op.color); break;
    case LineOp::Kind::kPenWidth: canvas.SetPenWidth(op.x); break;
    case LineOp::Kind::kPenStyle:
      canvas.SetPenStyle(static_cast<PenStyle>(op.x));
      break;
    case LineOp::Kind::kBrushColor: canvas.SetBrushColor(op.color); break;
    case LineOp::Kind::kMoveTo: canvas.MoveTo(op.x, op.y); break;
    case LineOp::Kind::kLineTo: canvas.LineTo(op.x, op.y); break;
    case LineOp::Kind::kTextOut: canvas.TextOut(op.x, op.y, op.text); break;
    case LineOp::Kind::kBeginFineCurve:
      canvas.BeginFineCurve(op.points);
      break;
    case LineOp::Kind::kEndFineCurve:
      canvas.EndFineCurve();
      break;
  }
}

// Where the colour bar stands on the picture: the blank strip under the
// projected Earth (whose last row is 424) and its labels.
constexpr int kBarLeft = 40;
constexpr int kBarTop = 436;
constexpr int kBarWidth = 330;
constexpr int kBarHeight = 52;

// Source-over blending of the shading onto a 24-bit picture, channel by
// channel: (source * alpha + picture * (255 - alpha)) / 255, rounded to
// nearest, in integers. Transparent pixels are skipped.
void BlendOver(const ShadingPicture& shading, QImage* target) {
  const int width = std::min(shading.width, target->width());
  const int height = std::min(shading.height, target->height());
  for (int y = 0; y < height; ++y) {
    const uint32_t* source = shading.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(shading.width);
    uchar* pixel = target->scanLine(y);
    for (int x = 0; x < width; ++x, pixel += 3) {
      const uint32_t argb = source[x];
      const uint32_t alpha = argb >> 24;
      if (alpha == 0) continue;
      const uint32_t keep = 255 - alpha;
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t from = (argb >> (16 - 8 * channel)) & 0xFFu;
        const uint32_t sum = from * alpha + static_cast<uint32_t>(pixel[channel]) * keep;
        pixel[channel] = static_cast<uchar>((sum + 127) / 255);
      }
    }
  }
}

}  // namespace

// Draws onto the composed picture and keeps what it drew. An operation that
// throws (a pending floating-point fault) is neither drawn nor kept.
class LayeredPicture::LineLayer : public Canvas {
 public:
  explicit LineLayer(QImage* target) : canvas_(std::make_unique<ImageCanvas>(target)) {}

  void SetPenColor(Color color) override {
    Do(LineOp{LineOp::Kind::kPenColor, 0, 0, color, {}, {}});
  }
  void SetPenWidth(int32_t width) override {
    Do(LineOp{LineOp::Kind::kPenWidth, width, 0, 0, {}, {}});
  }
  void SetBrushColor(Color color) override {
    Do(LineOp{LineOp::Kind::kBrushColor, 0, 0, color, {}, {}});
  }
  void SetPenStyle(PenStyle style) override {
    Do(LineOp{LineOp::Kind::kPenStyle, static_cast<int32_t>(style), 0, 0, {}, {}});
  }
  void MoveTo(int32_t x, int32_t y) override { Do(LineOp{LineOp::Kind::kMoveTo, x, y, 0, {}, {}}); }
  void LineTo(int32_t x, int32_t y) override { Do(LineOp{LineOp::Kind::kLineTo, x, y, 0, {}, {}}); }
  void TextOut(int32_t x, int32_t y, const std::string& text) override {
    Do(LineOp{LineOp::Kind::kTextOut, x, y, 0, text, {}});
  }
  void BeginFineCurve(const std::vector<FinePoint>& points) override {
    Do(LineOp{LineOp::Kind::kBeginFineCurve, 0, 0, 0, {}, points});
  }
  void EndFineCurve() override { Do(LineOp{LineOp::Kind::kEndFineCurve, 0, 0, 0, {}, {}}); }

  // Draws every kept operation onto a canvas of another surface, in order.
  void ReplayOnto(Canvas& canvas) const {
    for (const LineOp& op : ops_) Apply(canvas, op);
  }

  // Draws every kept operation again onto target, from a fresh canvas, which
  // then draws the operations to come.
  void Replay(QImage* target) {
    canvas_ = std::make_unique<ImageCanvas>(target);
    for (const LineOp& op : ops_) Apply(*canvas_, op);
  }

  size_t Count() const { return ops_.size(); }
  // Forgets the operations from index mark on.
  void Truncate(size_t mark) {
    if (mark < ops_.size()) ops_.resize(mark);
  }

 private:
  void Do(LineOp op) {
    Apply(*canvas_, op);
    ops_.push_back(std::move(op));
  }

  std::unique_ptr<ImageCanvas> canvas_;
  std::vector<LineOp> ops_;
};

LayeredPicture::LayeredPicture(QImage world)
    : world_(std::move(world)),
      composed_(world_.copy()),
      lines_(std::make_unique<LineLayer>(&composed_)) {}

LayeredPicture::~LayeredPicture() = default;

Canvas& LayeredPicture::Lines() { return *lines_; }

void LayeredPicture::ReplaceShading(std::optional<Shading> shading) {
  FpCheckpoint();
  if (!shading && !shading_) return;  // nothing to compose again
  shading_ = std::move(shading);
  ComposeAgain();
}

size_t LayeredPicture::LinesMark() const { return lines_->Count(); }

void LayeredPicture::RewindLines(size_t mark, std::optional<Shading> shading) {
  FpCheckpoint();
  lines_->Truncate(mark);
  shading_ = std::move(shading);
  ComposeAgain();
}

void LayeredPicture::RewindLines(size_t mark) {
  FpCheckpoint();
  lines_->Truncate(mark);
  ComposeAgain();
}

void LayeredPicture::ComposeAgain() {
  // The world is copied into the composed picture's own memory where it has
  // the same size and format, then the shading and the lines go over it.
  if (composed_.size() == world_.size() && composed_.format() == world_.format() &&
      composed_.bytesPerLine() == world_.bytesPerLine()) {
    std::memcpy(composed_.bits(), world_.constBits(), static_cast<size_t>(world_.sizeInBytes()));
  } else {
    composed_ = world_.copy();
  }
  Compose(&composed_);
  lines_->Replay(&composed_);
  FpClear();
}

QImage LayeredPicture::Background() const {
  QImage background = world_.copy();
  Compose(&background);
  return background;
}

void LayeredPicture::Compose(QImage* target) const {
  if (!shading_) return;
  const ShadingPicture& picture = shading_->picture;
  if (picture.width > 0 && picture.height > 0 &&
      picture.argb.size() == static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
    if (target->format() == QImage::Format_RGB888) {
      BlendOver(picture, target);
    } else {
      // The vector outlives the painting: QImage only borrows its memory.
      const QImage raster(reinterpret_cast<const uchar*>(picture.argb.data()), picture.width,
                          picture.height, picture.width * 4, QImage::Format_ARGB32);
      QPainter painter(target);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.drawImage(QPoint(0, 0), raster);
    }
  }
  if (!shading_->legend.ramp.empty()) {
    QPainter painter(target);
    PaintColourBar(painter, kBarLeft, kBarTop, kBarWidth, kBarHeight, shading_->legend);
  }
  FpClear();
}

void PaintColourBar(QPainter& painter, int x, int y, int width, int height,
                    const ColourBarLegend& legend) {
  if (legend.ramp.empty() || width < 8 || height < 12) return;
  painter.save();
  QFont font = CanvasFont();
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int textHeight = metrics.height();
  // Title on top, numbers at the bottom, the bar between them. The bar's
  // frame (drawn a pixel outside the bar) stays kTitleGap pixels under the
  // title's line, whose descenders reach its last row.
  constexpr int kTitleGap = 3;
  const int barTop = y + textHeight + kTitleGap;
  const int barHeight = std::max(4, height - 2 * textHeight - kTitleGap);
  const int margin = metrics.horizontalAdvance(QStringLiteral("0000")) / 2;
  const int barLeft = x + margin;
  const int barWidth = std::max(2, width - 2 * margin);
  painter.fillRect(QRect(x, y, width, height), Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(QRect(x, y, width, textHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(legend.title));
  const size_t steps = legend.ramp.size();
  // Each step of the ramp as one rectangle over the columns it takes.
  const auto stepOf = [&](int i) {
    return std::min(steps - 1, static_cast<size_t>(i) * steps / static_cast<size_t>(barWidth));
  };
  for (int i = 0; i < barWidth;) {
    const size_t k = stepOf(i);
    int end = i + 1;
    while (end < barWidth && stepOf(end) == k) ++end;
    painter.fillRect(QRect(barLeft + i, barTop, end - i, barHeight), ToQColor(legend.ramp[k]));
    i = end;
  }
  if (legend.hatchedLowRadiant) {
    // The hatching of unreliable places, at the right end of the title's
    // line where it fits beside the title.
    const QString note = QString::fromStdString(legend.hatchNote);
    const int free = width - metrics.horizontalAdvance(QString::fromStdString(legend.title));
    if (metrics.horizontalAdvance(note) + 8 <= free) {
      painter.drawText(QRect(x, y, width, textHeight), Qt::AlignRight | Qt::AlignVCenter, note);
    }
  }
  painter.drawRect(QRect(barLeft - 1, barTop - 1, barWidth + 1, barHeight + 1));
  if (!legend.bands.empty() && legend.maxValue > legend.minValue) {
    // Each band's ends as lines across the bar, its name between them in a
    // font as high as the bar, black or white as the ramp there is light.
    QFont small = font;
    small.setPixelSize(std::max(6, barHeight - 1));
    painter.setFont(small);
    const QFontMetrics smallMetrics(small);
    const auto xOf = [&](double value) {
      return barLeft + static_cast<int>(legend.Fraction(value) * (barWidth - 1));
    };
    for (const ColourBarBand& band : legend.bands) {
      const int x0 = xOf(band.from);
      const int x1 = xOf(band.to);
      painter.setPen(Qt::black);
      painter.drawLine(x0, barTop, x0, barTop + barHeight - 1);
      const QString name = QString::fromStdString(band.name);
      if (smallMetrics.horizontalAdvance(name) + 2 > x1 - x0) continue;
      const double middle = legend.Fraction(0.5 * (band.from + band.to));
      const size_t k = std::min(
          steps - 1, static_cast<size_t>(std::max(0.0, middle) * static_cast<double>(steps)));
      const QColor under = ToQColor(legend.ramp[k]);
      painter.setPen(under.lightness() > 140 ? Qt::black : Qt::white);
      painter.drawText(QRect(x0, barTop, x1 - x0, barHeight), Qt::AlignCenter, name);
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
  }
  if (legend.maxValue > legend.minValue) {
    for (const double tick : legend.ticks) {
      const int tx = barLeft + static_cast<int>(legend.Fraction(tick) * (barWidth - 1));
      char text[32];
      std::snprintf(text, sizeof text, "%g", tick);
      const QString label = QString::fromLatin1(text);
      const int labelWidth = metrics.horizontalAdvance(label);
      painter.drawLine(tx, barTop + barHeight, tx, barTop + barHeight + 2);
      painter.drawText(QPoint(tx - labelWidth / 2, barTop + barHeight + 2 + metrics.ascent()), label);
    }
  }
  painter.restore();
  FpClear();
}

QImage LayeredPicture::RenderView(
    const QRectF& source, QSize pixels, double dpr,
    const std::function<std::string(const std::string&)>& translate) const {
  if (pixels.isEmpty() || source.width() <= 0.0 || source.height() <= 0.0) return {};
  const double scale = static_cast<double>(pixels.width()) / source.width();
  // The world alone is kept for the next view of the same region and size
  // (a press, the time slider's frames): only the layers over it are drawn
  // again.
  if (worldView_.isNull() || worldViewSource_ != source || worldView_.size() != pixels) {
    worldView_ = QImage(pixels, QImage::Format_RGB32);
    worldView_.fill(Qt::white);
    QPainter painter(&worldView_);
    painter.scale(scale, scale);
    painter.translate(-source.topLeft());
    PaintVectorWorld(painter, scale);
    worldViewSource_ = source;
  }
  QImage image = worldView_.copy();
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(scale, scale);
    painter.translate(-source.topLeft());
    if (shading_) {
      const ShadingPicture& picture = shading_->picture;
      if (picture.width > 0 && picture.height > 0 &&
          picture.argb.size() ==
              static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        const QImage raster(reinterpret_cast<const uchar*>(picture.argb.data()), picture.width,
                            picture.height, picture.width * 4, QImage::Format_ARGB32);
        painter.drawImage(QRectF(0.0, 0.0, picture.width, picture.height), raster);
      }
      if (!shading_->legend.ramp.empty() &&
          source.intersects(QRectF(kBarLeft, kBarTop, kBarWidth, kBarHeight))) {
        PaintColourBar(painter, kBarLeft, kBarTop, kBarWidth, kBarHeight, shading_->legend);
      }
    }
    VectorLineCanvas lines(painter);
    lines_->ReplayOnto(lines);
    PaintMapLabels(painter, lines.Labels(), lines.Strokes(), translate);
  }
  image.setDevicePixelRatio(dpr);
  FpClear();
  return image;
}
