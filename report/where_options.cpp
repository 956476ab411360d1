// "skyvane where"'s options read into a request.
#include "where_options.h"

#include <QFileInfo>
#include <vector>

#include "input_limits.h"
#include "night_options.h"
#include "options.h"
#include "sky_atlas_file.h"

WhereOptions ReadWhereOptions(int argc, const char* const* argv) {
  WhereOptions w;
  std::vector<options::OptionSpec> specs = kNightOptions;
  specs.push_back({"--radius", true});
  specs.push_back({"--clouds", true});
  specs.push_back({"--json", false});
  specs.push_back({"--out", true});
  specs.push_back({"--help", false});
  const std::vector<options::Option> given = options::Parse("where", specs, argc, argv);
  w.request.home = NightRequestFromOptions(given);
  w.showersFile = ShowersFileOption(given);
  w.cloudsFile = CloudsFileOption(given);
  for (const options::Option& o : given) {
    if (o.name == "--radius") w.request.radiusKm = limits::Value(o, limits::kWhereRadiusKm);
    if (o.name == "--json") w.json = true;
    if (o.name == "--out") {
      const std::string kind = Extension(o.value);
      if (kind != "png" && kind != "svg" && kind != "pdf") {
        throw options::UsageError{"invalid value for --out: " + options::Quoted(o.value) +
                                  " (the file name must end in .png, .svg or .pdf)"};
      }
      w.out = o.value;
    }
  }
  if (QFileInfo::exists(QString::fromStdString(SkyAtlasPath()))) {
    w.request.siteSky = [](double lat, double lon) { return AtlasDarkSkyAt("where", lat, lon); };
  }
  return w;
}
