// The sect's rule book, status and duties, features and notes in a game session of
// their own: what the readers take of short and lying payloads, the punishment checks
// in their order, the bytes each save sends, the duty refusals, the line splits of
// rules and notes, and the feature points under any presses.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "features/sects/Ozm_FactionRule.h"
#include "features/sects/Ozm_MyFactionFeature.h"
#include "features/sects/Ozm_MyFactionMember.h"
#include "features/sects/Ozm_MyFactionRecord.h"
#include "features/sects/SectBooks.h"
#include "hud/CommandFixture.h"
#include "items/Ozm_TextInputForm.h"
#include "ui/AddButton.h"
#include "ui/Editor.h"
#include "ui/FeatureHelpers.h"
#include "ui/FixedLabel.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Memo.h"
#include "ui/TextInputForm.h"
#include "world/FactionManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/sects/SectsState.h"

// Opens each window by handing TSectsState the bytes a server reply would carry, then calls the
// window's methods or clicks in it and compares the bytes sent with a written-out list. The
// payload builders put fields at the offsets the readers use, so tests can shorten a payload or
// falsify a length byte. Readers, line splitting, punishment checks and feature points are tested
// alone first, then through their windows. In the fixture the player is the sect's master, and the
// tests for plain members change the mode or the leader. SentHex is emptied by reading, while the
// notices stay until the log is cleared.
void RegisterSects(TGameModule& m);

// Named: the unity batch shares the sect menu test's anonymous namespace.
namespace sect_windows_test {

constexpr uint16_t kSect = 120;
// The duty bytes below show these ids low byte first: 7001 is 59 1B 00 00 and 7003 is 5B 1B 00 00.
constexpr int32_t kMe = 5000, kMate = 7001, kNovice = 7002, kThird = 7003, kStranger = 7004;

// Gives the n lowest bytes of v, low byte first: Le(300, 2) is 2C 01. The shift binds tighter than
// the mask, so each byte is shifted down before it is cut out. n may be at most 8, as v has no
// more bytes.
std::string Le(uint64_t v, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}
// Builds a field of width + 1 bytes: the length, the text, then zeros. Counted("Me", 16) is 02, M,
// e and 14 zeros. The text must fit the width, because the length byte is written before the text
// would be cut.
std::string Counted(const std::string& text, size_t width) {
  std::string f = std::string(1, static_cast<char>(text.size())) + text;
  f.resize(width + 1, '\0');
  return f;
}

// The set-up gives the master three mates and one player of another sect, all of them on line.
struct SectWindowsTest : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_FactionManager Sects;
  Twb_PlayerManager Players;

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterSects(Modules);
    wb_PlayerManager = &Players;
    Own->FPlayer = Player(kMe, "Me", kSect);
    Player(kMate, "Mate", kSect);
    Player(kNovice, "Novice", kSect);
    Player(kThird, "Third", kSect);
    Player(kStranger, "Stranger", 7);
    Role.SetSectId(kSect);
    // Me leads the sect, so the windows give the master's rights unless a test changes LeaderId or
    // the mode.
    Sects.AddFaction(kMe, kSect, "Cloud");
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    SessionValue(&TWorldState::wb_FactionManager) = &Sects;
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_FactionManager) = nullptr;
    TCommandTest::TearDown();
  }
  // Turns the index from AddPlayer into the player, who then counts as on line for the windows'
  // name checks.
  Twb_Player* Player(int32_t id, const std::string& name, uint16_t sect) {
    Twb_Player* p = Players.GetByIndex(Players.AddPlayer(id));
    p->SetName(name);
    p->FSectId = sect;
    return p;
  }
  // Gives the texts said so far in their order and leaves the log as it is, so tests with several
  // steps clear it themselves.
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& m : Log.FMessages) out.push_back(m.Text);
    return out;
  }
  // Characters of two or more bytes arrive as one key press for each byte.
  void Type(const std::string& bytes) {
    for (char c : bytes) H->KeyPress(c);
  }
};

// ---- The rule book ----

std::string RuleBookBytes(const std::vector<std::string>& rules, const std::vector<TSectPunishRow>& rows = {}) {
  // Rules and rows that are not given stay zero, which reads as empty rules and unticked rows.
  std::string b(kSectRuleBookSize, '\0');
  // Each rule takes 101 bytes, a length and 100 bytes of text, so the 15 rules end at 1515, where
  // the punishment rows begin. Replacing equal lengths keeps the later offsets in place.
  for (size_t n = 0; n < rules.size(); ++n) b.replace(101 * n, 101, Counted(rules[n], 100));
  // A row takes 11 bytes: ticked, the low and high bounds with four bytes each, the kind and the
  // minutes.
  for (size_t r = 0; r < rows.size(); ++r) b.replace(1515 + 11 * r, 11, SectPunishRowBytes(rows[r]));
  return b;
}

TEST(SectRuleBook, LengthsNeverReachPastTheirFieldsAndAShortBookFillsWhatItHas) {
  std::string b = RuleBookBytes({"first", "second"}, {{1, -5, 7, 2, 30}});
  b[101] = static_cast<char>(255);  // the second rule claims more than its 100 bytes
  b.replace(102, 100, std::string(100, 'x'));
  TSectRuleBook book = ReadSectRuleBook(b);
  EXPECT_EQ(book.Rules[0], "first");
  // The length is limited to the field's 100 bytes; 255 taken at its word would run on into the
  // rules behind it.
  EXPECT_EQ(book.Rules[1], std::string(100, 'x'));
  // The oversized rule before it must not shift the next one, as each rule is read from its own
  // fixed place.
  EXPECT_EQ(book.Rules[2], "");
  EXPECT_EQ(book.Rows[0].Low, -5);
  EXPECT_EQ(book.Rows[0].High, 7);
  EXPECT_EQ(book.Rows[0].Minutes, 30);

  // Cut inside the first rule: its length byte says 5, only 3 arrived.
  book = ReadSectRuleBook(b.substr(0, 4));
  EXPECT_EQ(book.Rules[0], "fir");
  EXPECT_EQ(book.Rows[0].Ticked, 0);
  // Without any bytes even the last of the 15 rules can be read and is empty.
  EXPECT_EQ(ReadSectRuleBook(std::string()).Rules[14], "");
}

TEST(SectRuleBook, RulesSplitAfterByte49UnlessACharacterStartsThere) {
  const std::string twoByte = "\xC3\xC5";  // one GBK character
  // The number in front does not count towards the 49 bytes. In the third case a two-byte
  // character starts at byte 49 and is kept whole, so the first line holds 50 bytes of the rule
  // and the second only bb.
  struct TCase {
    int32_t Number;
    std::string Text, First, Second;
  } cases[] = {
      {1, std::string(49, 'a'), "1." + std::string(49, 'a'), ""},
      {2, std::string(50, 'a'), "2." + std::string(49, 'a'), "a"},
      {3, std::string(48, 'a') + twoByte + "bb", "3." + std::string(48, 'a') + twoByte, "bb"},
      {10, std::string(60, 'c'), "10." + std::string(49, 'c'), std::string(11, 'c')},
      // Nothing of a full rule is lost to the page.
      {15, std::string(100, 'd'), "15." + std::string(49, 'd'), std::string(51, 'd')},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Number);
    const TSectRuleLines lines = SectRuleLines(c.Number, c.Text);
    EXPECT_EQ(lines.First, c.First);
    EXPECT_EQ(lines.Second, c.Second);
  }
}

TEST(SectRuleBook, PunishmentChecksFailInTheirOrder) {
  // Bounds holds low and high in pairs: 0 and 1 for row 1 (PK), 2 and 3 for row 4 (evil aura), 4
  // and 5 for row 5 (good and evil). Rows 2 and 3 have no bounds. Editor is the index of the bound
  // at fault, or -1 when there is none to point at.
  struct TCase {
    const char* Name;
    std::array<bool, 5> Ticked;
    std::array<uint8_t, 5> Kind;
    std::array<std::string, 6> Bounds;
    std::string Notice;
    int32_t Editor;
  };
  // Each row has a kind here, so the last check, for a missing kind, cannot fire in cases that are
  // about the bounds.
  const std::array<uint8_t, 5> kinds = {2, 2, 2, 2, 2};
  // The checks run in this order: good and evil must be a number, PK at most 250, evil aura at
  // most 1,000,000, good and evil within -1000 and 1000, then row by row no blank and low below
  // high, and last a kind for each ticked row. Each check looks only at ticked rows. So 5 to 1001
  // reports the range and not the order, and an empty good and evil fails as a number before it
  // could fail as a blank.
  const std::vector<TCase> cases = {
      {"nothing ticked", {}, {}, {"", "", "", "", "", ""}, "", -1},
      {"good and evil with two signs", {false, false, false, false, true}, kinds, {"", "", "", "", "--5", "5"}, "善恶数值不对", 4},
      {"good and evil high not a number", {false, false, false, false, true}, kinds, {"", "", "", "", "1", "x"}, "善恶数值不对", 5},
      {"good and evil empty", {false, false, false, false, true}, kinds, {"", "", "", "", "", "5"}, "善恶数值不对", 4},
      {"sign before the PK limit", {true, false, false, false, true}, kinds, {"1", "251", "", "", "-", "5"}, "善恶数值不对", 4},
      {"PK above 250", {true, false, false, false, false}, kinds, {"1", "251", "", "", "", ""}, "PK值不能大于250", 1},
      {"PK at 250", {true, false, false, false, false}, kinds, {"1", "250", "", "", "", ""}, "", -1},
      {"evil aura above a million", {false, false, false, true, false}, kinds, {"", "", "1", "1000001", "", ""},
       "煞气数值不能大于1百万", 3},
      {"PK before the evil aura", {true, false, false, true, false}, kinds, {"1", "300", "1", "1000001", "", ""},
       "PK值不能大于250", 1},
      {"good and evil at its ends", {false, false, false, false, true}, kinds, {"", "", "", "", "-1000", "1000"}, "", -1},
      {"good and evil high past 1000", {false, false, false, false, true}, kinds, {"", "", "", "", "-1000", "1001"},
       "善恶值范围在-1000与1000之间", 5},
      {"good and evil low past -1000", {false, false, false, false, true}, kinds, {"", "", "", "", "-1001", "1001"},
       "善恶值范围在-1000与1000之间", 4},
      {"range before order", {false, false, false, false, true}, kinds, {"", "", "", "", "5", "1001"},
       "善恶值范围在-1000与1000之间", 5},
      {"PK low empty", {true, false, false, false, false}, kinds, {"", "5", "", "", "", ""}, "处罚范围不能空白", 0},
      {"PK high empty", {true, false, false, false, false}, kinds, {"5", " ", "", "", "", ""}, "处罚范围不能空白", 1},
      {"PK 10 to 10", {true, false, false, false, false}, kinds, {"10", "10", "", "", "", ""},
       "左边的范围数值不能大于或等于右边数值", 0},
      {"PK 10 to 11", {true, false, false, false, false}, kinds, {"10", "11", "", "", "", ""}, "", -1},
      {"row 1 before row 4", {true, false, false, true, false}, kinds, {"10", "9", "", "", "", ""},
       "左边的范围数值不能大于或等于右边数值", 0},
      {"evil aura reversed", {false, false, false, true, false}, kinds, {"", "", "9", "3", "", ""},
       "左边的范围数值不能大于或等于右边数值", 2},
      {"good and evil reversed", {false, false, false, false, true}, kinds, {"", "", "", "", "3", "-3"},
       "左边的范围数值不能大于或等于右边数值", 4},
      {"a ticked row without a kind", {false, true, false, false, false}, {2, 0, 2, 2, 2}, {"", "", "", "", "", ""},
       "请选择处罚的项目", -1},
      {"order before the kind", {true, false, true, false, false}, {2, 2, 0, 2, 2}, {"3", "3", "", "", "", ""},
       "左边的范围数值不能大于或等于右边数值", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSectPunishEdit e;
    e.Ticked = c.Ticked;
    e.Kind = c.Kind;
    e.Bounds = c.Bounds;
    const TSectPunishFault f = ValidateSectPunishments(e);
    EXPECT_EQ(f.Notice, c.Notice);
    EXPECT_EQ(f.Editor, c.Editor);
  }
}

TEST_F(SectWindowsTest, TheRuleViewSavesEachChangedRuleOnce) {
  // The first argument is the mode: 1 opens the master's book, which can be edited, and 2 the
  // member's, which can only be read.
  SectsState()->ShowRules(1, RuleBookBytes({"Keep the peace.", "Bow to elders."}));
  ASSERT_NE(SessionSlot(&TSectsState::wb_FactionRule), nullptr);
  TOzm_FactionRule& w = *SessionSlot(&TSectsState::wb_FactionRule);
  EXPECT_EQ(w.FName->Caption, "Cloud");
  // Nothing is saved before a view is chosen.
  w.Save();
  // There are two views with different requests, so without a chosen view there is nothing to
  // send.
  EXPECT_TRUE(SentHex().empty());
  w.ShowRuleView();
  // The number at the front of the line chooses the rule and is not part of its text. The first
  // argument tells whether the edit was confirmed.
  w.OnRuleEdited(true, "2.Bow to masters.");
  w.OnRuleEdited(true, "3.New");
  w.OnRuleEdited(true, "1.Keep the peace.");  // unchanged
  w.OnRuleEdited(true, "no number");          // ignored
  w.OnRuleEdited(true, "16.Too far");         // ignored
  w.OnRuleEdited(false, "1.Cancelled");
  w.Save();
  // After A1 02 follow only the changed rules, each as number, length and text: 02 0F for the 15
  // bytes of rule 2, then 03 03 for New. Rule 1 was confirmed with its old text and is left out.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 02 02 0F 42 6F 77 20 74 6F 20 6D 61 73 74 65 72 73 2E 03 03 4E 65 77"});
  EXPECT_EQ(Notices(), std::vector<std::string>{"修定成功"});
  w.Save();
  // The first save made its texts the new base for comparison, so the second one finds no change.
  EXPECT_TRUE(SentHex().empty());
  // Cancel in the rule view brings back the book as last saved.
  w.OnRuleEdited(true, "4.Later");
  w.Revert();
  EXPECT_EQ(w.RuleText(4), "");
  EXPECT_EQ(w.RuleText(2), "Bow to masters.");
}

TEST_F(SectWindowsTest, ThePunishmentViewClearsUntickedRowsThenSendsTheTickedOnes) {
  // Only the third row comes ticked, with kind 3 and 45 minutes, so it has to be sent although
  // nobody touches it.
  SectsState()->ShowRules(1, RuleBookBytes({}, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 3, 45}}));
  TOzm_FactionRule& w = *SessionSlot(&TSectsState::wb_FactionRule);
  w.ShowPunishView();
  // Row 1 ticked by its check box, its range 10 to 11, 30 minutes of no learning.
  Click(TOzm_FactionRule::kLeft + 97, TOzm_FactionRule::kTop + 157);
  // The values below would have no effect on an unticked row, so the test stops here if the click
  // missed.
  ASSERT_TRUE(w.FTicked[0]);
  w.FBounds[0]->SetText("10");
  w.FBounds[1]->SetText("11");
  // Rows are counted from 1 in this call, while the FTicked, FKind and FMinutes arrays count from
  // 0.
  w.ChoosePunishment(1);
  // This choice ends up as kind 2, the 02 before the minutes in the bytes below.
  w.PickItem(1);
  ASSERT_TRUE(wb_TextInputForm && wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入处罚无法学习武功(最长120分钟)");
  // Gives the answer straight to the window instead of typing it into the input.
  w.OnPunishMinutes(true, 30);
  w.Save();
  // One A1 04 with the row number goes out for each unticked row, here 2, 4 and 5. A single A1 03
  // follows with the ticked rows, each as its number and its 11 bytes: 0A and 0B are the bounds 10
  // and 11, 1E is 30 minutes and 2D is 45.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"A1 04 02", "A1 04 04", "A1 04 05",
                                                 "A1 03 01 01 0A 00 00 00 0B 00 00 00 02 1E "
                                                 "03 01 00 00 00 00 00 00 00 00 03 2D"}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"设定处罚成功"});
}

TEST_F(SectWindowsTest, PunishmentMinutesKeepToTheirKindAndUntickingClearsTheRow) {
  SectsState()->ShowRules(1, RuleBookBytes({}, {{1, 1, 9, 2, 20}}));
  TOzm_FactionRule& w = *SessionSlot(&TSectsState::wb_FactionRule);
  w.ShowPunishView();
  EXPECT_EQ(w.FBounds[1]->Text, "9");
  w.ChoosePunishment(1);
  w.AskPunishMinutes(2);
  // One minute over the limit of 120 is ignored, and the old 20 stay.
  w.OnPunishMinutes(true, 121);
  EXPECT_EQ(w.FMinutes[0], 20);
  w.AskPunishMinutes(3);
  w.OnPunishMinutes(true, 0);
  w.OnPunishMinutes(false, 50);
  // Asking for kind 3 changes nothing yet. The kind is taken over together with an accepted number
  // of minutes, and neither 0 nor a cancelled input is one.
  EXPECT_EQ(w.FKind[0], 2);
  w.AskPunishMinutes(3);
  // The limit itself is still accepted.
  w.OnPunishMinutes(true, 120);
  EXPECT_EQ(w.FKind[0], 3);
  EXPECT_EQ(w.FMinutes[0], 120);
  // An unticked row cannot be given a punishment; unticking clears it.
  w.ChoosePunishment(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"请先勾选此处罚"});
  // The row is ticked at this point, so the call unticks it and clears its kind, minutes and
  // bounds together.
  w.ToggleRow(1);
  EXPECT_EQ(w.FKind[0], 0);
  EXPECT_EQ(w.FMinutes[0], 0);
  EXPECT_EQ(w.FBounds[0]->Text, "0");
  // Cancel brings the rows back as they came.
  w.Revert();
  EXPECT_TRUE(w.FTicked[0]);
  EXPECT_EQ(w.FMinutes[0], 20);
  EXPECT_EQ(w.FBounds[0]->Text, "1");
}

TEST_F(SectWindowsTest, AMemberReadsThePunishmentsOnAFourthPage) {
  SectsState()->ShowRules(2, RuleBookBytes({"One"}, {{1, 3, 8, 2, 10}}));
  TOzm_FactionRule& w = *SessionSlot(&TSectsState::wb_FactionRule);
  EXPECT_EQ(w.FMode, 2);
  // On the first page there is no way further back, so the book stays at rule 1.
  w.PrevPage();
  EXPECT_EQ(w.FFirst, 1);
  // Five rules stand on a page, so the pages begin at 1, 6 and 11. The 12 that follows is no rule
  // number but marks the punishment page.
  for (uint8_t first : {6, 11, 12}) {
    w.NextPage();
    EXPECT_EQ(w.FFirst, first);
  }
  EXPECT_EQ(w.FPunishView, 1);
  w.NextPage();
  // The punishment page is the last one, and a further press stays on it.
  EXPECT_EQ(w.FFirst, 12);
  Frame();
  EXPECT_FALSE(TextsOf("8").empty()) << "the bounds drawn as numbers";
  EXPECT_FALSE(TextsOf("2.无法学习武功").empty());
  // Saving and ticking are the master's.
  Click(TOzm_FactionRule::kLeft + 97, TOzm_FactionRule::kTop + 157);
  // The same click ticks the box in the master's window; for a member the row stays as it came.
  EXPECT_TRUE(w.FTicked[0]);
  w.Save();
  // The member's save sends nothing.
  EXPECT_TRUE(SentHex().empty());
  w.PrevPage();
  EXPECT_EQ(w.FFirst, 11);
  EXPECT_EQ(w.FPunishView, 0);
  // The master's book stops at 11-15.
  w.Close();
  // The closed window has to be gone before the master's book can be opened in its place.
  Frame();
  SectsState()->ShowRules(1, RuleBookBytes({}));
  // One press more than there are pages, to show that the master's book does not reach the
  // member's fourth page.
  for (int i = 0; i < 3; ++i) SessionSlot(&TSectsState::wb_FactionRule)->NextPage();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_FactionRule)->FFirst, 11);
}

// ---- The status and duties ----

std::string StatusPayload(const std::vector<std::string>& holders, const std::vector<TSectMemberEntry>& members,
                          uint16_t declared) {
  // The reply starts with a block of 104 bytes: the master's name at 4, the sect's at 40, the
  // payment day at 57 and ten features of two bytes from 73. Eight holders of 17 bytes follow,
  // then the two-byte member count at 240, then 27 bytes for each member.
  std::string block(104, '\0');
  block.replace(4, 17, Counted("Me", 16));
  block.replace(40, 9, Counted("Cloud", 8));
  // A day is 96 units, a month 30 days and a year 12 months. The value counts what has passed, so
  // two full years, one month and four days land in the third year, second month and fifth day.
  block.replace(57, 4, Le(34560 * 2 + 2880 + 96 * 4, 4));  // year 3, month 2, day 5
  const int16_t features[10] = {-50, 20, -30, 0, 0, 0, 0, 0, 0, 0};
  // Negative marks go out as two's complement, so -50 becomes CE FF.
  for (size_t f = 0; f < 10; ++f) block.replace(73 + 2 * f, 2, Le(static_cast<uint16_t>(features[f]), 2));
  std::string names;
  // Eight holder fields are written however few are given, because the member count has to stay at
  // its fixed place.
  for (size_t i = 0; i < 8; ++i) names += Counted(i < holders.size() ? holders[i] : "", 16);
  std::string list;
  for (const TSectMemberEntry& m : members) list += Counted(m.Name, 16) + Counted(m.Title, 8) + static_cast<char>(m.Formal);
  // The declared count is separate from the list, so a test can let the two disagree.
  return block + names + Le(declared, 2) + list;
}

TEST(SectStatusReply, TheMemberCountNeverReachesPastWhatArrived) {
  const std::string p = StatusPayload({"Mate"}, {{"Mate", "Elder", 1}, {"Novice", "", 0}}, 300);
  const TSectStatusReply r = ReadSectStatusReply(p);
  // The number the server named is kept for reference, while the list holds only the two entries
  // that arrived.
  EXPECT_EQ(r.DeclaredMembers, 300);
  ASSERT_EQ(r.Members.size(), 2u);
  EXPECT_EQ(r.Holders[0], "Mate");
  // The name is padded to 16 bytes so that the column behind it lines up, and a member who is not
  // formal is marked as a trainee there.
  EXPECT_EQ(SectMemberRow(r.Members[1]), "Novice          (见习生)");
  // Cut inside the second entry: one member.
  EXPECT_EQ(ReadSectStatusReply(p.substr(0, p.size() - 1)).Members.size(), 1u);
  // Cut inside the block: what came is read, the rest is empty.
  const TSectStatusReply cut = ReadSectStatusReply(p.substr(0, 50));
  // The first 50 bytes include the sect's name at 40 to 48 but not the money.
  EXPECT_EQ(cut.Block.SectName, "Cloud");
  EXPECT_EQ(cut.Block.Money, 0u);
  EXPECT_TRUE(cut.Members.empty());
  // A holder's length byte never reaches past its 16 bytes.
  std::string lying = p;
  // Byte 104 is the length of the first holder, right behind the block.
  lying[104] = static_cast<char>(200);
  EXPECT_EQ(ReadSectStatusReply(lying).Holders[0].size(), 16u);
}

TEST_F(SectWindowsTest, DutyRefusalsAndAnEmptyAnswerClearingASlot) {
  // For the master this menu page opens the duties; other pages open the status view even for the
  // master.
  Commands->FSectMenuPage = 1;
  // Novice comes with a 0 as the formal flag, which is what makes the window refuse that name for
  // a duty.
  SectsState()->ShowMembers(1, StatusPayload({}, {{"Me", "", 1}, {"Mate", "", 1}, {"Novice", "", 0}, {"Third", "", 1}}, 4));
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionMember), nullptr);
  TOzm_MyFactionMember& w = *SessionSlot(&TSectsState::wb_MyFactionMember);
  ASSERT_EQ(w.FMode, 1);
  // Rows 4 and 5 are two places of the same command, so Mate may hold only one of them. With rows
  // 4, 0 and 2 Mate has three places, and a fourth in row 6 is refused. Naming Mate again for row
  // 0 adds none and passes.
  struct TCase {
    int32_t Row;
    std::string Name, Notice;
  } cases[] = {
      {4, "Mate", ""},
      {5, "Mate", "同一指令不能同一个人"},
      {0, "Mate", ""},
      {2, "Mate", ""},
      {6, "Mate", "一人最多只能有三项指令"},
      {0, "Mate", ""},  // the same holder again is no fourth place
      {6, "Novice", "不能设定见习生"},
      {6, "Nobody", "此人不在线上"},
      {7, "Third", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Row);
    Log.FMessages.clear();
    w.OnDutyName(c.Row, true, c.Name);
    EXPECT_EQ(Notices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
  }
  // Only the accepted answers are in place; a refused name leaves its slot as it was.
  EXPECT_EQ(w.FIds, (std::array<int32_t, 8>{kMate, 0, kMate, 0, kMate, 0, 0, kThird}));
  // A row is the duty's name, four spaces and the holder padded to 16 bytes, so an empty slot ends
  // in 20 spaces.
  EXPECT_EQ(w.FDutyRows[4], "门派特赦    Mate            ");
  // A confirmed empty name is no mistake but the way to free a slot.
  w.OnDutyName(2, true, "");
  EXPECT_EQ(w.FDutyRows[2], "门派发信" + std::string(4 + 16, ' '));
  Log.FMessages.clear();
  w.SaveDuties();
  // The request always carries eight ids of four bytes in the order of the slots, with 0 for an
  // empty one. Slots 0 and 4 hold Mate and slot 7 holds Third.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 07 59 1B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 59 1B 00 00 "
                                                "00 00 00 00 00 00 00 00 5B 1B 00 00"});
  EXPECT_EQ(Notices(), std::vector<std::string>{"权责分配设定完成"});
  // Saving also writes the ids into the client's own sect record, and does not leave that to a
  // later reply.
  EXPECT_EQ(Sects.Find(kSect)->OfficerIds, (std::array<int32_t, 8>{kMate, 0, 0, 0, kMate, 0, 0, kThird}));
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember), nullptr);
}

TEST_F(SectWindowsTest, CancelTakesBackTheHoldersOfTheSectRecord) {
  Commands->FSectMenuPage = 1;
  // The record and the reply both name Third for slot 3. Cancel takes the ids from the record, so
  // the record has to be filled here.
  Sects.Find(kSect)->OfficerIds[3] = kThird;
  SectsState()->ShowMembers(1, StatusPayload({"", "", "", "Third"}, {{"Mate", "", 1}}, 1));
  TOzm_MyFactionMember& w = *SessionSlot(&TSectsState::wb_MyFactionMember);
  w.OnDutyName(3, true, "Mate");
  EXPECT_EQ(w.FIds[3], kMate);
  w.CancelDuties();
  EXPECT_EQ(w.FIds[3], kThird);
  // The text of the row is rebuilt along with the id, so what is shown and what would be saved
  // agree.
  EXPECT_EQ(SectDutyRowHolder(w.FDutyRows[3]), "Third");
}

TEST_F(SectWindowsTest, TheStatusViewShowsYearsAndMarksAndANameClickPicksTheChatPartner) {
  const std::string payload = StatusPayload({"Mate"}, {{"Mate", "Elder", 1}}, 1);
  // The same value that StatusPayload writes, so the window's payment day can be compared with the
  // formatted text.
  const std::string full = GameCalendarText(34560 * 2 + 2880 + 96 * 4);
  // The master asking from the members' page sees the status view; from the
  // master's page the duties, whose payment day drops its year.
  Commands->FSectMenuPage = 3;
  SectsState()->ShowMembers(1, payload);
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionMember), nullptr);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember)->FMode, 2);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember)->FPaymentDay, full);
  Frame();
  // Each mark is shown with its sign, and 0 counts as positive, so it reads +0.
  for (const char* shown : {"刀-30", "医+20", "剑+0", "毒-50"}) EXPECT_FALSE(TextsOf(shown).empty()) << shown;
  // A second reply while the window is up changes nothing.
  SectsState()->ShowMembers(1, StatusPayload({}, {}, 0));
  // A heading, the eight duties, a second heading and the one member make 11 rows. The ignored
  // reply lists no member and would leave 10.
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember)->FList.size(), 11u);
  // The headings do not react; the duty row's holder becomes the chat partner.
  TOzm_MyFactionMember* w = SessionSlot(&TSectsState::wb_MyFactionMember);
  // List rows are 20 high, so the headings are row 0 at 90 and row 9 at 270. Neither click may
  // close the window.
  Click(TOzm_MyFactionMember::kLeft + 400, TOzm_MyFactionMember::kTop + 90);
  Click(TOzm_MyFactionMember::kLeft + 400, TOzm_MyFactionMember::kTop + 90 + 20 * 9);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember), w);
  // Row 1 is the first duty, held by Mate. Choosing a chat partner closes the window.
  Click(TOzm_MyFactionMember::kLeft + 400, TOzm_MyFactionMember::kTop + 90 + 20 * 1);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember), nullptr);
  Frame();

  Commands->FSectMenuPage = 1;
  SectsState()->ShowMembers(1, payload);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember)->FMode, 1);
  // The character for year takes more than one byte, so its size is added to cut behind it and not
  // inside it.
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember)->FPaymentDay, full.substr(full.find("年") + std::string("年").size()));
  // A member who is not known to be on line cannot be talked to.
  SessionSlot(&TSectsState::wb_MyFactionMember)->TalkTo("Ghost");
  EXPECT_EQ(Notices(), std::vector<std::string>{"此人不在线上"});
}

// ---- The features ----

TEST(SectFeaturePoints, PresetSevenAndShortPayloads) {
  // Presets run from 1 to 12. Number 7 starts the second feature at 20 and leaves 10 points to
  // give out.
  TSectFeaturePoints p;
  ASSERT_TRUE(p.FromPreset(7));
  EXPECT_EQ(p.Edited[1], 20);
  EXPECT_EQ(p.Remaining, 10);
  for (int32_t bad : {0, 13, 255}) EXPECT_FALSE(TSectFeaturePoints().FromPreset(bad)) << bad;
  // The first byte is the points left, then each feature takes two bytes, low byte first: E2 FF is
  // -30. The payload ends after one byte of the second feature.
  p.FromPayload(std::string("\x05\xE2\xFF\x14", 4));
  EXPECT_EQ(p.Remaining, 5);
  EXPECT_EQ(p.Received[0], -30);
  EXPECT_EQ(p.Received[1], 20);  // its high byte missing reads as 0
  // Features that did not arrive at all read as 0.
  EXPECT_EQ(p.Received[9], 0);
}

TEST(SectFeaturePoints, NoPressLowersAValueBelowItsStartOrLosesAPoint) {
  // A fixed seed gives the same presses in each run, so a failure can be repeated.
  std::mt19937 random(196);
  for (int round = 0; round < 50; ++round) {
    TSectFeaturePoints p;
    p.FromPreset(static_cast<int32_t>(random() % 12) + 1);
    const auto start = p.Received;
    for (int press = 0; press < 200; ++press) {
      // Raise, Lower and CanLower count the features from 1, while the arrays count from 0.
      const size_t f = random() % 10 + 1;
      // Of the seven outcomes one resets, three raise and three lower, so the points often run out
      // and values often stand at their start, which are the two limits under test.
      switch (random() % 7) {
        case 0: p.Reset(); break;
        case 1:
        case 2:
        case 3: p.Raise(f); break;
        default: p.Lower(f); break;
      }
      int32_t raised = 0;
      for (size_t i = 0; i < 10; ++i) {
        ASSERT_GE(p.Edited[i], start[i]);
        raised += p.Edited[i] - start[i];
        // Lowering is open exactly as long as the value is above its start, so only points given
        // in this window can be taken back.
        EXPECT_EQ(p.CanLower(i + 1), p.Edited[i] > start[i]);
      }
      // Points are moved and never made or lost: with preset 7, one raise leaves 9, and 1 + 9 is
      // again 10.
      ASSERT_EQ(raised + p.Remaining, p.Initial);
    }
  }
}

TEST_F(SectWindowsTest, TheFeaturesWindowShowsItsButtonsAsThePointsAllowAndSends) {
  SectsState()->ShowFoundingFeatures(13);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionFeature), nullptr) << "a preset without a line shows nothing";
  SectsState()->ShowFoundingFeatures(7);
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionFeature), nullptr);
  TOzm_MyFactionFeature& w = *SessionSlot(&TSectsState::wb_MyFactionFeature);
  // The buttons are compared after a frame has run, here and after the raises below.
  Frame();
  EXPECT_TRUE(w.FRaise[1]->Visible);
  EXPECT_FALSE(w.FLower[1]->Visible);
  // Preset 7 leaves 10 points, and these ten presses spend them all on the second feature. No
  // button to raise can be left then, on any feature.
  for (int i = 0; i < 10; ++i) w.RaiseFeature(2);
  Frame();
  for (size_t f = 0; f < 10; ++f) EXPECT_FALSE(w.FRaise[f]->Visible) << f;
  EXPECT_TRUE(w.FLower[1]->Visible);
  EXPECT_FALSE(w.FLower[0]->Visible);
  w.Reset();
  EXPECT_EQ(w.FPoints.Edited[1], 20);
  EXPECT_EQ(w.FPoints.Remaining, 10);
  // This is the change that the bytes below show: the first feature goes from -50 to -49, which is
  // CF FF.
  w.RaiseFeature(1);
  // A second opening while it is up changes nothing.
  SectsState()->ShowFeatures(std::string(21, '\0'));
  // The second opening carried zeros only; nine points left show that the first window kept its
  // own values.
  EXPECT_EQ(w.FPoints.Remaining, 9);
  w.Submit();
  // After A1 14 come the 9 points left and the ten features: CF FF is -49, 14 00 is 20 and E2 FF
  // is -30.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 14 09 CF FF 14 00 E2 FF E2 FF E2 FF E2 FF E2 FF E2 FF E2 FF E2 FF"});
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionFeature), nullptr);
  // Lets the closed window go, because an opening while one is up is ignored.
  Frame();
  // No points: no buttons, and OK sends the values unchanged.
  SectsState()->ShowFeatures(std::string("\x00\x01\x00", 3));
  Frame();
  for (size_t f = 0; f < 10; ++f) EXPECT_FALSE(SessionSlot(&TSectsState::wb_MyFactionFeature)->FRaise[f]->Visible || SessionSlot(&TSectsState::wb_MyFactionFeature)->FLower[f]->Visible);
  SessionSlot(&TSectsState::wb_MyFactionFeature)->Submit();
  // The payload held the points and one feature. The other nine read as 0 and are still sent, so
  // the request has its full length.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 14 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"});
}

// ---- The notes ----

std::string NotesPayload(const std::vector<std::pair<std::string, std::string>>& notes) {
  // A record has 117 bytes: a length, the title padded with spaces to 16, and up to 100 bytes of
  // content. The length covers title and content together.
  std::string b;
  for (const auto& [title, content] : notes) {
    std::string t = title;
    t.resize(16, ' ');
    b += Counted(t + content, 116);
  }
  return b;
}

TEST(SectNotes, ContentsSplitForShowingAndForEditing) {
  const std::string two = "\xC3\xC5";
  // Shown and Edited are the byte lengths of the lines. For showing, up to 32 bytes stay on one
  // line and longer text is cut after 31; for editing, up to 30 stay and the cut comes after 29. A
  // two-byte character that starts on the last byte before the cut stays whole, which makes that
  // line one byte longer: 30 letters and a character give 32.
  struct TCase {
    const char* Name;
    std::string Content;
    std::vector<size_t> Shown, Edited;
  } cases[] = {
      {"40 single bytes", std::string(40, 'a'), {31, 9}, {29, 11}},
      {"30 bytes", std::string(30, 'a'), {30}, {30}},
      {"32 bytes", std::string(32, 'a'), {32}, {29, 3}},
      {"33 bytes", std::string(33, 'a'), {31, 2}, {29, 4}},
      {"a character at byte 31", std::string(30, 'a') + two + "bb", {32, 2}, {29, 5}},
      {"a character at byte 29", std::string(28, 'a') + two + "bbbb", {31, 3}, {30, 4}},
      {"100 bytes", std::string(100, 'a'), {31, 31, 31, 7}, {29, 29, 29, 13}},
      {"empty", "", {0}, {0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<size_t> shown, edited;
    // An empty content still gives one line, of length 0.
    for (const std::string& l : SectNoteDisplayLines(c.Content)) shown.push_back(l.size());
    for (const std::string& l : SectNoteMemoLines(c.Content)) edited.push_back(l.size());
    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(edited, c.Edited);
  }
  // Each line loses its outer spaces, then the lines are joined without a break and cut to 100
  // bytes: 2 from the first and 98 from the second.
  EXPECT_EQ(SectNoteFromMemo({" ab ", std::string(120, 'c')}), "ab" + std::string(98, 'c'));
  // The cut never halves a character.
  EXPECT_EQ(SectNoteFromMemo({std::string(99, 'a') + two}), std::string(99, 'a'));
}

TEST(SectNotes, BlankTitlesAreNewNotesAndLengthsStayInTheirRecords) {
  std::string p = NotesPayload({{"Meet", "At dawn"}, {"", "lost"}, {"   ", ""}});
  p[117 * 2] = static_cast<char>(250);  // the third record's length past its 116 bytes
  const auto notes = ReadSectNotes(p);
  EXPECT_EQ(notes[0].Title, "Meet");
  EXPECT_EQ(notes[0].Content, "At dawn");
  EXPECT_EQ(notes[1].Title, "新记事");
  // A record without a title is a free slot, so the content that came with it is dropped.
  EXPECT_EQ(notes[1].Content, "");
  // A title of nothing but spaces counts as blank too, whatever the length byte claims.
  EXPECT_EQ(notes[2].Title, "新记事");
  EXPECT_EQ(notes[14].Title, "新记事");
  // With no payload at all the slots exist as well, each as a new note.
  EXPECT_EQ(ReadSectNotes(std::string()).at(0).Title, "新记事");
}

TEST_F(SectWindowsTest, TheMasterTitlesEditsAndDeletesNotesAndClosingSendsTheChanges) {
  SectsState()->ShowNotes(NotesPayload({{"Meet", "At dawn"}, {"Old", "x"}}));
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionRecord), nullptr);
  TOzm_MyFactionRecord& w = *SessionSlot(&TSectsState::wb_MyFactionRecord);
  EXPECT_TRUE(w.FMaster);
  // The first note is shown at once, without a click.
  EXPECT_EQ(w.FShownTitle, "Meet");
  // Slot 3 gets a title and a content.
  Click(TOzm_MyFactionRecord::kLeft + 370, TOzm_MyFactionRecord::kTop + 155);
  // The slots count from 0 here, so the third one is 2.
  ASSERT_EQ(w.FSelected, 2);
  // The slot is still a new note, so its title is asked for first; the editor for the content
  // comes after that.
  w.EditPressed();
  ASSERT_TRUE(wb_TextInputForm && wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入记事的标题");
  Type("集合");
  wb_TextInputForm->OK();
  Frame();
  ASSERT_TRUE(w.FEditor && w.FEditor->Visible);
  // Puts the text in as the line being typed. Confirm has to take that line along, although it was
  // never ended.
  w.FEditor->FMemo->CurrentLine = "Bring tea";
  w.FEditor->Confirm();
  EXPECT_EQ(w.FShownLines, std::vector<std::string>{"Bring tea"});
  // Slot 2 deleted after the question.
  w.Select(1);
  w.DeletePressed();
  ASSERT_TRUE(wb_OKCancelForm && wb_OKCancelForm->Visible);
  // The question names the title, so the slot has to be selected before the deletion is asked for.
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要删除Old标题");
  wb_OKCancelForm->OK();
  Frame();
  // A deleted note does not close the gap; its slot becomes a new note in the same place.
  EXPECT_EQ(w.FNotes[1].Title, "新记事");
  w.SaveAndClose();
  std::string title = "集合";
  // The padding counts bytes and not characters, as the title field is 16 bytes wide.
  title.resize(16, ' ');
  // Only changed slots go out, each as number, length and record. Slot 2 is sent as 16 spaces, a
  // blank title that marks it deleted. Slot 3 has length 25, from 16 bytes of title and the 9 of
  // Bring tea. The first note was not touched and is missing.
  EXPECT_EQ(SentHex(), std::vector<std::string>{sender_test::ToHex(std::string("\xA1\x19\x02\x10", 4) + std::string(16, ' ') +
                                                                   "\x03" + static_cast<char>(25) + title + "Bring tea")});
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionRecord), nullptr);
}

TEST_F(SectWindowsTest, UnchangedNotesAndAMembersNotesSendNothing) {
  const std::string payload = NotesPayload({{"Meet", "At dawn"}});
  SectsState()->ShowNotes(payload);
  // Closing compares the notes with those received, and without a difference there is no request.
  SessionSlot(&TSectsState::wb_MyFactionRecord)->SaveAndClose();
  EXPECT_TRUE(SentHex().empty());
  Frame();
  // With another leader, the same payload opens as a member's window, which can only be read.
  Sects.Find(kSect)->LeaderId = kMate;
  SectsState()->ShowNotes(payload);
  TOzm_MyFactionRecord& w = *SessionSlot(&TSectsState::wb_MyFactionRecord);
  EXPECT_FALSE(w.FMaster);
  Frame();
  EXPECT_TRUE(TextsOf("掌门编辑").empty());
  // The buttons are not drawn for a member, but their handlers can still be called, and they have
  // to refuse by themselves.
  w.EditPressed();
  w.DeletePressed();
  EXPECT_FALSE(wb_OKCancelForm && wb_OKCancelForm->Visible);
  // Makes a real difference to the received notes, so that the empty result below comes from the
  // member's standing and not from a lack of changes.
  w.FNotes[0].Content = "changed behind the window";
  w.SaveAndClose();
  EXPECT_TRUE(SentHex().empty());
}

}  // namespace sect_windows_test
