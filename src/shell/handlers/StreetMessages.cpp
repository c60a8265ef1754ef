// Fireworks and screen effects on the map (177) and the results of begging and of
// asking for alms (178).
#include <string>

#include "engine/tables/ItemTable.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "scene/SceneNotBuilt.h"
#include "shell/handlers/HandlerLookups.h"
#include "shell/stage/NotHandled.h"
#include "shell/stage/StageCtrl.h"
#include "world/Role.h"

namespace {

using handlers::Notice;

std::string ItemName(uint16_t item) { return ShortStr(GetItemRecord(item).Name); }

}  // namespace

int Twb_StageCtrl::FireworkBurstCount(size_t textBytes) {
  const size_t eighths = textBytes / 8;
  if (eighths < 4) return 8;
  if (eighths < 8) return 16;
  if (eighths < 12) return 24;
  return 32;
}

void Twb_StageCtrl::OnCharFireworks(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const uint8_t kind = r.U8("the kind");
  uint32_t x = 0, y = 0;
  uint8_t d = 0, c = 0;
  if (kind == 1 || kind == 2 || kind == 5) {
    x = r.U32("x");
    y = r.U32("y");
    d = r.U8("d");
    c = r.U8("c");
  }
  const std::string text = r.Rest();
  // The map view's screen effect and the fireworks come with the map's effects; the
  // message is read whole and each start is named.
  switch (kind) {
    case 1:
      SceneNotBuilt("the screen effect from step 1000, and fireworks of colour " + std::to_string(c) + " kind " +
                    std::to_string(d) + " at " + std::to_string(x) + "," + std::to_string(y));
      return;
    case 2:
      SceneNotBuilt("a text firework (style 1, colour " + std::to_string(d) + ") with a burst of 8 particles");
      return;
    case 3:
      SceneNotBuilt("a text firework over the own figure (style 2, colour 5) with a burst of " +
                    std::to_string(FireworkBurstCount(text.size())) + " particles");
      return;
    case 4:
      SceneNotBuilt("the screen effect from step 0");
      return;
    case 5:
      SceneNotBuilt("the screen effect from step 0, variant " + std::to_string(c));
      return;
    case 6:
      SceneNotBuilt("the screen effect from step 0, a random variant");
      return;
    default:
      return;
  }
}

void Twb_StageCtrl::OnBegResult(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const uint8_t kind = r.U8("the kind");
  if (kind != 5) {
    const uint16_t essence = r.U16("the essence");
    const uint16_t spirit = r.U16("the spirit");
    if (wb_Role1) {
      wb_Role1->FEssence = essence;
      wb_Role1->FSpirit = spirit;
    }
  }
  switch (kind) {
    case 1: {
      std::string gained;
      do {
        const uint16_t item = r.U16("an item");
        r.U16("its value");
        r.U8("its state");
        LogNotBuilt("Items put into the bag by the begging (Twb_Role.AddBagItem)");
        gained += (gained.empty() ? std::string() : std::string("、")) + ItemName(item);
      } while (!r.AtEnd());
      Notice("乞讨成功，共获得：" + gained);
      return;
    }
    case 2:
      Notice("乞讨失败");
      return;
    case 3: {
      const uint16_t amount = r.U16("the amount");
      const uint32_t money = r.U32("the money");
      if (wb_Role1) wb_Role1->FMoney = money;
      Notice("化缘成功，获得银两：" + std::to_string(amount));
      return;
    }
    case 4:
      Notice("化缘失败");
      return;
    case 5:
      Notice("刚刚才化缘过");
      return;
    default:
      return;
  }
}
