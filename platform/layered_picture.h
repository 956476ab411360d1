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

  // World, shading and lines.
  const QImage& Composed() const { return composed_; }
  // World and shading, without the lines (the background of an SVG file).
  QImage Background() const;
  const std::optional<Shading>& CurrentShading() const { return shading_; }

 private:
  class LineLayer;
  void Compose(QImage* target) const;

  QImage world_;
  QImage composed_;
  std::optional<Shading> shading_;
  std::unique_ptr<LineLayer> lines_;
};

// Paints the colour bar of legend into the rectangle (x, y, width, height)
// of painter: the title on top, the ramp, then each tick's number under it.
class QPainter;
void PaintColourBar(QPainter& painter, int x, int y, int width, int height,
                    const ColourBarLegend& legend);
