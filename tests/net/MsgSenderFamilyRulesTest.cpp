// The rules of the request families beyond their bytes: the item links in front of
// every chat line, the friends chat's recipients, refusals by the own character's id,
// the money lock, battles and windows, the game-master values the window stack keeps,
// the prison log, and the guarded requests' refusals.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "net/requests/BankRequests.h"
#include "net/requests/CardsRequests.h"
#include "net/requests/ChatItemLinks.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/FightRequests.h"
#include "net/requests/GMRequests.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/PartyRequests.h"
#include "net/requests/TradeRequests.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/SenderFixture.h"
#include "support/TempFolder.h"
#include "text/LocaleText.h"

namespace {

using namespace sender_test;

TEST(ChatItemLinks, PackAndUnpack) {
  TChatItemLinks links;
  EXPECT_EQ(ToHex(links.Pack()), "00");
  ASSERT_TRUE(links.Add({258, 3, 4}));
  ASSERT_TRUE(links.Add({0x1234, 0, 9}));
  EXPECT_EQ(ToHex(links.Pack()), "02 02 01 03 00 04 34 12 00 00 09");
  const auto back = TChatItemLinks::FromPacked(links.Pack());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Pack(), links.Pack());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(links.Add({1, 1, 1}));
  EXPECT_FALSE(links.Add({1, 1, 1}));  // five at most
  EXPECT_EQ(links.Pack().size(), 26u);
  // A count above five, or a length that is not the count's, is no block.
  EXPECT_FALSE(TChatItemLinks::FromPacked(""));
  EXPECT_FALSE(TChatItemLinks::FromPacked(std::string("\x06") + std::string(30, 'x')));
  EXPECT_FALSE(TChatItemLinks::FromPacked(std::string("\x01") + std::string(4, 'x')));
  EXPECT_FALSE(TChatItemLinks::FromPacked(std::string("\x01") + std::string(6, 'x')));
}

TEST_F(MsgSender, EveryChatLineCarriesTheEditorsLinksBeforeItsText) {
  chatLinks.Add({258, 3, 4});
  chatLinks.Add({0x1234, 0, 9});
  // The editor's text still holds both 6-byte link forms.
  const std::string text = std::string("\x00\x02\x01\x03\x00\x04", 6) + "a" + std::string("\x00\x34\x12\x00\x00\x09", 6);
  const std::string block = "02 02 01 03 00 04 34 12 00 00 09";
  const std::string tail = " 00 02 01 03 00 04 61 00 34 12 00 00 09";
  SendChat(*s, 6, text, chatLinks);
  SendWhisper(*s, 258, text, chatLinks);
  SendGroupChat(*s, text, chatLinks);
  const uint32_t amy[] = {7};
  SendFriendsChat(*s, amy, text, chatLinks);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"02 06 " + block + tail, "03 02 01 00 00 " + block + tail,
                                                  "04 " + block + tail, "04 FF 01 07 00 00 00 " + block + tail}));
}

TEST_F(MsgSender, TheFriendsChatGoesToTheRecipientsGiven) {
  const uint32_t two[] = {1, 0x0102};
  SendFriendsChat(*s, two, "hi", chatLinks);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"04 FF 02 01 00 00 00 02 01 00 00 00 68 69"});

  SendFriendsChat(*s, {}, "hi", chatLinks);  // nobody to send to: nothing, and nothing said
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(notes.FMessages.empty());
}

TEST_F(MsgSender, TheFriendsChatTakesTheFirst255Recipients) {
  std::vector<uint32_t> ids;
  for (int i = 0; i < 300; ++i) ids.push_back(static_cast<uint32_t>(1000 + i));
  SendFriendsChat(*s, ids, "x", chatLinks);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 3u + 255 * 4 + 1 + 1);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][2]), 255);
  EXPECT_EQ(ToHex(sent[0].substr(3 + 254 * 4, 4)), "E6 04 00 00");  // p254 = 1254
}

TEST_F(MsgSender, TheLockedMoneyKeepsTheBankShut) {
  moneyLock = 1;
  SendOpenBank(*s, moneyLock);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(notes.FMessages.size(), 1u);
  EXPECT_EQ(notes.FMessages[0].Text, "钱装上锁，请开通手机锁");
  EXPECT_EQ(notes.FMessages[0].Colour, 0);
  moneyLock = 2;  // only 1 locks
  SendOpenBank(*s, moneyLock);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MsgSender, TheItemCommandRefusesAnItemBeyondItsField) {
  SendItemCommand(*s, 45013, 3, 4);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_THROW(SendItemCommand(*s, 70'000, 3, 4), std::out_of_range);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MsgSender, FightsOfRestrictedCharactersNeedSetUp6) {
  struct TCase {
    bool figure;
    int32_t id;
    int s6;
    bool sent;
  };
  const TCase cases[] = {{true, 70, 5, true},   {true, 71, 5, false},  {true, 200, 0, false}, {true, 400, 5, false},
                         {true, 401, 5, true},  {true, 71, 6, true},   {true, 400, 6, true},  {false, 200, 5, true}};
  for (const TCase& c : cases) {
    hasFigure = c.figure;
    own.Id = c.id;
    SendAttack(*s, OwnId(), 1234, 1, 2, 3, 4, 5, c.s6, 0, 0, 0, 0);
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u) << c.id << " " << c.s6;
  }
}

TEST_F(MsgSender, TradesOfTheServiceIdsAreRefused) {
  for (const auto& [id, sent] : std::vector<std::pair<int32_t, bool>>{
           {70, true}, {71, false}, {350, false}, {355, true}, {360, true}, {361, false}, {400, false}, {401, true}}) {
    own.Id = id;
    SendTradeRequest(*s, 9, OwnId());
    EXPECT_EQ(Sent().size(), sent ? 1u : 0u) << id;
  }
}

TEST_F(MsgSender, TheWriterBuiltRequestsTakeNoU32Of2To31) {
  EXPECT_THROW(SendDuelChallenge(*s, 0x80000000ll), std::out_of_range);
  EXPECT_THROW(SendDuelAnswer(*s, -1, 1), std::out_of_range);
  EXPECT_THROW(SendTradeRequest(*s, 0x80000000ll, OwnId()), std::out_of_range);
  EXPECT_THROW(SendTradeMoney(*s, 0x80000000ll), std::out_of_range);
  EXPECT_TRUE(Sent().empty());
  SendTradeMoney(*s, 0x7FFFFFFF);
  SendPartyMember(*s, 0xFFFFFFFFll);  // the concatenated requests take every u32
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"1C 01 04 FF FF FF 7F", "2C FF FF FF FF"}));
}

TEST_F(MsgSender, OnlyRoleInformationKinds0To3GoToTheServer) {
  for (int kind : {2, 3, 4, 10, 11, -1}) SendRoleInfoQuery(*s, kind, 258);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"96 02 02 01 00 00", "96 03 02 01"}));
  EXPECT_THROW(SendRoleInfoQuery(*s, 3, 70'000), std::out_of_range);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MsgSender, NoMiniGameResultInABattle) {
  inBattle = true;
  SendSmallGameResult(*s, 4, 1, inBattle);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(s->GetSerial(), 0);
  inBattle = false;
  SendSmallGameResult(*s, 4, 1, inBattle);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MsgSender, StudyAndPracticeFollowTheirWindows) {
  learningWindow = true;
  // 1 + 30000 - 2 + 1 = 30000, mod 7 = 5.
  SendStudyWugon(*s, 1, 2, 3, learningWindow);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"5E 01 00 02 00 03 00 01 00 00 00 66"});

  EXPECT_TRUE(SendDrillWugon(*s, 100, 5, quitAfterPractice, practiceWord));
  practiceWord = 0x0102;
  EXPECT_TRUE(SendDrillWugon(*s, 100, 5, quitAfterPractice, practiceWord));  // the window's word goes last
  const auto sent = SentHex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].substr(sent[1].size() - 5), "02 01");
  EXPECT_TRUE(commute.FPendingOutput.empty());  // the session goes on
}

TEST_F(MsgSender, TheQuitAfterPracticeEndsTheSession) {
  quitAfterPractice = 1;
  EXPECT_FALSE(SendDrillWugon(*s, 100, 5, quitAfterPractice, practiceWord));
  EXPECT_EQ(s->GetSerial(), 0);  // no practice request
  // Both messages are framed for the socket at once, not left behind in the queues.
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(commute.FPendingOutput.empty());
}

TEST_F(MsgSender, GameMasterCommandsReturnTheValuesTheyCarried) {
  std::vector<TNetGMCommand> c;
  c.push_back(SendGMCommand(*s, 258, 3, "abc"));
  c.push_back(SendGMText(*s, 259, 8, "hi"));
  c.push_back(SendGMItemCommand(*s, 260, 10, 7));
  c.push_back(SendGMValue(*s, 261, 12, 8, 9));
  c.push_back(SendGMPrison(*s, 262, 9, 3, OwnId()));
  EXPECT_EQ(SentHex()[0], "73 02 01 00 00 03 61 62 63");  // the window's text goes along
  EXPECT_TRUE(c[0].Target == 258 && c[0].Kind == 3 && c[0].Text == "abc" && !c[0].Value && !c[0].Kind2);
  EXPECT_TRUE(c[1].Target == 259 && c[1].Kind == 8 && c[1].Text == "hi" && !c[1].Value);
  EXPECT_TRUE(c[2].Target == 260 && c[2].Value == 7u && !c[2].Kind2 && !c[2].Text);
  EXPECT_TRUE(c[3].Target == 261 && c[3].Value == 8u && c[3].Kind2 == 9 && !c[3].Text);
  EXPECT_TRUE(c[4].Target == 262 && c[4].Kind == 9 && c[4].Value == 3u);

  const TNetGMCommand empty = SendGMCommand(*s, 258, 15, "");
  EXPECT_EQ(empty.Text, "");  // carried even when empty
  EXPECT_THROW(SendGMItemCommand(*s, 258, 10, 70'000), std::out_of_range);
  EXPECT_EQ(Sent().size(), 1u);  // a refused command sends nothing
}

struct PrisonLog : MsgSender {
  TTempFolder folder;
  std::string savedProgramFolder;
  void SetUp() override {
    MsgSender::SetUp();
    savedProgramFolder = wb_ProgramFolder;
    wb_ProgramFolder = folder.Client();
    commute.FirstSocket().Address = "10.0.0.2";
    own.Id = 145;
  }
  void TearDown() override {
    wb_ProgramFolder = savedProgramFolder;
    MsgSender::TearDown();
  }
  // The log with each line's local date and time checked for its form and then left
  // out: the stamp is the machine's clock, and its length follows the date (no leading
  // zeros on month, day and hour).
  std::string Log() {
    std::string text;
    ReadWholeFile(wb_ProgramFolder + "QOR_GM_Prison.txt", text);
    const std::string mark = "被关时间:";
    const std::regex stamp(R"(\d{4}-\d{1,2}-\d{1,2} \d{1,2}:\d{2}:\d{2})");
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size())) {
      const size_t from = at + mark.size();
      const size_t end = text.find("    天数", from);
      EXPECT_NE(end, std::string::npos);
      if (end == std::string::npos) break;
      EXPECT_TRUE(std::regex_match(text.substr(from, end - from), stamp)) << text.substr(from, end - from);
      text.erase(from, end - from);
    }
    return text;
  }
  std::string Line(const std::string& name, const std::string& id, const std::string& days) {
    return name + "   ID:" + id + "    被关时间:" + "    天数: " + days + "天\r\n";
  }
};

TEST_F(PrisonLog, ListedGameMastersLogEachImprisonmentWithTheServerName) {
  folder.Put("SERVER.INI", "东区*10.0.0.1*x\r\n西区*10.0.0.2*y\r\n");
  ClearPathCache();
  SendGMPrison(*s, 258, 9, 3, OwnId());
  SendGMPrison(*s, 7, 9, 30, OwnId());
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Log(), Line("西区", "258", "3") + Line("西区", "7", "30"));
  EXPECT_EQ(s->FServerLines.size(), 2u);
  EXPECT_EQ(wb_ServerLineCount, 2);
}

TEST_F(PrisonLog, WithoutTheAddressInTheListTheLineStartsWithTheId) {
  SendGMPrison(*s, 258, 9, 3, OwnId());  // no server list at all
  EXPECT_EQ(Log(), Line("", "258", "3"));
  EXPECT_EQ(wb_ServerLineCount, 0);
}

TEST_F(PrisonLog, OtherGameMastersTouchNoFile) {
  own.Id = 146;
  SendGMPrison(*s, 258, 9, 3, OwnId());
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_FALSE(FileExists(wb_ProgramFolder + "QOR_GM_Prison.txt"));
}

TEST_F(PrisonLog, ALogThatCannotBeWrittenCostsNothingButItself) {
  folder.Put("QOR_GM_Prison.txt/blocked");  // a folder where the file should be
  ClearPathCache();
  EXPECT_NO_THROW(SendGMPrison(*s, 258, 9, 3, OwnId()));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MsgSender, GuardedEventReportsRefuseWhatTheirFieldsCannotHold) {
  const std::vector<int> many(256, 1);
  SendEventSum(*s, 7, many, {}, 1, own.MapNo);
  SendEventSum(*s, 7, {}, {}, std::numeric_limits<int32_t>::min(), own.MapNo);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(s->GetSerial(), 0);
  // serial + |n| + 1234 past the signed 32-bit range.
  SendEventSum(*s, 7, {}, {}, std::numeric_limits<int32_t>::max() - 1000, own.MapNo);
  EXPECT_TRUE(Sent().empty());
  const int wide[] = {70'000};
  EXPECT_THROW(SendEventSum(*s, 7, wide, {}, 1, own.MapNo), std::out_of_range);
  EXPECT_THROW(SendEventSum(*s, 7, {}, wide, 1, own.MapNo), std::out_of_range);
  EXPECT_THROW(SendEventCheck(*s, 70'000, 1, own.MapNo), std::out_of_range);
  EXPECT_TRUE(Sent().empty());
  SendEventSum(*s, 7, {}, {}, -5, own.MapNo);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(14, 5)), "00 FB FF FF FF");  // the value itself, not its magnitude
}

TEST_F(MsgSender, ConsecutiveGuardedRequestsCarryTheirOwnSerials) {
  SendSerialRequest3(*s);
  SendSerialRequest3(*s);
  // Serials 1 and 2: 48 and 49 mod 7 give accessors 7 and 1.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"57 03 01 00 00 00 67", "57 03 02 00 00 00 61"}));
}

TEST_F(MsgSender, NoCheckedRequestOfTheFamiliesGoesBeforeTheFirstSeed) {
  keys.M = 0;
  const int64_t ids[] = {1};
  const std::array<int32_t, 7> values{};
  SendAssistantCraft(*s, 3, 1);
  SendAssistantCraft(*s, 0, 1);
  SendUseItem(*s, 1, 2, 3, 1, 0);
  SendPickUpItem(*s, 1, 2, 3, 4, 5);
  SendCompose(*s, 1, 2, 3, 4);
  SendOpenShop(*s, 36);
  SendSalesPrice(*s, 0, 500);
  SendSalesPut(*s, 1, 2, 3, 4, 5, 6);
  SendBankMoney(*s, 1, 1);
  SendBankItem(*s, 1, 2, 3, 4, 5);
  SendEscortTake(*s, 1, 2, 3);
  SendEscortText(*s, "");
  SendJobTake(*s, 1, 2);
  SendPostWork(*s, 1, 2, 3);
  SendAttack(*s, OwnId(), 1, 1, 2, 3, 4, 5, 6, 0, 0, 0, 0);
  SendUseForce(*s, 1, 0);
  learningWindow = true;
  SendStudyWugon(*s, 1, 2, 3, learningWindow);
  SendDrillWugon(*s, 1, 5, quitAfterPractice, practiceWord);
  SendWorkAction(*s, 3, 0, 0, 0, 0, 0);
  SendWorkResult(*s, 1, 2, 3, 4, 5);
  SendSmallGameResult(*s, 4, 1, inBattle);
  SendEventSum(*s, 7, {}, {}, 1, own.MapNo);
  SendEventCheck(*s, 7, 9, own.MapNo);
  SendSerialRequest4(*s);
  SendAreaEffect(*s, 5, 1, 2, 3, 4, 5, 6, 7, 1, ids, "");
  SendFaceChange(*s, 1, 2, 3);
  SendTransmigration(*s, 1, values);  // no check byte: goes
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(s->GetSerial(), 0);
}

}  // namespace
