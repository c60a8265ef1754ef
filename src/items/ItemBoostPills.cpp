// The pills whose boost runs on the server, shared by the bag window's right button
// and the control panel's short-cut slots.
#include <string>

#include "world/FightState.h"
#include "engine/util/GameNotice.h"
#include "items/ItemUseChecks.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

Twix_HighLevelSkill* Skills() { return SessionSlot(&TWorldState::wb_HighLevelSkill); }

// Without the skill object no effect counts as running, so the pill is not refused on that ground.
bool Running(int Effect) { return Skills() && Skills()->EffectRunning(Effect); }

// Refused when the effect runs: its notice.
bool RefusedWhileRunning(int Effect) {
  if (!Running(Effect)) return false;
  AddNotice(Twix_HighLevelSkill::EffectNotice(Effect));
  return true;
}

// Effect indexes FEffects unchecked; the callers here pass 0..12. Only the piece's data is stored,
// not whether the effect runs.
void Fill(int Effect, uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!Skills()) return;
  Twix_HighLevelSkill::TEffectRecord& r = Skills()->FEffects[static_cast<size_t>(Effect)];
  r.Item = Item;
  r.Value = static_cast<int16_t>(Value);
  r.Tag = Tag;
}

// The record is filled before the request goes out; the server's answer sets its mark.
TBoostOutcome Start(int Effect, uint8_t Code, uint16_t Item, uint16_t Value, uint8_t Tag) {
  Fill(Effect, Item, Value, Tag);
  if (wb_MsgSender) {
    // Seven bytes, words low byte first: item 28256 (0x6E60) goes out as 60 6E.
    const std::string data{static_cast<char>(Code),         '\x01',
                           static_cast<char>(Item & 0xFF),  static_cast<char>(Item >> 8),
                           static_cast<char>(Value & 0xFF), static_cast<char>(Value >> 8),
                           static_cast<char>(Tag)};
    SendServiceCode50(*wb_MsgSender, data);
  }
  return TBoostOutcome::Sent;
}

}  // namespace

// Each group of pills maps its item numbers to an effect or pill index and a request code. Refused
// comes back only after a notice was shown, and NotBoost means the item belongs to no group here.
// For the pills that go through Start, the code is the effect plus 1.
TBoostOutcome UseBoostPill(uint16_t I, uint16_t Value, uint8_t Tag) {
  TFightState* fight = wb_FightState;
  const uint8_t kind = fight ? fight->FBattleKind : 0;
  Twix_HighLevelSkill* skills = Skills();
  const TBoostOutcome refused = TBoostOutcome::Refused;
  if (I == 28256) {
    // Evaluation stops at the first running effect, so only one notice appears.
    if (RefusedWhileRunning(0) || RefusedWhileRunning(12)) return refused;
    return Start(0, 1, I, Value, Tag);
  }
  if (I == 28311) {
    if (RefusedWhileRunning(0)) return refused;
    // Only the record is filled, under effect 12; no request goes out from here, and Generic tells
    // the caller so.
    Fill(12, I, Value, Tag);
    return TBoostOutcome::Generic;
  }
  if (I >= 58514 && I <= 58517) {
    if (I == 58515 && fight) {
      AddNotice("战斗中不能使用此物品");
      return refused;
    }
    // 58514 becomes effect 1 with code 2, and 58517 effect 4 with code 5.
    const int effect = I - 58513;
    if (RefusedWhileRunning(effect)) return refused;
    return Start(effect, static_cast<uint8_t>(I - 58512), I, Value, Tag);
  }
  if (I == 28254 || I == 58524 || I == 58525) {
    const int effect = I == 28254 ? 5 : I == 58524 ? 6 : 10;
    if (RefusedWhileRunning(effect)) return refused;
    return Start(effect, static_cast<uint8_t>(effect + 1), I, Value, Tag);
  }
  if (I >= 28249 && I <= 28251) {
    // 28249..28251 become effects 7..9. The pill's own effect is tested before the group, so its
    // specific notice wins over the general one. Every branch except the last falls through to the
    // refusal below.
    const int effect = I - 28242;
    if (fight && (kind == 6 || kind == 18)) AddNotice("武林大会,无法食用此丹药");
    else if (fight && kind == 10) AddNotice("门派比武,无法食用此丹药");
    else if (fight && kind == 32) AddNotice("模拟比武,无法食用此丹药");
    else if (Running(effect)) AddNotice(Twix_HighLevelSkill::EffectNotice(effect));
    // The three sun pills exclude each other.
    else if (Running(7) || Running(8) || Running(9)) AddNotice("丹药药效中...");
    else return Start(effect, static_cast<uint8_t>(effect + 1), I, Value, Tag);
    return refused;
  }
  if ((I >= 28216 && I <= 28218) || I == 28282) {
    // 28216..28218 use pill indexes 0..2 and codes 1..3; 28282 uses kIcePill and code 4. These are
    // tracked in FElementPills, not in the effect records, so Fill is not called.
    const int pill = I == 28282 ? Twix_HighLevelSkill::kIcePill : I - 28216;
    if (skills && skills->FElementPills[static_cast<size_t>(pill)] != 0) {
      AddNotice(Twix_HighLevelSkill::ElementPillNotice(pill));
      return refused;
    }
    const char code = static_cast<char>(I == 28282 ? 4 : I - 28215);
    if (wb_MsgSender) SendServiceCode4A(*wb_MsgSender, std::string{code, '\x01'});
    return TBoostOutcome::Sent;
  }
  if (I >= 28219 && I <= 28221) {
    // The count is kept per pill, so two of one kind do not block the others. The request carries
    // 1..3 for 28219..28221.
    if (skills && skills->FSeaPillCounts[static_cast<size_t>(I - 28219)] == 2) {
      AddNotice("只能吃两颗唷");
      return refused;
    }
    if (wb_MsgSender) SendSeaBaseMsg(*wb_MsgSender, 9, std::string(1, static_cast<char>(I - 28218)));
    return TBoostOutcome::SentStayOpen;
  }
  return TBoostOutcome::NotBoost;
}
