// The text console the program runs on: screen cells, keyboard, sequential
// files, the built-in data list, random numbers, clock, error dialog,
// restart and end. Nothing here touches GL; the window only shows the cells
// and feeds keys.
#pragma once

#include "console/clock.h"
#include "console/data_list.h"
#include "console/errors.h"
#include "console/files.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/platform.h"
#include "console/random.h"
#include "console/screen.h"
