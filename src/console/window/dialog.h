// The error dialog: the program thread asks, a window of its own answers.
#pragma once

#include <string>

namespace wg::window {

void showPendingDialog();
bool askDialog(int, const std::string& title, const std::string& text);

}  // namespace wg::window
