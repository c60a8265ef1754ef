// The event state of ordinary maps carried by the contest message (169): the maze
// rooms (98), the arena event (99-104), the board event (121-129), the boss banners
// and strikes (133-148, 181, 182), the event stage (173, 174), the contest small game
// (180), the slot machine's result (184) and the command panel's show flags.
#include "features/contests/MapEvents.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/contests/ActivityEvents.h"
#include "features/mall/Ozm_Laba.h"
#include "hud/ControlForm.h"
#include "net/PayloadReader.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "world/Hunter.h"
#include "world/HunterManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"
#include "world/session/StateHandlers.h"

namespace {

constexpr uint8_t kEventContestMessage = 169;
constexpr int32_t kArenaNpc = 60007, kArenaFigureBase = 10664;
// The NPC of each event stage 1..7 on map 2806: its code and variant.
constexpr std::pair<int32_t, int32_t> kStageNpcs[7] = {{41269, 6},  {41270, 9},  {41271, 7}, {41272, 10},
                                                       {41273, 11}, {41274, 12}, {41275, 8}};
// The boss whose invulnerability notices 181 and 182 tell.
constexpr const char* kInvulnerableBoss = "魔影妖王";
constexpr uint32_t kBossBannerSeconds = 2;

// Turns a manager index into an NPC, and gives null when no NPC manager exists. The lookups below
// go through it, and callers test the pointer or hand it to ShowEventNpc.
Twb_NPC* EventNpcAt(int32_t Index) { return wb_NPCManager ? wb_NPCManager->GetByIndex(Index) : nullptr; }
Twb_NPC* FirstEventNpc(int32_t Code) { return wb_NPCManager ? EventNpcAt(wb_NPCManager->FindByCode(Code)) : nullptr; }
Twb_NPC* EventNpcStandingAt(int32_t Code, int32_t X, int32_t Y) {
  return wb_NPCManager ? EventNpcAt(wb_NPCManager->IndexOfCodeAt(Code, X, Y)) : nullptr;
}
// Ignores a null NPC, so the handlers can pass a lookup's result straight in without testing
// whether the map holds that NPC.
void ShowEventNpc(Twb_NPC* Npc, bool Shown) {
  if (Npc) Npc->SetShown(Shown ? 1 : 0);
}

}  // namespace

// 98: the lit rooms; numbers outside 1..18 are skipped.
void TMapEventState::OnMazeRooms(TSessionContext&, TPayloadReader& r) {
  TMapEventState* s = MapEventState();
  if (!s) return;
  // The message carries the whole list of lit rooms, so the old ones are cleared first and an
  // empty list darkens the maze. The bytes 3, 20, 18 light indices 2 and 17, and 20 is dropped.
  s->MazeRooms.fill(0);
  while (!r.AtEnd()) {
    const uint8_t room = r.U8("a room");
    if (room >= 1 && room <= TMapEventState::kRooms) s->MazeRooms[room - 1u] = 1;
  }
}

// 99: the own event flag, and on map 15000 its NPC follows it.
void TMapEventState::OnOwnEventFlag(TSessionContext&, TPayloadReader& r) {
  TMapEventState* s = MapEventState();
  const uint8_t op = r.U8("the flag");
  if (!s) return;
  // Only 1 and 2 change the flag. With another value it stays as it was, and the NPC below is
  // still set to match it.
  if (op == 1) s->OwnEventFlag = 1;
  if (op == 2) s->OwnEventFlag = 0;
  if (CurrentMapNo() == 15000) ShowEventNpc(FirstEventNpc(40210), s->OwnEventFlag != 0);
}

namespace {

// One NPC standing at two places: the copy at the Shown point appears and the one at the Hidden
// point goes. The rest table is searched by Map, while the moves are picked by mode and leave Map
// at 0.
struct TArenaNpcPlace {
  uint16_t Map;
  int32_t ShownX, ShownY, HiddenX, HiddenY;
};
// Mode 0 puts NPC 60007 back at its first place on each map.
constexpr TArenaNpcPlace kArenaRest[] = {
    {1300, 140, 460, 320, 400}, {2800, 420, 1400, 540, 1420}, {3300, 920, 520, 1000, 480}, {8100, 780, 460, 920, 400}};
// Modes 1..4 move it: hide the first place, show the second.
constexpr TArenaNpcPlace kArenaMoves[4] = {
    {0, 1000, 480, 920, 520}, {0, 320, 400, 140, 460}, {0, 540, 1420, 420, 1400}, {0, 920, 400, 780, 460}};

// Tells which figures the arena disguises: those numbered 41000 to 41999 and the codes 55001 to
// 55004 keep their own look.
bool TakesArenaLook(int32_t Code, uint32_t Figure) { return Figure / 1000 != 41 && (Code < 55001 || Code > 55004); }

}  // namespace

// Sub-code 100. Mode 0 ends the event and restores the NPCs; modes 1 to 4 start it, and the second
// value and the current map then decide between one special NPC, a disguise for everybody and a
// moved NPC. Larger modes change nothing.
void TMapEventState::OnArenaEvent(TSessionContext&, TPayloadReader& r) {
  TMapEventState* s = MapEventState();
  Twb_ControlForm* panel = wb_ControlForm;
  // All three bytes are read before the state and the panel are tested, so the payload is consumed
  // in the same way whether or not anything can take it.
  const uint8_t mode = r.U8("the mode");
  const uint8_t a = r.U8("the first value"), b = r.U8("the second value");
  if (!s || !panel) return;
  const uint16_t map = CurrentMapNo();
  Twb_NPCManager* npcs = wb_NPCManager;
  if (mode == 0) {
    s->ArenaValues = {};
    panel->FRemainCount = 0;
    if (!npcs) return;
    const bool arena = panel->InArenaEventMap();
    for (int32_t i = 0; i < npcs->FTop; ++i) {
      Twb_NPC* n = EventNpcAt(i);
      if (!n) continue;
      // These codes are hidden on whatever map the player is on. 60862 is the NPC that a second
      // value of 3 brings up on map 3300, so the end of the event takes it away again. The codes
      // 55001 to 55004 go only on arena maps.
      if ((n->FCode >= 60028 && n->FCode <= 60063) || n->FCode == 60862) n->SetShown(0);
      if (arena && n->FCode >= 55001 && n->FCode <= 55004) n->SetShown(0);
    }
    // Undoes the move made by modes 1 to 4. On map 1300 the copy at 140,460 comes back and the one
    // at 320,400 goes, the reverse of the row for mode 2.
    for (const TArenaNpcPlace& p : kArenaRest) {
      if (p.Map != map) continue;
      ShowEventNpc(EventNpcStandingAt(kArenaNpc, p.ShownX, p.ShownY), true);
      ShowEventNpc(EventNpcStandingAt(kArenaNpc, p.HiddenX, p.HiddenY), false);
    }
    return;
  }
  if (mode > 4) return;
  // A running mode always turns the panel's line on and gives it the mode as its kind. Sub-code
  // 103 writes the same two fields but can also turn the line off.
  panel->FRemainShown = 1;
  panel->FRemainKind = mode;
  s->ArenaValues = {a, b};
  // A second value of 3 takes precedence over the arena disguise and the moves: on maps other than
  // 3300 it has no effect beyond the values stored above.
  if (b == 3) {
    if (map == 3300) ShowEventNpc(FirstEventNpc(60862), true);
  } else if (panel->InArenaEventMap()) {
    for (int32_t i = 0; npcs && i < npcs->FTop; ++i)
      if (Twb_NPC* n = EventNpcAt(i); n && TakesArenaLook(n->FCode, n->GetFigure())) {
        // Each NPC draws its own number, so neighbours can look different. The record and the
        // displayed figure get the same value; changing just one would leave the two disagreeing.
        n->FRecord.Word25 = static_cast<uint16_t>(kArenaFigureBase + Random(4));
        n->FDisplayFigure = n->FRecord.Word25;
      }
    // The hunters get the same treatment as the NPCs, with the same exceptions. Their manager is
    // taken from the session and may be null, which the loop condition checks.
    Twb_HunterManager* hunters = SessionSlot(&TWorldState::wb_HunterManager);
    for (int32_t i = 0; hunters && i < hunters->FTop; ++i)
      if (Twb_Hunter* h = hunters->GetByIndex(i); h && TakesArenaLook(h->FCode, h->GetFigure())) {
        h->FRecord.Word25 = static_cast<uint16_t>(kArenaFigureBase + Random(4));
        h->FDisplayFigure = h->FRecord.Word25;
      }
  } else if (map == 1300 || map == 2800 || map == 3300 || map == 8100) {
    // Mode is 1 to 4 here, so the index stays within the four rows. Mode 1 takes the first row:
    // the NPC at 920,520 is hidden and the one at 1000,480 shown, which are the two points of map
    // 3300.
    const TArenaNpcPlace& p = kArenaMoves[mode - 1];
    ShowEventNpc(EventNpcStandingAt(kArenaNpc, p.HiddenX, p.HiddenY), false);
    ShowEventNpc(EventNpcStandingAt(kArenaNpc, p.ShownX, p.ShownY), true);
  }
}

// 101: event NPCs placed (op 1) or taken away (op 2).
void TMapEventState::OnEventNpcs(TSessionContext&, TPayloadReader& r) {
  const uint16_t count = r.U16("the count");
  const bool arena = wb_ControlForm && wb_ControlForm->InArenaEventMap();
  for (uint16_t k = 0; k < count; ++k) {
    // The whole record is read before the manager is tested, since skipping a record without
    // reading it would make the next one start at the wrong byte.
    const uint16_t code = r.U16("the NPC"), x = r.U16("x"), y = r.U16("y");
    const uint8_t op = r.U8("the op");
    Twb_NPCManager* npcs = wb_NPCManager;
    if (!npcs) continue;
    if (arena) {
      // On arena maps the manager handles the copies itself. Its arguments run code, x, op, y,
      // with the op between the coordinates, unlike the order in the message.
      npcs->HandleNpcCopy(code, x, op, y);
      continue;
    }
    for (int32_t i = 0; i < npcs->FTop; ++i) {
      Twb_NPC* n = EventNpcAt(i);
      if (!n || n->FCode != code) continue;
      // Placing uses the first hidden NPC with this code and then stops, so two records with the
      // same code bring up two different NPCs if the map has them.
      if (op == 1 && !n->FShown) {
        // All the position fields, the target included, move to the new point together, so none of
        // them still names the place where the NPC stood before it was hidden.
        n->FX = n->FAX = n->FBX = n->FLegX = n->FTargetX = x;
        n->FY = n->FAY = n->FBY = n->FLegY = n->FTargetY = y;
        n->SetShown(1);
        break;
      }
      // Removal needs the exact position, because several NPCs may share the code. The event state
      // is cleared as well, so that the NPC doesn't carry it into its next appearance.
      if (op == 2 && n->FShown && n->FX == x && n->FY == y) {
        n->FEventState = 0;
        n->SetShown(0);
        break;
      }
    }
  }
}

// Sub-code 102: the count on the panel's remaining line. Mode 0 of the arena event sets the same
// field back to 0.
void TMapEventState::OnArenaValue(TSessionContext&, TPayloadReader& r) {
  const uint16_t v = r.U16("the value");
  if (wb_ControlForm) wb_ControlForm->FRemainCount = v;
}

// Sub-code 103: changes the kind and the visibility of the panel's line without touching the NPCs
// or the stored arena values.
void TMapEventState::OnArenaMode(TSessionContext&, TPayloadReader& r) {
  const uint8_t mode = r.U8("the mode"), active = r.U8("the active flag");
  if (!wb_ControlForm) return;
  wb_ControlForm->FRemainKind = mode;
  wb_ControlForm->FRemainShown = active;
}

// 104: the state byte of NPCs standing at their places.
void TMapEventState::OnEventNpcStates(TSessionContext&, TPayloadReader& r) {
  const uint16_t count = r.U16("the count");
  for (uint16_t k = 0; k < count; ++k) {
    const uint16_t code = r.U16("the NPC"), x = r.U16("x"), y = r.U16("y");
    const uint8_t value = r.U8("the value");
    // A record whose NPC isn't found is passed over, and the following records still apply.
    if (Twb_NPC* n = EventNpcStandingAt(code, x, y)) n->FEventState = value;
  }
}

// 112: the roaming spots, whose spot table has no content yet: every record is read
// and matches no spot.
void TMapEventState::OnRoamingSpots(TSessionContext&, TPayloadReader& r) {
  while (!r.AtEnd()) r.Skip(9, "a roaming record");
}

namespace {

// Marks a pair shown, or puts it in the first free entry.
void MarkEventSpot(std::array<TEventSpot, 15>& Table, uint8_t X, uint8_t Y) {
  // The whole table is searched for the pair before a free entry is taken. Otherwise a pair
  // standing behind a freed entry would be entered twice.
  for (TEventSpot& e : Table)
    if (e.A == X && e.B == Y) {
      e.State = 1;
      return;
    }
  // A pair of zeros marks a free entry, so clearing an entry is enough to release it. When all
  // fifteen are taken, the new pair is dropped without notice.
  for (TEventSpot& e : Table)
    if (e.A == 0 && e.B == 0) {
      e = {X, Y, 1};
      return;
    }
}

}  // namespace

// Serves sub-codes 121 to 129. The counters, table A and the countdown live on the panel, tables B
// and C in the state. Each case reads its bytes before testing for either, so the payload is
// consumed even when there is nowhere to store it.
void TMapEventState::OnBoardEvent(TSessionContext&, TPayloadReader& r) {
  TMapEventState* s = MapEventState();
  Twb_ControlForm* panel = wb_ControlForm;
  const int sub = r.CurrentSubCode();
  // Reads x into a local first, which fixes the order of the two reads: x comes before y in the
  // message.
  auto pair = [&r] {
    const uint8_t x = r.U8("x");
    return std::pair<uint8_t, uint8_t>{x, r.U8("y")};
  };
  switch (sub) {
    case 121: {
      const uint8_t v = r.U8("the value");
      if (panel) panel->FKillCounter = v;
      return;
    }
    case 122: {
      const uint8_t v = r.U8("the index");
      if (v > 3) r.Fail("the index", "above 3");
      if (panel) panel->FThresholdIndex = v;
      return;
    }
    case 123: {
      const uint16_t v = r.U16("the score");
      if (panel) panel->FScore = v;
      return;
    }
    case 124: {
      const uint8_t flag = r.U8("the board flag");
      if (!s || !panel) return;
      // Any value of the flag empties all three tables, so no spots of an earlier board remain.
      // Only 1 starts a new one, with a newly drawn puzzle number and the done mark set until
      // sub-code 129 starts the countdown.
      panel->FCountdownDone = 0;
      panel->FPuzzleSlots = {};
      s->BoardB = {};
      s->BoardC = {};
      panel->FPuzzleShown = flag;
      if (flag == 1) {
        panel->FCountdownDone = 1;
        s->BoardValue = 0;
        panel->FPuzzleNo = static_cast<uint8_t>(1 + Random(20));
      }
      return;
    }
    case 125:
      while (!r.AtEnd()) {
        // Spots are added to those already in table A; this case doesn't clear it, so a list may
        // arrive in several messages.
        const auto [x, y] = pair();
        if (panel) MarkEventSpot(panel->FPuzzleSlots, x, y);
      }
      return;
    case 126: {
      const auto [x, y] = pair();
      if (!panel) return;
      for (TEventSpot& e : panel->FPuzzleSlots)
        if (e.A == x && e.B == y) e = {};
      return;
    }
    case 127: {
      const auto [x, y] = pair();
      if (!s || !panel) return;
      // The first spot of table B closes the previous step: table A and table C are emptied, while
      // B itself keeps its earlier spots and gains this one.
      panel->FPuzzleSlots = {};
      s->BoardC = {};
      MarkEventSpot(s->BoardB, x, y);
      return;
    }
    case 128: {
      const auto [x, y] = pair();
      if (s) MarkEventSpot(s->BoardC, x, y);
      return;
    }
    case 129:
      if (!s || !panel) return;
      s->BoardB = {};
      // The countdown is kept as its starting time on the frame clock, and the done mark is taken
      // back at the same moment.
      panel->FCountdownStart = wb_NowTime;
      panel->FCountdownDone = 0;
      return;
    default: return;
  }
}

namespace {

// Replaces the text and restarts the time, so a second banner within the two seconds takes over at
// once instead of waiting for the first.
void ShowBossBanner(const char* Text) {
  if (!wb_ControlForm) return;
  wb_ControlForm->FBannerText = Text;
  wb_ControlForm->FBannerDuration = kBossBannerSeconds;
  wb_ControlForm->FBannerStart = wb_NowTime;
}

// Empties the strike spots and the state together, so that the panel isn't left with a strike
// state whose spots are gone.
void ClearBossStrikes() {
  if (!wb_ControlForm) return;
  wb_ControlForm->FCountdown2Records = {};
  wb_ControlForm->FCountdown2State = 0;
}

}  // namespace

// Handles the banners, the strike spots and the plain notices. The first switch returns for every
// sub-code it knows; the others fall through to the notices below.
void TMapEventState::OnBossEvent(TSessionContext&, TPayloadReader& r) {
  const int sub = r.CurrentSubCode();
  switch (sub) {
    case 133: return ShowBossBanner("「川岛次郎施展『分身术法』」");
    case 135: ClearBossStrikes(); return ShowBossBanner("「川岛次郎施展『晴月闪』」");
    case 136: return ShowBossBanner("「荒冢 牙施展『御鬼术』」");
    case 140: return ShowBossBanner("「荒冢 牙施展『血走』」");
    case 141: return ShowBossBanner("「荒冢 牙施展『吸魂术』」");
    case 134:
    case 137: {
      // MarkEventSpot only adds, so the spots of the last strike have to go before the new list is
      // read.
      ClearBossStrikes();
      Twb_ControlForm* panel = wb_ControlForm;
      while (!r.AtEnd()) {
        const uint8_t x = r.U8("x"), y = r.U8("y");
        if (panel) MarkEventSpot(panel->FCountdown2Records, x, y);
      }
      TMapEventState* s = MapEventState();
      if (!panel || !s) return;
      // The state is set after the spots are in place: 1 for sub-code 134, 2 for 137. A copy and
      // the time are kept in the map state as well.
      panel->FCountdown2State = sub == 134 ? 1 : 2;
      s->StrikeModeCopy = panel->FCountdown2State;
      s->StrikeTime = wb_NowTime;
      return;
    }
    case 138:
      if (wb_ControlForm) wb_ControlForm->FCountdown2Start = wb_NowTime;
      return;
    default: break;
  }
  static constexpr const char* kSkillNotices[] = {"玄武施展气疗术", "朱雀施展重生术", "白虎施展狂怒吼", "青龙施展金钟铁甲",
                                                  "麒麟施展定身术", "风怪无敌开始", "风怪无敌时间结束"};
  // The seven texts follow the sub-codes in order: 145 gives index 3, the fourth text. A notice
  // added in the middle would shift all those after it.
  if (sub >= 142 && sub <= 148) return AddNotice(kSkillNotices[sub - 142], 1);
  if (sub == 181) return AddNotice(std::string(kInvulnerableBoss) + "无敌开始", 1);
  if (sub == 182) return AddNotice(std::string(kInvulnerableBoss) + "无敌时间结束", 1);
}

namespace {

// N counts from 1 among the NPCs sharing a code, since some codes stand on the map twice. Flag 14
// takes the second row and so the second NPC of code 60777.
struct TStageNthNpc {
  int32_t Code, N;
};
// Flags 13..20 each show one NPC in every stage.
constexpr TStageNthNpc kStageFlagNpcs[8] = {{60777, 1}, {60777, 2}, {60778, 1}, {60779, 1},
                                   {60780, 1}, {60780, 2}, {60781, 1}, {60781, 2}};

// Flags are numbered from 1 and stored from 0, so flag 22 is the last entry. The range is checked
// here because stage 5 passes numbers it has computed.
void SetStageEventFlag(TMapEventState& s, int32_t Flag, TPayloadReader& r) {
  if (Flag < 1 || Flag > TMapEventState::kEventFlags) r.Fail("the flag", "outside 1..22");
  s.EventFlags[static_cast<size_t>(Flag - 1)] = 1;
}

}  // namespace

// Sub-code 173. What a flag number means depends on the stage set by sub-code 174, so the stage
// has to be known first; with stage 0 no flag is stored.
void TMapEventState::OnEventFlag(TSessionContext&, TPayloadReader& r) {
  TMapEventState* s = MapEventState();
  const uint8_t d = r.U8("the flag");
  if (!s) return;
  const uint8_t stage = s->EventStage;
  if (((stage >= 1 && stage <= 4) || stage == 6 || stage == 7) && d >= 1 && d <= TMapEventState::kEventFlags)
    SetStageEventFlag(*s, d, r);
  if (d >= 13 && d <= 20 && wb_NPCManager) {
    const TStageNthNpc& n = kStageFlagNpcs[d - 13];
    ShowEventNpc(EventNpcAt(wb_NPCManager->IndexOfNthCode(n.Code, n.N)), true);
  }
  // Stage 5 counts its flags from the third entry and sets the first two every time: a flag of 1
  // sets flags 1, 2 and 3.
  if (stage == 5) {
    SetStageEventFlag(*s, 1, r);
    SetStageEventFlag(*s, 2, r);
    SetStageEventFlag(*s, d + 2, r);
  }
}

void TMapEventState::OnEventStage(TSessionContext&, TPayloadReader& r) {
  TMapEventState* s = MapEventState();
  const uint8_t stage = r.U8("the stage");
  // A stage outside 1 to 7 is ignored and the old one stays, which also keeps the index into the
  // stage table valid.
  if (!s || stage < 1 || stage > 7) return;
  s->EventStage = stage;
  if (CurrentMapNo() != 2806 || !wb_NPCManager) return;
  // The stage is stored on any map, but the NPC is brought up only on 2806. Stage 3 takes the
  // third row, code 41271 with variant 7; both are needed to find it.
  const auto [code, variant] = kStageNpcs[stage - 1];
  ShowEventNpc(EventNpcAt(wb_NPCManager->FindByCode(code, variant)), true);
}

// 180: the contest values, and the small game they choose.
void TMapEventState::OnContestGame(TSessionContext&, TPayloadReader& r) {
  const uint16_t a = r.U16("the first value"), b = r.U16("the second value"), c = r.U16("the third value");
  if (wb_ControlForm) wb_ControlForm->FContestValues = {a, b, c};
  static constexpr uint32_t kGames[4] = {61, 62, 63, 64};
  // The sum of the last two values picks the game: 5 and 2 give 7, remainder 3, so game 64. The
  // first value only goes to the panel.
  if (wb_SceneCtrl) wb_SceneCtrl->StartSmallGame(kGames[(b + c) % 4]);
}

// 184: the event slot machine's win, shown by the machine while it is open.
void TMapEventState::OnSlotResult(TSessionContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  if (TOzm_Laba* machine = SessionSlot(&TMallState::wb_OzmLaba)) machine->ShowResult(item);
}

namespace {

// Ties a sub-code to the map and the NPC its flag controls. The row's position is also the flag's
// index in ShowFlags, so reordering the rows changes which stored flag belongs to which NPC.
struct TPanelShowFlag {
  uint8_t Sub;
  uint16_t Map;
  int32_t Npc;
};
constexpr TPanelShowFlag kPanelShowFlags[TMapEventState::kShowFlags] = {
    {183, 66, 60913}, {185, 1300, 60916}, {198, 3300, 60935}, {203, 2800, 60967}, {205, 1300, 60983}, {213, 2801, 38414}};

}  // namespace

void TMapEventState::OnShowFlag(TSessionContext&, TPayloadReader& r) {
  const int sub = r.CurrentSubCode();
  const uint8_t op = r.U8("the flag");
  TMapEventState* s = MapEventState();
  if (!s) return;
  for (size_t k = 0; k < std::size(kPanelShowFlags); ++k) {
    if (kPanelShowFlags[k].Sub != sub) continue;
    // Sub-code 185 is the second row, so it changes the second flag and, on map 1300, NPC 60916.
    // Elsewhere the flag is just stored, and AnswerEventNpcShown uses it when that NPC is asked
    // about.
    uint8_t& flag = s->ShowFlags[k];
    if (op == 1) flag = 1;
    // The last flag is only ever set.
    if (op == 2 && sub != 213) flag = 0;
    if (CurrentMapNo() == kPanelShowFlags[k].Map) ShowEventNpc(FirstEventNpc(kPanelShowFlags[k].Npc), flag != 0);
  }
}

namespace {

// Whether a map NPC shows by the events kept here: the command panel's flag of its
// code, its pair of code and variant for the event stage on map 2806, a gate NPC's
// flag, a maze marker's room and the wandering NPC on the map the activity messages
// sent it to.
void AnswerEventNpcShown(TEventNpcShownAsked& e) {
  // The rules run in order and a later one overwrites the answer of an earlier one. An NPC that
  // none of them concerns keeps the value the asker put in. Without a state, the NPCs covered here
  // are answered as hidden.
  const TMapEventState* s = MapEventState();
  for (size_t k = 0; k < std::size(kPanelShowFlags); ++k)
    if (kPanelShowFlags[k].Npc == e.Code) e.Shown = s && s->ShowFlags[k] != 0 ? 1 : 0;
  if (e.Map == 2806 && e.Code >= 41269 && e.Code <= 41275) {
    const uint8_t stage = s ? s->EventStage : 0;
    // Code and variant must both match the current stage: in stage 1 only code 41269 with key 6
    // shows, and the NPCs of the other six stages are hidden.
    e.Shown = stage >= 1 && stage <= 7 && kStageNpcs[stage - 1].first == e.Code && kStageNpcs[stage - 1].second == e.Key
                  ? 1
                  : 0;
  }
  // A gate NPC by the event flag of its position (12 + position).
  if (e.GatePosition >= 1 && e.GatePosition <= 8)
    e.Shown = s && s->EventFlags[static_cast<size_t>(11 + e.GatePosition)] != 0 ? 1 : 0;
  // A maze marker by the state of the room it stands in.
  if (e.Map == events::kMazeMap && e.Code >= events::kFirstMazeMarker && e.Code <= events::kLastMazeMarker) {
    // The rooms are read from the activity events' state, which is a different array from the
    // MazeRooms that sub-code 98 fills here.
    const TActivityEventsState* a = ActivityEventsState();
    e.Shown = 0;
    // The marker's room is found by its exact coordinates. A marker standing at none of the rooms'
    // points stays hidden.
    for (int32_t room = 1; room <= events::kMazeRooms; ++room)
      if (const events::TMazeRoom* at = events::MazeRoom(room); at->X == e.AtX && at->Y == e.AtY) {
        e.Shown = a && a->MazeRooms[static_cast<size_t>(room - 1)] != 0 ? 1 : 0;
        break;
      }
  }
  if (e.Code == events::kWanderingNpc) {
    const TActivityEventsState* a = ActivityEventsState();
    e.Shown = 0;
    // A map number of 0 means the NPC has been sent nowhere, and it stays hidden on every map but
    // the one it was sent to.
    if (!a || a->WanderMap == 0 || a->WanderMap != e.Map) return;
    for (int32_t p = 1; p <= events::kWanderPlaces; ++p)
      if (const events::TPlace* at = events::WanderPlace(p); at->Map == e.Map) {
        e.Shown = 1;
        e.Placed = true;
        e.X = at->X;
        e.Y = at->Y;
        return;
      }
  }
}

}  // namespace

TMapEventState* MapEventState() { return SessionState<TMapEventState>(); }

// Answers false for a room outside 1 to 18 and when there is no state, so callers need no check of
// their own.
bool MazeRoomLit(int32_t Room) {
  const TMapEventState* s = MapEventState();
  return s && Room >= 1 && Room <= TMapEventState::kRooms && s->MazeRooms[static_cast<size_t>(Room - 1)] != 0;
}

// Connects the sub-codes of the contest message to the handlers above. Handlers serving several
// sub-codes ask the reader which one arrived, so a new case in them also needs its number
// registered here.
void RegisterMapEvents(TGameModule& m) {
  TStateHandlers<TMapEventState> h(m);
  m.State<TMapEventState>();
  m.On<TEventNpcShownAsked>(AnswerEventNpcShown);
  h.Sub<&TMapEventState::OnMazeRooms>(kEventContestMessage, 98);
  h.Sub<&TMapEventState::OnOwnEventFlag>(kEventContestMessage, 99);
  h.Sub<&TMapEventState::OnArenaEvent>(kEventContestMessage, 100);
  h.Sub<&TMapEventState::OnEventNpcs>(kEventContestMessage, 101);
  h.Sub<&TMapEventState::OnArenaValue>(kEventContestMessage, 102);
  h.Sub<&TMapEventState::OnArenaMode>(kEventContestMessage, 103);
  h.Sub<&TMapEventState::OnEventNpcStates>(kEventContestMessage, 104);
  h.Sub<&TMapEventState::OnRoamingSpots>(kEventContestMessage, 112);
  h.Subs<&TMapEventState::OnBoardEvent>(kEventContestMessage, 121, 129);
  h.Subs<&TMapEventState::OnBossEvent>(kEventContestMessage, 133, 138);
  h.Subs<&TMapEventState::OnBossEvent>(kEventContestMessage, 140, 148);
  h.Subs<&TMapEventState::OnBossEvent>(kEventContestMessage, 181, 182);
  h.Sub<&TMapEventState::OnEventFlag>(kEventContestMessage, 173);
  h.Sub<&TMapEventState::OnEventStage>(kEventContestMessage, 174);
  h.Sub<&TMapEventState::OnContestGame>(kEventContestMessage, 180);
  h.Sub<&TMapEventState::OnSlotResult>(kEventContestMessage, 184);
  // Registered from the table itself, so each row's sub-code reaches OnShowFlag without being
  // listed a second time.
  for (const TPanelShowFlag& f : kPanelShowFlags) h.Sub<&TMapEventState::OnShowFlag>(kEventContestMessage, f.Sub);
}
