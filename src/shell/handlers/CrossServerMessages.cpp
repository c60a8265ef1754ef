// The activity messages (50) of the cross-server battles: the battle table the lobby
// lists and its changes (46 to 58, 60, 61, 65), the ranking (59, 68), the chat lines
// of players of every server (62), the cross-server mode (66) and the move to another
// game server (67, then 69 once the world there has come).
#include <algorithm>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "features/contests/CrossBattle.h"
#include "features/contests/Qor_WCGForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/TalkerPop.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "shell/MainForm.h"
#include "world/session/HandlerKit.h"
#include "world/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/ServerTag.h"
#include "features/contests/ContestsState.h"
#include "hud/HudState.h"
#include "world/WorldState.h"

namespace {

// The sub-codes below share this code and handler name, so a function registered for two of them
// tells them apart by CurrentSubCode().
constexpr uint8_t kCrossCode = 50;
constexpr const char* kCrossName = "HandleActivityMessage";
// Sizes of one record on the wire. An identity is four 4-byte numbers, a 2-byte server and the
// tag: 34 - 18 leaves 16 bytes for a text of at most 15. The value record is 4 + 4 + 4 + 2 = 14.
constexpr size_t kListRecordBytes = 39, kIdentityBytes = 34, kValueBytes = 14;
constexpr size_t kAddressBytes = 15;
// Speakers 1..400 are shown as GMs in the chat. The second limit is on the own character's id, not
// the speaker's: above it no speaker ids are shown.
constexpr int32_t kLastGmId = 400, kIdShownUpTo = 1100;
constexpr int32_t kRankModeFrom = 200, kBoardLimit = 100;

// Without a connection the request is dropped silently; nothing is kept for later.
void QueueRequest(const std::string& Bytes) {
  if (wb_Commute) wb_Commute->SendMsg(Bytes);
}

// The own battle's record; the handling ends when the own character sits at none.
TCrossBattleRecord& OwnBattle(TPayloadReader& r) {
  TCrossBattleRecord* b = OwnCrossBattle();
  // Fail must not return here, because the next line dereferences the pointer. Callers therefore
  // use the reference without a check of their own.
  if (!b) r.Fail("the own battle", "not at a battle 1..500");
  return *b;
}

// Takes one byte from the payload, so it has to be called exactly where the seat stands in the
// message. No comes back counted from 1; the camp window's FSlots count from 0, hence the seat - 1
// in the callers.
TCrossBattleSlot& ReadSeat(TPayloadReader& r, TCrossBattleRecord& Battle, int32_t& No) {
  No = r.U8("the seat");
  TCrossBattleSlot* slot = Battle.Slot(No);
  if (!slot) r.Fail("the seat", "outside 1..16");
  return *slot;
}

// The lobby, when it is up, lists the battles again.
void RefreshLobby() {
  if (SessionSlot(&TContestsState::wb_WCGForm) && SessionSlot(&TContestsState::wb_WCGForm)->Visible) SessionSlot(&TContestsState::wb_WCGForm)->Refresh();
}

// Out of the own battle: the camp window goes and the lobby comes back.
void ReturnToLobby() {
  if (SessionSlot(&TContestsState::wb_WCGSelParty)) SessionSlot(&TContestsState::wb_WCGSelParty)->Close();
  // Battles are numbered from 1, so 0 means sitting at none. It is set before the lobby opens.
  if (Twb_Man* own = OwnMan()) own->FCrossBattleNo = 0;
  if (SessionSlot(&TContestsState::wb_WCGForm)) SessionSlot(&TContestsState::wb_WCGForm)->Open();
}

// The name comes from the camp window's slot, not from the battle record, and is empty without the
// window. Seat must already be checked as 1..16, since it indexes the slots directly.
std::string SeatName(int32_t Seat) {
  return SessionSlot(&TContestsState::wb_WCGSelParty) ? SessionSlot(&TContestsState::wb_WCGSelParty)->FSlots[static_cast<size_t>(Seat - 1)].Name : std::string();
}

// ---- The battle table ----

void OnBattleRefused(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 1) AddNotice("此战役上限人数已满");
  if (result == 2) AddNotice("此场次已开战");
}

// 47: the own battle's record; the camp window opens on it.
void OnBattleEntered(TStageContext&, TPayloadReader& r) {
  std::string bytes = r.Bytes(std::min(r.Left(), TCrossBattleRecord::kBytes), "the battle record");
  // A payload shorter than a whole record is filled up with zero bytes, so the record reader gets
  // its full length and the absent tail reads as zeros.
  bytes.resize(TCrossBattleRecord::kBytes, '\0');
  TCrossBattleRecord record;
  ReadCrossBattleRecord(bytes, record);
  TCrossBattleState* s = CrossBattleState();
  Twb_Man* own = OwnMan();
  // Id 0 marks a free table entry; a record with it would match the first free one in the search
  // below.
  if (!s || !own || record.Id == 0) return;
  int32_t no = 0;
  for (int32_t i = 1; i <= TCrossBattleState::kBattles && no == 0; ++i)
    if (s->Battle(i)->Id == record.Id) no = i;
  // Only a battle already in the table can be entered; otherwise the table, the character and the
  // windows stay as they were.
  if (no == 0) return;
  // The character keeps the battle's place in the table, not its id, so entries must be changed or
  // cleared in place and never moved.
  own->FCrossBattleNo = static_cast<uint16_t>(no);
  *s->Battle(no) = record;
  if (SessionSlot(&TContestsState::wb_WCGForm) && wb_MenuHandler) wb_MenuHandler->HideLater(SessionSlot(&TContestsState::wb_WCGForm));
  TQor_WCGSelParty& camp = CampWindow();
  // Seats count from 1 and window slots from 0: seat 16 fills FSlots[15].
  for (int32_t seat = 1; seat <= TCrossBattleRecord::kSlots; ++seat)
    camp.FSlots[static_cast<size_t>(seat - 1)].Closed = record.Slot(seat)->Closed;
  camp.Attach();
  camp.LoadMembers();
}

void OnSeatTaken(TStageContext&, TPayloadReader& r) {
  TCrossBattleRecord& battle = OwnBattle(r);
  const int32_t id = r.I32("the character");
  int32_t seat = 0;
  TCrossBattleSlot& slot = ReadSeat(r, battle, seat);
  slot.Id = static_cast<uint32_t>(id);
  slot.Camp = 1;
  const Twb_Man* man = ManOfId(id);
  // The record is already updated at this point, so a seat taken by a character who is not on the
  // map still counts; only the notice and the window slot are left out.
  if (!man || !SessionSlot(&TContestsState::wb_WCGSelParty)) return;
  AddNotice(man->GetName() + "加入了此桌");
  SessionSlot(&TContestsState::wb_WCGSelParty)->FillSlot(seat, static_cast<uint32_t>(id));
}

// 49 (left) and 52 (sent away): the seat empties; the own character goes back to the
// lobby. The creator's window has a kicked seat's slot closed again.
void OnSeatLeft(TStageContext& Stage, TPayloadReader& r) {
  const bool kicked = r.CurrentSubCode() == 52;
  TCrossBattleRecord& battle = OwnBattle(r);
  const int32_t id = r.I32("the character");
  int32_t seat = 0;
  TCrossBattleSlot& slot = ReadSeat(r, battle, seat);
  // The seat returns to the values of an unoccupied one. Closed is left alone, as it belongs to
  // the seat and not to whoever sat there.
  slot.Id = 0;
  slot.Camp = 1;
  slot.Confirmed = 0;
  if (TQor_WCGSelParty* camp = SessionSlot(&TContestsState::wb_WCGSelParty)) {
    // The notice takes the name from the window's slot, so it has to come before FillSlot puts id
    // 0 there.
    AddNotice(SeatName(seat) + (kicked ? "已被逐出此桌" : "已离开此桌"));
    camp->FillSlot(seat, 0);
    // A battle's id is the character id of its creator (see sub-code 54), so comparing it with the
    // own id tells whether this client created the battle.
    const bool creator = battle.Id != 0 && battle.Id == static_cast<uint32_t>(Stage.OwnId());
    // The request is three bytes, the last being the seat: seat 5 sends 31 24 05 in hex. The
    // Closed flags do not change here; sub-code 51 sets them.
    if (kicked && creator && camp->FSlots[static_cast<size_t>(seat - 1)].Closed == 0)
      QueueRequest(std::string("\x31\x24", 2) + static_cast<char>(seat));
  }
  // This comes last because it closes the camp window and clears the own battle number, which the
  // steps above still use.
  if (id == Stage.OwnId()) ReturnToLobby();
}

void OnSeatCamp(TStageContext&, TPayloadReader& r) {
  TCrossBattleRecord& battle = OwnBattle(r);
  // The value is not used but must be read, or the seat would be taken from its first byte.
  r.U32("the unused value");
  int32_t seat = 0;
  TCrossBattleSlot& slot = ReadSeat(r, battle, seat);
  slot.Camp = r.U8("the camp");
}

void OnSeatClosed(TStageContext&, TPayloadReader& r) {
  TCrossBattleRecord& battle = OwnBattle(r);
  int32_t seat = 0;
  TCrossBattleSlot& slot = ReadSeat(r, battle, seat);
  const uint8_t choice = r.U8("the choice");
  if (choice != 1 && choice != 2) return;
  // Choice 2 closes the seat and 1 opens it. The record and the window each hold a copy of the
  // flag, so both are written.
  slot.Closed = choice == 2 ? 1 : 0;
  if (SessionSlot(&TContestsState::wb_WCGSelParty)) SessionSlot(&TContestsState::wb_WCGSelParty)->FSlots[static_cast<size_t>(seat - 1)].Closed = slot.Closed;
}

void OnBattleMode(TStageContext&, TPayloadReader& r) {
  TCrossBattleRecord& battle = OwnBattle(r);
  battle.Mode = r.U8("the state");
  if (SessionSlot(&TContestsState::wb_WCGSelParty)) SessionSlot(&TContestsState::wb_WCGSelParty)->FMode = battle.Mode;
}

// 54: a battle created, listed when its creator is on the map.
void OnBattleCreated(TStageContext&, TPayloadReader& r) {
  const int32_t creator = r.I32("the creator");
  const uint8_t result = r.U8("the result");
  // The failure notice is shown without comparing the creator with the own character.
  if (result == 2) return AddNotice("创立游戏失败...");
  if (result != 1) return;
  const std::string name = r.Rest();
  const Twb_Man* man = ManOfId(creator);
  TCrossBattleState* s = CrossBattleState();
  // The creator's character supplies the server tag for the entry, so a battle whose creator is
  // not on the map is not added here.
  if (!man || !s) return;
  for (TCrossBattleRecord& b : s->Battles) {
    // The first free entry is taken. With a full table the loop ends without adding the battle.
    if (b.Id != 0) continue;
    b = {};
    // The creator's id becomes the battle's id; the closing notice and the creator test for a
    // kicked seat rely on this.
    b.Id = static_cast<uint32_t>(creator);
    b.GameName = name.substr(0, 16);
    b.Limit = 16;
    // One head from the start: the creator, who is put on seat 1 in camp 1 below.
    b.Count = 1;
    b.Creator = man->FServerTag.substr(0, 15);
    *b.Slot(1) = {static_cast<uint32_t>(creator), 1, 0, 0};
    break;
  }
  RefreshLobby();
}

// 55: a battle closed or started; the own one ends the camp.
void OnBattleClosed(TStageContext&, TPayloadReader& r) {
  const uint32_t id = r.U32("the battle");
  TCrossBattleState* s = CrossBattleState();
  // Without this test id 0 would match a free entry.
  if (!s || id == 0) return;
  for (int32_t no = 1; no <= TCrossBattleState::kBattles; ++no) {
    TCrossBattleRecord& b = *s->Battle(no);
    if (b.Id != id) continue;
    // The own battle is recognised by its address in the table. Any other battle is just cleared,
    // without a notice or a change of window.
    if (b.Id == 0 || OwnCrossBattle() != &b) {
      b = {};
      return;
    }
    const Twb_Man* creator = ManOfId(static_cast<int32_t>(id));
    // The text uses the record's Creator, so it is built before the entry is cleared.
    AddNotice(creator ? b.Creator + "-" + creator->GetName() + "关闭了此桌或战役已开始" : "此战役已关闭");
    b = {};
    ReturnToLobby();
    return;
  }
}

// 56: the cross-server figures, server and tag of characters on the map.
void OnIdentities(TStageContext&, TPayloadReader& r) {
  const uint16_t n = r.U16("the count");
  if (n == 0) return;
  for (uint16_t k = 0; k < n; ++k) {
    // Sub takes the whole 34 bytes off the message at once, so skipping a character who is not on
    // the map leaves the next record correctly aligned.
    TPayloadReader rec = r.Sub(kIdentityBytes, "an identity");
    Twb_Man* man = ManOfId(rec.I32("the character"));
    const auto wins = static_cast<int32_t>(rec.U32("the first value"));
    const auto losses = static_cast<int32_t>(rec.U32("the second value"));
    const auto rank = static_cast<int32_t>(rec.U32("the third value"));
    const uint16_t server = rec.U16("the server");
    const std::string tag = rec.ShortText(15, "the server tag");
    if (!man) continue;
    man->FCrossWins = wins;
    man->FCrossLosses = losses;
    man->FCrossRank = rank;
    // A server number outside 1..200 keeps the earlier index, while the tag below is replaced in
    // either case.
    if (server >= 1 && server <= 200) man->FServerIndex = server;
    man->FServerTag = tag;
  }
}

// 57: battles of the list; one already listed is brought up to date.
void OnBattleList(TStageContext&, TPayloadReader& r) {
  const uint16_t n = r.U16("the count");
  TCrossBattleState* s = CrossBattleState();
  for (uint16_t k = 0; k < n; ++k) {
    TPayloadReader rec = r.Sub(kListRecordBytes, "a listed battle");
    const uint32_t id = rec.U32("the battle");
    const std::string server = rec.ShortText(15, "the server text");
    const std::string name = rec.ShortText(16, "the battle name");
    const uint8_t count = rec.U8("the head count");
    const uint8_t limit = rec.U8("the head limit");
    if (!s || id == 0) continue;
    // The id is looked for first and a free entry only after that; taking a free one straight away
    // would list a known battle twice.
    auto b = std::find_if(s->Battles.begin(), s->Battles.end(), [id](const auto& x) { return x.Id == id; });
    if (b == s->Battles.end())
      b = std::find_if(s->Battles.begin(), s->Battles.end(), [](const auto& x) { return x.Id == 0; });
    // The table is full. The loop goes on, because a later record may still update a battle that
    // is already listed.
    if (b == s->Battles.end()) continue;
    // Only these five fields are written, so the seats and the mode of a listed battle survive the
    // update.
    b->Creator = server;
    b->Id = id;
    b->Limit = limit;
    b->Count = count;
    b->GameName = name;
  }
  RefreshLobby();
}

void OnCrossValues(TStageContext&, TPayloadReader& r) {
  // There is no count in this message: records follow until the payload ends. Unlike sub-code 56,
  // the third value has two bytes and no server or tag follows.
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(kValueBytes, "the cross-server values");
    Twb_Man* man = ManOfId(rec.I32("the character"));
    const auto wins = static_cast<int32_t>(rec.U32("the first value"));
    const auto losses = static_cast<int32_t>(rec.U32("the second value"));
    const uint16_t rank = rec.U16("the third value");
    if (!man) continue;
    man->FCrossWins = wins;
    man->FCrossLosses = losses;
    man->FCrossRank = rank;
  }
}

void OnSeatReady(TStageContext&, TPayloadReader& r) {
  TCrossBattleRecord& battle = OwnBattle(r);
  r.U32("the unused value");
  int32_t seat = 0;
  // Sub-code 60 confirms the seat and 61 takes the confirmation back.
  ReadSeat(r, battle, seat).Confirmed = r.CurrentSubCode() == 60 ? 1 : 0;
}

void OnHeadCount(TStageContext&, TPayloadReader& r) {
  const uint32_t id = r.U32("the battle");
  const uint8_t count = r.U8("the head count");
  const uint8_t limit = r.U8("the head limit");
  TCrossBattleState* s = CrossBattleState();
  // Free entries have id 0, so a message with that id must not reach the search.
  if (!s || id == 0) return;
  for (TCrossBattleRecord& b : s->Battles) {
    if (b.Id != id) continue;
    b.Count = count;
    b.Limit = limit;
    break;
  }
  RefreshLobby();
}

// ---- The ranking ----

std::vector<TCrossRankRecord> ReadRankRows(TPayloadReader& r, size_t Limit) {
  const uint16_t n = r.U16("the count");
  std::vector<TCrossRankRecord> rows;
  for (size_t k = 0; k < n; ++k) {
    // The limit is tested before the row is read: 1,000 rows pass, and a count of 1,001 fails on
    // the last one, so the caller gets no rows at all.
    if (k >= Limit) r.Fail("a ranking row", "more than 1,000");
    TCrossRankRecord row;
    ReadCrossRankRecord(r.Bytes(TCrossRankRecord::kBytes, "a ranking row"), row);
    rows.push_back(std::move(row));
  }
  return rows;
}

// 59: the whole ranking; 200 rows or more open the lookup.
void OnRanking(TStageContext&, TPayloadReader& r) {
  TCrossBattleState* s = CrossBattleState();
  // The old ranking is emptied before anything is read. Rows are then stored one by one, so a
  // message that breaks off leaves the rows that came before the break.
  if (s) s->SetRanks({});
  const size_t limit = TCrossBattleState::kRanks;
  const uint16_t n = r.U16("the count");
  std::vector<TCrossRankRecord> rows;
  for (size_t k = 0; k < n; ++k) {
    if (k >= limit) {
      if (s) s->SetRanks(rows);
      r.Fail("a ranking row", "more than 1,000");
    }
    TCrossRankRecord row;
    ReadCrossRankRecord(r.Bytes(TCrossRankRecord::kBytes, "a ranking row"), row);
    rows.push_back(std::move(row));
    // Ranks count from 1: row k = 0 goes to rank 1. The limit test above keeps k + 1 within the
    // table.
    if (s) *s->Rank(static_cast<int32_t>(k + 1)) = rows.back();
  }
  TQor_WCGHistoryForm& window = RankingWindow();
  // The announced count selects the view: 199 rows give Fill(0, 100), 200 rows give Fill(1,
  // kRanks).
  if (n >= kRankModeFrom) window.Fill(1, TCrossBattleState::kRanks);
  else window.Fill(0, kBoardLimit);
}

// The rows go straight to the window; the ranking stored by sub-code 59 is not changed.
void OnRankingPage(TStageContext&, TPayloadReader& r) {
  const std::vector<TCrossRankRecord> rows = ReadRankRows(r, TCrossBattleState::kRanks);
  RankingWindow().FillFromMessage(rows);
}

// ---- Chat, the cross-server mode and the move ----

struct TChannelLook {
  const char* PlayerTag;
  const char* GmTag;
  int32_t Colour;
};
// The row is the channel number less one, so the order is fixed by the message: channel 1 is the
// first row and 4, the whisper, the last.
constexpr TChannelLook kChannels[] = {
    {"<全>", "<全>GM:", 1}, {"<桌>", "<桌>GM:", 7}, {"<队>", "<队>GM:", 5}, {"<密>", "<密>GM:", 3}};
constexpr uint8_t kWhisper = 4;

// 62: a chat line of the cross-server battles.
void OnCrossChat(TStageContext& Stage, TPayloadReader& r) {
  const int32_t speaker = r.I32("the speaker");
  const uint8_t channel = r.U8("the channel");
  const std::string rest = r.Rest();
  // The own character's lines are not shown from this message.
  if (speaker == Stage.OwnId()) return;
  // A GM needs no player record and is not checked against the ignore list; the name is made from
  // the id, such as GM12 for speaker 12.
  const bool gm = speaker >= 1 && speaker <= kLastGmId;
  std::string name;
  if (gm) {
    name = "GM" + std::to_string(speaker);
  } else {
    const Twb_Player* player = KnownPlayer(speaker);
    if (!player || (wb_GameSet && wb_GameSet->IsIgnored(speaker))) return;
    name = player->GetNameForDisplay();
  }
  name = TStageContext::ConvertDoubleByteText(name);
  const int32_t ownId = wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0;
  // With the GM view on and an own id of at most 1100, the speaker's id precedes the name: 5000
  // becomes "5000 name".
  const std::string shown = SessionValue(&TWorldState::wb_GMView) && ownId <= kIdShownUpTo ? std::to_string(speaker) + " " + name : name;
  const std::string text = Twb_ControlForm::FilterChatText(rest, UpperCaseLatin(rest), Stage.HasDirtyWord(rest));
  // The channel is a raw byte from the message; this test must stay ahead of the array access
  // below.
  if (channel < 1 || channel > std::size(kChannels)) return;
  const TChannelLook& look = kChannels[channel - 1];
  // A whisper's speaker joins the talker list under the plain name, without the id prefix.
  if (Twb_TalkerPop* pop = SessionSlot(&THudState::wb_TalkerPop); pop && channel == kWhisper) pop->AddTalker(speaker, name);
  std::string line;
  if (gm) {
    line = std::string(look.GmTag) + shown + ": " + text;
  } else {
    const Twb_Man* man = ManOfId(speaker);
    // A player's line carries the server tag of the character on the map, so without that
    // character no line is written.
    if (!man) return;
    line = std::string(look.PlayerTag) + CutServerTag(man->FServerTag) + " " + shown + ": " + text;
  }
  if (wb_NoteForm) wb_NoteForm->AddChatLine(line, look.Colour, true, speaker);
}

// 66: the connection turns to the battle server; the client is its guest.
void OnCrossMode(TStageContext&, TPayloadReader&) {
  if (!wb_Commute) return;
  wb_Commute->FUseSecondSocket = true;
  wb_Commute->FGuestServer = 1;
}

// Four decimal numbers 0..255 between dots.
bool DottedIPv4(const std::string& Address) {
  int parts = 0;
  size_t at = 0;
  // The test is <= so that a text ending in a dot gets one more round with an empty part and is
  // refused: "1.2.3." fails that way. After the last part, at is one past the size and the loop
  // ends.
  while (at <= Address.size()) {
    const size_t dot = std::min(Address.find('.', at), Address.size());
    const std::string part = Address.substr(at, dot - at);
    // Digits only, and at most three, so stoi below can neither throw nor overflow. An empty
    // address fails here too.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    if (std::stoi(part) > 255) return false;
    ++parts;
    at = dot + 1;
  }
  return parts == 4;
}

// 67: the move to another game server: input waits, the connection closes, and the
// disconnection arms the reconnection to the new address.
void OnServerMove(TStageContext& Stage, TPayloadReader& r) {
  const uint32_t target = r.U32("the move target");
  // Fifteen bytes hold the longest dotted address, 255.255.255.255.
  const std::string address = r.Rest().substr(0, kAddressBytes);
  // The check comes before any state is changed, so a refused move leaves input, address and
  // connection untouched.
  if (!DottedIPv4(address)) {
    WriteErrorLog("server move to \"" + address + "\" refused: not a dotted IPv4 address; the connection stays");
    return;
  }
  if (Form1) {
    Form1->FTransferTarget = target;
    Form1->FReconnected = false;
  }
  // Input stays blocked until sub-code 69 arrives.
  Stage.FInputBlocked = true;
  Stage.FServerAddress = address;
  if (Twb_Commute* c = wb_Commute) {
    c->FSecondServerReady = false;
    // Disconnect comes last: the disconnection starts the reconnection, which needs the target and
    // the new address in place.
    c->Disconnect();
  }
}

void OnMoveDone(TStageContext& Stage, TPayloadReader&) { Stage.FInputBlocked = false; }

}  // namespace

void RegisterCrossServerHandlers(TDispatch& d) {
  d.AddSub(kCrossCode, 46, kCrossName, OnBattleRefused);
  d.AddSub(kCrossCode, 47, kCrossName, OnBattleEntered);
  d.AddSub(kCrossCode, 48, kCrossName, OnSeatTaken);
  d.AddSub(kCrossCode, 49, kCrossName, OnSeatLeft);
  d.AddSub(kCrossCode, 50, kCrossName, OnSeatCamp);
  d.AddSub(kCrossCode, 51, kCrossName, OnSeatClosed);
  // Same handler as 49; inside it the sub-code selects the kicked wording and the request to close
  // the seat again.
  d.AddSub(kCrossCode, 52, kCrossName, OnSeatLeft);
  d.AddSub(kCrossCode, 53, kCrossName, OnBattleMode);
  d.AddSub(kCrossCode, 54, kCrossName, OnBattleCreated);
  d.AddSub(kCrossCode, 55, kCrossName, OnBattleClosed);
  d.AddSub(kCrossCode, 56, kCrossName, OnIdentities);
  d.AddSub(kCrossCode, 57, kCrossName, OnBattleList);
  d.AddSub(kCrossCode, 58, kCrossName, OnCrossValues);
  d.AddSub(kCrossCode, 59, kCrossName, OnRanking);
  d.AddSubs(kCrossCode, 60, 61, kCrossName, OnSeatReady);
  d.AddSub(kCrossCode, 62, kCrossName, OnCrossChat);
  d.AddSub(kCrossCode, 65, kCrossName, OnHeadCount);
  d.AddSub(kCrossCode, 66, kCrossName, OnCrossMode);
  d.AddSub(kCrossCode, 67, kCrossName, OnServerMove);
  d.AddSub(kCrossCode, 68, kCrossName, OnRankingPage);
  d.AddSub(kCrossCode, 69, kCrossName, OnMoveDone);
}
