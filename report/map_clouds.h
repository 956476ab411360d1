#pragma once
// A cloud forecast handed to the map's cloud layer (map_inputs.h:
// CloudCoverSource), and the notes of the presses that could not show it.

#include <memory>
#include <string>
#include <vector>

#include "cloud_forecast.h"
#include "map_inputs.h"

// The forecast as the map's cloud layer reads it.
std::shared_ptr<const CloudCoverSource> MapCloudsOf(
    std::shared_ptr<const clouds::CloudForecast> forecast);

// The GRIB2 forecast at path for the map's cloud layer. Throws
// clouds::CloudError for a file that is not one (CloudForecast::Read).
std::shared_ptr<const CloudCoverSource> ReadMapClouds(const std::string& path);

// Adds the notes not yet in said to it; returns those added, in order, so
// that a note is given once however many presses or frames meet it.
std::vector<std::string> NewNotes(const std::vector<std::string>& notes,
                                  std::vector<std::string>* said);
