// The server message handlers that belong to the stage machine itself: the
// server's count of the play time (51), the
// online time (137), the data-file checksums (142), the champion record (181, sub-code
// 35) and the forwarding of the battle codes.
#include <stdexcept>
#include <string_view>

#include "battle/BattleMessage.h"
#include "engine/util/WireBytes.h"
#include "net/Commute.h"
#include "net/NetCommon.h"
#include "net/requests/MsgSender.h"
#include "shell/stage/DataFileSums.h"
#include "shell/stage/StageCtrl.h"
#include "world/RankUnion.h"
#include "engine/util/FrameClock.h"

void Twb_StageCtrl::OnEmptyMessage(const std::string&) {}

void Twb_StageCtrl::OnHunterMove(const std::string& payload) {
  // u32 scene clock, then the play time as the server counts it (75-second units).
  if (payload.size() < 8) throw std::out_of_range("hunter clock shorter than 8 bytes");
  FServerPlayTime = BytesToU32(std::string_view(payload).substr(4, 4));
  // The scene clock and the hunters come with the scene's hunters.
  NotBuilt("OnHunterMove");
}

void Twb_StageCtrl::OnPendingRequest(const std::string& payload) {
  TNetCommon_Read r;
  r.SetData(payload, 1);
  const uint8_t kind = r.ReadByte();
  if (kind == 1) {
    // The server seeds the online time in 5,000 ms units; from here it is counted on.
    if (!r.HasBytes(5)) throw std::out_of_range("online time seed shorter than 5 bytes");
    FOnlineUnits = r.ReadCardinal();
    FOnlineStamp = wb_NowTime;
    FOnlineCounting = true;
  } else if (kind == 2) {
    // The server asks for the units counted so far (this frame's share included: the
    // tick counts before it dispatches).
    if (wb_MsgSender) wb_MsgSender->SendPendingRequest(FOnlineUnits);
  }
}

void Twb_StageCtrl::OnDataFileChecksumRequest(const std::string& payload) {
  if (payload.empty()) throw std::out_of_range("checksum request without its kind");
  const auto kind = static_cast<uint8_t>(payload[0]);
  // A data file that cannot be read ends the handling here: no answer goes out.
  const std::string sums = BuildDataFileChecksums(kind);
  if (wb_MsgSender) wb_MsgSender->SendDataFileSums(kind, sums);
}

void Twb_StageCtrl::OnFeatureMessage181(const std::string& payload) {
  constexpr uint8_t kChampion = 35;
  if (payload.empty()) throw std::out_of_range("message 181 without its sub-code");
  if (static_cast<uint8_t>(payload[0]) == kChampion) {
    if (wb_RankUnion) wb_RankUnion->Parse(payload.substr(1));
    return;
  }
  // Paired training, rest, quiz, guess-the-lights and the organisation fight days
  // come with their features.
  NotBuilt("OnFeatureMessage181");
}

void Twb_StageCtrl::OnBattleMessage(uint8_t code, const std::string& payload) { HandleBattleMessage(code, payload); }
