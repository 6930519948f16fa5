/*
 * Joins the sector file list items and the physical table items into one list, in that order.
 */
#include "tables/builtin_data.h"

namespace wg::tables {

std::vector<std::string> builtInDataItems() {
  std::vector<std::string> items = sectorFileListItems();
  const auto& numbers = physicalTableItems();
  items.insert(items.end(), numbers.begin(), numbers.end());
  return items;
}

}  // namespace wg::tables
