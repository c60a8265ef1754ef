// The NPC dialogue's text line (94): the server's line becomes the first page of the
// dialogue box; an open question shows it in place of its question from the next
// frame on, its replies staying.
#include <string>

#include "hud/TalkForm.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "hud/HudState.h"

namespace {

void OnTalkText(TStageContext&, TPayloadReader& r) {
  const std::string line = r.Rest();
  if (SessionSlot(&THudState::wb_TalkForm)) SessionSlot(&THudState::wb_TalkForm)->SetMessage(line);
}

}  // namespace

void RegisterTalkHandlers(TDispatch& d) { d.Add(94, "OnTalkText", OnTalkText); }
