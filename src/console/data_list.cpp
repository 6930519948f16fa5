/*
 * Reads the data list's items in order through one cursor shared by text and number reads; reading
 * past the last item raises error 4 and then yields empty text or zero.
 */
#include "console/data_list.h"

#include "console/platform.h"

namespace wg::console {

void DataList::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  pos_ = 0;
}

std::string DataList::readText() {
  if (pos_ >= items_.size()) {
    currentPlatform().raiseError(kOutOfData);
    return {};
  }
  return items_[pos_++];
}

Real DataList::readNumber() {
  if (pos_ >= items_.size()) {
    currentPlatform().raiseError(kOutOfData);
    return 0;
  }
  return store(textValue(items_[pos_++]));
}

void DataList::restore(std::size_t item) {
  // An item equal to size is allowed, and the next read then raises error 4.
  if (item > items_.size()) {
    currentPlatform().raiseError(kIllegalFunctionCall);
    return;
  }
  pos_ = item;
}

std::size_t DataList::position() const { return pos_; }

std::size_t DataList::size() const { return items_.size(); }

}  // namespace wg::console
