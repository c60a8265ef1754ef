#pragma once
// The prison's inmate list as the last list message left it, with what the list
// window keeps beside it: its mode, the prison it asked for and the name chosen last.
#include <cstdint>
#include <string>
#include <vector>

struct TPrisoner {
  int32_t Id = 0;
  std::string Name;  // at most 16 bytes; empty for a player the directory lacks
  uint32_t Value = 0;
};

struct TPrisonList {
  // Modes: 0 rescue for money, 1 rescue by jail-break, 2 the second keeper's list,
  // 3 the own jail-break.
  uint8_t Mode = 0;
  uint32_t PrisonNo = 0;
  std::string ChosenName;
  bool Created = false;
  bool Shown = false;
  std::vector<TPrisoner> Prisoners;
};
