#pragma once
// A fresh battle object in place of an old one, at the same address, as the block of a
// new battle would be: the globals that pointed at the old one point at the new one.
#include <cstring>
#include <new>

#include "battle/DZ_Fight.h"

inline void RenewFight(TDZ_Fight& Fight) {
  const bool linked = static_cast<TDZ_Fight*>(wb_DZ_Fight) == &Fight;
  Fight.~TDZ_Fight();
  std::memset(static_cast<void*>(&Fight), 0, sizeof(TDZ_Fight));
  ::new (static_cast<void*>(&Fight)) TDZ_Fight();
  if (linked) wb_DZ_Fight = &Fight;
}
