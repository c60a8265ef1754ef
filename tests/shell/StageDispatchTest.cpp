/*
 * Checks the map from server message codes to handlers in two ways: by name, against a table
 * written out independently here, and by running messages through a live controller. The name
 * tests call the static lookup through NameOf and compare it with Expected, which adds the range
 * and first-byte rules the table cannot hold; both use an empty string for "no handler". The last
 * test needs StageFixture, since it queues messages on the connection and ticks the controller in
 * stages 0, 1 and 3.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StageFixture.h"

namespace {
// Every code with a handler; all others have none. Codes 198, 210-251 and 253 are
// the battle codes, 151 is split on its first payload byte.
const std::map<int, std::string> kHandlers = {
    {1, "OnLoginResult"}, {2, "OnManStatusList"}, {3, "OnEmptyMessage"}, {4, "OnChatMessage"},
    {5, "OnLoginRefused"}, {6, "OnManWalkList"}, {7, "OnManPlace"}, {8, "OnMapEnter"},
    {9, "OnShopTradeRefused"}, {10, "OnShopBuyResult"}, {11, "OnItemBagChange"}, {13, "OnGroundItemsPlaced"},
    {16, "OnDropRefused"}, {17, "OnGroundItemRemoved"}, {19, "OnManEmote"}, {20, "OnSystemNotice"},
    {21, "OnNicknameChanged"}, {22, "OnPasswordResult"}, {23, "OnEquipmentPutOn"}, {24, "OnEquipmentTakenOff"},
    {26, "OnRequestResult"}, {27, "OnStorePrice"}, {28, "OnPositionFix"}, {29, "OnManDeath"},
    {30, "OnEnterWorld"}, {31, "OnSecureTradeRequest"}, {32, "OnSecureTradeItems"}, {33, "OnSecureTradeMoney"},
    {34, "OnSecureTradeDone"}, {35, "OnSecureTradeState"}, {36, "OnBagItemsAdded"}, {37, "OnRoleNameTaken"},
    {38, "OnMoneyHouseResult"}, {39, "OnMoneyHouseItemStored"}, {40, "OnMoneyHouseList"}, {41, "OnRelicPickupGrant"},
    {42, "OnPartyAdded"}, {43, "OnPartyDissolved"}, {44, "OnPartyKicked"}, {45, "OnPartyLeft"},
    {46, "OnPartyInvite"}, {47, "OnPartyJoinReply"}, {48, "OnManStatusValue"}, {49, "OnWorldLoaded"},
    {50, "OnDuelMessage"}, {51, "OnHunterMove"}, {52, "OnShopSellResult"}, {53, "OnGroundItemsTaken"},
    {54, "OnRoleDeleteResult"}, {55, "OnAuctionList"}, {56, "OnAuctionResult"}, {57, "OnTopTenBoard"},
    {58, "OnAuctionSeller"}, {60, "OnAuctionChannelState"}, {61, "OnGroundItemList"}, {62, "OnMailList"},
    {63, "OnMailArrived"}, {64, "OnPlayerRecords"}, {66, "OnRelicAppear"}, {67, "OnFactionInfo"},
    {68, "OnOrgInfo"}, {69, "OnPartyInfo"}, {70, "OnMailRead"}, {71, "OnWorkItemGained"},
    {72, "OnRewardGained"}, {73, "OnBodyguardList"}, {74, "OnEscortEntrusted"}, {75, "OnItemCollected"},
    {76, "OnJobItemGained"}, {77, "OnEscortPostState"}, {78, "OnOrgRecommend"}, {79, "OnOrgCreated"},
    {80, "OnOrgAbdicate"}, {81, "OnOrgRankChanged"}, {82, "OnOrgFunds"}, {83, "OnOrgTitleGranted"},
    {84, "OnOrgJoinRequest"}, {85, "OnOrgJoinReply"}, {86, "OnOrgExpelled"}, {87, "OnOrgLeft"},
    {88, "OnOrgRankList"}, {89, "OnOrgRules"}, {90, "OnOrgRecallVote"}, {91, "OnOrgLeaderRecalled"},
    {92, "OnOrgOnlineList"}, {93, "HandleServerNotice"}, {94, "OnTalkText"}, {95, "OnRestResult"},
    {96, "OnPlayerValue"}, {97, "OnManShortStates"}, {98, "OnManLeftMap"}, {99, "OnRoleValues99"},
    {100, "OnWorkResult"}, {101, "OnWorkSpotAmounts"}, {102, "OnSowResult"}, {103, "OnFarmPlotStates"},
    {104, "OnStudyWugon"}, {105, "OnToolBroken"}, {106, "OnToolUseFailed"}, {107, "OnJobFailed"},
    {108, "OnFarmPlotGrowth"}, {109, "OnWorkSpotAvailability"}, {110, "OnWugonSwitchResult"}, {111, "OnInnerPower"},
    {112, "OnDrillProgress"}, {113, "OnManJump"}, {114, "OnRoleSlots53"}, {115, "OnList115"},
    {116, "OnBountyLicence"}, {117, "OnTauntText"}, {118, "OnRoleSlots54"}, {119, "OnMasterWarning"},
    {120, "OnSellChannelChat"}, {121, "OnList121"}, {122, "OnSkillDeleted"}, {123, "OnRoleSlots52"},
    {124, "OnSectLeft"}, {125, "OnSceneRequest"}, {126, "OnFightMark"}, {127, "OnIntimidateResult"},
    {128, "OnLearnedSkillRecord"}, {129, "OnSceneToggle"}, {130, "OnManWorkState"}, {131, "OnRelicItems"},
    {132, "OnRelicPickRefused"}, {133, "OnOrgDissolved"}, {134, "OnCartAttach"}, {135, "OnManStateClear"},
    {136, "OnBankStoreFee"}, {137, "OnPendingRequest"}, {138, "OnPlayerRoleLink"}, {139, "OnRestFeeAsk"},
    {140, "OnMuteAndFights"}, {141, "OnPlayerIp"}, {142, "OnDataFileChecksumRequest"}, {143, "OnSkillCastResult"},
    {144, "OnList144"}, {145, "OnGoodMentor"}, {146, "OnCardRechargeResult"}, {147, "OnRoleValue147"},
    {148, "OnAskReferrer"}, {149, "OnMapFormData"}, {150, "OnPlayerValue150"}, {152, "OnOrgMailResult"},
    {153, "OnTimedItemEffect"}, {154, "OnDiceGame"}, {155, "OnDiceResult"}, {156, "OnLockedPlayerList"},
    {157, "OnPointsToMonthFee"}, {158, "OnManState158"}, {159, "OnRoleData"}, {161, "OnHunterInfo"},
    {162, "OnHunterChase"}, {164, "OnWordLotteryBought"}, {165, "OnWordLotteryDraw"}, {166, "OnWordLotteryChat"},
    {167, "OnManValue167"}, {168, "OnDropConfirmed"}, {169, "OnRaceMessage"}, {170, "OnRoleValue170"},
    {171, "OnGambleTable"}, {172, "OnGmPlayerInfo"}, {173, "OnOrgWarRequest"}, {174, "OnWeddingMessage"},
    {175, "DispatchPrisonMessage"}, {176, "OnAttributePillResult"}, {177, "OnCharFireworks"}, {178, "OnBegResult"},
    {179, "OnCombinePartner"}, {180, "OnOrgBidding"}, {181, "OnFeatureMessage181"}, {182, "OnWugonCreation"},
    {183, "DispatchPetMessage"}, {184, "DispatchGameMessage"}, {185, "DispatchTrainingMessage"},
    {186, "OnBoatMessage"}, {187, "DispatchHouseMessage"}, {188, "DispatchEstateMessage"},
    {189, "DispatchServiceMessage"}, {190, "OnFeatureMessage190"}, {191, "OnSectFounded"},
    {194, "OnSeaHeadquarters"}, {199, "OnGuestChat"}, {209, "OnBattleEnter"}, {252, "HandleWarFieldMessage"},
    {255, "OnServerMessageBox"},
};

// Restates the dispatch rules separately from the code under test, so a change of routing has to
// be made here too. The first byte matters for code 151 alone.
std::string Expected(int code, uint8_t firstByte) {
  // Tested before the table, so an entry there for one of these 44 codes would be ignored. Code
  // 252 lies between the two parts of the condition and keeps its own table entry.
  if (code == 198 || (code >= 210 && code <= 251) || code == 253) return "OnBattleMessage";
  if (code == 151) {
    // The bands are inclusive and adjoin: 10 is still a short message result, 11 and 30 are colour
    // ball, 31 and 50 number lottery, while 0 and 51 upwards have no handler.
    if (firstByte >= 1 && firstByte <= 10) return "OnShortMessageResult";
    if (firstByte >= 11 && firstByte <= 30) return "OnColourBallMessage";
    if (firstByte >= 31 && firstByte <= 50) return "OnNumberLotteryMessage";
    return "";
  }
  // A lookup by find, because the map is const and a missing code such as 12 is a normal case that
  // must give an empty name.
  auto it = kHandlers.find(code);
  return it == kHandlers.end() ? "" : it->second;
}

// Turns a null name into an empty string, so that it can be compared with Expected and a missing
// handler does not build a std::string from null.
std::string NameOf(int code, const std::string& payload) {
  const char* name = TStageContext::ServerHandlerName(static_cast<uint8_t>(code), payload);
  return name ? name : "";
}
}  // namespace

TEST(StageDispatch, EveryCodeReachesTheHandlerOfTheTable) {
  int withHandler = 0;
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    // The first byte is 1, matching the 1 passed to Expected below, so code 151 resolves to
    // OnShortMessageResult.
    const std::string payload("\x01\x02", 2);
    EXPECT_EQ(NameOf(code, payload), Expected(code, 1));
    if (!NameOf(code, payload).empty()) ++withHandler;
  }
  // 186 table entries, 44 battle codes and code 151 make 231, leaving 25 codes without a handler.
  // The count comes from the real lookup, so a handler added or dropped must change this number as
  // well as the table.
  EXPECT_EQ(withHandler, 231);
}

TEST(StageDispatch, Code151IsSplitOnItsFirstByte) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    // The cast to char keeps the bit pattern, so bytes from 128 up also arrive as themselves and
    // must find no handler.
    EXPECT_EQ(NameOf(151, std::string(1, static_cast<char>(b))), Expected(151, static_cast<uint8_t>(b)));
  }
  // Expected always takes a byte, so the empty payload, which has none to split on, is checked
  // directly.
  EXPECT_EQ(NameOf(151, ""), "");
}

TEST_F(StageFixture, EveryCodeIsDispatchedSafelyInEveryStage) {
  // Not-yet-built handlers drop their messages; a payload too short for a handler is
  // a fault the tick contains; nothing reads past a payload.
  for (uint8_t stage : {0, 1, 3}) {
    // Stage 0 is tested as the fixture leaves the new controller. The same controller then moves
    // on, so whatever earlier messages changed carries over into stages 1 and 3.
    if (stage) GoTo(stage);
    for (int code = 0; code < 256; ++code) {
      for (const std::string& payload : {std::string(), std::string("\x02", 1)}) {
        // The stage is converted to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "stage " << int(stage) << " code " << code);
        Receive(static_cast<uint8_t>(code), payload);
        EXPECT_NO_THROW(Ctrl().Tick());
        // One message is queued per tick, so an empty code queue shows that this very message was
        // taken, even if its handler failed or does not exist.
        EXPECT_TRUE(wb_Commute->FRecvCodes.empty());
      }
    }
  }
  // The last GoTo went to stage 3, so none of the 512 messages received there may have moved the
  // controller elsewhere.
  EXPECT_EQ(Ctrl().FStage, 3);
}
