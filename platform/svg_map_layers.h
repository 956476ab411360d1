#pragma once
// The map's layers as one SVG document: the clean world and the shading of
// the latest press as its embedded picture, every line and text of every
// press as vector elements. Used by `skyvane map --out FILE.svg` and by the
// report's map.

#include <optional>
#include <string>

#include "layered_picture.h"
#include "map_layers.h"
#include "svg_canvas.h"

class SvgMapLayers : public MapLayers {
 public:
  SvgMapLayers();
  Canvas& Lines() override { return lines_; }
  void ReplaceShading(std::optional<Shading> shading) override;
  // The SVG document of everything drawn so far.
  std::string Document() const;
  const std::optional<Shading>& CurrentShading() const { return picture_.CurrentShading(); }

 private:
  SvgCanvas lines_;
  LayeredPicture picture_;
};
