// What the handlers share: the check of a typed name (in both character modes), the
// word filter by server, the busy windows, the ports ships set out from and the
// answers the questions and prompts send back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "features/children/ChildrenState.h"
#include "features/martial/MartialState.h"
#include "features/martial/StudyWugon.h"
#include "features/sects/SectFounding.h"
#include "features/ships/PortSeaPosition.h"
#include "features/ships/ShipsState.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/StrongBoxForms.h"
#include "features/weddings/WeddingsState.h"
#include "hud/CommandForm.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SeaRequests.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/Feature181.h"
#include "support/ByteString.h"
#include "text/ChineseType.h"
#include "text/DirtyWord.h"
#include "ui/Button.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "StageFixture.h"
#include "features/trade/TradeState.h"
#include "support/ModuleSession.h"

void RegisterTrade(TGameModule& m);
void RegisterChildren(TGameModule& m);
void RegisterHookAnswers(TGameModule& m);

namespace {

struct HandlerHelpers : StageFixture {
  DGL_DirtyWord words;
  DGL_DirtyWord* savedWords = nullptr;
  int32_t savedType = 0;

  void SetUp() override {
    StageFixture::SetUp();
    GoTo(1);  // the request builder
    savedWords = std::exchange(wb_DirtyWord, &words);
    savedType = wb_ChineseType;
    words.Add("坏人");
    Sent();
  }
  void TearDown() override {
    wb_DirtyWord = savedWords;
    wb_ChineseType = savedType;
    StageFixture::TearDown();
  }
  // What the request builder queues for a request made directly.
  static std::string Expected(const std::function<void()>& send) {
    Sent();
    send();
    const std::vector<std::string> sent = Sent();
    return sent.empty() ? std::string() : sent.back();
  }
};

TEST_F(HandlerHelpers, ANameMayNotBeTheSystemsOrHoldBlanksSignsOrFilteredWords) {
  wb_ChineseType = 0;  // GB text, as typed
  struct Case {
    std::string name;
    bool valid;
  } const cases[] = {
      {"张三", true},         {"系统", false},        {"我的系统", true},  // only the word filter could refuse it
      {"张 三", false},       {"", false},            {"abc#", false},     {"abc>", true},
      {"大坏人", false},       {"\xD5", false},         // a lead byte without its trail
  };
  for (const Case& c : cases) EXPECT_EQ(Ctrl().IsValidName(c.name), c.valid) << c.name;

  // In Big5 mode the typed name is compared as GB text: "系統" in Big5 is refused.
  wb_ChineseType = 1;
  EXPECT_FALSE(Ctrl().IsValidName(ByteString({0xA8, 0x74, 0xB2, 0xCE})));
  EXPECT_TRUE(Ctrl().IsValidName("abc"));
}

TEST_F(HandlerHelpers, TheServersOfTheThirdAndFourthHundredFilterNothing) {
  const std::pair<int32_t, bool> servers[] = {{0, true}, {200, true}, {201, false}, {400, false}, {401, true}};
  for (const auto& [server, filtered] : servers) {
    Ctrl().FServerNo = server;
    EXPECT_EQ(Ctrl().HasDirtyWord("你是坏人吗"), filtered) << server;
    EXPECT_FALSE(Ctrl().HasDirtyWord("好人"));
  }
}

TEST_F(HandlerHelpers, BusyWhileTheStudyShopOrCraftingWindowIsOpen) {
  // The shop window is the trade family's, kept in the world's state.
  TModuleSession world{RegisterTrade};
  EXPECT_FALSE(BusyWindowOpen());
  TFep_Store_Form shop;
  TradeState()->wb_StoreForm = &shop;
  EXPECT_TRUE(BusyWindowOpen());
  TradeState()->wb_StoreForm = nullptr;
}

TEST_F(HandlerHelpers, PortsGiveTheirPointOnTheSeaAndOthersLeaveThePreset) {
  int32_t x = 0, y = 0, sea = 0;
  EXPECT_TRUE(GetPortSeaPosition(10200, x, y, sea));
  EXPECT_EQ(x, 11084);
  EXPECT_EQ(y, 8944);
  EXPECT_EQ(sea, 9812);
  EXPECT_TRUE(GetPortSeaPosition(9855, x, y, sea));
  EXPECT_EQ(sea, 9855);  // the island ports sail into their own map
  x = y = sea = 0;
  EXPECT_FALSE(GetPortSeaPosition(10201, x, y, sea));
  EXPECT_EQ(x + y + sea, 0);
}

TEST_F(HandlerHelpers, QuestionAnswersSendThePlayersChoice) {
  const std::string id = ByteString({0x04, 0x03, 0x02, 0x01});
  struct Case {
    std::function<void()> answer;
    std::function<void()> expected;
  } const cases[] = {
      {[] { AnswerCoupleRequest(true); }, [] { SendExtraMsg(*wb_MsgSender, 10, "\x01"); }},
      {[] { AnswerChildWish(false); }, [] { SendExtraMsg(*wb_MsgSender, 12, "\x02"); }},
      {[] { AnswerBoatInvite(false, 0x01020304); }, [&] { SendSeaBoatMsg(*wb_MsgSender, 14, id + "\x02"); }},
      // Declining the founding support sends 0.
      {[] { AnswerSectFoundingSupport(false, 0x01020304); },
       [&] { SendFactionMsg(*wb_MsgSender, 32, id + std::string(1, '\0')); }},
      {[] { AnswerSectFoundingSupport(true, 0x01020304); },
       [&] { SendFactionMsg(*wb_MsgSender, 32, id + "\x01"); }},
  };
  for (const Case& c : cases) {
    const std::string expected = Expected(c.expected);
    ASSERT_FALSE(expected.empty());
    c.answer();
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], expected);
  }
}

TEST_F(HandlerHelpers, TheStrongBoxRentIsPaidUpToTheMoneyCarried) {
  Twb_Role role;
  Twb_Role* saved = std::exchange(wb_Role1, &role);
  role.FMoney = 500;
  AnswerStrongBoxRent(true, 501);
  EXPECT_TRUE(Sent().empty());
  AnswerStrongBoxRent(false, 10);
  EXPECT_TRUE(Sent().empty());
  AnswerStrongBoxRent(true, 500);
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x99, 0x28, 0x01})});
  wb_Role1 = saved;
}

TEST_F(HandlerHelpers, DecliningACombinedSkillForgetsThePartner) {
  Twb_CommandForm panel;
  Twb_CommandForm* saved = std::exchange(wb_CommandForm, &panel);
  panel.FCombinedSkillPartner = 77;
  AnswerCombinedSkillInvite(false, 77);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Expected([] { SendWugonMsg(*wb_MsgSender, 6, ByteString({77, 0, 0, 0, 2})); }));
  EXPECT_EQ(sent[1], Expected([] { SendWugonMsg(*wb_MsgSender, 10, ""); }));
  EXPECT_EQ(wb_SceneCtrl, nullptr);
  EXPECT_EQ(panel.FCombinedSkillPartner, 0);
  wb_CommandForm = saved;
}

TEST_F(HandlerHelpers, ARenameIsAskedAgainWithoutCancelUntilTheNameIsGood) {
  ASSERT_NE(wb_TextInputForm, nullptr);
  OnRenameAnswer(true, "系统");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(wb_TextInputForm->Prompt, "您的姓名跟其他的玩家重复，必须更名");
  EXPECT_FALSE(wb_TextInputForm->CancelButton->Visible);

  // The prompt's own OK answers the same routine; the name is cut to 16 bytes.
  OnRenameAnswer(true, "abcdefghijklmnopq");
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x94, 18}) + "abcdefghijklmnop"});
  EXPECT_TRUE(wb_TextInputForm->CancelButton->Visible);
}

TEST_F(HandlerHelpers, AChildsNameGoesWithItsNumber) {
  // The child's number is the children's of the stay; the name rules are the stage's.
  TModuleSession world{RegisterChildren, RegisterHookAnswers};
  ChildrenState()->FPendingChildNo = 0x0102;
  ChildrenState()->OnChildNameAnswer(true, "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(wb_TextInputForm->Prompt, "请为小孩取名");
  const std::string expected = Expected([] { SendChildMsg(*wb_MsgSender, 23, ByteString({0x02, 0x01}) + "小宝"); });
  ChildrenState()->OnChildNameAnswer(true, "小宝");
  EXPECT_EQ(Sent(), std::vector<std::string>{expected});
}

}  // namespace
