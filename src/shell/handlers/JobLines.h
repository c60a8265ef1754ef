#pragma once
// The lines of the job windows: the post office's offers by their pay, the escort
// agency's goods to receive with their owners.
#include <cstdint>
#include <string>

// "报酬" and the pay in yuan; pays up to 1000 get a blank before the number so that
// the shorter numbers line up.
inline std::string PostJobLine(uint32_t Pay) {
  return std::string("报酬") + (Pay < 1001 ? " " : "") + std::to_string(Pay) + " " + "元的工作";
}

// The item's name padded with blanks to 25 bytes, then the owner: names of 11 bytes
// and more are cut to 10 and marked "..".
inline std::string EscortReceiveLine(const std::string& ItemName, const std::string& Owner) {
  std::string line = ItemName;
  if (line.size() <= 24) line.append(25 - line.size(), ' ');
  line += Owner.size() >= 11 ? Owner.substr(0, 10) + ".." : Owner;
  return line;
}
