// The champion-king contest and the top-organisation event as the contest message
// (169) carries them: the team table and its registration window (170-172), the prize
// list and its box (175, 176), the organisations' recommendation ranking (149, 215)
// and the top-organisation event's notices (215).
#include "features/contests/KingContest.h"

#include <cstdio>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/contests/KingBox.h"
#include "features/contests/KingForm.h"
#include "items/ListPopKit.h"
#include "net/PayloadReader.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"
#include "world/session/StateHandlers.h"

namespace {

constexpr uint8_t kKingContestMessage = 169;
constexpr size_t kKingPrizeNameBytes = 20;
constexpr const char* kKingRankingTitle = "天下第一帮 - 举荐值排名";
constexpr const char* kKingRankingHeader = "   名次      举荐值  组织名称";
constexpr int32_t kKingRankingRows = 3;

// "%-Ns" of a text, as the ranking's columns want it.
std::string RankingColumn(const std::string& Text, size_t Width) {
  return Text.size() >= Width ? Text : Text + std::string(Width - Text.size(), ' ');
}

// Place "1", value 1234 and a name give three spaces, "1" filled to ten columns, "1234" filled to
// eight, then the name. A longer text is not cut and pushes the rest of its line to the right.
std::string RankingLine(const std::string& Place, uint32_t Value, const std::string& Name) {
  return "   " + RankingColumn(Place, 10) + RankingColumn(std::to_string(Value), 8) + Name;
}

// The callers dereference Team(team) without a null check, so they rely on this range check.
uint8_t KingTeamNumber(TPayloadReader& r) {
  const uint8_t team = r.U8("the team");
  if (team < 1 || team > TKingContestState::kTeams) r.Fail("the team", "outside 1..20");
  return team;
}

// Updates a window that exists but never creates one. Opening it again keeps the scroll position,
// though it also shows a hidden form and takes the focus.
void RefreshKingForm() {
  if (SessionSlot(&TContestsState::wb_KingForm)) SessionSlot(&TContestsState::wb_KingForm)->Open();
}

}  // namespace

// 170: the whole table, then the registration window.
void TKingContestState::OnKingTeams(TSessionContext&, TPayloadReader& r) {
  TKingContestState* s = KingContestState();
  if (!s) return;
  // Emptied first, so nothing of the previous table is left should the reading stop early.
  s->Teams.fill(TKingTeam{});
  for (TKingTeam& team : s->Teams) team = TKingTeam::Read(r);
  if (wb_GameSession) wb_GameSession->Open(&TContestsState::wb_KingForm).Open();
}

// 171: one team replaced.
void TKingContestState::OnKingTeam(TSessionContext&, TPayloadReader& r) {
  TKingContestState* s = KingContestState();
  // The number and the record are read before the state is checked, so the message is consumed in
  // full even without a state.
  const uint8_t team = KingTeamNumber(r);
  const TKingTeam record = TKingTeam::Read(r);
  if (!s) return;
  *s->Team(team) = record;
  RefreshKingForm();
}

// 172: one slot emptied.
void TKingContestState::OnKingTeamCleared(TSessionContext&, TPayloadReader& r) {
  TKingContestState* s = KingContestState();
  const uint8_t team = KingTeamNumber(r);
  if (!s) return;
  *s->Team(team) = TKingTeam{};
  RefreshKingForm();
}

// 175: the prize list; the last row of the table always stays empty.
void TKingContestState::OnKingPrizes(TSessionContext&, TPayloadReader& r) {
  TKingContestState* s = KingContestState();
  if (!s) return;
  s->Prizes.fill(TKingPrize{});
  s->PrizeRows = 0;
  int32_t n = 0;
  // Each record takes four bytes; a shorter rest at the end is left unread.
  while (r.Has(4)) {
    const uint16_t item = r.U16("the item");
    const uint16_t count = r.U16("the count");
    ++n;
    // Records past the table are still read, but not stored. Record 599 goes to index 598 and sets
    // PrizeRows to 599; from record 600 on nothing changes, which keeps index 599 empty.
    if (n >= TKingContestState::kPrizeRows) continue;
    TKingPrize& prize = s->Prizes[static_cast<size_t>(n - 1)];
    prize.Item = item;
    prize.Count = count;
    prize.Name = KnownItemName(item).substr(0, kKingPrizeNameBytes);
    s->PrizeRows = n;
  }
  // A list without records only clears the table and opens no box.
  if (n == 0 || !wb_GameSession) return;
  wb_GameSession->Open(&TContestsState::wb_KingBox).Open(s->PrizeRows);
}

void TKingContestState::OnKingBoxClosed(TSessionContext&, TPayloadReader&) {
  if (SessionSlot(&TContestsState::wb_KingBox)) SessionSlot(&TContestsState::wb_KingBox)->Close();
}

namespace {

// Kind 0 of 149 and 215: the battle scene's three event values.
void ReadOrgEventValues(TPayloadReader& r) {
  // Without a battle scene the values are dropped, as nothing else here keeps them.
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  for (uint32_t& v : fight->FOrgEventValues) v = r.U32("an event value");
}

std::string RankingOrgName(uint16_t Id) {
  // Id 0, a missing organisation table, an unknown id and an empty name all end as "-", so a
  // ranking line always has something in its last column.
  const Twb_Organization* org = Id != 0 && SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->Find(Id) : nullptr;
  return org && !org->Name.empty() ? org->Name : "-";
}

// The ranking in the shared choice dialog: three rows, then the own organisation's.
// Sub-code 149 carries the rows' places and names; 215 organisation ids whose names
// the organisation table gives.
void ShowOrgRanking(TPayloadReader& r, bool NamedRows) {
  listpop::Build("the recommendation ranking", [&](TOzm_Form& f) {
    listpop::Begin(f, listpop::kAmuse, kKingRankingTitle, false, 20, listpop::kBlue, listpop::kDark);
    listpop::SubTitle(f, kKingRankingHeader, listpop::kRed, 20);
    f.AddOption("");
    // The own value stands before the rows in sub-code 149 and after them in 215. The two reads
    // must stay on their sides of the loop, or every later field would be taken from the wrong
    // bytes.
    uint32_t own = NamedRows ? r.U32("the own value") : 0;
    for (int32_t row = 1; row <= kKingRankingRows; ++row) {
      if (NamedRows) {
        const uint8_t place = r.U8("the place");
        const uint32_t value = r.U32("the value");
        std::string name = r.Text8("the organisation's name");
        if (name.empty()) name = "-";
        f.AddOption(RankingLine(std::to_string(place), value, name));
      } else {
        const uint32_t id = r.U32("the organisation");
        const uint32_t value = r.U32("the value");
        // The id is 32 bits wide on the wire but 16 in the lookup. Without the test, 65537 would
        // be cut to 1 and show another organisation's name.
        f.AddOption(RankingLine(std::to_string(row), value, id > 0xFFFF ? "-" : RankingOrgName(static_cast<uint16_t>(id))));
      }
    }
    // Neither sub-code carries the own organisation's name, so it comes from the role's
    // organisation id in both cases.
    const std::string ownName = GameContext().Role() ? RankingOrgName(GameContext().Role()->GetOrgId()) : "-";
    if (!NamedRows) own = r.U32("the own value");
    f.AddOption(RankingLine("所属组织", own, ownName));
    f.ShowList(1);
  });
}

}  // namespace

// Kind 0 only stores values for the battle scene, kind 1 shows the ranking with names from the
// message, and other kinds are ignored.
void TKingContestState::OnOrgRanking(TSessionContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  if (kind == 0) return ReadOrgEventValues(r);
  if (kind == 1) ShowOrgRanking(r, true);
}

void TKingContestState::OnTopOrgEvent(TSessionContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  switch (kind) {
    case 0: return ReadOrgEventValues(r);
    case 1: return ShowOrgRanking(r, false);
    case 2: {
      const uint8_t result = r.U8("the result");
      if (result == 0) AddNotice("没有组织不能使用");
      // The value byte is read for result 1 only; the other results are complete without it.
      if (result == 1) AddNotice("使用成功，当前组织举荐值为：" + std::to_string(r.U8("the value")));
      if (result == 2) AddNotice("不是投票时间");
      return;
    }
    case 3: {
      static constexpr const char* kRefusals[] = {"不是排名前三的组织", "天下第一帮活动尚未开启", "天下第一帮开始时间未到",
                                                  "实战经验不足", "金钱不足", "不能组队", "没有组织", "不能参加战斗",
                                                  "没有帮派参与，活动结束", "参战时间已过", "参战失败！"};
      const uint8_t reason = r.U8("the reason");
      // The reason is the index of its text: 0 to 10 give a notice, and a higher number is passed
      // over in silence. The order of the texts is therefore part of the protocol.
      if (reason < std::size(kRefusals)) AddNotice(kRefusals[reason]);
      return;
    }
    case 4: {
      static constexpr const char* kCountdown[] = {"战斗还有10分钟结束", "战斗还有5分钟结束",
                                                   "战斗结束，接下来发送获胜组织的奖励"};
      const uint8_t step = r.U8("the step");
      // Steps 0 to 2 have a text, and others say nothing.
      if (step < std::size(kCountdown)) AddNotice(kCountdown[step]);
      return;
    }
    default: return;
  }
}

// Counts filled slots wherever they stand, the leader's included, so gaps between members do no
// harm.
int32_t TKingTeam::HeadCount() const {
  int32_t n = 0;
  for (const std::string& m : Members) n += m.empty() ? 0 : 1;
  return n;
}

bool TKingTeam::Holds(const std::string& Name) const {
  // An empty name would equal any free member slot. KingOwnName is empty while there is no own
  // character, and TeamOf would then report the first team with a gap.
  if (Name.empty()) return false;
  for (const std::string& m : Members)
    if (m == Name) return true;
  return false;
}

TKingTeam TKingTeam::Read(TPayloadReader& r) {
  // The record is cut out at its fixed size, 1 + 8 + 10 * 17 = 179 bytes, so the next team starts
  // at the right byte whatever the length bytes inside say.
  TPayloadReader record = r.Sub(kWireBytes, "a team record");
  TKingTeam team;
  team.Password = record.ShortText(kPasswordBytes, "the password");
  for (std::string& m : team.Members) m = record.ShortText(kNameBytes, "a member");
  return team;
}

TKingTeam* TKingContestState::Team(int32_t No) {
  return No >= 1 && No <= kTeams ? &Teams[static_cast<size_t>(No - 1)] : nullptr;
}

int32_t TKingContestState::TeamOf(const std::string& Name) const {
  for (int32_t i = 0; i < kTeams; ++i)
    if (Teams[static_cast<size_t>(i)].Holds(Name)) return i + 1;
  return 0;
}

// Counts only teams with a leader, while TeamOf searches every slot, leader or not.
int32_t TKingContestState::TeamCount() const {
  int32_t n = 0;
  for (const TKingTeam& t : Teams) n += t.HasLeader() ? 1 : 0;
  return n;
}

TKingContestState* KingContestState() { return SessionState<TKingContestState>(); }

std::string KingOwnName() {
  const Twb_Man* own = OwnMan();
  return own ? own->GetName() : std::string();
}

// All handlers hang on message 169 and differ by sub-code. They fetch the state through
// KingContestState(), so it has to be registered here together with the two windows whose slots
// they open and close.
void RegisterKingContest(TGameModule& m) {
  TStateHandlers<TKingContestState> h(m);
  m.State<TKingContestState>();
  m.Window(&TContestsState::wb_KingForm);
  m.Window(&TContestsState::wb_KingBox);
  h.Sub<&TKingContestState::OnOrgRanking>(kKingContestMessage, 149);
  h.Sub<&TKingContestState::OnKingTeams>(kKingContestMessage, 170);
  h.Sub<&TKingContestState::OnKingTeam>(kKingContestMessage, 171);
  h.Sub<&TKingContestState::OnKingTeamCleared>(kKingContestMessage, 172);
  h.Sub<&TKingContestState::OnKingPrizes>(kKingContestMessage, 175);
  h.Sub<&TKingContestState::OnKingBoxClosed>(kKingContestMessage, 176);
  h.Sub<&TKingContestState::OnTopOrgEvent>(kKingContestMessage, 215);
}
