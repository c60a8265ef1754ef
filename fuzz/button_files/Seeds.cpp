/*
 * Combines three button files, whole, cut, overlong or empty, with flags and a character id into
 * one input.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ButtonFileWriter.h"

namespace {

// Flags, the character's id 4321 (stored less one), then the own file, Button.dat and BtDefine.dat.
std::string Input(uint8_t Flags, const std::string& Own, const std::string& Shipped, const std::string& Define) {
  // Flag bits 1, 2 and 4 go with Own, Shipped and Define in turn: 5 comes with Own and Define
  // filled and Shipped empty.
  return std::string(1, static_cast<char>(Flags)) + fuzz::U16(4320) + fuzz::Part(Own) + fuzz::Part(Shipped) +
         fuzz::Part(Define);
}

}  // namespace

FUZZ_SEEDS(button_files) {
  using namespace fixtures;
  const std::string shipped = BuildButtonFile(DemoButtonLayout());
  TButtonRecords mine = DemoButtonLayout();
  // The first record carries the same id, 4321, that Input stores as 4320.
  mine[0] = {4321, 0};
  const std::string own = BuildButtonFile(mine);
  seeds.Add("first_battle", Input(6, "", shipped, shipped));
  seeds.Add("own_layout", Input(7, own, shipped, shipped));
  seeds.Add("foreign_own_file", Input(5, shipped, "", shipped));
  seeds.Add("define_cut", Input(6, "", shipped, shipped.substr(0, 83)));
  seeds.Add("define_too_long", Input(4, "", "", shipped + shipped.substr(0, 8)));
  seeds.Add("nothing", Input(0, "", "", ""));
}
