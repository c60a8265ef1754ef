#pragma once
// The battle scene loads its sheets from its own archives and asks the interface
// pictures for each sheet's number besides: a sheet key the interface archives lack is
// no missing picture when a battle archive of the game folder holds it.
#include <iterator>
#include <set>
#include <string>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "platform/Files.h"

// Of Keys, those no battle archive of the game folder holds.
inline std::set<std::string> NotBattleSheets(const std::set<std::string>& Keys) {
  static const char* const kArchives[] = {"FightPic\\FightPic.mrg", "FightPic\\FightP2.mrg", "FightPic\\Chip2g.mrg",
                                          "FightPic\\Fight3t.mrg",  "FightPic\\FightP3.mrg", "FightPic\\FightM.mrg",
                                          "Pic\\Tenth.mrg",         "Pic\\FightN.mrg",       "Pic\\Twelve.mrg",
                                          "Pic\\FightO.mrg"};
  std::set<std::string> out = Keys;
  for (const char* name : kArchives) {
    if (!FileExists(wb_DataFolder + name)) continue;
    const Twb_MrgFile archive(name);
    for (auto it = out.begin(); it != out.end();) it = archive.IndexOf(*it) >= 0 ? out.erase(it) : std::next(it);
  }
  return out;
}
