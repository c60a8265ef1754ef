#pragma once
// The windows of the contests for one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include <cstdint>

#include "world/session/GameSession.h"

class TCard_System;
class TDay_Login;
class TEminentFight_SelectNpc;
class TOzm_Bonus;
class TOzm_StitchQA;
class TQV_KingBox;
class TQV_KingForm;
class TQor_WCGForm;
class TQor_WCGHistoryForm;
class TQor_WCGSelParty;
class Tqor_FamousFight;
class Tqor_FamousSelNpc;
class Tqor_Famous_BuyItem;
class Tqor_Inquire_QA;
class Tqor_NpcRaceForm;
class Tqor_Pop_5;
class Tqor_QA_Exchange;
class Tqor_RankPop;
class Tqor_SelFamousFight_Num;
class Tqor_SelectNpcRole;
class Tqor_ShowMap;
class Tqor_StitchQA;
class Twb_FactionHistoryForm;
class Twb_FactionRaceForm;
class Twb_JoinRaceForm;
class Twb_PrizeForm;
class Twb_WugonHistoryForm;
class Twb_WugonRaceForm;

struct TContestsState : TFeatureState {
  Twb_WugonRaceForm* wb_WugonRaceForm = nullptr;
  Twb_WugonHistoryForm* wb_WugonHistoryForm = nullptr;
  TDay_Login* wb_DayLogin = nullptr;
  // The live window, or null.
  Tqor_Pop_5* wb_Pop5 = nullptr;
  Twb_JoinRaceForm* wb_JoinRaceForm = nullptr;
  Tqor_NpcRaceForm* wb_NpcRaceForm = nullptr;
  // Null until the first use and after the permit's answer.
  Tqor_SelectNpcRole* wb_SelectNpcRole = nullptr;
  TQV_KingBox* wb_KingBox = nullptr;
  TEminentFight_SelectNpc* wb_EminentFightSelect = nullptr;
  TQV_KingForm* wb_KingForm = nullptr;
  Tqor_SelFamousFight_Num* wb_SelFamousFight = nullptr;
  Tqor_RankPop* wb_FamousRankPop = nullptr;
  Tqor_FamousFight* wb_FamousFight = nullptr;
  // The live windows, or null.
  TQor_WCGForm* wb_WCGForm = nullptr;
  TQor_WCGSelParty* wb_WCGSelParty = nullptr;
  TQor_WCGHistoryForm* wb_WCGHistoryForm = nullptr;
  TOzm_StitchQA* wb_StitchQA = nullptr;
  Tqor_StitchQA* wb_QorStitchQA = nullptr;
  Tqor_Inquire_QA* wb_QorInquireQA = nullptr;
  Tqor_QA_Exchange* wb_QorQAExchange = nullptr;
  // The live window, or null.
  Tqor_ShowMap* wb_ShowMap = nullptr;
  Twb_PrizeForm* wb_PrizeForm = nullptr;
  TCard_System* wb_CardSystem = nullptr;
  TOzm_Bonus* wb_Bonus = nullptr;
  Tqor_FamousSelNpc* wb_FamousSelNpc = nullptr;
  Tqor_Famous_BuyItem* wb_FamousBuyItem = nullptr;
  Twb_FactionRaceForm* wb_FactionRaceForm = nullptr;
  Twb_FactionHistoryForm* wb_FactionHistoryForm = nullptr;
  // The server's command lock (50/71): while it holds, the command panel's commands,
  // the bonus window's action and dropping items from the bag are skipped without a
  // notice (TCommandsLockedAsked).
  uint8_t FCommandsLocked = 0;
  // A contest runs (the timed-effect message says so): the bag's drop and the command
  // panel ask it (TContestRunningAsked).
  uint8_t FContestFlag = 0;
};

// The state of the current session; null outside the world.
inline TContestsState* ContestsState() { return SessionState<TContestsState>(); }
