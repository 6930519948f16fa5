// Column offsets of the sector data files whose records are not in the base
// layout.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

struct SectorColumnOffsetRow {
  std::string_view fileName;
  int ixOffset;
  int zoneOffset;
  int uwpOffset;
  int stellarOffset;
};

const std::array<SectorColumnOffsetRow, 39>& sectorColumnOffsetRows();

}  // namespace wg::tables
