/*
 * Keeps the sector file list as one flat vector of strings read in pairs: the file name sits at an
 * even index and its second name right after it. The vector is a function-local static, built once
 * and returned by reference. Adding a file takes both strings, or every later pair shifts by one.
 */
#include "tables/builtin_data.h"

namespace wg::tables {

// The sector data files in scan order, each with its second name, ended by
// the "XXX" pair.
const std::vector<std::string>& sectorFileListItems() {
  // An empty second name stands for none, and Interstellar Wars and Solomani Rim share "Terra".
  // The order is not alphabetical throughout (Interstellar Wars follows Riftspan Reaches), and the
  // "XXX" pair has to stay last.
  static const std::vector<std::string> items = {
      "0-TEST.DAT",            "",
      "KVRN.DAT",              "",
      "Aldebaran.DAT",         "",
      "Alpha Crucis.DAT",      "",
      "Antares.DAT",           "Antares",
      "Canopus.DAT",           "",
      "Core.DAT",              "Capital",
      "Corridor.DAT",          "Kaasu",
      "Crucis Margin.DAT",     "",
      "Dagudashaag.DAT",       "Medurma",
      "Dark Nebula.DAT",       "Kuzu",
      "Delphi.DAT",            "Anaxias",
      "Deneb.DAT",             "Vincennes",
      "Diaspora.DAT",          "Libert",
      "Empty Quarter.DAT",     "Nulinad",
      "Far Frontiers.DAT",     "Alzenei",
      "Fornast.DAT",           "Shumduur",
      "Gateway.DAT",           "Gateway",
      "Glimmerdrift.DAT",      "Lamente",
      "Gushemege.DAT",         "Usdiki",
      "Gvurrdon.DAT",          "",
      "Hinterworld.DAT",       "",
      "Ilelish.DAT",           "Dlan",
      "Langere.DAT",           "",
      "Ley.DAT",               "Dukh",
      "Lishun.DAT",            "Tephany",
      "Massilia.DAT",          "Keum",
      "Magyar.DAT",            "",
      "Newworld.DAT",          "",
      "Old Expanses.DAT",      "Terzin",
      "Reavers Deep.DAT",      "Marlheim",
      "Reft Sector.DAT",       "",
      "Riftspan Reaches.DAT",  "",
      "Interstellar Wars.DAT", "Terra",
      "Solomani Rim.DAT",      "Terra",
      "Spica.DAT",             "",
      "Spinward Marches.DAT",  "Rhylanor",
      "Trojan Reach.DAT",      "Empire",
      "Verge.DAT",             "Tripolis",
      "Vland.DAT",             "Vland",
      "Ustral Quadrant.DAT",   "",
      "Zarushagar.DAT",        "Liasdi",
      "XXX",                   "XXX",
  };
  return items;
}

}  // namespace wg::tables
