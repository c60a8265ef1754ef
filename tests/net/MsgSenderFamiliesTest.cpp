// Golden bytes of the request families beside the core's: service and point cards,
// chat, items, NPC dialogue and shops, bank and mail, party and organisation, fights,
// martial arts, game master, games, trade, guarded requests and the rest. Serial 1,
// check bytes by the fake key state (M = 7: accessor (E mod 7) + 1 gives 0x60 + it).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "net/requests/BankRequests.h"
#include "net/requests/CardsRequests.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/FightRequests.h"
#include "net/requests/GMRequests.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/PartyRequests.h"
#include "net/requests/TradeRequests.h"
#include "support/SenderFixture.h"

namespace {

using namespace sender_test;

TEST_F(MsgSender, GoldenServiceRequests) {
  ExpectGolden({
      // 1 + 2 + 10 + 2 + 12 + 1 = 28 bytes.
      {"point card", [](auto& m) { SendPointCardRecharge(m, "1234567890", "abcdefghijkl", 1); },
       {"78 0A 00 '1234567890 0C 00 'abcdefghijkl 01"}},
      {"point card of 9 characters", [](auto& m) { SendPointCardRecharge(m, "123456789", "abcdefghijkl", 1); }, {}},
      {"point card password of 21", [](auto& m) { SendPointCardRecharge(m, "1234567890", std::string(21, 'p'), 0); },
       {}},
      {"top-up card", [](auto& m) { SendTopUpCardRecharge(m, "12345678901234567890", "abcdefghij", 0); },
       {"C1 08 14 00 '12345678901234567890 0A 00 'abcdefghij 00"}},
      {"top-up card too short", [](auto& m) { SendTopUpCardRecharge(m, "1234567890", "abc", 0); }, {}},
      {"recharge refresh", [](auto& m) { SendRechargeRefresh(m); }, {"C1 05"}},
      {"daily login claim", [](auto& m) { SendDailyLoginClaim(m); }, {"C1 04 02"}},
      // 258 * 11 + 1 = 2839, mod 7 = 4.
      {"assistant craft", [](auto& m) { SendAssistantCraft(m, 3, 258); },
       {"C1 03 03 15 9D 7A 4C 02 01 01 00 00 00 65"}},
      {"assistant craft of another kind", [](auto& m) { SendAssistantCraft(m, 0, 258); },
       {"C1 03 03 15 9D 7A 4C 02 01 00 00 00 00 00"}},
      {"duel challenge", [](auto& m) { SendDuelChallenge(m, 5); }, {"C1 07 01 05 00 00 00"}},
      {"duel challenge of nobody", [](auto& m) { SendDuelChallenge(m, 0); }, {}},
      {"duel answer", [](auto& m) { SendDuelAnswer(m, 0x0102, 2); }, {"C1 07 02 02 01 00 00 02"}},
      {"duel withdrawn", [](auto& m) { SendDuelAnswer(m, 2, 101); }, {"C1 07 02 02 00 00 00 65"}},
      {"duel answer to nobody", [](auto& m) { SendDuelAnswer(m, 0, 1); }, {}},
  });
}

TEST_F(MsgSender, GoldenChatRequests) {
  ExpectGolden({
      {"chat", [&](auto& m) { SendChat(m, 1, "hi", chatLinks); }, {"02 01 00 'hi"}},
      {"whisper to 258", [&](auto& m) { SendWhisper(m, 258, "x", chatLinks); }, {"03 02 01 00 00 00 'x"}},
      {"group chat", [&](auto& m) { SendGroupChat(m, "yo", chatLinks); }, {"04 00 'yo"}},
      {"channel switches", [](auto& m) { SendChannelSwitches(m, std::string("\x01\x01\x02\x00", 4)); },
       {"2A 01 01 02 00"}},
      {"special switches", [](auto& m) { SendSpecialSwitches(m, "\x05\x01"); }, {"24 05 01"}},
      {"service chat", [](auto& m) { SendServiceChat(m, "q"); }, {"C7 04 'q"}},
      {"friends chat without friends", [&](auto& m) { SendFriendsChat(m, {}, "hi", chatLinks); }, {}},
  });
}

TEST_F(MsgSender, GoldenItemRequests) {
  const int64_t ids[] = {7, 0x100};
  ExpectGolden({
      // 258 + 1 + 1 + 234 = 494, mod 7 = 4.
      {"use item", [](auto& m) { SendUseItem(m, 258, 3, 4, 1, 0); },
       {"0B 02 01 03 00 04 01 01 00 00 00 65 00 00 00 00"}},
      {"use item on a target", [](auto& m) { SendUseItem(m, 258, 3, 4, 1, 0x01020304); },
       {"0B 02 01 03 00 04 01 01 00 00 00 65 04 03 02 01"}},
      {"drop item", [](auto& m) { SendDropItem(m, 258, 3, 4, 10, 20); }, {"0D 02 01 03 00 04 0A 00 14 00"}},
      {"drop nothing", [](auto& m) { SendDropItem(m, 0, 0, 0, 0, 0); }, {"0D 00 00 00 00 00 00 00 00 00"}},
      {"item text", [](auto& m) { SendItemText(m, "abc"); }, {"0D 'abc"}},
      // 10 + 258 + 7 = 275, mod 7 = 2.
      {"pick up", [](auto& m) { SendPickUpItem(m, 10, 20, 5, 258, 7); }, {"0F 0A 00 14 00 05 02 01 07 00 63"}},
      {"target action alone", [](auto& m) { SendTargetAction(m, 0x0102, 27, {}); }, {"11 02 01 00 00 1B"}},
      {"target action with ids", [&](auto& m) { SendTargetAction(m, 0x0102, 27, ids); },
       {"11 02 01 00 00 1B 07 00 00 00 00 01 00 00"}},
      {"equip", [](auto& m) { SendEquipItem(m, 3, 258, 3, 4); }, {"15 03 02 01 03 00 04"}},
      {"unequip", [](auto& m) { SendUnequipSlot(m, 5); }, {"16 05"}},
      // 258 * 11 + 1 = 2839, mod 7 = 4.
      {"compose", [](auto& m) { SendCompose(m, 258, 1, 2, 3); }, {"1B 02 01 01 00 00 00 65 01 00 02 00 03"}},
      {"item command", [](auto& m) { SendItemCommand(m, 258, 3, 4); }, {"5F 02 01 03 00 04"}},
      {"special item use", [](auto& m) { SendSpecialItemUse(m, 258, 3, 4); }, {"60 02 01 03 00 04"}},
  });
}

TEST_F(MsgSender, GoldenNpcRequests) {
  ExpectGolden({
      {"talk option 1", [](auto& m) { SendNpcTalkOption1(m, 5); }, {"24 05 01"}},
      {"talk option 2", [](auto& m) { SendNpcTalkOption2(m, 5); }, {"24 05 02"}},
      {"talk close", [](auto& m) { SendNpcTalkClose(m, 2); }, {"24 05 02"}},
      {"talk code", [](auto& m) { SendNpcTalkCode(m, 5, 1); }, {"24 05 01"}},
      {"sales close", [](auto& m) { SendSalesClose(m); }, {"24 02"}},
      // 1 + 1000 - 36 = 965, mod 7 = 6.
      {"open shop 36", [](auto& m) { SendOpenShop(m, 36); }, {"09 24 00 01 00 00 00 67"}},
      // 1 + 1000 - 2000 is negative: accessor below 1, check byte 0.
      {"open shop 2000", [](auto& m) { SendOpenShop(m, 2000); }, {"09 D0 07 01 00 00 00 00"}},
      {"shop ack", [](auto& m) { SendShopAck(m); }, {"2B"}},
      {"sales open", [](auto& m) { SendSalesOpen(m); }, {"34"}},
      // Slot 0 goes as 01; 0 + 500 + 180 = 680, mod 7 = 1.
      {"sales price", [](auto& m) { SendSalesPrice(m, 0, 500); }, {"36 01 F4 01 00 00 62"}},
      // 5 + 6 + 125 = 136, mod 7 = 3.
      {"sales put", [](auto& m) { SendSalesPut(m, 1, 2, 3, 4, 5, 6); }, {"35 01 02 00 03 00 04 05 06 00 00 00 64"}},
  });
}

TEST_F(MsgSender, GoldenBankRequests) {
  const uint8_t one[] = {3};
  const uint8_t three[] = {1, 2, 5};
  ExpectGolden({
      {"open bank", [&](auto& m) { SendOpenBank(m, moneyLock); }, {"23"}},
      // 1000 + 1 - 1 + 510 = 1510, mod 7 = 5.
      {"bank money", [](auto& m) { SendBankMoney(m, 1, 1000); }, {"21 01 E8 03 00 00 01 00 00 00 66"}},
      // 1000 + 1 - 2 + 510 = 1509, mod 7 = 4.
      {"bank money to", [](auto& m) { SendBankMoneyTo(m, 2, 1000, "abc"); },
       {"21 02 E8 03 00 00 01 00 00 00 65 'abc"}},
      // 10 + 1 - 0 + 513 = 524, mod 7 = 6.
      {"bank item", [](auto& m) { SendBankItem(m, 0, 258, 3, 4, 10); }, {"22 00 02 01 03 00 04 0A 00 01 00 00 00 67"}},
      {"bank query", [](auto& m) { SendBankQuery(m, 1, 2, 3); }, {"71 01 00 02 00 03"}},
      {"escort command", [](auto& m) { SendEscortCommand(m, 2); }, {"40 02"}},
      // 258 + 1 = 259, mod 7 = 0.
      {"escort take", [](auto& m) { SendEscortTake(m, 258, 3, 4); }, {"41 02 01 03 00 04 01 00 00 00 61"}},
      {"escort receive", [](auto& m) { SendEscortReceive(m); }, {"3E"}},
      {"escort items", [](auto& m) { SendEscortItems(m, "ab", 1, 2, 3, 4); }, {"3D 02 'ab 01 00 02 00 03 04"}},
      // 0 + 678 = 678, mod 7 = 6; 3 + 678 = 681, mod 7 = 2.
      {"escort text, empty", [](auto& m) { SendEscortText(m, ""); }, {"3F 67"}},
      {"escort text", [](auto& m) { SendEscortText(m, "abc"); }, {"3F 63 'abc"}},
      // 258 + 8 - 1 + 1 = 266, mod 7 = 0.
      {"job take", [](auto& m) { SendJobTake(m, 1, 258); }, {"43 01 02 01 00 00 01 00 00 00 61"}},
      {"post work", [](auto& m) { SendPostWork(m, 258, 3, 4); }, {"3C 02 01 03 00 04 01 00 00 00 61"}},
      {"mail", [](auto& m) { SendMail(m, "ab", "cd"); }, {"37 FF 'abcd"}},
      {"mail text", [](auto& m) { SendMailText(m, "hi"); }, {"55 'hi"}},
      {"read one mail", [&](auto& m) { SendReadMail(m, one); }, {"3A 03"}},
      {"delete mails", [&](auto& m) { SendMailDelete(m, three); }, {"42 01 02 05"}},
      {"store text 2", [](auto& m) { SendStoreText2(m, "x"); }, {"32 'x"}},
      {"store text 10", [](auto& m) { SendStoreText10(m, "x"); }, {"0A 'x"}},
      {"bird call", [](auto& m) { SendBirdCall(m); }, {"38"}},
  });
}

TEST_F(MsgSender, GoldenPartyRequests) {
  ExpectGolden({
      {"create party", [](auto& m) { SendCreateParty(m, "team"); }, {"26 'team"}},
      {"party quit", [](auto& m) { SendPartyQuit(m); }, {"27"}},
      {"leave party", [](auto& m) { SendLeaveParty(m); }, {"29"}},
      {"party invite", [](auto& m) { SendPartyInvite(m, 1, 258); }, {"2D 01 02 01 00 00"}},
      {"party member", [](auto& m) { SendPartyMember(m, 258); }, {"2C 02 01 00 00"}},
      {"target request", [](auto& m) { SendTargetRequest(m, 258); }, {"28 02 01 00 00"}},
      {"skill target", [](auto& m) { SendSkillTarget(m, 258); }, {"68 02 01 00 00"}},
      {"confirm target", [](auto& m) { SendConfirmTarget(m, 2, 258); }, {"31 02 02 01 00 00"}},
      {"partner request", [](auto& m) { SendPartnerRequest(m, 1, 258); }, {"90 01 02 01 00 00"}},
      {"partner answer", [](auto& m) { SendPartnerAnswer(m, 2, 258, 1); }, {"90 02 02 01 00 00 01"}},
      {"partner command", [](auto& m) { SendPartnerCommand(m, 4); }, {"90 04"}},
      {"look at NPC 1234", [](auto& m) { SendLookAt(m, 100'000'000 + 1234); }, {"66 D2 E5 F5 05"}},
      {"org nominate", [](auto& m) { SendOrgNominate(m, 258); }, {"44 02 01 00 00"}},
      {"org create", [](auto& m) { SendOrgCreate(m, "org"); }, {"45 'org"}},
      {"org abdicate", [](auto& m) { SendOrgAbdicate(m, 258); }, {"47 02 01 00 00"}},
      {"org recruit", [](auto& m) { SendOrgRecruit(m, 258); }, {"4E 02 01 00 00"}},
      {"expel by name", [](auto& m) { SendExpelMember(m, 0, "bob"); }, {"50 00 00 00 00 'bob"}},
      {"expel by id", [](auto& m) { SendExpelMember(m, 258, ""); }, {"50 02 01 00 00"}},
      {"org panel request", [](auto& m) { SendOrgPanelRequest(m, 3); }, {"51 03"}},
      {"org depose", [](auto& m) { SendOrgDepose(m, 2); }, {"52 02"}},
      {"org rank", [](auto& m) { SendOrgRank(m, 0, 2, "t"); }, {"48 00 00 00 00 02 't"}},
      {"org rank text", [](auto& m) { SendOrgRankText(m, 258, "t"); }, {"4D 02 01 00 00 't"}},
      {"org join answer", [](auto& m) { SendOrgJoinAnswer(m, 1, 258); }, {"4F 01 02 01 00 00"}},
      {"org rules", [](auto& m) { SendOrgRules(m, "r"); }, {"46 'r"}},
      {"org mail to all", [](auto& m) { SendOrgMailAll(m); }, {"54"}},
      {"org diplomacy", [](auto& m) { SendOrgDiplomacy(m, 1, "org"); }, {"88 01 'org"}},
      {"org diplomacy answer", [](auto& m) { SendOrgDiplomacyAnswer(m, 4, 2, "org"); }, {"89 04 02 'org"}},
      {"org refresh", [](auto& m) { SendOrgRefresh(m); }, {"8C"}},
      {"org value -1", [](auto& m) { SendOrgValue1(m, 1, -1); }, {"49 01 FF FF FF FF"}},
      {"org value 2", [](auto& m) { SendOrgValue2(m, 2, -1); }, {"49 02 FF FF FF FF"}},
      {"relic permission for oneself", [](auto& m) { SendRelicPermission(m, 0); }, {"25 00 00 00 00"}},
      {"mentor vote", [](auto& m) { SendMentorVote(m, 258); }, {"75 02 01 00 00"}},
  });
}

TEST_F(MsgSender, GoldenFightRequests) {
  ExpectGolden({
      // 1234 + 13579 + 1 - 2 + 2 * 4 + 1 = 14821, mod 7 = 2.
      {"attack", [&](auto& m) { SendAttack(m, OwnId(), 1234, 1, 2, 3, 4, 5, 6, 12021, 7, 0, 0); },
       {"30 D2 04 00 00 01 02 03 04 05 06 F5 2E 00 00 07 00 00 00 00 00 00 00 01 00 00 00 63"}},
      // w1 = 5: target 0 on the wire, 1234 in the check byte.
      {"attack with w1", [&](auto& m) { SendAttack(m, OwnId(), 1234, 1, 2, 3, 4, 5, 6, 12021, 7, 5, 1); },
       {"30 00 00 00 00 01 02 03 04 05 06 F5 2E 00 00 07 00 00 00 05 00 01 00 01 00 00 00 63"}},
      {"battle command", [](auto& m) { SendBattleCommand(m, 0xEC, "\x01\x02"); }, {"EC 01 02"}},
      {"role info 0", [](auto& m) { SendRoleInfoQuery(m, 0, 0); }, {"96 00"}},
      {"role info 1", [](auto& m) { SendRoleInfoQuery(m, 1, 9); }, {"96 01"}},
      {"role info 2", [](auto& m) { SendRoleInfoQuery(m, 2, 258); }, {"96 02 02 01 00 00"}},
      {"role info 3", [](auto& m) { SendRoleInfoQuery(m, 3, 258); }, {"96 03 02 01"}},
      {"role info 4", [](auto& m) { SendRoleInfoQuery(m, 4, 258); }, {}},
      {"role info 11", [](auto& m) { SendRoleInfoQuery(m, 11, 258); }, {}},
  });
}

TEST_F(MsgSender, GoldenMartialRequests) {
  const std::array<int32_t, 7> values = {1, 2, 3, 4, 5, 6, 0x1FF};
  ExpectGolden({
      {"wugon message", [](auto& m) { SendWugonMsg(m, 10, ""); }, {"96 0A"}},
      {"wugon message with data", [](auto& m) { SendWugonMsg(m, 5, "ab"); }, {"96 05 'ab"}},
      {"select wugon", [](auto& m) { SendSelectWugon(m, 2, 100); }, {"61 02 64 00"}},
      {"select a firearm art in the slot of its class", [](auto& m) { SendSelectWugon(m, 11, 5500); }, {"61 0B 7C 15"}},
      // 1 + 18 - 11 = 8, mod 7 = 1: seven bytes.
      {"use force alone", [](auto& m) { SendUseForce(m, 11, 0); }, {"62 0B 01 00 00 00 62"}},
      // 1 + 18 - 10 = 9, mod 7 = 2: eleven bytes.
      {"use force on a target", [](auto& m) { SendUseForce(m, 10, 258); }, {"62 0A 01 00 00 00 63 02 01 00 00"}},
      {"inner force ratio", [](auto& m) { SendInnerForceRatio(m, 5); }, {"53 05"}},
      {"study without the window", [&](auto& m) { SendStudyWugon(m, 1, 2, 3, learningWindow); }, {}},
      // 100 + 5 - 102 + 1 = 4: accessor 5.
      {"drill", [&](auto& m) { SendDrillWugon(m, 100, 5, quitAfterPractice, practiceWord); }, {"63 64 00 05 01 00 00 00 65 00 00"}},
      {"rebirth choice 1", [&](auto& m) { SendTransmigration(m, 1, values); }, {"8D 01 02 03 04 05 06 FF"}},
      {"rebirth choice 2", [&](auto& m) { SendTransmigration(m, 2, values); }, {"8D 01 02 03 04 05 06 FF 01"}},
      {"rebirth choice 3", [&](auto& m) { SendTransmigration(m, 3, values); }, {"8D 01 02 03 04 05 06 FF 03"}},
      {"rebirth choice 5", [&](auto& m) { SendTransmigration(m, 5, values); }, {"8D 01 02 03 04 05 06 FF 02"}},
      {"rebirth choice 6", [&](auto& m) { SendTransmigration(m, 6, values); }, {"8D 01 02 03 04 05 06 FF 05"}},
      {"rebirth choice 12", [&](auto& m) { SendTransmigration(m, 12, values); }, {"8D 01 02 03 04 05 06 FF 0B"}},
      {"rebirth choice 13", [&](auto& m) { SendTransmigration(m, 13, values); }, {"8D 01 02 03 04 05 06 FF 0D"}},
  });
}

TEST_F(MsgSender, GoldenGameMasterRequests) {
  ExpectGolden({
      {"command", [&](auto& m) { SendGMCommand(m, 258, 3, ""); }, {"73 02 01 00 00 03"}},
      {"text", [](auto& m) { SendGMText(m, 258, 8, "hi"); }, {"73 02 01 00 00 08 'hi"}},
      {"item command", [](auto& m) { SendGMItemCommand(m, 258, 10, 0x0102); }, {"73 02 01 00 00 0A 02 01 01"}},
      {"value", [](auto& m) { SendGMValue(m, 258, 12, 0x0102, 7); }, {"73 02 01 00 00 0C 02 01 07"}},
      {"prison", [&](auto& m) { SendGMPrison(m, 258, 9, 3, OwnId()); }, {"73 02 01 00 00 09 03"}},
      {"headquarters", [](auto& m) { SendGMHeadquarters(m, 9605, 60); }, {"95 05 3C 00"}},
      {"headquarters 9600, 0 seconds", [](auto& m) { SendGMHeadquarters(m, 9600, 0); }, {"95 02 2C 01"}},
      {"headquarters 9614, -5 seconds", [](auto& m) { SendGMHeadquarters(m, 9614, -5); }, {"95 02 2C 01"}},
      {"headquarters 9613, 70000 seconds", [](auto& m) { SendGMHeadquarters(m, 9613, 70'000); }, {"95 03 70 11"}},
  });
}

TEST_F(MsgSender, GoldenGameRequests) {
  ExpectGolden({
      {"dice command", [](auto& m) { SendDiceCommand(m, 2); }, {"7D 02"}},
      {"dice text", [](auto& m) { SendDiceText(m, "x"); }, {"7E 'x"}},
      {"multi-dice bet", [](auto& m) { SendMultiDiceBet(m, 1, 258); }, {"87 01 02 01 00 00"}},
      {"multi-dice command", [](auto& m) { SendMultiDiceCommand(m, 3); }, {"87 03"}},
      {"lottery pick", [](auto& m) { SendLotteryPick(m, 1, 2, 3); }, {"84 01 02 03"}},
      // Stopping work: 0 + 0 + 28 - 3 + 1 = 26, mod 7 = 5.
      {"stop work", [](auto& m) { SendWorkAction(m, 3, 0, 0, 0, 0, 0); },
       {"5A 01 00 00 00 03 00 00 00 00 00 00 00 66"}},
      // 2 + 3 + 28 - 1 + 1 = 33, mod 7 = 5.
      {"work action", [](auto& m) { SendWorkAction(m, 1, 2, 3, 10, 20, 4); },
       {"5A 01 00 00 00 01 02 03 0A 00 14 00 04 66"}},
      {"work query", [](auto& m) { SendWorkQuery(m, 1, 258); }, {"5B 01 02 01"}},
      // 2 + 3 + 1 = 6.
      {"work result", [](auto& m) { SendWorkResult(m, 2, 3, 10, 20, 4); }, {"5C 01 00 00 00 02 03 0A 00 14 00 04 67"}},
      // 1 + 1 + 78 - 4 = 76, mod 7 = 6.
      {"small game result", [&](auto& m) { SendSmallGameResult(m, 4, 1, inBattle); }, {"6E 01 00 00 00 04 01 67"}},
      {"bounty without a name", [](auto& m) { SendBounty(m, "", 258); }, {"64 00 02 01 00 00"}},
      {"bounty", [](auto& m) { SendBounty(m, "ab", 1); }, {"64 02 'ab 01 00 00 00"}},
      {"bounty list", [](auto& m) { SendBountyList(m); }, {"65"}},
      {"ranking query", [](auto& m) { SendRankingQuery(m, 9); }, {"56 09"}},
      {"ranking open", [](auto& m) { SendRankingOpen(m); }, {"56 01"}},
      {"event code 3B", [](auto& m) { SendEventCode3B(m); }, {"3B"}},
      {"event code 85", [](auto& m) { SendEventCode85(m); }, {"85"}},
  });
}

TEST_F(MsgSender, GoldenTradeRequests) {
  ExpectGolden({
      {"trade request", [&](auto& m) { SendTradeRequest(m, 258, OwnId()); }, {"1C 01 01 02 01 00 00"}},
      {"trade step", [](auto& m) { SendTradeStep(m, 3); }, {"1C 01 02 03"}},
      {"trade item", [](auto& m) { SendTradeItem(m, 1, 258, 0, 3, 1); }, {"1C 01 03 01 04 00 02 01 00 00 03 01"}},
      {"trade money", [](auto& m) { SendTradeMoney(m, 1000); }, {"1C 01 04 E8 03 00 00"}},
  });
}

TEST_F(MsgSender, GoldenGuardedRequests) {
  const int list1[] = {1, 2};
  const int list2[] = {3};
  const int64_t ids[] = {7, 8};
  ExpectGolden({
      // Body: map 1000, serial, event 7, check (1 + 1 + 1234 = 1236, mod 7 = 4), n = -1,
      // no conditions: 15 bytes summing to 0x554.
      {"event report, empty lists", [&](auto& m) { SendEventSum(m, 7, {}, {}, -1, own.MapNo); },
       {"6B 54 05 00 00 E8 03 01 00 00 00 07 00 65 00 FF FF FF FF 00"}},
      {"event report", [&](auto& m) { SendEventSum(m, 7, list1, list2, 1, own.MapNo); },
       {"6B 62 01 00 00 E8 03 01 00 00 00 07 00 65 01 01 00 00 00 02 01 00 02 00 03 00"}},
      {"event report, n = 0", [&](auto& m) { SendEventSum(m, 7, {}, {}, 0, own.MapNo); },
       {"6B 58 01 00 00 E8 03 01 00 00 00 07 00 64 01 00 00 00 00 00"}},
      // 1 + 107 = 108, mod 7 = 3.
      {"event check", [&](auto& m) { SendEventCheck(m, 7, 9, own.MapNo); }, {"6F 60 01 00 00 E8 03 01 00 00 00 07 00 64 09 00"}},
      {"serial request 3", [](auto& m) { SendSerialRequest3(m); }, {"57 03 01 00 00 00 67"}},
      {"serial request 4", [](auto& m) { SendSerialRequest4(m); }, {"57 04 01 00 00 00 65"}},
      {"serial request 5", [](auto& m) { SendSerialRequest5(m); }, {"57 05 01 00 00 00 63"}},
      {"serial request 6", [](auto& m) { SendSerialRequest6(m); }, {"57 06 01 00 00 00 61"}},
      // 100 + 1979 + 200 - 2 + 3 = 2280, mod 7 = 5; one of the two ids.
      {"area effect", [&](auto& m) { SendAreaEffect(m, 5, 100, 200, 3, 2, 258, 3, 4, 1, ids, "d"); },
       {"8E 05 02 01 03 00 04 64 00 00 00 C8 00 00 00 03 02 66 01 07 00 00 00 'd"}},
      {"area effect with more ids than given", [&](auto& m) { SendAreaEffect(m, 5, 100, 200, 3, 2, 258, 3, 4, 3, ids, ""); },
       {}},
      // 1 + 2 + 1 + 78965 = 78969, mod 7 = 2: eight bytes.
      {"face change", [](auto& m) { SendFaceChange(m, 1, 2, 0); }, {"91 01 02 01 00 00 00 63"}},
      {"face change kind 3", [](auto& m) { SendFaceChange(m, 1, 2, 3); }, {"91 01 02 01 00 00 00 63 03"}},
      {"state sync", [](auto& m) { SendStateSync(m, 1); }, {"70 01 01 00 00 00"}},
      {"state sync kind 2", [](auto& m) { SendStateSync(m, 2); }, {}},
  });
}

TEST_F(MsgSender, GoldenFurtherRequests) {
  const int one[] = {258};
  const int two[] = {7, 8};
  ExpectGolden({
      {"race", [](auto& m) { SendRaceMsg(m, 8, std::string("\x0A\x00\x01\x00", 4)); }, {"9B 08 0A 00 01 00"}},
      {"race without data", [](auto& m) { SendRaceMsg(m, 0x11, ""); }, {"9B 11"}},
      {"data file sums", [](auto& m) { SendDataFileSums(m, 2, "abc"); }, {"74 02 'abc"}},
      {"map opened", [](auto& m) { SendMapOpened(m); }, {"7A"}},
      {"control code", [](auto& m) { SendControlCode(m, 1); }, {"7F 01"}},
      {"control data", [](auto& m) { SendControlData(m, "\x02\x03"); }, {"7F 02 03"}},
      {"word list 82 of none", [](auto& m) { SendWordList82(m, 0, {}); }, {"82"}},
      {"word list 82", [&](auto& m) { SendWordList82(m, 1, one); }, {"82 02 01"}},
      {"word list 82 counting past its values", [&](auto& m) { SendWordList82(m, 2, one); }, {}},
      {"word list 83", [&](auto& m) { SendWordList83(m, 1, two); }, {"83 07 00"}},
      {"mail code C7 03", [](auto& m) { SendMailCodeC703(m, "x"); }, {"C7 03 'x"}},
      {"raw message", [](auto& m) { SendRawMsg(m, "1i"); }, {"31 69"}},
      {"empty raw message", [](auto& m) { SendRawMsg(m, ""); }, {}},
      {"mailbox code", [](auto& m) { SendMailboxCode(m, 1); }, {"31 AA 02 01"}},
      {"mailbox query", [](auto& m) { SendMailboxQuery(m, 3); }, {"31 AA 03"}},
  });
}

}  // namespace
