/*
 * Runs the whole program once over a single hand-written record in 0-TEST.DAT, with only "zq",
 * Enter and "n" as keys.
 */
#include <gtest/gtest.h>
#include "sector/program.h"
#include "support/headless.h"
namespace wg::test {
TEST(PopTmp, Shifted) {
    Headless h;
    h.copyDataFiles();
    std::string rec = "3140 Zqlight            A443FDJ-G Po Hi In                                 { +3 } (DCD+3) [BDAG]       D  R 912 16 BxCm A0 II";
    h.writeFile("0-TEST.DAT", "1\r\n" + rec + "\r\n");
    h.io.keyboard.pushScriptText("zq\rn");
    runProgram(h.io);
}
}
