// Known-player records: code 64 tells of players the client is to know (as the own
// character's surroundings fill), code 96 of players that have just logged in (a
// listed friend among them is told of). Both carry (u32 id, player record) pairs to
// the end of the payload.
#include <string>

#include "engine/util/FileLog.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/PlayerManager.h"

namespace {

// Each record goes into the id's record when the id is known (the characters on the
// map are bound to it), else into a new one. A full directory ends the message with
// a log line; the records before it stay.
void ReadPlayerRecords(TPayloadReader& r, bool online) {
  if (!wb_PlayerManager) return;
  const uint8_t code = r.Code();
  while (!r.AtEnd()) {
    const int32_t id = r.I32("the player id");
    const int32_t index = wb_PlayerManager->FindOrAddPlayer(id);
    if (index < 0) {
      WriteErrorLog(Format("known players full: player %d of message %d and the records after it dropped", id,
                           static_cast<int>(code)));
      return;
    }
    wb_PlayerManager->LoadPlayerAt(index, r);
    if (online) wb_PlayerManager->NotifyFriendOnline(id, 1);
  }
}

void OnPlayerRecords(TStageContext&, TPayloadReader& r) { ReadPlayerRecords(r, false); }

// The players have just logged in: a listed friend is told of.
void OnPlayerValue(TStageContext&, TPayloadReader& r) { ReadPlayerRecords(r, true); }

}  // namespace

void RegisterPlayerRecordHandlers(TDispatch& d) {
  d.Add(64, "OnPlayerRecords", OnPlayerRecords);
  d.Add(96, "OnPlayerValue", OnPlayerValue);
}
