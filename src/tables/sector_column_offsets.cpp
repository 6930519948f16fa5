/*
 * Gives sector data file names four signed column shifts each: index, zone, UWP and stellar. The
 * rows live in a function-local static array that is built on the first call and then handed out
 * by reference, so every caller reads the same rows.
 */
#include "tables/sector_column_offsets.h"

namespace wg::tables {

const std::array<SectorColumnOffsetRow, 39>& sectorColumnOffsetRows() {
  // Index shifts run from -2 (Dagudashaag) to -32 (Interstellar Wars), and zone shifts are 0, -1,
  // -2, -4 or -5. Only Gvurrdon shifts the UWP column (+5), and only Interstellar Wars the stellar
  // column (-1).
  static const std::array<SectorColumnOffsetRow, 39> rows = {{
      {"Deneb.DAT", -8, -1, 0, 0},
      {"Core.DAT", -19, 0, 0, 0},
      {"Old Expanses.DAT", -19, -1, 0, 0},
      {"Far Frontiers.DAT", -13, -4, 0, 0},
      {"Solomani Rim.DAT", -9, -1, 0, 0},
      {"Gateway.DAT", -18, -4, 0, 0},
      {"Ley.DAT", -7, 0, 0, 0},
      {"Trojan Reach.DAT", -14, 0, 0, 0},
      {"Fornast.DAT", -15, 0, 0, 0},
      {"Corridor.DAT", -14, -1, 0, 0},
      {"Dark Nebula.DAT", -8, -4, 0, 0},
      {"Reavers Deep.DAT", -13, -1, 0, 0},
      {"Vland.DAT", -14, -1, 0, 0},
      {"Gushemege.DAT", -14, -1, 0, 0},
      {"Dagudashaag.DAT", -2, -1, 0, 0},
      {"Lishun.DAT", -16, -1, 0, 0},
      {"Antares.DAT", -15, -1, 0, 0},
      {"Empty Quarter.DAT", -8, -1, 0, 0},
      {"Crucis Margin.DAT", -20, -4, 0, 0},
      {"Alpha Crucis.DAT", -12, -1, 0, 0},
      {"Gvurrdon.DAT", -14, -4, 5, 0},
      {"Riftspan Reaches.DAT", -20, -5, 0, 0},
      {"Verge.DAT", -20, -1, 0, 0},
      {"Ilelish.DAT", -17, 0, 0, 0},
      {"Zarushagar.DAT", -14, 0, 0, 0},
      {"Massilia.DAT", -13, -1, 0, 0},
      {"Delphi.DAT", -20, -1, 0, 0},
      {"Interstellar Wars.DAT", -32, 0, 0, -1},
      {"Diaspora.DAT", -13, 0, 0, 0},
      {"Newworld.DAT", -12, -4, 0, 0},
      {"Aldebaran.DAT", -17, -4, 0, 0},
      {"Canopus.DAT", -19, -4, 0, 0},
      {"Magyar.DAT", -17, -1, 0, 0},
      {"Glimmerdrift.DAT", -20, -1, 0, 0},
      {"Hinterworld.DAT", -16, -4, 0, 0},
      {"Spica.DAT", -17, -4, 0, 0},
      {"Langere.DAT", -11, -4, 0, 0},
      {"Ustral Quadrant.DAT", -14, -4, 0, 0},
      {"Reft Sector.DAT", -14, -2, 0, 0},
  }};
  // The static outlives every call, so the returned reference stays valid for the rest of the
  // program.
  return rows;
}

}  // namespace wg::tables
