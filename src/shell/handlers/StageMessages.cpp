// The server messages that belong to the stage machine itself: the server's count of
// the play time (51), the online time (137), the data-file checksums (142), the
// champion record (181, sub-code 35), the message with nothing in it (3) and the
// forwarding of the battle codes.
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/BattleMessage.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "net/NetCommon.h"
#include "net/PayloadReader.h"
#include "net/requests/MsgSender.h"
#include "shell/stage/DataFileSums.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/RankUnion.h"

namespace {

void OnEmptyMessage(TStageContext&, TPayloadReader&) {}

void OnHunterMove(TStageContext& Stage, TPayloadReader& r) {
  // u32 scene clock, then the play time as the server counts it (75-second units).
  const std::string_view payload = r.Whole();
  if (payload.size() < 8) throw std::out_of_range("hunter clock shorter than 8 bytes");
  Stage.FServerPlayTime = BytesToU32(payload.substr(4, 4));
  // The scene clock and the hunters come with the scene's hunters.
  NotBuilt("scene", "server message 51 (OnHunterMove): the scene clock and the hunters");
}

void OnPendingRequest(TStageContext& Stage, TPayloadReader& Reader) {
  TNetCommon_Read r;
  r.SetData(std::string(Reader.Whole()), 1);
  const uint8_t kind = r.ReadByte();
  if (kind == 1) {
    // The server seeds the online time in 5,000 ms units; from here it is counted on.
    if (!r.HasBytes(5)) throw std::out_of_range("online time seed shorter than 5 bytes");
    Stage.FOnlineUnits = r.ReadCardinal();
    Stage.FOnlineStamp = wb_NowTime;
    Stage.FOnlineCounting = true;
  } else if (kind == 2) {
    // The server asks for the units counted so far (this frame's share included: the
    // tick counts before it dispatches).
    if (wb_MsgSender) wb_MsgSender->SendPendingRequest(Stage.FOnlineUnits);
  }
}

void OnDataFileChecksumRequest(TStageContext&, TPayloadReader& r) {
  if (r.AtEnd()) throw std::out_of_range("checksum request without its kind");
  const uint8_t kind = r.U8("the checksum kind");
  // A data file that cannot be read ends the handling here: no answer goes out.
  const std::string sums = BuildDataFileChecksums(kind);
  if (wb_MsgSender) wb_MsgSender->SendDataFileSums(kind, sums);
}

void OnChampionRecord(TStageContext&, TPayloadReader& r) {
  if (wb_RankUnion) wb_RankUnion->Parse(r.Rest());
}

void OnBattleMessage(TStageContext&, TPayloadReader& r) { HandleBattleMessage(r.Code(), std::string(r.Whole())); }

}  // namespace

void RegisterStageHandlers(TDispatch& d) {
  d.Add(3, "OnEmptyMessage", OnEmptyMessage);
  d.Add(51, "OnHunterMove", OnHunterMove);
  d.Add(137, "OnPendingRequest", OnPendingRequest);
  d.Add(142, "OnDataFileChecksumRequest", OnDataFileChecksumRequest);
  // Paired training, rest, quiz, guess-the-lights and the organisation fight days
  // come with their features.
  d.Name(181, "OnFeatureMessage181");
  d.AddSub(181, 35, "OnChampionRecord", OnChampionRecord);
  d.RestNotBuilt(181, "OnFeatureMessage181", "features");
  d.Add(198, "OnBattleMessage", OnBattleMessage);
  for (int code = 210; code <= 251; ++code) d.Add(static_cast<uint8_t>(code), "OnBattleMessage", OnBattleMessage);
  d.Add(253, "OnBattleMessage", OnBattleMessage);
}
