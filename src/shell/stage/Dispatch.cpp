// The dispatch of server messages: one table entry per code, fixed at build time.
// Codes 198, 210-251 and 253 go to the battle messages with their code; 93 and 252
// to handlers that take the payload only; 151 is split on its first payload byte.
#include <array>

#include "engine/util/FileLog.h"
#include "net/PayloadReader.h"
#include "shell/handlers/WarField.h"
#include "shell/handlers/ServerNotice.h"
#include "shell/stage/StageCtrl.h"

struct Twb_StageCtrl::TServerHandler {
  enum TKind : uint8_t { None, Standard, PayloadOnly, WithCode, SplitOnFirstByte };
  TKind Kind = None;
  void (Twb_StageCtrl::*Member)(const std::string&) = nullptr;
  void (*Plain)(const std::string&) = nullptr;
  void (Twb_StageCtrl::*Coded)(uint8_t, const std::string&) = nullptr;
  const char* Name = nullptr;
};

namespace {
using THandler = Twb_StageCtrl::TServerHandler;

// The name is the method's own token, so a table entry cannot name one handler and
// call another.
#define STANDARD(method) THandler{THandler::Standard, &Twb_StageCtrl::method, nullptr, nullptr, #method}

THandler PayloadOnly(void (*f)(const std::string&), const char* name) {
  return THandler{THandler::PayloadOnly, nullptr, f, nullptr, name};
}

std::array<THandler, 256> BuildTable() {
  std::array<THandler, 256> t{};
  t[1] = STANDARD(OnLoginResult);
  t[2] = STANDARD(OnManStatusList);
  t[3] = STANDARD(OnEmptyMessage);
  t[4] = STANDARD(OnChatMessage);
  t[5] = STANDARD(OnLoginRefused);
  t[6] = STANDARD(OnManWalkList);
  t[7] = STANDARD(OnManPlace);
  t[8] = STANDARD(OnMapEnter);
  t[9] = STANDARD(OnShopTradeRefused);
  t[10] = STANDARD(OnShopBuyResult);
  t[11] = STANDARD(OnItemBagChange);
  t[13] = STANDARD(OnGroundItemsPlaced);
  t[16] = STANDARD(OnDropRefused);
  t[17] = STANDARD(OnGroundItemRemoved);
  t[19] = STANDARD(OnManEmote);
  t[20] = STANDARD(OnSystemNotice);
  t[21] = STANDARD(OnNicknameChanged);
  t[22] = STANDARD(OnPasswordResult);
  t[23] = STANDARD(OnEquipmentPutOn);
  t[24] = STANDARD(OnEquipmentTakenOff);
  t[26] = STANDARD(OnRequestResult);
  t[27] = STANDARD(OnStorePrice);
  t[28] = STANDARD(OnPositionFix);
  t[29] = STANDARD(OnManDeath);
  t[30] = STANDARD(OnEnterWorld);
  t[31] = STANDARD(OnSecureTradeRequest);
  t[32] = STANDARD(OnSecureTradeItems);
  t[33] = STANDARD(OnSecureTradeMoney);
  t[34] = STANDARD(OnSecureTradeDone);
  t[35] = STANDARD(OnSecureTradeState);
  t[36] = STANDARD(OnBagItemsAdded);
  t[37] = STANDARD(OnRoleNameTaken);
  t[38] = STANDARD(OnMoneyHouseResult);
  t[39] = STANDARD(OnMoneyHouseItemStored);
  t[40] = STANDARD(OnMoneyHouseList);
  t[41] = STANDARD(OnRelicPickupGrant);
  t[42] = STANDARD(OnPartyAdded);
  t[43] = STANDARD(OnPartyDissolved);
  t[44] = STANDARD(OnPartyKicked);
  t[45] = STANDARD(OnPartyLeft);
  t[46] = STANDARD(OnPartyInvite);
  t[47] = STANDARD(OnPartyJoinReply);
  t[48] = STANDARD(OnManStatusValue);
  t[49] = STANDARD(OnWorldLoaded);
  t[50] = STANDARD(OnDuelMessage);
  t[51] = STANDARD(OnHunterMove);
  t[52] = STANDARD(OnShopSellResult);
  t[53] = STANDARD(OnGroundItemsTaken);
  t[54] = STANDARD(OnRoleDeleteResult);
  t[55] = STANDARD(OnAuctionList);
  t[56] = STANDARD(OnAuctionResult);
  t[57] = STANDARD(OnTopTenBoard);
  t[58] = STANDARD(OnAuctionSeller);
  t[60] = STANDARD(OnAuctionChannelState);
  t[61] = STANDARD(OnGroundItemList);
  t[62] = STANDARD(OnMailList);
  t[63] = STANDARD(OnMailArrived);
  t[64] = STANDARD(OnPlayerRecords);
  t[66] = STANDARD(OnRelicAppear);
  t[67] = STANDARD(OnFactionInfo);
  t[68] = STANDARD(OnOrgInfo);
  t[69] = STANDARD(OnPartyInfo);
  t[70] = STANDARD(OnMailRead);
  t[71] = STANDARD(OnWorkItemGained);
  t[72] = STANDARD(OnRewardGained);
  t[73] = STANDARD(OnBodyguardList);
  t[74] = STANDARD(OnEscortEntrusted);
  t[75] = STANDARD(OnItemCollected);
  t[76] = STANDARD(OnJobItemGained);
  t[77] = STANDARD(OnEscortPostState);
  t[78] = STANDARD(OnOrgRecommend);
  t[79] = STANDARD(OnOrgCreated);
  t[80] = STANDARD(OnOrgAbdicate);
  t[81] = STANDARD(OnOrgRankChanged);
  t[82] = STANDARD(OnOrgFunds);
  t[83] = STANDARD(OnOrgTitleGranted);
  t[84] = STANDARD(OnOrgJoinRequest);
  t[85] = STANDARD(OnOrgJoinReply);
  t[86] = STANDARD(OnOrgExpelled);
  t[87] = STANDARD(OnOrgLeft);
  t[88] = STANDARD(OnOrgRankList);
  t[89] = STANDARD(OnOrgRules);
  t[90] = STANDARD(OnOrgRecallVote);
  t[91] = STANDARD(OnOrgLeaderRecalled);
  t[92] = STANDARD(OnOrgOnlineList);
  t[93] = PayloadOnly(&HandleServerNotice, "HandleServerNotice");
  t[94] = STANDARD(OnTalkText);
  t[95] = STANDARD(OnRestResult);
  t[96] = STANDARD(OnPlayerValue);
  t[97] = STANDARD(OnManShortStates);
  t[98] = STANDARD(OnManLeftMap);
  t[99] = STANDARD(OnRoleValues99);
  t[100] = STANDARD(OnWorkResult);
  t[101] = STANDARD(OnWorkSpotAmounts);
  t[102] = STANDARD(OnSowResult);
  t[103] = STANDARD(OnFarmPlotStates);
  t[104] = STANDARD(OnStudyWugon);
  t[105] = STANDARD(OnToolBroken);
  t[106] = STANDARD(OnToolUseFailed);
  t[107] = STANDARD(OnJobFailed);
  t[108] = STANDARD(OnFarmPlotGrowth);
  t[109] = STANDARD(OnWorkSpotAvailability);
  t[110] = STANDARD(OnWugonSwitchResult);
  t[111] = STANDARD(OnInnerPower);
  t[112] = STANDARD(OnDrillProgress);
  t[113] = STANDARD(OnManJump);
  t[114] = STANDARD(OnRoleSlots53);
  t[115] = STANDARD(OnList115);
  t[116] = STANDARD(OnBountyLicence);
  t[117] = STANDARD(OnTauntText);
  t[118] = STANDARD(OnRoleSlots54);
  t[119] = STANDARD(OnMasterWarning);
  t[120] = STANDARD(OnSellChannelChat);
  t[121] = STANDARD(OnList121);
  t[122] = STANDARD(OnSkillDeleted);
  t[123] = STANDARD(OnRoleSlots52);
  t[124] = STANDARD(OnSectLeft);
  t[125] = STANDARD(OnSceneRequest);
  t[126] = STANDARD(OnFightMark);
  t[127] = STANDARD(OnIntimidateResult);
  t[128] = STANDARD(OnLearnedSkillRecord);
  t[129] = STANDARD(OnSceneToggle);
  t[130] = STANDARD(OnManWorkState);
  t[131] = STANDARD(OnRelicItems);
  t[132] = STANDARD(OnRelicPickRefused);
  t[133] = STANDARD(OnOrgDissolved);
  t[134] = STANDARD(OnCartAttach);
  t[135] = STANDARD(OnManStateClear);
  t[136] = STANDARD(OnBankStoreFee);
  t[137] = STANDARD(OnPendingRequest);
  t[138] = STANDARD(OnPlayerRoleLink);
  t[139] = STANDARD(OnRestFeeAsk);
  t[140] = STANDARD(OnMuteAndFights);
  t[141] = STANDARD(OnPlayerIp);
  t[142] = STANDARD(OnDataFileChecksumRequest);
  t[143] = STANDARD(OnSkillCastResult);
  t[144] = STANDARD(OnList144);
  t[145] = STANDARD(OnGoodMentor);
  t[146] = STANDARD(OnCardRechargeResult);
  t[147] = STANDARD(OnRoleValue147);
  t[148] = STANDARD(OnAskReferrer);
  t[149] = STANDARD(OnMapFormData);
  t[150] = STANDARD(OnPlayerValue150);
  t[152] = STANDARD(OnOrgMailResult);
  t[153] = STANDARD(OnTimedItemEffect);
  t[154] = STANDARD(OnDiceGame);
  t[155] = STANDARD(OnDiceResult);
  t[156] = STANDARD(OnLockedPlayerList);
  t[157] = STANDARD(OnPointsToMonthFee);
  t[158] = STANDARD(OnManState158);
  t[159] = STANDARD(OnRoleData);
  t[161] = STANDARD(OnHunterInfo);
  t[162] = STANDARD(OnHunterChase);
  t[164] = STANDARD(OnWordLotteryBought);
  t[165] = STANDARD(OnWordLotteryDraw);
  t[166] = STANDARD(OnWordLotteryChat);
  t[167] = STANDARD(OnManValue167);
  t[168] = STANDARD(OnDropConfirmed);
  t[169] = STANDARD(OnRaceMessage);
  t[170] = STANDARD(OnRoleValue170);
  t[171] = STANDARD(OnGambleTable);
  t[172] = STANDARD(OnGmPlayerInfo);
  t[173] = STANDARD(OnOrgWarRequest);
  t[174] = STANDARD(OnWeddingMessage);
  t[175] = STANDARD(DispatchPrisonMessage);
  t[176] = STANDARD(OnAttributePillResult);
  t[177] = STANDARD(OnCharFireworks);
  t[178] = STANDARD(OnBegResult);
  t[179] = STANDARD(OnCombinePartner);
  t[180] = STANDARD(OnOrgBidding);
  t[181] = STANDARD(OnFeatureMessage181);
  t[182] = STANDARD(OnWugonCreation);
  t[183] = STANDARD(DispatchPetMessage);
  t[184] = STANDARD(DispatchGameMessage);
  t[185] = STANDARD(DispatchTrainingMessage);
  t[186] = STANDARD(OnBoatMessage);
  t[187] = STANDARD(DispatchHouseMessage);
  t[188] = STANDARD(DispatchEstateMessage);
  t[189] = STANDARD(DispatchServiceMessage);
  t[190] = STANDARD(OnFeatureMessage190);
  t[191] = STANDARD(OnSectMessage);
  t[194] = STANDARD(OnSeaHeadquarters);
  t[199] = STANDARD(OnGuestChat);
  t[209] = STANDARD(OnBattleEnter);
  t[252] = PayloadOnly(&HandleWarFieldMessage, "HandleWarFieldMessage");
  t[255] = STANDARD(OnServerMessageBox);
  const THandler battle{THandler::WithCode, nullptr, nullptr, &Twb_StageCtrl::OnBattleMessage, "OnBattleMessage"};
  t[198] = battle;
  for (int c = 210; c <= 251; ++c) t[c] = battle;
  t[253] = battle;
  t[151] = THandler{THandler::SplitOnFirstByte, nullptr, nullptr, nullptr, nullptr};
  return t;
}

const std::array<THandler, 256>& Table() {
  static const std::array<THandler, 256> table = BuildTable();
  return table;
}

const THandler kShortMessage = STANDARD(OnShortMessageResult);
const THandler kColourBall = STANDARD(OnColourBallMessage);
const THandler kNumberLottery = STANDARD(OnNumberLotteryMessage);
const THandler kChildMessage = STANDARD(OnChildMessage);
#undef STANDARD
}  // namespace

const Twb_StageCtrl::TServerHandler* Twb_StageCtrl::ResolveServerHandler(uint8_t code, const std::string& payload) {
  const THandler& h = Table()[code];
  if (h.Kind == THandler::None) return nullptr;
  // The children's sub-codes of 191 have a handler of their own.
  if (code == 191 && !payload.empty() && IsChildSubCode(static_cast<uint8_t>(payload[0]))) return &kChildMessage;
  if (h.Kind != THandler::SplitOnFirstByte) return &h;
  // Without the sub-code byte there is nothing to split on: the message is dropped
  // rather than read past its end.
  if (payload.empty()) return nullptr;
  const uint8_t b = static_cast<uint8_t>(payload[0]);
  if (b >= 1 && b <= 10) return &kShortMessage;
  if (b >= 11 && b <= 30) return &kColourBall;
  if (b >= 31 && b <= 50) return &kNumberLottery;
  return nullptr;
}

const char* Twb_StageCtrl::ServerHandlerName(uint8_t code, const std::string& payload) {
  const THandler* h = ResolveServerHandler(code, payload);
  return h ? h->Name : nullptr;
}

void Twb_StageCtrl::DispatchServerMessage(uint8_t code, const std::string& payload) {
  const THandler* h = ResolveServerHandler(code, payload);
  if (!h) return;
  FDispatchCode = code;
  try {
    switch (h->Kind) {
      case THandler::Standard:
        (this->*(h->Member))(payload);
        break;
      case THandler::PayloadOnly:
        h->Plain(payload);
        break;
      case THandler::WithCode:
        (this->*(h->Coded))(code, payload);
        break;
      default:
        break;
    }
  } catch (const TPayloadError& e) {
    // A field the payload does not hold: the message ends here, with the one line
    // that names the code, the sub-code, the offset and the field.
    WriteErrorLog(e.what());
  }
}
