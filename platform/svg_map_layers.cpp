#include "svg_map_layers.h"

#include <utility>

#include "picture.h"

SvgMapLayers::SvgMapLayers() : picture_(CleanMapPicture()) {}

void SvgMapLayers::ReplaceShading(std::optional<Shading> shading) {
  picture_.ReplaceShading(std::move(shading));
}

std::string SvgMapLayers::Document() const { return lines_.Document(picture_.Background()); }
