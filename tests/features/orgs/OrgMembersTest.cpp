// The organisation's member windows in a game session of their own: the members on
// line paged nine at a time and picked as the talk target, the expel window's checks
// in their order and what each sends, and the war news rows with their end time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/orgs/OrgMembers.h"
#include "ui/ScrollButton.h"
#include "features/orgs/OrgsNews.h"
#include "hud/CommandFixture.h"
#include "hud/ControlForm.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "support/LeBytes.h"
#include "features/orgs/OrgsState.h"

// Checks the organisation's windows for members on line, expulsion, the member list and the war
// news, along with the functions that read and word the news. The OrgMembers fixture sets up one
// organisation and four players, and the tests open a window from a payload, call its methods
// directly and look at its fields, its session slot, notices and request bytes. The player
// directory links names to ids, while the organisation's own member table holds ranks; talk target
// and expulsion depend on both. The OrgsWarNews tests need no session and run on plain values.
void RegisterOrgs(TGameModule& m);

namespace {

constexpr uint16_t kMembersOrg = 40;
// These ids show up in the requests: 7001 is 0x1B59 and is sent as 59 1B 00 00.
constexpr int32_t kMembersMate = 7001, kMembersElder = 7002, kMembersStranger = 7003;

// Name and title each follow their length byte, with the rank between them. For M0, rank 5 and
// title T that gives 02 4D 30 05 01 54. There is no id in it, so a picked row has to be looked up
// by name.
std::string OnlineRecord(const std::string& Name, uint8_t Rank, const std::string& Title) {
  return U8(static_cast<uint8_t>(Name.size())) + Name + U8(Rank) + U8(static_cast<uint8_t>(Title.size())) + Title;
}

std::string OnlineList(int Count) {
  std::string p;
  for (int i = 0; i < Count; ++i) p += OnlineRecord("M" + std::to_string(i), 5, "T");
  return p;
}

// Orgs and Players belong to the fixture; the globals and the session merely point at them, so
// TearDown clears those pointers.
struct OrgMembers : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_OrgManager Orgs;
  Twb_PlayerManager Players;

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterOrgs(Modules);
    wb_PlayerManager = &Players;
    Own->FPlayer = Player(5000, "Me", kMembersOrg);
    Player(kMembersMate, "Mate", kMembersOrg);
    Player(kMembersElder, "Elder", kMembersOrg);
    Player(kMembersStranger, "Stranger", 41);
    Role.SetOrgId(kMembersOrg);
    Twb_Organization* org = Orgs.GetByIndex(Orgs.Add(kMembersOrg));
    org->Name = "Heaven";
    // Only the own player and Elder stand in the member table. Mate carries the organisation's
    // number without an entry there, which makes him the ordinary member who can be expelled;
    // Stranger belongs to 41.
    org->Members[0] = {5000, 1};
    org->Members[1] = {kMembersElder, 2};
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // The slot is part of the session's state, so it is set once the session exists.
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    TCommandTest::TearDown();
  }
  Twb_Player* Player(int32_t id, const std::string& name, uint16_t org) {
    Twb_Player* p = Players.GetByIndex(Players.AddPlayer(id));
    p->SetName(name);
    p->FOrgId = org;
    return p;
  }
  // Two frames, so that a window closed just before is finished with before the next one opens.
  void Settle() {
    Frame();
    Frame();
  }
};

TEST_F(OrgMembers, TheMembersOnLinePageNineAtATime) {
  struct TCase {
    int Members;
    int32_t Pages, LastRowFirstPage;
    bool NextShown;
  };
  // Pages are rounded up: 10 members need 2 and 19 need 3. With none there are 0 pages and the
  // last row is -1, so no row counts as shown.
  for (const TCase c : {TCase{0, 0, -1, false}, TCase{9, 1, 8, false}, TCase{10, 2, 8, true}, TCase{19, 3, 8, true}}) {
    SCOPED_TRACE(c.Members);
    OpenOrgOnlineList(OnlineList(c.Members));
    ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgManOnLine), nullptr);
    Twb_OrgManOnLine& w = *SessionSlot(&TOrgsState::wb_OrgManOnLine);
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(static_cast<int>(w.Names.size()), c.Members);
    EXPECT_EQ(w.PageCount, c.Pages);
    EXPECT_EQ(w.LastRow, c.LastRowFirstPage);
    EXPECT_FALSE(w.FPrevious->Visible);
    EXPECT_EQ(w.FNext->Visible, c.NextShown);
    // To the last page and back: the last page shows what is left, its next hidden.
    for (int32_t p = 1; p < c.Pages; ++p) w.NextPage();
    // For 19 members the third page starts at row 18 and also ends there.
    if (c.Pages > 1) {
      EXPECT_EQ(w.FirstRow, 9 * (c.Pages - 1));
      EXPECT_EQ(w.LastRow, c.Members - 1);
      EXPECT_FALSE(w.FNext->Visible);
      EXPECT_TRUE(w.FPrevious->Visible);
      w.NextPage();  // past the last page: nothing
      EXPECT_EQ(w.Page, c.Pages - 1);
      for (int32_t p = 1; p < c.Pages; ++p) w.PreviousPage();
      EXPECT_EQ(w.FirstRow, 0);
      EXPECT_FALSE(w.FPrevious->Visible);
      EXPECT_TRUE(w.FNext->Visible);
    }
    w.CloseWindow();
    Settle();
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgManOnLine), nullptr);
  }
  // A record cut short ends the list with those before it; a second list while one
  // shows is ignored.
  OpenOrgOnlineList(OnlineList(2) + U8(5) + "Ab");
  ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgManOnLine), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgManOnLine)->Names, (std::vector<std::string>{"M0", "M1"}));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgManOnLine)->Ranks[1], "5");
  // The count stays 2, which shows that the five new names were not taken.
  OpenOrgOnlineList(OnlineList(5));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgManOnLine)->Names.size(), 2u);
}

TEST_F(OrgMembers, AMemberPickedBecomesTheTalkTarget) {
  Twb_ControlForm* control = Window<Twb_ControlForm>(0, 450, 800, 150);
  wb_ControlForm = control;
  control->SetVisible(true);
  OpenOrgOnlineList(OnlineRecord("Me", 1, "A") + OnlineRecord("Ghost", 5, "B") + OnlineRecord("Mate", 5, "C"));
  Twb_OrgManOnLine& w = *SessionSlot(&TOrgsState::wb_OrgManOnLine);
  // Row hits by the window's bands: row 2 from top + 145.
  EXPECT_EQ(w.RowAt(w.Left + 60, w.Top + 145), 2);
  // One pixel left of the column where rows begin is a miss, reported as -1.
  EXPECT_EQ(w.RowAt(w.Left + 59, w.Top + 145), -1);
  w.PickRow(0);  // himself
  w.PickRow(1);  // not in the player directory
  // Neither pick may close the window or set a target; the third does both, and the id 7001 comes
  // from the player directory.
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgManOnLine), &w);
  EXPECT_EQ(control->FTalkTargetId, 0);
  w.PickRow(2);
  EXPECT_EQ(control->FTalkTargetId, kMembersMate);
  Settle();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgManOnLine), nullptr);
  // The pointer must not outlast the test's window.
  wb_ControlForm = nullptr;
}

TEST_F(OrgMembers, TheExpelChecksInTheirOrder) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Sent;
    const char* Notice;
    bool StaysOpen;
  };
  // An empty name just closes the window. A name missing from the directory is sent as id 0
  // followed by its letters, 4E 6F 62 6F 64 79 for Nobody. A player of another organisation and
  // one with a rank in the member table are refused and the window stays; Mate is sent by id
  // alone.
  const std::vector<TCase> cases = {
      {"", {}, "", false},
      {"Nobody", {"50 00 00 00 00 4E 6F 62 6F 64 79"}, "", false},
      {"Stranger", {}, "此人不是帮内人", true},
      {"Elder", {}, "此人不是帮众", true},
      {"Mate", {"50 59 1B 00 00"}, "", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Removes the last case's notice, which would otherwise be read as this one's.
    Log.FMessages.clear();
    OpenExpelWindow();
    ASSERT_NE(SessionSlot(&TOrgsState::wb_ExpelGang), nullptr);
    SessionSlot(&TOrgsState::wb_ExpelGang)->FName->SetText(c.Name);
    SessionSlot(&TOrgsState::wb_ExpelGang)->Confirm();
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(LastNotice(), c.Notice);
    // Checked before any further frame: a successful Confirm empties the slot at once.
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_ExpelGang) != nullptr, c.StaysOpen);
    if (SessionSlot(&TOrgsState::wb_ExpelGang)) SessionSlot(&TOrgsState::wb_ExpelGang)->CloseWindow();
    Settle();
  }
  // Mate came later but went by id, so the name stored for the unknown player is still there.
  EXPECT_EQ(Orgs.FExpelName, "Nobody");
  // The link asks for the member list to pick from; opening again forgets it.
  OpenExpelWindow();
  SessionSlot(&TOrgsState::wb_ExpelGang)->AskMemberList();
  EXPECT_TRUE(Orgs.FExpelListAwaited);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"4F 07"});
  Settle();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ExpelGang), nullptr);
  OpenExpelWindow();
  EXPECT_FALSE(Orgs.FExpelListAwaited);
}

TEST_F(OrgMembers, TheMemberListShowsItsLinesUnderItsTitle) {
  ShowOrgMemberList({"第2位阶  Elder", "第5位阶  Mate"});
  ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgMemberForm), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgMemberForm)->Mode, Tcs_AirLightList::kMembers);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgMemberForm)->ItemCount, 2);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgMemberForm)->Left, 90);
  Settle();
  const auto title = TextsOf("组 织 成 员 名 单");
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(title[0].X, 90 + 184);
  EXPECT_EQ(title[0].Y, 60 + 40);
}

// ---- War news ----

TEST(OrgsWarNews, TheFirstRowByWhoStandsWhere) {
  // The end time 2985 used below splits into one month of 2880, one day of 96 and 9 quarters.
  // Counting from 1 gives month 2, day 2; 9 is one double hour of 8 and 1 over, so the second
  // double hour, quarter 1.
  const std::string t = "，战争结束时间：2月2日丑时1刻";
  struct TCase {
    const char* Name;
    std::string Declarer, Target, Aid, Left, Right;
  };
  const std::vector<TCase> cases = {
      {"we declared", "Own", "Foe", "", "Foe(被宣战)", "本组织向Foe宣战" + t},
      {"we declared, they asked for aid", "Own", "Foe", "Pal", "Foe(被宣战)", "本组织向Foe宣战，而Foe向Pal求援" + t},
      {"declared on us", "Foe", "Own", "", "Foe(宣战)", "Foe向我方宣战" + t},
      {"declared on us, we asked for aid", "Foe", "Own", "Pal", "Foe(宣战)", "Foe向我方宣战，本组织向Pal求援" + t},
      {"we are asked for aid", "Foe", "Pal", "Own", "Foe(求援)", "Foe向Pal宣战，Pal向我方求援" + t},
      {"none of ours", "Foe", "Pal", "", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOrgsWarNews n;
    n.Declarer = c.Declarer, n.Target = c.Target, n.AidTarget = c.Aid, n.EndTime = 2880 + 96 + 9;
    // An ally in the fourth place, with the names before it empty, shows that empty names make no
    // rows and that allies follow the war row.
    n.Names[3] = "Allied";
    std::vector<std::string> left, right;
    BuildOrgsNewsRows(n, "Own", left, right);
    ASSERT_FALSE(left.empty());
    if (c.Left.empty()) {
      // Without a part in the war there is neither a first row nor a blank one, so the ally is all
      // that is left.
      EXPECT_EQ(left, std::vector<std::string>{"Allied"});
      continue;
    }
    EXPECT_EQ(left[0], c.Left);
    EXPECT_EQ(right[0], c.Right);
    EXPECT_EQ(left.back(), "Allied");
    EXPECT_EQ(right.back(), "结盟");
  }
}

TEST(OrgsWarNews, BlankRowsFollowALongFirstRow) {
  // The right text's length: "本组织向" + target + "宣战，战争结束时间：" (28 bytes with an
  // empty target); an end time of 0 leaves the time empty.
  const std::string fixed = "本组织向宣战，战争结束时间：";
  // The steps lie between 48 and 50 and between 72 and 73 bytes, and a length of 100 still gives
  // 3.
  for (const auto& [length, blanks] : std::vector<std::pair<size_t, size_t>>{{30, 1}, {48, 1}, {50, 2}, {72, 2}, {73, 3}, {100, 3}}) {
    SCOPED_TRACE(length);
    TOrgsWarNews n;
    n.Declarer = "Own";
    // Fills up what the fixed text leaves: for 30 bytes that is 30 - 28, two letters.
    n.Target = std::string(length - fixed.size(), 'x');
    std::vector<std::string> left, right;
    BuildOrgsNewsRows(n, "Own", left, right);
    ASSERT_EQ(right[0].size(), length);
    EXPECT_EQ(right.size(), 1 + blanks);
  }
}

TEST(OrgsWarNews, TheRecordAndTheEndTime) {
  EXPECT_EQ(OrgsWarEndText(2880 + 96 + 9), "2月2日丑时1刻");
  EXPECT_EQ(OrgsWarEndText(0), "");
  EXPECT_EQ(OrgsWarEndText(-5), "");
  // Whole years of 34560 drop out, leaving 95: eleven double hours of 8 and 7 over, the last
  // double hour of the first day.
  EXPECT_EQ(OrgsWarEndText(34560 * 300 + 95), "1月1日亥时7刻") << "any year";
  // Length bytes past their fields are cut to them; a short payload reads as empty.
  std::string p(703, '\0');
  p[0] = 3, p[1] = 'A', p[2] = 'b', p[3] = 'c';
  // A name takes 21 bytes, one for the length and 20 for letters, so the second starts at 21. A
  // length of 200 is cut to 20 although 25 letters follow.
  p[21] = static_cast<char>(200);
  for (int i = 0; i < 25; ++i) p[22 + i] = 'n';
  // The declarer's length stands at 630 with room for 22 letters, so 99 is cut to 22.
  p[630] = static_cast<char>(99);
  for (int i = 0; i < 22; ++i) p[631 + i] = 'd';
  p[699] = 9;
  const TOrgsWarNews n = ReadOrgsWarNews(p);
  EXPECT_EQ(n.Names[0], "Abc");
  EXPECT_EQ(n.Names[1], std::string(20, 'n'));
  EXPECT_EQ(n.Declarer, std::string(22, 'd'));
  EXPECT_EQ(n.EndTime, 9);
  // The length says 3 but one letter is there, so the name is what arrived.
  EXPECT_EQ(ReadOrgsWarNews(p.substr(0, 2)).Names[0], "A");
}

TEST_F(OrgMembers, TheWarNewsScrollsElevenRows) {
  std::string p(703, '\0');
  for (int i = 0; i < 14; ++i) {
    p[static_cast<size_t>(i) * 21] = 2;
    p[static_cast<size_t>(i) * 21 + 1] = 'N';
    p[static_cast<size_t>(i) * 21 + 2] = static_cast<char>('a' + i);
  }
  OpenOrgsNews(p);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgsNews), nullptr);
  TOzm_OrgsNews& w = *SessionSlot(&TOrgsState::wb_OrgsNews);
  EXPECT_EQ(w.RowCount, 14);
  EXPECT_EQ(w.VisibleCount, 11);
  for (int i = 0; i < 5; ++i) w.ScrollDown();
  // With 14 rows and 11 in view the top can reach 3, so the last two of the five steps change
  // nothing.
  EXPECT_EQ(w.ScrollTop, 3);
  EXPECT_EQ(w.FThumb->Pos(), 305);
  w.ScrollUp();
  // The thumb travels 205 from 100 to 305 in proportion to the top row. At 2 of 3 that is 410 / 3,
  // cut to 136, so it stands at 236; multiplying first keeps the fraction from being lost early.
  EXPECT_EQ(w.FThumb->Pos(), 100 + 205 * 2 / 3);
  w.CloseWindow();
  Settle();
  // Eleven rows or fewer: the thumb stays at the top.
  OpenOrgsNews(std::string(703, '\0'));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgsNews)->RowCount, 0);
  // There is nothing to scroll, so the step must leave the thumb at 100.
  SessionSlot(&TOrgsState::wb_OrgsNews)->ScrollDown();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgsNews)->FThumb->Pos(), 100);
}

}  // namespace
