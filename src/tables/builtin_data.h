// The built-in table text: the sector file list, then the number tables of
// the physical model, as comma-separated items read in turn.
#pragma once

#include <string>
#include <vector>

namespace wg::tables {

// The items of the sector file list: name pairs ending with "XXX", "XXX".
const std::vector<std::string>& sectorFileListItems();
// The number tables that follow the list.
const std::vector<std::string>& physicalTableItems();
// Both, in order: what the data list reads from its first item on.
std::vector<std::string> builtInDataItems();

}  // namespace wg::tables
