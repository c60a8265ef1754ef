// Fireworks and screen effects on the map (177) and the results of begging and of
// asking for alms (178).
#include <string>

#include "engine/tables/ItemTable.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "scene/Ozm_LetCharFire.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "scene/SceneStayState.h"

int TStageContext::FireworkBurstCount(size_t textBytes) { return TTextFireShow::RocketsForLength(textBytes); }

namespace {

using note_form::Notice;

std::string ShortItemName(uint16_t item) { return ShortStr(GetItemRecord(item).Name); }

void OnCharFireworks(TStageContext&, TPayloadReader& r) {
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
  if ((kind == 1 || kind == 2) && !handlers::OnSomeMap(x, y, "fireworks (177)")) return;
  // The map view's firework show is its screen effect: the style is cleared first,
  // whatever the kind.
  Twb_MapCtrl* view = wb_MapCtrl;
  if (view) view->FFireworks.Style = 0;
  switch (kind) {
    case 1:
      if (!view) return;
      // From wave 1000 no wave launches: the one group plays out and the show ends.
      view->FFireworks.Start(1000, 0);
      view->AddFireworks(static_cast<int32_t>(x) - view->FViewX, static_cast<int32_t>(y) - view->FViewY, c, d);
      return;
    case 2:
      SessionValue(&TSceneStayState::wb_TextFireShow).Start(1, static_cast<int32_t>(x), static_cast<int32_t>(y), d, text, 8);
      return;
    case 3:
      if (const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr)
        SessionValue(&TSceneStayState::wb_TextFireShow).Start(2, own->GetX(), own->GetY(), 5, text, TStageContext::FireworkBurstCount(text.size()));
      return;
    case 4:
      if (view) view->FFireworks.Start(0, 0);
      return;
    case 5:
      if (view) view->FFireworks.Start(0, c);
      return;
    case 6:
      if (view) view->FFireworks.Start(0, static_cast<uint8_t>(1 + Random(3)));
      return;
    default:
      return;
  }
}

void OnBegResult(TStageContext&, TPayloadReader& r) {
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
        const uint16_t value = r.U16("its value");
        // The record's byte is the piece's wear byte; the piece arrives in state 0.
        const uint8_t wear = r.U8("its state");
        if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, wear);
        gained += (gained.empty() ? std::string() : std::string("、")) + ShortItemName(item);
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

}  // namespace

void RegisterStreetHandlers(TDispatch& d) {
  d.Add(177, "OnCharFireworks", OnCharFireworks);
  d.Add(178, "OnBegResult", OnBegResult);
}
