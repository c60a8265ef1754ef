#pragma once
// The shark-race menu and its small menu. While either is shown the short-cut bar's
// clicks and drops are ignored. Their contents come with their own windows.
#include "ui/Form.h"

class TTol_SharkRaceMenu : public Twb_Form {};
class TTol_SmallMenu : public Twb_Form {};

// The live windows, or null.
inline TTol_SharkRaceMenu* wb_SharkRaceMenu = nullptr;
inline TTol_SmallMenu* wb_SmallMenu = nullptr;

// One of the two is there and visible.
inline bool SharkRaceMenuShown() {
  return (wb_SharkRaceMenu && wb_SharkRaceMenu->Visible) || (wb_SmallMenu && wb_SmallMenu->Visible);
}
