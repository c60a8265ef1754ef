// The client's half of a fight start: the battle scene's set-up that the attack
// request carries, and the battle's start values that the fight-start message and the
// event's battle record give.
#include <algorithm>
#include <random>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "net/requests/FightRequests.h"
#include "net/requests/NpcRequests.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_EventPack.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneFeatureLink.h"
#include "scene/SceneLinks.h"
#include "world/FightStart.h"
#include "world/FightState.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OwnRequests.h"
#include "world/Role.h"
#include "scene/Fep_KDraw.h"

namespace {

// Valid indexes run from 0 to 3199.
constexpr int32_t kIndexLimit = 3200;  // the effect and object tables
constexpr size_t kUnitFileBytes = 12'000;  // 3,000 entries of model, column, row, spare
constexpr size_t kNameBytes = 20;

// The generator is seeded from the frame clock on the first call only; later calls continue the
// same sequence, so two fights prepared in one frame still draw separately. Results lie between 0
// and 113,465,535.
uint32_t NewSeed() {
  static std::minstd_rand seed(wb_NowTime);
  return static_cast<uint32_t>(seed() % 113'465'536u);
}

// Counts bytes, not characters.
std::string Cut(const std::string& name) { return name.substr(0, std::min(name.size(), kNameBytes)); }

// The unit file of a war map: at most 3,000 entries, only the whole ones a short file
// holds. Empty when the file is missing.
bool ReadUnitFile(const std::string& path, std::vector<uint8_t>& units) {
  if (!FileExists(path)) return false;
  try {
    TFileStream f(path, fmOpenRead);
    const int64_t size = std::min<int64_t>(f.Size(), static_cast<int64_t>(kUnitFileBytes));
    // Dividing and multiplying by 4 drops a broken last entry: a file of 10 bytes gives 8, two
    // whole entries.
    units.assign(static_cast<size_t>(std::max<int64_t>(size, 0)) / 4 * 4, 0);
    // An empty file skips the read and still counts as read, with no units. A short read empties
    // the list so that no zero-filled entries pass for units.
    if (!units.empty() && f.Read(units.data(), static_cast<int64_t>(units.size())) != static_cast<int64_t>(units.size())) {
      WriteErrorLog("unit file " + path + " cannot be read");
      units.clear();
      return false;
    }
    // A wrong length is only logged. A file of 13,000 bytes still gives its first 12,000.
    if (f.Size() != static_cast<int64_t>(kUnitFileBytes))
      WriteErrorLog(Format("unit file %s holds %lld bytes, not %zu", path.c_str(), static_cast<long long>(f.Size()),
                           kUnitFileBytes));
  } catch (const std::exception& e) {
    WriteErrorLog("unit file " + path + " cannot be opened: " + e.what());
    return false;
  }
  return true;
}

// The start values both set-ups of the fight-start message take as they come.
void SetStartValues(TFightState& fight, int32_t opponent, uint8_t firstFlag, uint8_t startRule, uint8_t listMode,
                    uint8_t kind, uint8_t answerByte, int32_t map) {
  TDZ_StartSetup& s = fight.FSetup;
  s.FirstFlag = firstFlag;
  s.StartRule = startRule;
  s.ListMode = listMode;
  fight.FBattleKind = kind;
  // StartMessageFight replaces this at once with the number from MessageBattleMap; StartEventFight
  // keeps it as given.
  fight.FMapId = map;
  s.AnswerByte = answerByte;
  s.Opponent = opponent;
}

}  // namespace

// Chooses Kind and MapNo of the request from the scene shown. The callers have checked
// wb_FightStart before, and they set their special maps afterwards because this would overwrite
// them.
void Twb_SceneCtrl::SetFightGround() {
  TFightStartState::TBattleRequest& f = wb_FightStart->FRequest;
  const Twb_Man* own = OwnMan();
  switch (FSceneKind) {
    case 0:
      f.Kind = 4;
      if (wb_Draw && own) {
        // The result is left in FFightGround, so the call must come before the read below.
        wb_Draw->ComputeFightGround(static_cast<uint16_t>(own->GetX()), static_cast<uint16_t>(own->GetY()),
                                    own->FDir);
        f.MapNo = wb_Draw->FFightGround;
      }
      break;
    case 1:
      f.Kind = 1;
      // The battle area takes the last two digits: area 3 on map 2105 gives 210503.
      if (wb_SceneHandle && own)
        f.MapNo = wb_SceneHandle->NearestBattleArea(own->GetX(), own->GetY()) + FMapNo * 100;
      break;
    case 6:
      f.Kind = 5;
      f.MapNo = FMapNo;
      break;
    default: break;
  }
}

// Fills the request for a fight against a chosen target but sends nothing. Target is changed for
// the caller too, so the same variable must not be passed through here twice.
void Twb_SceneCtrl::PrepareFight(int32_t& Target, uint8_t Flag, uint8_t Flag2, uint8_t TargetKind,
                                 uint8_t Value, uint8_t Mode) {
  if (!wb_FightStart) return;
  TFightStartState::TBattleRequest& f = wb_FightStart->FRequest;
  f.StartFlag = Flag;
  f.SecondFlag = Flag2;
  f.TargetKind = TargetKind;
  // Target kind 0 is moved into a number range of its own: 1234 becomes 100,001,234.
  // StartMessageFight adds the same offset to the id of its listed NPC.
  if (TargetKind == 0) Target += 100'000'000;
  SetFightGround();
  // Must follow SetFightGround, whose choice it replaces.
  if (FMapNo == 1801) {
    f.Kind = 8;
    f.MapNo = 990200;
  }
  f.StartValue = Value;
  f.AttackMode = static_cast<int8_t>(Mode);
  f.Tag = NewSeed();
}

// Like PrepareFight, but with no target to renumber and with the boat grounds added.
// StartObjectFight and StartEncounterFight call it first and then overwrite the fields their
// battle decides.
void Twb_SceneCtrl::PrepareEventFight(uint8_t Flag, uint8_t Flag2, uint8_t TargetKind, uint8_t Value, uint8_t Mode) {
  if (!wb_FightStart) return;
  TFightStartState::TBattleRequest& f = wb_FightStart->FRequest;
  f.StartFlag = Flag;
  f.SecondFlag = Flag2;
  f.TargetKind = TargetKind;
  SetFightGround();
  const bool boatMap = FMapNo == 9851 || FMapNo == 9852;
  // The boat manager is asked for only on maps 9851 and 9852, since an unanswered question is
  // reported as not built. Without it those two keep the ground SetFightGround chose; the rest of
  // 9800 to 9899 do not depend on it.
  if (!(boatMap && !BoatManagerExists()) && (FMapNo == 1801 || Within(FMapNo, 9800, 9899))) {
    f.Kind = 8;
    // The small boats (types 1 and 2) fight on the boat ground.
    const uint8_t boat = scene_links::OwnShipType();
    // Map 9805 with boat type 1 gives 990300, with type 3 990200. Map 1801 gives 990200 whatever
    // the boat.
    f.MapNo = Within(FMapNo, 9800, 9899) && (boat == 1 || boat == 2) ? 990300 : 990200;
  }
  f.StartValue = Value;
  f.AttackMode = static_cast<int8_t>(Mode);
  f.Tag = NewSeed();
}

// Reads the two limit tables of a battle from the archive Lim.mrg. FileName is not opened itself;
// only its bare name serves, as the key of the archive entry. FLimits changes only when the whole
// entry part has been read, so a failure leaves both tables as they were.
bool Twb_SceneCtrl::LoadFightLimits(const std::string& FileName) {
  if (!wb_FightStart) return false;
  wb_FightStart->FDataDir = wb_DataFolder;
  const size_t slash = FileName.find_last_of("\\/");
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = FileName.find_last_of('.');
  // The folder and the extension are cut off: "rol\5601.xxx" gives "5601". A dot before the last
  // slash belongs to a folder and cuts nothing.
  const std::string name = FileName.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
  const std::string path = wb_DataFolder + "rol\\Lim.mrg";
  if (!FileExists(path)) return false;
  Twb_MrgFile archive(path);
  const int index = archive.IndexOf(name);
  if (index < 0) return false;
  constexpr int kBytes = static_cast<int>(2 * TFightStartState::kLimitBytes);
  // A longer entry is accepted and its surplus ignored; a shorter one could not fill both tables.
  if (archive.GetSize(index) < kBytes) {
    WriteErrorLog(Format("battle limits %s refused: %d bytes, not %d", name.c_str(), archive.GetSize(index), kBytes));
    return false;
  }
  uint8_t bytes[kBytes];
  if (archive.ReadAt(index, bytes, kBytes, 0) != kBytes) {
    WriteErrorLog("battle limits " + name + " cannot be read");
    return false;
  }
  std::copy_n(bytes, TFightStartState::kLimitBytes, wb_FightStart->FLimits[0].begin());
  std::copy_n(bytes + TFightStartState::kLimitBytes, TFightStartState::kLimitBytes, wb_FightStart->FLimits[1].begin());
  return true;
}

// Starts the fight an event effect calls for against a map object and sends the attack request.
// The war record decides between the ground the player stands on and a battle map of its own.
void Twb_SceneCtrl::StartObjectFight(uint16_t EventIndex, uint16_t ObjectIndex) {
  const TFep_Effect* effect = wb_EventPack ? wb_EventPack->Effect(EventIndex) : nullptr;
  if (EventIndex >= kIndexLimit || ObjectIndex >= kIndexLimit || !effect) {
    WriteErrorLog(Format("object fight refused: effect %u, object %u", EventIndex, ObjectIndex));
    return;
  }
  if (!wb_FightStart) return;
  const TFep_Object* object = wb_EventPack->Object(ObjectIndex);
  // A missing object counts as type 0. Only type 3 gives target kind 2.
  const uint8_t kind = object ? object->Type : 0;
  PrepareEventFight(1, 1, kind == 3 ? 2 : 0, 0, 0);
  TFightStartState::TBattleRequest& f = wb_FightStart->FRequest;
  const TFep_War& war = effect->FWar;
  // War map 0 keeps the ground PrepareEventFight found. Another number names the battle map, and
  // FObjectFight then makes ReturnFromBattle read the map's objects again.
  if (war.Map == 0) {
    f.StartValue = war.SecondFlag ? 1 : 0;
    f.AttackMode = war.SecondFlag ? 3 : 0;
    FObjectFight = 0;
  } else {
    f.Kind = 3;
    f.MapNo = war.Map;
    FObjectFight = 1;
  }
  if (f.Kind == 3) {
    f.StartValue = 0;
    f.AttackMode = 1;
    LoadFightLimits(wb_DataFolder + "rol\\" + IntToStr(war.Map) + ".xxx");
    // The flag can be asked only after the limits are loaded. A flag of 1 turns attack mode 1 into
    // 3.
    f.StartValue = wb_FightStart->LimitFlag();
    if (f.StartValue == 1) f.AttackMode = 3;
  }
  // No item goes with a hunter's fight: nothing gives the hunters an item value
  // (docs/limits.md).
  if (wb_MsgSender)
    SendAttack(*wb_MsgSender, OwnFigureId(), 0, f.StartFlag, f.SecondFlag, f.TargetKind, f.Kind, f.StartValue,
               f.AttackMode, f.MapNo, f.Tag, EventIndex, 0);
}

// Starts a fight on a numbered battle map without an event or object index, so both the ground
// from PrepareEventFight and its start values are replaced.
void Twb_SceneCtrl::StartEncounterFight(int32_t BattleNo) {
  if (!wb_FightStart) return;
  const TFep_Object* first = wb_EventPack ? wb_EventPack->Object(0) : nullptr;
  // With no object given, the map's first object tells whether the opponents count as target kind
  // 2.
  const bool hunters = first && first->Type == 3;
  PrepareEventFight(1, 1, hunters ? 2 : 0, 0, 0);
  TFightStartState::TBattleRequest& f = wb_FightStart->FRequest;
  f.Kind = 3;
  f.MapNo = BattleNo;
  // Stays set until ReturnFromBattle clears it.
  FFightPending = 1;
  f.StartValue = 0;
  f.AttackMode = 1;
  LoadFightLimits(wb_DataFolder + "rol\\" + IntToStr(BattleNo) + ".xxx");
  f.StartValue = wb_FightStart->LimitFlag();
  if (f.StartValue == 1) f.AttackMode = 3;
  if (wb_MsgSender)
    SendAttack(*wb_MsgSender, OwnFigureId(), 0, f.StartFlag, f.SecondFlag, f.TargetKind, f.Kind, f.StartValue,
               f.AttackMode, f.MapNo, f.Tag, 0, 0);
}

// Turns the map number of a fight-start message into the one the client loads. Kind 13 counts on
// from 9601, so 999902 gives 9602. Numbers without a rule come back unchanged.
int32_t Twb_SceneCtrl::MessageBattleMap(uint8_t Kind, int32_t Map) {
  if (Kind == 13) {
    if (Within(Map, 999901, 999903)) return 9601 + (Map - 999901);
    if (Map == 13600) return 136;
    return Map;
  }
  // Kind 12 is translated for 999901 to 999903 only: 999911 gives 9601 for kinds 11 and 15 but
  // stays 999911 for kind 12.
  if (Kind == 11 || Kind == 15 || (Kind == 12 && Within(Map, 999901, 999903))) {
    switch (Map) {
      case 999901:
      case 999911: return 9601;
      case 999902:
      case 999912: return 9602;
      case 999903:
      case 999913: return 9603;
      case 999914: return 9604;
      case 999915: return 9605;
      default: return Map;
    }
  }
  return Map;
}

// Sets up the battle from the message alone, without an event record. The plain values go in
// first; the siege kinds then replace the map and the opponent.
void Twb_SceneCtrl::StartMessageFight(int32_t Opponent, uint8_t FirstFlag, uint8_t StartRule, uint8_t ListMode,
                                      uint8_t Kind, uint8_t SideMode, uint8_t AnswerByte, int32_t Map,
                                      int32_t Closing, int16_t NameIndex) {
  if (!wb_FightState) {
    WriteErrorLog("fight start without a battle object");
    return;
  }
  TFightState& fight = *wb_FightState;
  TDZ_StartSetup& s = fight.FSetup;
  SetStartValues(fight, Opponent, FirstFlag, StartRule, ListMode, Kind, AnswerByte, Map);

  const int32_t battleMap = MessageBattleMap(Kind, Map);
  fight.FMapId = battleMap;
  // This siege is loaded with an empty unit list; the kinds below take theirs from a file.
  if (Kind == 13 && Within(Map, 999901, 999903)) {
    s.Opponent = OwnFigureOrRoleId();
    if (TFep_KDraw* view = wb_KDraw) view->LoadSiege(battleMap, {});
  }
  if (Kind == 11 || Kind == 15 || (Kind == 12 && Within(Map, 999901, 999903))) {
    s.Opponent = OwnFigureOrRoleId();
    // The file number is the distance from 9600: battle map 9603 of kind 15 reads "dat\Bomb3.dat".
    // The second modulo keeps the number from going negative.
    const std::string path = wb_DataFolder + (Kind == 15 ? "dat\\Bomb" : "dat\\NpcRace") +
                             IntToStr(((battleMap % 9600) + 9600) % 9600) + ".dat";
    std::vector<uint8_t> units;
    // If the unit file is missing or unreadable, the siege is not loaded.
    if (ReadUnitFile(path, units))
      if (TFep_KDraw* view = wb_KDraw) view->LoadSiege(battleMap, units);
  }

  // The sides are reset so that nothing of an earlier fight carries over.
  s.Sides = {};
  s.Second = TDZ_SecondSide{};
  s.Second.Flag = 1;
  s.Sides[0].StartMode = 1;
  s.SideMode = SideMode;

  const bool answered = AnswerByte == 5 || AnswerByte == 6 || AnswerByte == 8;
  // Only an unanswered start in list mode 0 or 2 builds the list here, with the opponent as its
  // single entry.
  if (!answered && (ListMode == 0 || ListMode == 2)) {
    TDZ_ListedNpc n;
    // Opponent 312,345 gets the id 100,312,345 and the number 12,345.
    n.Id = Opponent + 100'000'000;
    n.Number = static_cast<uint16_t>(Opponent % 100'000);
    n.ObjectIndex = static_cast<uint16_t>(NameIndex);
    // A positive index takes the name from the map object, 0 looks it up in the NPC table, and a
    // negative one leaves the name unset.
    if (NameIndex > 0 && NameIndex < kIndexLimit) {
      const TFep_Object* object = wb_EventPack ? wb_EventPack->Object(NameIndex) : nullptr;
      if (object) n.Name = Cut(object->Name);
    } else if (NameIndex == 0) {
      const int record = FindNpcRecord(n.Number);
      if (record > 0) n.Name = Cut(NpcTable[static_cast<size_t>(record)].NameText());
    }
    n.Count = 1;
    s.Npcs = {n};
    s.NpcCount = 1;
    s.NpcTotal = 1;
  }
  s.Closing = Closing;
}

// Sets up the battle from the war record of an event effect, then settles what the event does
// afterwards: whether it waits for the battle, and which talk option is sent. A refused effect
// leaves the battle state untouched.
void Twb_SceneCtrl::StartEventFight(int32_t Opponent, uint16_t EventIndex, int32_t Closing, uint8_t StartRule,
                                    uint8_t FirstFlagByte, int32_t Map, uint8_t Kind, uint8_t SideMode,
                                    uint8_t AnswerByte, uint8_t ListMode) {
  if (!wb_FightState) {
    WriteErrorLog("fight start without a battle object");
    return;
  }
  const TFep_Effect* effect = wb_EventPack ? wb_EventPack->Effect(EventIndex) : nullptr;
  if (EventIndex >= kIndexLimit || !effect) {
    WriteErrorLog(Format("event fight refused: effect %u", EventIndex));
    return;
  }
  TFightState& fight = *wb_FightState;
  TDZ_StartSetup& s = fight.FSetup;
  const TFep_War& war = effect->FWar;
  SetStartValues(fight, Opponent, FirstFlagByte == 1 ? 1 : 0, StartRule, ListMode, Kind, AnswerByte, Map);
  s.EventIndex = static_cast<int16_t>(EventIndex);

  // When a kind occurs twice, the later entry wins.
  for (const TFep_WarEntry& e : war.Conditions) {
    if (e.Kind == 1) s.Sides[0].Values[0] = e.A;
    if (e.Kind == 2 && Within(e.B, 0, 65535)) s.Sides[0].Values[1] = e.B;
  }
  // Reset first, because an effect that is absent or out of range writes nothing: a kind 2 entry
  // with B 300 leaves Byte at its default.
  s.Second = TDZ_SecondSide{};
  s.Second.Flag = 1;
  for (const TFep_WarEntry& e : war.Effects) {
    switch (e.Kind) {
      case 1: s.Second.Value = e.A; break;
      case 2:
        if (Within(e.B, 0, 255)) s.Second.Byte = static_cast<uint8_t>(e.B);
        break;
      case 3:
        if (Within(e.B, 0, 65535)) s.Second.Word = static_cast<uint16_t>(e.B);
        break;
      case 4:
        if (Within(e.C, 0, 255)) s.Second.Pair[0] = static_cast<uint8_t>(e.C);
        if (Within(e.D, 0, 255)) s.Second.Pair[1] = static_cast<uint8_t>(e.D);
        break;
      case 5:
        s.Second.Value2 = e.A;
        s.Second.Long = e.B;
        break;
      default: break;
    }
  }
  s.SideMode = SideMode;

  if (Kind == 1 || Kind == 4 || Kind == 8 || Kind == 12) {
    s.EventBattle[0] = war.BattleByte;
    // The option value counts only when its flag is exactly 1.
    s.EventBattle[1] = war.OptionFlag == 1 ? static_cast<uint8_t>(war.OptionValue) : 0;
    if (ListMode == 0 || ListMode == 2) {
      s.Npcs.clear();
      int32_t total = 0;
      for (const TFep_Combatant& c : war.Npcs) {
        // NpcCount is a single byte, so the list stops at 255 entries.
        if (s.Npcs.size() >= 255) break;
        TDZ_ListedNpc n;
        n.Number = c.Number;
        n.Name = Cut(c.Name);
        n.Type = c.Type;
        n.Count = c.Count;
        total += c.Count;
        s.Npcs.push_back(n);
      }
      s.NpcCount = static_cast<uint8_t>(s.Npcs.size());
      // Summed in 32 bits and capped before narrowing: two entries of 200 give 400, stored as 255.
      s.NpcTotal = static_cast<uint8_t>(std::min(total, 255));
      const Twb_Man* own = OwnMan();
      const bool alone = !own || !own->FGroup || own->FGroup->FCount == 0;
      // For a player up to level 500 without a group, only the counts drop to one; the list keeps
      // all its entries.
      if (wb_Role1 && wb_Role1->FLevel <= 500 && alone) {
        s.NpcCount = 1;
        s.NpcTotal = 1;
      }
    }
  }
  s.Closing = Closing;

  // Needs no null check, because the effect found above came from this pack.
  TFep_EventPack* pack = wb_EventPack;
  const bool answered = AnswerByte == 5 || AnswerByte == 6 || AnswerByte == 8;
  if (answered && Within(fight.FMapId, 5601, 5708)) {
    // A follow-up of 0 or more is still open from before; a negative one means none.
    const bool pending = pack->FFollowWin >= 0 || pack->FFollowLose >= 0;
    // Answer 6 ends the wait even with a follow-up open. Otherwise the follow-ups move on to those
    // of this record and the event waits again.
    if (!pending || AnswerByte == 6) {
      pack->FBattleWait = 0;
      if (wb_MsgSender) SendNpcTalkOption1(*wb_MsgSender, 5);
    } else {
      pack->FFollowWin = war.Win;
      pack->FFollowLose = war.Lose;
      pack->FBattleWait = 1;
      if (wb_MsgSender) SendNpcTalkOption2(*wb_MsgSender, 5);
    }
    return;
  }
  if (answered) {
    // Cleared before the choice below, which then finds no follow-up and sends option 1, unless
    // the player is in a group without leading it.
    pack->FFollowWin = pack->FFollowLose = -1;
    pack->FBattleWait = 0;
  } else {
    pack->FFollowWin = war.Win;
  }
  const Twb_Man* own = OwnMan();
  // A group member who does not lead neither waits nor sends a talk option.
  if (own && own->FGroup && own->FGroupLead == 0) {
    pack->FBattleWait = 0;
  } else if (pack->FFollowWin < 0 && pack->FFollowLose < 0) {
    pack->FBattleWait = 0;
    if (wb_MsgSender) SendNpcTalkOption1(*wb_MsgSender, 5);
  } else {
    pack->FBattleWait = 1;
    if (wb_MsgSender) SendNpcTalkOption2(*wb_MsgSender, 5);
  }
}
