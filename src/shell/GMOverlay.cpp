/*
 * Builds a short list of positioned text lines from the world's globals and writes it over the
 * frame. GMOverlayLines reads the state and touches no surface, while DrawGMOverlay calls it and
 * puts the result on the surface it is given. The list is rebuilt at every call, so nothing is
 * kept between frames. A part of the world that does not exist yet leaves its lines out.
 */
#include "shell/GMOverlay.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "battle/DZ_Fight.h"
#include "battle/MoveTiming.h"
#include "features/ships/Ozm_Boat.h"
#include "features/ships/Ozm_BoatManager.h"
#include "platform/Surface.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

// The class name of a window as the code names it (the type name, demangled).
std::string ClassNameOf(const Twb_Form& Form) {
  const char* mangled = typeid(Form).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so the unique_ptr frees it with std::free rather
  // than delete. A failed call leaves a nonzero status, and the raw type name is shown instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

std::vector<TGMOverlayLine> GMOverlayLines() {
  std::vector<TGMOverlayLine> lines;
  lines.push_back({20, 20, std::to_string(CurrentFrameRate())});
  const Twb_ManManager* mans = wb_ManManager;
  // Without an own character both the counts and the position are left out; a missing player or
  // item manager just counts as 0.
  if (const Twb_Man* own = mans ? mans->FOwnMan : nullptr) {
    const int32_t players = wb_PlayerManager ? wb_PlayerManager->FCount : 0;
    const int32_t ground = SessionSlot(&TWorldState::wb_GdItemManager) ? SessionSlot(&TWorldState::wb_GdItemManager)->Count() : 0;
    lines.push_back({36, 20, "人数:" + std::to_string(mans->FCount) + "/" + std::to_string(players) +
                                 "   地上物:" + std::to_string(ground)});
    lines.push_back({20, 40, "(" + std::to_string(own->GetMapNo()) + "  " + std::to_string(own->GetX()) + "," +
                                 std::to_string(own->GetY()) + ")"});
  }
  if (const TDZ_Fight* fight = wb_DZ_Fight; fight && fight->FUnitCount > 0) {
    // The automatic fighting's switch and hold.
    lines.push_back({20, 60, "CJ:" + std::to_string(fight->FAutoOn) + " ,CI:" + std::to_string(fight->FAutoHold)});
    if (fight->FAiThinking) lines.push_back({20, 80, "战斗:思考人"});
  }
  // At sea: the zone the ship entered and where the own ship sails.
  if (const TOzm_BoatManager* boats = wb_BoatManager; boats && !boats->FSeaZoneName.empty()) {
    lines.push_back({20, 360, "海域：" + boats->FSeaZoneName});
    if (const TOzm_Boat* ship = boats->FOwnShip)
      lines.push_back({20, 380, "座标：" + std::to_string(ship->FX) + "_" + std::to_string(ship->FY)});
  }
  if (const Twb_MenuHandler* stack = wb_MenuHandler)
    if (const auto* form = dynamic_cast<const Twb_Form*>(stack->Hover)) {
      const std::string name = ClassNameOf(*form);
      // Shifts the start 4 pixels left per byte, which centres the name on x 400 at 8 pixels a
      // character: 10 characters start at 360.
      lines.push_back({400 - 4 * static_cast<int32_t>(name.size()), 20, name});
    }
  return lines;
}

void DrawGMOverlay(TDirectDrawSurface& Back) {
  const uint16_t pen = Back.PenColor;
  Back.PenColor = 255;
  for (const TGMOverlayLine& l : GMOverlayLines()) Back.TextOut(l.X, l.Y, l.Text);
  Back.PenColor = pen;
}
