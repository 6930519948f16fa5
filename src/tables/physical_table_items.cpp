/*
 * Supplies a shared physical-table item list, built once and empty.
 */
#include "tables/builtin_data.h"

namespace wg::tables {

const std::vector<std::string>& physicalTableItems() {
  static const std::vector<std::string> items = {};
  return items;
}

}  // namespace wg::tables
