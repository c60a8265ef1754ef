// Known-player records: code 64 tells of players the client is to know (as the own
// character's surroundings fill), code 96 of players that have just logged in (a
// listed friend among them is told of). Both carry (u32 id, player record) pairs to
// the end of the payload.
#include <string>

#include "engine/util/FileLog.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/stage/StageCtrl.h"
#include "world/PlayerManager.h"

namespace {

// Each record goes into the id's record when the id is known (the characters on the
// map are bound to it), else into a new one. A full directory ends the message with
// a log line; the records before it stay.
void ReadPlayerRecords(const std::string& payload, uint8_t code, bool online) {
  if (!wb_PlayerManager) return;
  TPayloadReader r(payload, code);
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

}  // namespace

void Twb_StageCtrl::OnPlayerRecords(const std::string& payload) { ReadPlayerRecords(payload, FDispatchCode, false); }

// The players have just logged in: a listed friend is told of.
void Twb_StageCtrl::OnPlayerValue(const std::string& payload) { ReadPlayerRecords(payload, FDispatchCode, true); }
