// The shower catalogue: the built-in file, malformed files, user overrides.

#include "catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "test_files.h"

namespace {

ShowerCatalogue BuiltIn() { return ShowerCatalogue::Parse(ReadTextFile(SKYVANE_SHOWERS_CSV), "showers.csv"); }

// A small user file: one replacement, one new shower.
constexpr const char* kUserFile =
    "# user's corrections\n"
    "source,IMO Meteor Shower Calendar 2027 (IMO INFO(3-26))\n"
    "shower,PER,7,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2,110\n"
    "shower,TAH,61,tau-Herculids,05-30,06-01,69.4,209,28,,,12,3.0,var\n"
    "position,TAH,68.9,208.5,28.5\n"
    "position,TAH,69.9,209.5,27.5\n";

TEST(ShowerCatalogue, BuiltInHoldsTheWorkingList) {
  const ShowerCatalogue catalogue = BuiltIn();
  EXPECT_EQ(catalogue.All().size(), 38u);  // 37 showers and the Antihelion Source
  ASSERT_GE(catalogue.Sources().size(), 1u);
  EXPECT_NE(catalogue.Sources().front().find("IMO INFO(3-25)"), std::string::npos);

  const Shower* per = catalogue.Find("PER");
  ASSERT_NE(per, nullptr);
  EXPECT_EQ(per->name, "Perseids");
  EXPECT_EQ(per->iauNumber, 7);
  EXPECT_EQ(per->start.month, 7);
  EXPECT_EQ(per->start.day, 17);
  EXPECT_EQ(per->end.month, 8);
  EXPECT_EQ(per->end.day, 24);
  EXPECT_EQ(per->maxSolarLongitudeDeg, 140.0);
  EXPECT_EQ(per->raDeg, 48.0);
  EXPECT_EQ(per->decDeg, 58.0);
  EXPECT_EQ(per->dRaDegPerDay, 1.46);
  EXPECT_EQ(per->dDecDegPerDay, 0.21);
  EXPECT_EQ(per->vInfKmS, 59.0);
  EXPECT_EQ(per->r, 2.2);
  EXPECT_EQ(per->zhrMax, 100.0);
  EXPECT_EQ(per->positions.size(), 9u);
  ASSERT_EQ(per->profile.size(), 2u);
  EXPECT_EQ(per->profile[1].bRise, 0.05);
  EXPECT_EQ(per->profile[1].bFall, 0.092);
  // bFall 0 in the MEO table means "as bRise".
  EXPECT_EQ(per->profile[0].bFall, 0.35);
  EXPECT_FALSE(per->isAntihelion);

  const Shower* ant = catalogue.Find("ANT");
  ASSERT_NE(ant, nullptr);
  EXPECT_TRUE(ant->isAntihelion);
  EXPECT_FALSE(ant->maxSolarLongitudeDeg.has_value());
  EXPECT_FALSE(ant->iauNumber.has_value());

  for (const char* variable : {"PPU", "JBO", "AMO", "PHO"}) {
    ASSERT_NE(catalogue.Find(variable), nullptr) << variable;
    EXPECT_FALSE(catalogue.Find(variable)->zhrMax.has_value()) << variable;
  }
  for (const char* noDrift : {"KCG", "ERI", "SLY"}) {
    ASSERT_NE(catalogue.Find(noDrift), nullptr) << noDrift;
    EXPECT_FALSE(catalogue.Find(noDrift)->dRaDegPerDay.has_value()) << noDrift;
  }
  EXPECT_EQ(catalogue.Find("LEO")->profile.size(), 2u);
  EXPECT_EQ(catalogue.Find("per"), catalogue.Find("PER"));  // codes compared without case
  EXPECT_EQ(catalogue.Find("PE"), nullptr);
}

// A Perseids line with the code and name given.
std::string Shower(const std::string& code, const std::string& name) {
  return "shower," + code + ",7," + name + ",07-17,08-24,140.0,48,58,1.46,0.21,59,2.2,100\n";
}

TEST(ShowerCatalogue, MalformedLinesNameFileLineAndField) {
  const std::string good = "shower,PER,7,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2,100\n";
  struct Case {
    std::string text;
    std::string message;  // the start of the message
  };
  const Case cases[] = {
      {"# c\n" + good + "shower,GEM,4,Geminids,12-04,12-20,262.2,112,33,0.97,-0.06,35,2.6,1a50\n",
       "user.csv:3: field zhr: '1a50' is not a number"},
      {"shower,PER,7,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2\n",
       "user.csv:1: a shower line has 13 fields after its kind, this one 12"},
      {"shower,PER,7,Perseids,07-17,08-24,140.0,48,95,1.46,0.21,59,2.2,100\n",
       "user.csv:1: field decDeg: '95' lies outside -90 to 90"},
      {"shower,PER,7,Perseids,07-17,08-24,360,48,58,1.46,0.21,59,2.2,100\n",
       "user.csv:1: field maxSolarLongitudeDeg: '360' lies outside 0 to 360"},
      {"shower,PER,7,Perseids,02-30,08-24,140.0,48,58,1.46,0.21,59,2.2,100\n",
       "user.csv:1: field start: '02-30' is not a day of the year"},
      {"shower,PER,7,Perseids,7-17,08-24,140.0,48,58,1.46,0.21,59,2.2,100\n",
       "user.csv:1: field start: '7-17' is not a day written MM-DD"},
      {"shower,per,7,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2,100\n",
       "user.csv:1: field code: 'per' is not a code"},
      {"shower,PER,7,Perseids,07-17,08-24,,48,58,1.46,0.21,59,2.2,100\n",
       "user.csv:1: field maxSolarLongitudeDeg: is empty"},
      {"shower,PER,7,Perseids,07-17,08-24,140.0,48,58,1.46,,59,2.2,100\n",
       "user.csv:1: field dDecDegPerDay: is empty while the other drift is given"},
      {"shower,PER,7.5,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2,100\n",
       "user.csv:1: field iauNumber: '7.5' is not a whole number"},
      {"shower,PER,7,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2,nan\n",
       "user.csv:1: field zhr: 'nan' is not a number"},
      {"shower,PER,7,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2,1e3\n",
       "user.csv:1: field zhr: '1e3' is not a number"},
      {good + good, "user.csv:2: field code: 'PER' is given twice"},
      {"position,PER,137.04,45,57\n", "user.csv:1: field code: 'PER' has no shower line above"},
      {good + "position,PER,137.04,45,57\nposition,PER,132.25,37,56\n",
       "user.csv:3: field solarLongitudeDeg: '132.25' does not follow the position before"},
      {good + "profile,PER,140.05,80,0,0\n", "user.csv:2: field bRise: '0' must be above 0"},
      {"showers,PER\n", "user.csv:1: unknown line kind 'showers'"},
      {"source\n", "user.csv:1: source line without text"},
      {"shower,ANT,,Antihelion Source,12-10,09-10,180,,,,,30,3.0,4\n",
       "user.csv:1: field maxSolarLongitudeDeg: must be empty for the Antihelion Source"},
      // Names, codes and sources are shown in tables, JSON and calendars:
      // valid UTF-8 without control characters, and echoed escaped.
      {Shower("PER", std::string("Pers\0eids", 9)),
       "user.csv:1: field name: 'Pers\\x00eids' holds the control character U+0000 (byte 5)"},
      {Shower("PER", "Pers\teids"),
       "user.csv:1: field name: 'Pers\\teids' holds the control character U+0009 (byte 5)"},
      {Shower("PER", "Perseids\x1b[2J"),
       "user.csv:1: field name: 'Perseids\\x1B[2J' holds the control character U+001B (byte 9)"},
      {Shower("PER", "Perseids\xc2\x85"),  // NEL, a C1 control
       "user.csv:1: field name: 'Perseids\\u0085' holds the control character U+0085 (byte 9)"},
      {Shower("PER", "Pers\xc3\x28ids"),  // a lead byte without its continuation
       "user.csv:1: field name: 'Pers\\xC3(ids' is not valid UTF-8 (byte 5)"},
      {Shower("PER", "Perseids\xff"), "user.csv:1: field name: 'Perseids\\xFF' is not valid UTF-8 (byte 9)"},
      {Shower("PER", "Per\xc0\xafseids"),  // overlong '/'
       "user.csv:1: field name: 'Per\\xC0\\xAFseids' is not valid UTF-8 (byte 4)"},
      {Shower("PER", "Per\xed\xa0\x80"),  // a UTF-16 surrogate
       "user.csv:1: field name: 'Per\\xED\\xA0\\x80' is not valid UTF-8 (byte 4)"},
      {Shower("PER", "Perseids \xe2\x82"),  // cut short at the end
       "user.csv:1: field name: 'Perseids \\xE2\\x82' is not valid UTF-8 (byte 10)"},
      {Shower(std::string("P\0R", 3), "Perseids"),
       "user.csv:1: field code: 'P\\x00R' holds the control character U+0000 (byte 2)"},
      {Shower("P\xc3\x89R", "Perseids"), "user.csv:1: field code: 'P\xc3\x89R' is not a code"},
      {Shower("PE\xa0", "Perseids"), "user.csv:1: field code: 'PE\\xA0' is not valid UTF-8 (byte 3)"},
      {"source,IMO\x01 calendar\n",
       "user.csv:1: field source: 'IMO\\x01 calendar' holds the control character U+0001 (byte 4)"},
      // A long value is echoed in part.
      {"shower,PER,7,Perseids,07-17,08-24,140.0,48,58,1.46,0.21,59,2.2," + std::string(5000, '9') +
           "x\n",
       "user.csv:1: field zhr: '" + std::string(80, '9') + "...' is not a number"},
  };
  for (const Case& c : cases) {
    try {
      ShowerCatalogue::Parse(c.text, "user.csv");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ShowerCatalogueError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << e.what();
      EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
    }
  }
}

TEST(ShowerCatalogue, ReadsCommentsBlankLinesCarriageReturnsAndByteOrderMark) {
  const ShowerCatalogue catalogue = ShowerCatalogue::Parse(
      "\xEF\xBB\xBF# comment\r\n\r\n"
      "shower,TAH,61,tau-Herculids,05-30,06-01,69.4,209,28,,,12,3.0,var\r\n",
      "user.csv");
  ASSERT_EQ(catalogue.All().size(), 1u);
  EXPECT_EQ(catalogue.All()[0].code, "TAH");
  EXPECT_FALSE(catalogue.All()[0].zhrMax.has_value());
}

TEST(ShowerCatalogue, MergeReplacesByCodeAndAddsNewCodes) {
  ShowerCatalogue catalogue = BuiltIn();
  const std::size_t count = catalogue.All().size();
  std::size_t perseidIndex = 0;
  while (catalogue.All()[perseidIndex].code != "PER") ++perseidIndex;

  catalogue.MergeFrom(ShowerCatalogue::Parse(kUserFile, "user.csv"));
  ASSERT_EQ(catalogue.All().size(), count + 1);
  // Replaced in its place, with the user's (absent) positions and profile.
  EXPECT_EQ(catalogue.All()[perseidIndex].code, "PER");
  EXPECT_EQ(catalogue.All()[perseidIndex].zhrMax, 110.0);
  EXPECT_TRUE(catalogue.All()[perseidIndex].positions.empty());
  EXPECT_TRUE(catalogue.All()[perseidIndex].profile.empty());
  // Added at the end.
  EXPECT_EQ(catalogue.All().back().code, "TAH");
  EXPECT_EQ(catalogue.All().back().positions.size(), 2u);
  EXPECT_EQ(catalogue.Find("GEM")->zhrMax, 150.0);  // others untouched
  EXPECT_EQ(catalogue.Sources().back(), "IMO Meteor Shower Calendar 2027 (IMO INFO(3-26))");
}

TEST(ShowerCatalogue, NearestCodesForAnUnknownCode) {
  const ShowerCatalogue catalogue = BuiltIn();
  const std::vector<std::string> nearest = catalogue.NearestCodes("PRE", 3);
  ASSERT_EQ(nearest.size(), 3u);
  EXPECT_NE(std::find(nearest.begin(), nearest.end(), "PER"), nearest.end());
  EXPECT_EQ(catalogue.NearestCodes("gem", 1), std::vector<std::string>{"GEM"});
}

}  // namespace
