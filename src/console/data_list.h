// The built-in data list, read item by item.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/numbers.h"

namespace wg::console {

// The built-in table text, read item by item.
class DataList {
 public:
  void setItems(std::vector<std::string> items);
  std::string readText();
  Real readNumber();
  void restore(std::size_t item = 0);  // next read returns this item
  std::size_t position() const;
  std::size_t size() const;

 private:
  std::vector<std::string> items_;
  std::size_t pos_ = 0;
};

}  // namespace wg::console
