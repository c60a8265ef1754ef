// An emote of a character on the map (code 19): u32 character id, u32 id of the
// other party (0 none), u8 emote number.
#include "net/PayloadReader.h"
#include "world/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

void OnManEmote(TStageContext&, TPayloadReader& r) {
  const int32_t id = static_cast<int32_t>(r.U32("the character id"));
  const int32_t other = static_cast<int32_t>(r.U32("the other party's id"));
  const uint8_t emote = r.U8("the emote");
  if (!wb_GameSet || !wb_GameSet->FShowEmotes || !wb_ManManager) return;
  // A character the map does not hold is ignored.
  if (Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id))) man->PlayEmote(emote, other);
}

}  // namespace

void RegisterManEmoteHandlers(TDispatch& d) { d.Add(19, "OnManEmote", OnManEmote); }
