// The organisation dialogs' results: each refusal's notice and each request's bytes.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "world/session/GameEvents.h"
#include "support/ModuleSession.h"
#include "support/EventAnswer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "world/RequestCapture.h"
#include "support/ByteString.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"

namespace {

// Calls the handlers of FOrgs with the text or number a dialog would return and checks what comes
// out: notices, collected in FNotes through a replaced sink, and request bytes, held by FRequests.
// Reading either list empties it, so an expectation covers just the calls since the last read.
// SetUp puts the own character, id 1, in organisation 30 beside Mate, with Stranger in none. It
// also replaces the global role and sink, which TearDown restores along with the clock.
class OrgActions : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FRequests = std::make_unique<TRequestCapture>();
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotes.push_back(t); }, nullptr});
    FSavedRole = wb_Role1;
    wb_Role1 = &FRole;
    FSavedNow = wb_NowTime;
    AddOwn(1);
    FRole.SetOrgId(30);
    Known(1, "Me", 30);
    Known(2, "Mate", 30);
    Known(3, "Stranger", 0);
  }
  // The sink's lambda holds this and wb_Role1 points at FRole, so both must be undone before the
  // fixture goes; left in place they would dangle in the next test.
  void TearDown() override {
    wb_NowTime = FSavedNow;
    wb_Role1 = FSavedRole;
    SetNoticeSink(FSavedSink);
    FRequests.reset();
    WorldFixture::TearDown();
  }
  // An id that is already listed has its record renamed instead of added again. This counts on
  // GetByIndex giving null for the index of an unknown id.
  void Known(int32_t id, const std::string& name, uint16_t org) {
    Twb_Player* p = FPlayers->GetByIndex(FPlayers->IndexOfId(id));
    if (!p) p = FPlayers->GetByIndex(FPlayers->AddPlayer(id));
    p->SetName(name);
    p->FOrgId = org;
  }
  // The requests queued and the notices shown since the last call.
  std::vector<std::string> Sent() { return FRequests->Take(); }
  std::vector<std::string> Notices() {
    return std::exchange(FNotes, {});
  }
  static std::string B(std::initializer_list<int> bytes) { return ByteString(bytes); }

  Twb_OrgManager FOrgs;
  std::unique_ptr<TRequestCapture> FRequests;
  std::vector<std::string> FNotes;
  TNoticeSink FSavedSink;
  Twb_Role FRole;
  Twb_Role* FSavedRole = nullptr;
  uint32_t FSavedNow = 0;
};

TEST_F(OrgActions, FoundingChecksTheNameAsTyped) {
  struct TCase {
    std::string Name;
    const char* Notice;  // null: sent as typed
  };
  // The limit counts bytes: eight two-byte characters make 16 and pass, one more digit makes 17
  // and is refused. Blankness ignores surrounding blanks, yet the request carries them.
  const TCase cases[] = {
      {"\xA1\xA1\xA1\xA1", "组织名字不能空白"},
      {" \t", "组织名字不能空白"},
      {"一二三四五六七八", nullptr},          // 16 bytes
      {"一二三四五六七八9", "名字不能超过8个字"},  // 17
      {" Org ", nullptr},                      // sent untrimmed
  };
  for (const TCase& c : cases) {
    FOrgs.OnCreateNameEntered(true, c.Name);
    if (c.Notice) {
      EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << c.Name;
      EXPECT_TRUE(Sent().empty()) << c.Name;
    } else {
      EXPECT_TRUE(Notices().empty()) << c.Name;
      EXPECT_EQ(Sent(), std::vector<std::string>{B({0x45}) + c.Name});
    }
  }
  FOrgs.OnCreateNameEntered(false, "Org");
  TModuleSession world;  // the stage's filtered words
  const TEventAnswer<TDirtyWordAsked> words(world.Modules, [](TDirtyWordAsked& e) { e.Dirty = e.Text == "Bad"; });
  FOrgs.OnCreateNameEntered(true, "Bad");
  EXPECT_TRUE(Sent().empty());
  // The leading blank goes, the inner one becomes a space next to the one already there, and the
  // trailing control byte is cut. The literal is split before the a, a hex digit that would
  // otherwise be read into the escape.
  EXPECT_EQ(Twb_OrgManager::TrimFullWidthBlanks("\xA1\xA1" "a\xA1\xA1 b\x01"), "a  b");
}

TEST_F(OrgActions, RanksTitlesAndNames) {
  // The number before the marker is the name's length in bytes: 6 takes Nobody and leaves 3 as the
  // rank. The id field is then 0 and the name follows the rank.
  FOrgs.OnRankEntered(true, "6@#@Nobody3");  // not online: ranked by name
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x48, 0, 0, 0, 0, 3}) + "Nobody"});
  EXPECT_EQ(FOrgs.FPendingRankName, "Nobody");
  FOrgs.OnRankEntered(true, "4@#@Mate5");
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x48, 2, 0, 0, 0, 5})});
  struct TCase {
    const char* Result;
    const char* Notice;
  };
  const TCase refusals[] = {
      {"0@#@2", "姓名不能空白"},       {"4@#@Mate", "位阶不能空白"},
      {"4@#@Mate6", "请输入2~5数字"},  {"2@#@Me3", "帮主可以让位，位阶不能改变"},
      {"8@#@Stranger3", "此人不是帮内人"},
  };
  for (const TCase& c : refusals) {
    FOrgs.OnRankEntered(true, c.Result);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << c.Result;
    EXPECT_TRUE(Sent().empty()) << c.Result;
  }
  // 9 claims more than the five bytes left, and x or nothing gives no length. Both handlers drop
  // such text without a notice.
  for (const char* bad : {"Mate3", "9@#@Mate3", "x@#@Mate3", "@#@Mate3"}) {  // no marker, past the text
    FOrgs.OnRankEntered(true, bad);
    FOrgs.OnTitleEntered(true, bad);
    EXPECT_TRUE(Sent().empty()) << bad;
    EXPECT_TRUE(Notices().empty()) << bad;
  }

  FOrgs.OnTitleEntered(true, "4@#@Mate");
  EXPECT_EQ(Notices(), std::vector<std::string>{"封号不能空白"});
  FOrgs.OnTitleEntered(true, "4@#@MateHero");  // organisation 30 not in the table: nothing
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  Twb_Organization* org = FOrgs.GetByIndex(FOrgs.Add(30));
  FOrgs.OnTitleEntered(true, "4@#@MateHero");
  EXPECT_EQ(Notices(), std::vector<std::string>{"此人位阶太低，不足封号"});
  // Until this entry exists Mate counts as ranked too low. It is matched by its id, 2, although it
  // sits at index 9.
  org->Members[9] = {2, 4};
  FOrgs.OnTitleEntered(true, "4@#@MateHero");
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x4D, 2, 0, 0, 0}) + "Hero"});
  // The 17 bytes are the name, eight two-byte characters and the 9, which leaves x as the title.
  // The refusal therefore comes from the name's length.
  FOrgs.OnTitleEntered(true, "17@#@一二三四五六七八9x");
  EXPECT_EQ(Notices(), std::vector<std::string>{"不可超过八个字"});
}

TEST_F(OrgActions, NamesMoneyInvitationsRulesAndBids) {
  FOrgs.OnNominateEntered(true, "nobody");
  FOrgs.OnRecruitNameEntered(true, "mate");  // case-insensitive: known, but in an organisation
  FOrgs.OnAbdicateNameEntered(true, "Me");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"此人目前不在线上", "此人已被招收", "你已经是帮主了"}));
  FOrgs.OnNominateEntered(true, "Mate");
  FOrgs.OnRecruitNameEntered(true, "Stranger");
  FOrgs.OnAbdicateNameEntered(true, "Mate");
  FOrgs.OnWithdrawEntered(true, 500);
  FOrgs.OnDonateEntered(true, 7);
  FOrgs.OnDonateEntered(true, -1);
  FOrgs.OnInvitationAnswered(false, "Mate");
  FOrgs.OnInvitationAnswered(true, "Nobody");
  EXPECT_EQ(Notices(), std::vector<std::string>{"招收讯息已送出"});
  // Ids and amounts go low byte first: 500 is 0x01F4, hence F4, 1, 0, 0. The donation of -1 and
  // the accepted invitation from the unknown Nobody leave no entry.
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({0x44, 2, 0, 0, 0}), B({0x4E, 3, 0, 0, 0}), B({0x47, 2, 0, 0, 0}),
                                              B({0x49, 1, 0xF4, 1, 0, 0}), B({0x49, 2, 7, 0, 0, 0}),
                                              B({0x4F, 0, 2, 0, 0, 0})}));

  wb_NowTime = 10'000;
  // Six calls at the same clock value yield five requests; 1000 ms later requests go out again.
  for (int i = 0; i < 6; ++i) FOrgs.OnRankFormCommand(true, "ViewRule");
  EXPECT_EQ(Sent(), std::vector<std::string>(5, B({0x51, 3})));
  wb_NowTime = 11'000;
  FOrgs.OnRankFormCommand(true, "ViewRule");
  FOrgs.OnRuleFormCommand(true, "ViewRank");
  FOrgs.OnRuleFormCommand(true, "EditRule");
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({0x51, 3}), B({0x51, 2})}));
  std::vector<int> opened;  // the rank editor's modes
  TModuleSession world;
  const TEventAnswer<TOrgRankEditorAsked> editor(world.Modules, [&](TOrgRankEditorAsked& e) { opened.push_back(e.Mode); });
  FOrgs.OnRankFormCommand(true, "ChangeRank");
  EXPECT_EQ(opened, std::vector<int>{2});

  FOrgs.BidZone = 10;
  FOrgs.OnBidEntered(true, 100);
  FOrgs.BidZone = 3;
  FOrgs.OnBidEntered(true, 0);
  EXPECT_TRUE(Sent().empty());
  // The amount takes eight bytes, low half 2 and high half 1; cut to 32 bits it would arrive as 2.
  FOrgs.OnBidEntered(true, 0x1'0000'0002);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x92, 2, 3, 2, 0, 0, 0, 1, 0, 0, 0})});
}

}  // namespace
