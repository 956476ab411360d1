#pragma once
// The map picture as layers (map_layers.h), composed into one QImage.
//
// Lines() draws at once onto the composed picture with the exact rasteriser
// of ImageCanvas and keeps every operation it drew. ReplaceShading composes
// again: the world picture, the shading blended over it (source over), its
// colour bar in the blank strip under the projected Earth (rows 432 to 499,
// not shown by the window's image control), then every kept operation
// replayed from a fresh canvas. Without a shading the composed picture is
// the world picture with the lines drawn on it, pixel for pixel what drawing
// straight onto the world picture gives.
//
// Needs a QGuiApplication for texts.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image_canvas.h"
#include "map_layers.h"

class LayeredPicture : public MapLayers {
 public:
  // world: the clean map (Format_RGB888, any size).
  explicit LayeredPicture(QImage world);
  ~LayeredPicture() override;
  LayeredPicture(const LayeredPicture&) = delete;
  LayeredPicture& operator=(const LayeredPicture&) = delete;

  Canvas& Lines() override;
  void ReplaceShading(std::optional<Shading> shading) override;

  // The lines layer's state as a mark: the number of operations it keeps.
  // Taken before a press, it lets RewindLines take that press back.
  size_t LinesMark() const;
  // Forgets every line operation after mark (a mark taken earlier; a larger
  // one forgets nothing), replaces the shading with shading and composes
  // again: the world, the shading, the operations kept, from a fresh canvas
  // whose pen, brush and position then are those the kept operations left.
  // Drawing what was forgotten again gives the same picture. A
  // floating-point checkpoint first: a pending fault throws with nothing
  // changed.
  void RewindLines(size_t mark, std::optional<Shading> shading);
  // The same, keeping the current shading.
  void RewindLines(size_t mark);

  // World, shading and lines.
  const QImage& Composed() const { return composed_; }
  // World and shading, without the lines (the background of an SVG file).
  QImage Background() const;
  const std::optional<Shading>& CurrentShading() const { return shading_; }

  // The layers drawn anew as vectors (vector_map.h) for a surface of another
  // size: the region source of the picture (picture coordinates) scaled
  // uniformly by pixels.width() / source.width() onto an image of pixels
  // device pixels whose device pixel ratio is dpr. The world from the
  // coastlines, the shading smoothed to the size, the colour bar where the
  // region shows it, every line with its curves in their smooth form, then
  // the labels over the lines, inside the projected Earth, their texts given
  // by translate (none: as drawn). The first program's picture at its own
  // size is Composed(), not this. A size of no pixels gives a null image.
  QImage RenderView(const QRectF& source, QSize pixels, double dpr,
                    const std::function<std::string(const std::string&)>& translate = {}) const;

 private:
  class LineLayer;
  void Compose(QImage* target) const;
  // The world copied into the composed picture, then Compose and the kept
  // lines replayed.
  void ComposeAgain();

  QImage world_;
  QImage composed_;
  // The world drawn anew for the last RenderView, and its region.
  mutable QImage worldView_;
  mutable QRectF worldViewSource_;
  std::optional<Shading> shading_;
  std::unique_ptr<LineLayer> lines_;
};

// Paints the colour bar of legend into the rectangle (x, y, width, height)
// of painter: the title on top, the ramp, then each tick's number under it.
class QPainter;
void PaintColourBar(QPainter& painter, int x, int y, int width, int height,
                    const ColourBarLegend& legend);
