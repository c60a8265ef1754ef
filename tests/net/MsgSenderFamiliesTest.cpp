// Golden bytes of the request families beside the core's: service and point cards,
// chat, items, NPC dialogue and shops, bank and mail, party and organisation, fights,
// martial arts, game master, games, trade, guarded requests and the rest. Serial 1,
// check bytes by the fake key state (M = 7: accessor (E mod 7) + 1 gives 0x60 + it).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "net/requests/MsgSender.h"
#include "support/SenderFixture.h"

namespace {

using namespace sender_test;

TEST_F(MsgSender, GoldenServiceRequests) {
  ExpectGolden({
      // 1 + 2 + 10 + 2 + 12 + 1 = 28 bytes.
      {"point card", [](auto& m) { m.SendPointCardRecharge("1234567890", "abcdefghijkl", 1); },
       {"78 0A 00 '1234567890 0C 00 'abcdefghijkl 01"}},
      {"point card of 9 characters", [](auto& m) { m.SendPointCardRecharge("123456789", "abcdefghijkl", 1); }, {}},
      {"point card password of 21", [](auto& m) { m.SendPointCardRecharge("1234567890", std::string(21, 'p'), 0); },
       {}},
      {"top-up card", [](auto& m) { m.SendTopUpCardRecharge("12345678901234567890", "abcdefghij", 0); },
       {"C1 08 14 00 '12345678901234567890 0A 00 'abcdefghij 00"}},
      {"top-up card too short", [](auto& m) { m.SendTopUpCardRecharge("1234567890", "abc", 0); }, {}},
      {"recharge refresh", [](auto& m) { m.SendRechargeRefresh(); }, {"C1 05"}},
      {"daily login claim", [](auto& m) { m.SendDailyLoginClaim(); }, {"C1 04 02"}},
      // 258 * 11 + 1 = 2839, mod 7 = 4.
      {"assistant craft", [](auto& m) { m.SendAssistantCraft(3, 258); },
       {"C1 03 03 15 9D 7A 4C 02 01 01 00 00 00 65"}},
      {"assistant craft of another kind", [](auto& m) { m.SendAssistantCraft(0, 258); },
       {"C1 03 03 15 9D 7A 4C 02 01 00 00 00 00 00"}},
      {"duel challenge", [](auto& m) { m.SendDuelChallenge(5); }, {"C1 07 01 05 00 00 00"}},
      {"duel challenge of nobody", [](auto& m) { m.SendDuelChallenge(0); }, {}},
      {"duel answer", [](auto& m) { m.SendDuelAnswer(0x0102, 2); }, {"C1 07 02 02 01 00 00 02"}},
      {"duel withdrawn", [](auto& m) { m.SendDuelAnswer(2, 101); }, {"C1 07 02 02 00 00 00 65"}},
      {"duel answer to nobody", [](auto& m) { m.SendDuelAnswer(0, 1); }, {}},
  });
}

TEST_F(MsgSender, GoldenChatRequests) {
  ExpectGolden({
      {"chat", [&](auto& m) { m.SendChat(1, "hi", chatLinks); }, {"02 01 00 'hi"}},
      {"whisper to 258", [&](auto& m) { m.SendWhisper(258, "x", chatLinks); }, {"03 02 01 00 00 00 'x"}},
      {"group chat", [&](auto& m) { m.SendGroupChat("yo", chatLinks); }, {"04 00 'yo"}},
      {"channel switches", [](auto& m) { m.SendChannelSwitches(std::string("\x01\x01\x02\x00", 4)); },
       {"2A 01 01 02 00"}},
      {"special switches", [](auto& m) { m.SendSpecialSwitches("\x05\x01"); }, {"24 05 01"}},
      {"service chat", [](auto& m) { m.SendServiceChat("q"); }, {"C7 04 'q"}},
      {"friends chat without friends", [&](auto& m) { m.SendFriendsChat({}, "hi", chatLinks); }, {}},
  });
}

TEST_F(MsgSender, GoldenItemRequests) {
  const int64_t ids[] = {7, 0x100};
  ExpectGolden({
      // 258 + 1 + 1 + 234 = 494, mod 7 = 4.
      {"use item", [](auto& m) { m.SendUseItem(258, 3, 4, 1, 0); },
       {"0B 02 01 03 00 04 01 01 00 00 00 65 00 00 00 00"}},
      {"use item on a target", [](auto& m) { m.SendUseItem(258, 3, 4, 1, 0x01020304); },
       {"0B 02 01 03 00 04 01 01 00 00 00 65 04 03 02 01"}},
      {"drop item", [](auto& m) { m.SendDropItem(258, 3, 4, 10, 20); }, {"0D 02 01 03 00 04 0A 00 14 00"}},
      {"drop nothing", [](auto& m) { m.SendDropItem(0, 0, 0, 0, 0); }, {"0D 00 00 00 00 00 00 00 00 00"}},
      {"item text", [](auto& m) { m.SendItemText("abc"); }, {"0D 'abc"}},
      // 10 + 258 + 7 = 275, mod 7 = 2.
      {"pick up", [](auto& m) { m.SendPickUpItem(10, 20, 5, 258, 7); }, {"0F 0A 00 14 00 05 02 01 07 00 63"}},
      {"target action alone", [](auto& m) { m.SendTargetAction(0x0102, 27, {}); }, {"11 02 01 00 00 1B"}},
      {"target action with ids", [&](auto& m) { m.SendTargetAction(0x0102, 27, ids); },
       {"11 02 01 00 00 1B 07 00 00 00 00 01 00 00"}},
      {"equip", [](auto& m) { m.SendEquipItem(3, 258, 3, 4); }, {"15 03 02 01 03 00 04"}},
      {"unequip", [](auto& m) { m.SendUnequipSlot(5); }, {"16 05"}},
      // 258 * 11 + 1 = 2839, mod 7 = 4.
      {"compose", [](auto& m) { m.SendCompose(258, 1, 2, 3); }, {"1B 02 01 01 00 00 00 65 01 00 02 00 03"}},
      {"item command", [](auto& m) { m.SendItemCommand(258, 3, 4); }, {"5F 02 01 03 00 04"}},
      {"special item use", [](auto& m) { m.SendSpecialItemUse(258, 3, 4); }, {"60 02 01 03 00 04"}},
  });
}

TEST_F(MsgSender, GoldenNpcRequests) {
  ExpectGolden({
      {"talk option 1", [](auto& m) { m.SendNpcTalkOption1(5); }, {"24 05 01"}},
      {"talk option 2", [](auto& m) { m.SendNpcTalkOption2(5); }, {"24 05 02"}},
      {"talk close", [](auto& m) { m.SendNpcTalkClose(2); }, {"24 05 02"}},
      {"talk code", [](auto& m) { m.SendNpcTalkCode(5, 1); }, {"24 05 01"}},
      {"sales close", [](auto& m) { m.SendSalesClose(); }, {"24 02"}},
      // 1 + 1000 - 36 = 965, mod 7 = 6.
      {"open shop 36", [](auto& m) { m.SendOpenShop(36); }, {"09 24 00 01 00 00 00 67"}},
      // 1 + 1000 - 2000 is negative: accessor below 1, check byte 0.
      {"open shop 2000", [](auto& m) { m.SendOpenShop(2000); }, {"09 D0 07 01 00 00 00 00"}},
      {"shop ack", [](auto& m) { m.SendShopAck(); }, {"2B"}},
      {"sales open", [](auto& m) { m.SendSalesOpen(); }, {"34"}},
      // Slot 0 goes as 01; 0 + 500 + 180 = 680, mod 7 = 1.
      {"sales price", [](auto& m) { m.SendSalesPrice(0, 500); }, {"36 01 F4 01 00 00 62"}},
      // 5 + 6 + 125 = 136, mod 7 = 3.
      {"sales put", [](auto& m) { m.SendSalesPut(1, 2, 3, 4, 5, 6); }, {"35 01 02 00 03 00 04 05 06 00 00 00 64"}},
  });
}

TEST_F(MsgSender, GoldenBankRequests) {
  const uint8_t one[] = {3};
  const uint8_t three[] = {1, 2, 5};
  ExpectGolden({
      {"open bank", [&](auto& m) { m.SendOpenBank(moneyLock); }, {"23"}},
      // 1000 + 1 - 1 + 510 = 1510, mod 7 = 5.
      {"bank money", [](auto& m) { m.SendBankMoney(1, 1000); }, {"21 01 E8 03 00 00 01 00 00 00 66"}},
      // 1000 + 1 - 2 + 510 = 1509, mod 7 = 4.
      {"bank money to", [](auto& m) { m.SendBankMoneyTo(2, 1000, "abc"); },
       {"21 02 E8 03 00 00 01 00 00 00 65 'abc"}},
      // 10 + 1 - 0 + 513 = 524, mod 7 = 6.
      {"bank item", [](auto& m) { m.SendBankItem(0, 258, 3, 4, 10); }, {"22 00 02 01 03 00 04 0A 00 01 00 00 00 67"}},
      {"bank query", [](auto& m) { m.SendBankQuery(1, 2, 3); }, {"71 01 00 02 00 03"}},
      {"escort command", [](auto& m) { m.SendEscortCommand(2); }, {"40 02"}},
      // 258 + 1 = 259, mod 7 = 0.
      {"escort take", [](auto& m) { m.SendEscortTake(258, 3, 4); }, {"41 02 01 03 00 04 01 00 00 00 61"}},
      {"escort receive", [](auto& m) { m.SendEscortReceive(); }, {"3E"}},
      {"escort items", [](auto& m) { m.SendEscortItems("ab", 1, 2, 3, 4); }, {"3D 02 'ab 01 00 02 00 03 04"}},
      // 0 + 678 = 678, mod 7 = 6; 3 + 678 = 681, mod 7 = 2.
      {"escort text, empty", [](auto& m) { m.SendEscortText(""); }, {"3F 67"}},
      {"escort text", [](auto& m) { m.SendEscortText("abc"); }, {"3F 63 'abc"}},
      // 258 + 8 - 1 + 1 = 266, mod 7 = 0.
      {"job take", [](auto& m) { m.SendJobTake(1, 258); }, {"43 01 02 01 00 00 01 00 00 00 61"}},
      {"post work", [](auto& m) { m.SendPostWork(258, 3, 4); }, {"3C 02 01 03 00 04 01 00 00 00 61"}},
      {"mail", [](auto& m) { m.SendMail("ab", "cd"); }, {"37 FF 'abcd"}},
      {"mail text", [](auto& m) { m.SendMailText("hi"); }, {"55 'hi"}},
      {"read one mail", [&](auto& m) { m.SendReadMail(one); }, {"3A 03"}},
      {"delete mails", [&](auto& m) { m.SendMailDelete(three); }, {"42 01 02 05"}},
      {"store text 2", [](auto& m) { m.SendStoreText2("x"); }, {"32 'x"}},
      {"store text 10", [](auto& m) { m.SendStoreText10("x"); }, {"0A 'x"}},
      {"bird call", [](auto& m) { m.SendBirdCall(); }, {"38"}},
  });
}

TEST_F(MsgSender, GoldenPartyRequests) {
  ExpectGolden({
      {"create party", [](auto& m) { m.SendCreateParty("team"); }, {"26 'team"}},
      {"party quit", [](auto& m) { m.SendPartyQuit(); }, {"27"}},
      {"leave party", [](auto& m) { m.SendLeaveParty(); }, {"29"}},
      {"party invite", [](auto& m) { m.SendPartyInvite(1, 258); }, {"2D 01 02 01 00 00"}},
      {"party member", [](auto& m) { m.SendPartyMember(258); }, {"2C 02 01 00 00"}},
      {"target request", [](auto& m) { m.SendTargetRequest(258); }, {"28 02 01 00 00"}},
      {"skill target", [](auto& m) { m.SendSkillTarget(258); }, {"68 02 01 00 00"}},
      {"confirm target", [](auto& m) { m.SendConfirmTarget(2, 258); }, {"31 02 02 01 00 00"}},
      {"partner request", [](auto& m) { m.SendPartnerRequest(1, 258); }, {"90 01 02 01 00 00"}},
      {"partner answer", [](auto& m) { m.SendPartnerAnswer(2, 258, 1); }, {"90 02 02 01 00 00 01"}},
      {"partner command", [](auto& m) { m.SendPartnerCommand(4); }, {"90 04"}},
      {"look at NPC 1234", [](auto& m) { m.SendLookAt(100'000'000 + 1234); }, {"66 D2 E5 F5 05"}},
      {"org nominate", [](auto& m) { m.SendOrgNominate(258); }, {"44 02 01 00 00"}},
      {"org create", [](auto& m) { m.SendOrgCreate("org"); }, {"45 'org"}},
      {"org abdicate", [](auto& m) { m.SendOrgAbdicate(258); }, {"47 02 01 00 00"}},
      {"org recruit", [](auto& m) { m.SendOrgRecruit(258); }, {"4E 02 01 00 00"}},
      {"expel by name", [](auto& m) { m.SendExpelMember(0, "bob"); }, {"50 00 00 00 00 'bob"}},
      {"expel by id", [](auto& m) { m.SendExpelMember(258, ""); }, {"50 02 01 00 00"}},
      {"org panel request", [](auto& m) { m.SendOrgPanelRequest(3); }, {"51 03"}},
      {"org depose", [](auto& m) { m.SendOrgDepose(2); }, {"52 02"}},
      {"org rank", [](auto& m) { m.SendOrgRank(0, 2, "t"); }, {"48 00 00 00 00 02 't"}},
      {"org rank text", [](auto& m) { m.SendOrgRankText(258, "t"); }, {"4D 02 01 00 00 't"}},
      {"org join answer", [](auto& m) { m.SendOrgJoinAnswer(1, 258); }, {"4F 01 02 01 00 00"}},
      {"org rules", [](auto& m) { m.SendOrgRules("r"); }, {"46 'r"}},
      {"org mail to all", [](auto& m) { m.SendOrgMailAll(); }, {"54"}},
      {"org diplomacy", [](auto& m) { m.SendOrgDiplomacy(1, "org"); }, {"88 01 'org"}},
      {"org diplomacy answer", [](auto& m) { m.SendOrgDiplomacyAnswer(4, 2, "org"); }, {"89 04 02 'org"}},
      {"org refresh", [](auto& m) { m.SendOrgRefresh(); }, {"8C"}},
      {"org value -1", [](auto& m) { m.SendOrgValue1(1, -1); }, {"49 01 FF FF FF FF"}},
      {"org value 2", [](auto& m) { m.SendOrgValue2(2, -1); }, {"49 02 FF FF FF FF"}},
      {"relic permission for oneself", [](auto& m) { m.SendRelicPermission(0); }, {"25 00 00 00 00"}},
      {"mentor vote", [](auto& m) { m.SendMentorVote(258); }, {"75 02 01 00 00"}},
  });
}

TEST_F(MsgSender, GoldenFightRequests) {
  ExpectGolden({
      // 1234 + 13579 + 1 - 2 + 2 * 4 + 1 = 14821, mod 7 = 2.
      {"attack", [&](auto& m) { m.SendAttack(OwnId(), 1234, 1, 2, 3, 4, 5, 6, 12021, 7, 0, 0); },
       {"30 D2 04 00 00 01 02 03 04 05 06 F5 2E 00 00 07 00 00 00 00 00 00 00 01 00 00 00 63"}},
      // w1 = 5: target 0 on the wire, 1234 in the check byte.
      {"attack with w1", [&](auto& m) { m.SendAttack(OwnId(), 1234, 1, 2, 3, 4, 5, 6, 12021, 7, 5, 1); },
       {"30 00 00 00 00 01 02 03 04 05 06 F5 2E 00 00 07 00 00 00 05 00 01 00 01 00 00 00 63"}},
      {"battle command", [](auto& m) { m.SendBattleCommand(0xEC, "\x01\x02"); }, {"EC 01 02"}},
      {"role info 0", [](auto& m) { m.SendRoleInfoQuery(0, 0); }, {"96 00"}},
      {"role info 1", [](auto& m) { m.SendRoleInfoQuery(1, 9); }, {"96 01"}},
      {"role info 2", [](auto& m) { m.SendRoleInfoQuery(2, 258); }, {"96 02 02 01 00 00"}},
      {"role info 3", [](auto& m) { m.SendRoleInfoQuery(3, 258); }, {"96 03 02 01"}},
      {"role info 4", [](auto& m) { m.SendRoleInfoQuery(4, 258); }, {}},
      {"role info 11", [](auto& m) { m.SendRoleInfoQuery(11, 258); }, {}},
  });
}

TEST_F(MsgSender, GoldenMartialRequests) {
  const std::array<int32_t, 7> values = {1, 2, 3, 4, 5, 6, 0x1FF};
  ExpectGolden({
      {"wugon message", [](auto& m) { m.SendWugonMsg(10, ""); }, {"96 0A"}},
      {"wugon message with data", [](auto& m) { m.SendWugonMsg(5, "ab"); }, {"96 05 'ab"}},
      {"select wugon", [](auto& m) { m.SendSelectWugon(2, 100); }, {"61 02 64 00"}},
      {"select a firearm art in the slot of its class", [](auto& m) { m.SendSelectWugon(11, 5500); }, {"61 0B 7C 15"}},
      // 1 + 18 - 11 = 8, mod 7 = 1: seven bytes.
      {"use force alone", [](auto& m) { m.SendUseForce(11, 0); }, {"62 0B 01 00 00 00 62"}},
      // 1 + 18 - 10 = 9, mod 7 = 2: eleven bytes.
      {"use force on a target", [](auto& m) { m.SendUseForce(10, 258); }, {"62 0A 01 00 00 00 63 02 01 00 00"}},
      {"inner force ratio", [](auto& m) { m.SendInnerForceRatio(5); }, {"53 05"}},
      {"study without the window", [&](auto& m) { m.SendStudyWugon(1, 2, 3, learningWindow); }, {}},
      // 100 + 5 - 102 + 1 = 4: accessor 5.
      {"drill", [&](auto& m) { m.SendDrillWugon(100, 5, quitAfterPractice, practiceWord); }, {"63 64 00 05 01 00 00 00 65 00 00"}},
      {"rebirth choice 1", [&](auto& m) { m.SendTransmigration(1, values); }, {"8D 01 02 03 04 05 06 FF"}},
      {"rebirth choice 2", [&](auto& m) { m.SendTransmigration(2, values); }, {"8D 01 02 03 04 05 06 FF 01"}},
      {"rebirth choice 3", [&](auto& m) { m.SendTransmigration(3, values); }, {"8D 01 02 03 04 05 06 FF 03"}},
      {"rebirth choice 5", [&](auto& m) { m.SendTransmigration(5, values); }, {"8D 01 02 03 04 05 06 FF 02"}},
      {"rebirth choice 6", [&](auto& m) { m.SendTransmigration(6, values); }, {"8D 01 02 03 04 05 06 FF 05"}},
      {"rebirth choice 12", [&](auto& m) { m.SendTransmigration(12, values); }, {"8D 01 02 03 04 05 06 FF 0B"}},
      {"rebirth choice 13", [&](auto& m) { m.SendTransmigration(13, values); }, {"8D 01 02 03 04 05 06 FF 0D"}},
  });
}

TEST_F(MsgSender, GoldenGameMasterRequests) {
  ExpectGolden({
      {"command", [&](auto& m) { m.SendGMCommand(258, 3, ""); }, {"73 02 01 00 00 03"}},
      {"text", [](auto& m) { m.SendGMText(258, 8, "hi"); }, {"73 02 01 00 00 08 'hi"}},
      {"item command", [](auto& m) { m.SendGMItemCommand(258, 10, 0x0102); }, {"73 02 01 00 00 0A 02 01 01"}},
      {"value", [](auto& m) { m.SendGMValue(258, 12, 0x0102, 7); }, {"73 02 01 00 00 0C 02 01 07"}},
      {"prison", [&](auto& m) { m.SendGMPrison(258, 9, 3, OwnId()); }, {"73 02 01 00 00 09 03"}},
      {"headquarters", [](auto& m) { m.SendGMHeadquarters(9605, 60); }, {"95 05 3C 00"}},
      {"headquarters 9600, 0 seconds", [](auto& m) { m.SendGMHeadquarters(9600, 0); }, {"95 02 2C 01"}},
      {"headquarters 9614, -5 seconds", [](auto& m) { m.SendGMHeadquarters(9614, -5); }, {"95 02 2C 01"}},
      {"headquarters 9613, 70000 seconds", [](auto& m) { m.SendGMHeadquarters(9613, 70'000); }, {"95 03 70 11"}},
  });
}

TEST_F(MsgSender, GoldenGameRequests) {
  ExpectGolden({
      {"dice command", [](auto& m) { m.SendDiceCommand(2); }, {"7D 02"}},
      {"dice text", [](auto& m) { m.SendDiceText("x"); }, {"7E 'x"}},
      {"multi-dice bet", [](auto& m) { m.SendMultiDiceBet(1, 258); }, {"87 01 02 01 00 00"}},
      {"multi-dice command", [](auto& m) { m.SendMultiDiceCommand(3); }, {"87 03"}},
      {"lottery pick", [](auto& m) { m.SendLotteryPick(1, 2, 3); }, {"84 01 02 03"}},
      // Stopping work: 0 + 0 + 28 - 3 + 1 = 26, mod 7 = 5.
      {"stop work", [](auto& m) { m.SendWorkAction(3, 0, 0, 0, 0, 0); },
       {"5A 01 00 00 00 03 00 00 00 00 00 00 00 66"}},
      // 2 + 3 + 28 - 1 + 1 = 33, mod 7 = 5.
      {"work action", [](auto& m) { m.SendWorkAction(1, 2, 3, 10, 20, 4); },
       {"5A 01 00 00 00 01 02 03 0A 00 14 00 04 66"}},
      {"work query", [](auto& m) { m.SendWorkQuery(1, 258); }, {"5B 01 02 01"}},
      // 2 + 3 + 1 = 6.
      {"work result", [](auto& m) { m.SendWorkResult(2, 3, 10, 20, 4); }, {"5C 01 00 00 00 02 03 0A 00 14 00 04 67"}},
      // 1 + 1 + 78 - 4 = 76, mod 7 = 6.
      {"small game result", [&](auto& m) { m.SendSmallGameResult(4, 1, inBattle); }, {"6E 01 00 00 00 04 01 67"}},
      {"bounty without a name", [](auto& m) { m.SendBounty("", 258); }, {"64 00 02 01 00 00"}},
      {"bounty", [](auto& m) { m.SendBounty("ab", 1); }, {"64 02 'ab 01 00 00 00"}},
      {"bounty list", [](auto& m) { m.SendBountyList(); }, {"65"}},
      {"ranking query", [](auto& m) { m.SendRankingQuery(9); }, {"56 09"}},
      {"ranking open", [](auto& m) { m.SendRankingOpen(); }, {"56 01"}},
      {"event code 3B", [](auto& m) { m.SendEventCode3B(); }, {"3B"}},
      {"event code 85", [](auto& m) { m.SendEventCode85(); }, {"85"}},
  });
}

TEST_F(MsgSender, GoldenTradeRequests) {
  ExpectGolden({
      {"trade request", [&](auto& m) { m.SendTradeRequest(258, OwnId()); }, {"1C 01 01 02 01 00 00"}},
      {"trade step", [](auto& m) { m.SendTradeStep(3); }, {"1C 01 02 03"}},
      {"trade item", [](auto& m) { m.SendTradeItem(1, 258, 0, 3, 1); }, {"1C 01 03 01 04 00 02 01 00 00 03 01"}},
      {"trade money", [](auto& m) { m.SendTradeMoney(1000); }, {"1C 01 04 E8 03 00 00"}},
  });
}

TEST_F(MsgSender, GoldenGuardedRequests) {
  const int list1[] = {1, 2};
  const int list2[] = {3};
  const int64_t ids[] = {7, 8};
  ExpectGolden({
      // Body: map 1000, serial, event 7, check (1 + 1 + 1234 = 1236, mod 7 = 4), n = -1,
      // no conditions: 15 bytes summing to 0x554.
      {"event report, empty lists", [&](auto& m) { m.SendEventSum(7, {}, {}, -1, own.MapNo); },
       {"6B 54 05 00 00 E8 03 01 00 00 00 07 00 65 00 FF FF FF FF 00"}},
      {"event report", [&](auto& m) { m.SendEventSum(7, list1, list2, 1, own.MapNo); },
       {"6B 62 01 00 00 E8 03 01 00 00 00 07 00 65 01 01 00 00 00 02 01 00 02 00 03 00"}},
      {"event report, n = 0", [&](auto& m) { m.SendEventSum(7, {}, {}, 0, own.MapNo); },
       {"6B 58 01 00 00 E8 03 01 00 00 00 07 00 64 01 00 00 00 00 00"}},
      // 1 + 107 = 108, mod 7 = 3.
      {"event check", [&](auto& m) { m.SendEventCheck(7, 9, own.MapNo); }, {"6F 60 01 00 00 E8 03 01 00 00 00 07 00 64 09 00"}},
      {"serial request 3", [](auto& m) { m.SendSerialRequest3(); }, {"57 03 01 00 00 00 67"}},
      {"serial request 4", [](auto& m) { m.SendSerialRequest4(); }, {"57 04 01 00 00 00 65"}},
      {"serial request 5", [](auto& m) { m.SendSerialRequest5(); }, {"57 05 01 00 00 00 63"}},
      {"serial request 6", [](auto& m) { m.SendSerialRequest6(); }, {"57 06 01 00 00 00 61"}},
      // 100 + 1979 + 200 - 2 + 3 = 2280, mod 7 = 5; one of the two ids.
      {"area effect", [&](auto& m) { m.SendAreaEffect(5, 100, 200, 3, 2, 258, 3, 4, 1, ids, "d"); },
       {"8E 05 02 01 03 00 04 64 00 00 00 C8 00 00 00 03 02 66 01 07 00 00 00 'd"}},
      {"area effect with more ids than given", [&](auto& m) { m.SendAreaEffect(5, 100, 200, 3, 2, 258, 3, 4, 3, ids, ""); },
       {}},
      // 1 + 2 + 1 + 78965 = 78969, mod 7 = 2: eight bytes.
      {"face change", [](auto& m) { m.SendFaceChange(1, 2, 0); }, {"91 01 02 01 00 00 00 63"}},
      {"face change kind 3", [](auto& m) { m.SendFaceChange(1, 2, 3); }, {"91 01 02 01 00 00 00 63 03"}},
      {"state sync", [](auto& m) { m.SendStateSync(1); }, {"70 01 01 00 00 00"}},
      {"state sync kind 2", [](auto& m) { m.SendStateSync(2); }, {}},
  });
}

TEST_F(MsgSender, GoldenFurtherRequests) {
  const int one[] = {258};
  const int two[] = {7, 8};
  ExpectGolden({
      {"race", [](auto& m) { m.SendRaceMsg(8, std::string("\x0A\x00\x01\x00", 4)); }, {"9B 08 0A 00 01 00"}},
      {"race without data", [](auto& m) { m.SendRaceMsg(0x11, ""); }, {"9B 11"}},
      {"data file sums", [](auto& m) { m.SendDataFileSums(2, "abc"); }, {"74 02 'abc"}},
      {"map opened", [](auto& m) { m.SendMapOpened(); }, {"7A"}},
      {"control code", [](auto& m) { m.SendControlCode(1); }, {"7F 01"}},
      {"control data", [](auto& m) { m.SendControlData("\x02\x03"); }, {"7F 02 03"}},
      {"word list 82 of none", [](auto& m) { m.SendWordList82(0, {}); }, {"82"}},
      {"word list 82", [&](auto& m) { m.SendWordList82(1, one); }, {"82 02 01"}},
      {"word list 82 counting past its values", [&](auto& m) { m.SendWordList82(2, one); }, {}},
      {"word list 83", [&](auto& m) { m.SendWordList83(1, two); }, {"83 07 00"}},
      {"mail code C7 03", [](auto& m) { m.SendMailCodeC703("x"); }, {"C7 03 'x"}},
      {"raw message", [](auto& m) { m.SendRawMsg("1i"); }, {"31 69"}},
      {"empty raw message", [](auto& m) { m.SendRawMsg(""); }, {}},
      {"mailbox code", [](auto& m) { m.SendMailboxCode(1); }, {"31 AA 02 01"}},
      {"mailbox query", [](auto& m) { m.SendMailboxQuery(3); }, {"31 AA 03"}},
  });
}

}  // namespace
