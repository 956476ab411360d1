#include "map_clouds.h"

#include <algorithm>
#include <utility>

#include "night_setup.h"

namespace {

class ForecastCover : public CloudCoverSource {
 public:
  explicit ForecastCover(std::shared_ptr<const clouds::CloudForecast> forecast)
      : forecast_(std::move(forecast)) {}
  std::optional<double> CoverAt(double latDeg, double lonEastDeg, double jdUt) const override {
    return forecast_->CoverAt(latDeg, lonEastDeg, jdUt);
  }
  bool SpansInstant(double jdUt) const override {
    return jdUt >= forecast_->FirstJdUt() && jdUt <= forecast_->LastJdUt();
  }
  std::string Description() const override {
    return "the cloud forecast (" + IsoUtc(forecast_->FirstJdUt()).toStdString() + " to " +
           IsoUtc(forecast_->LastJdUt()).toStdString() + ")";
  }
  std::string Attribution() const override { return forecast_->Attribution(); }

 private:
  std::shared_ptr<const clouds::CloudForecast> forecast_;
};

}  // namespace

std::shared_ptr<const CloudCoverSource> MapCloudsOf(
    std::shared_ptr<const clouds::CloudForecast> forecast) {
  return std::make_shared<const ForecastCover>(std::move(forecast));
}

std::shared_ptr<const CloudCoverSource> ReadMapClouds(const std::string& path) {
  return MapCloudsOf(
      std::make_shared<const clouds::CloudForecast>(clouds::CloudForecast::Read(path)));
}

std::vector<std::string> NewNotes(const std::vector<std::string>& notes,
                                  std::vector<std::string>* said) {
  std::vector<std::string> added;
  for (const std::string& note : notes) {
    if (std::find(said->begin(), said->end(), note) != said->end()) continue;
    said->push_back(note);
    added.push_back(note);
  }
  return added;
}
