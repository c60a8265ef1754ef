// The world map's listed positions (149): the server's answer to the map's request when
// it opens, six-byte records {map, x, y}; the map keeps the first ten, and the region
// map places again those that lie in its region.
#include <string>

#include "hud/MapForm.h"
#include "hud/Tol_MapForm.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "hud/HudState.h"

namespace {

void OnMapFormData(TStageContext&, TPayloadReader& r) {
  const std::string data = r.Rest();
  if (!SessionSlot(&THudState::wb_MapForm)) return;
  SessionSlot(&THudState::wb_MapForm)->SetMarks(reinterpret_cast<const uint8_t*>(data.data()), data.size());
  if (TTol_MapForm* region = SessionSlot(&THudState::wb_TolMapForm)) region->RefreshMarks();
}

}  // namespace

void RegisterWorldMapHandlers(TDispatch& d) { d.Add(149, "OnMapFormData", OnMapFormData); }
