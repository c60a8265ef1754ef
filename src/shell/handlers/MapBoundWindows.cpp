#include "shell/handlers/MapBoundWindows.h"

#include "features/boards/cs_FaceOffForm.h"
#include "features/contests/KingBox.h"
#include "features/houses/GoldStoveForm.h"
#include "features/lanterns/LanternWindows.h"
#include "features/martial/DrillWugon.h"
#include "features/pets/PureListForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "features/trade/AuctionForms.h"
#include "features/trade/SC_SellsHandle.h"
#include "features/trade/StallForms.h"
#include "hud/CommandForm.h"
#include "net/requests/StallRequests.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/trade/TradeState.h"
#include "features/martial/MartialState.h"
#include "features/pets/PetsState.h"
#include "features/boards/BoardsState.h"

void EndIdleLifeSkillWork() {
  Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
  if (!skill || skill->FRunning == 0) return;
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const int32_t mode = own ? own->FWorkState : 0;
  if (mode != 0 && mode != 2) return;
  skill->FRunning = 0;
  if (own) own->FWorkState = 0;
}

void CloseMapBoundWindows() {
  if (TOzm_DrillWugon* drill = SessionSlot(&TMartialState::wb_DrillWugon)) drill->Close();
  EndIdleLifeSkillWork();
  // A command's target cursor does not carry over to the new map.
  if (wb_Cursor && wb_Cursor->ActionMode) Twb_CommandForm::EndCursorMode();
  CloseGoldStove();
  // The personal stall packs up whatever is open of it.
  if (wb_MsgSender) SendStallMsg(*wb_MsgSender, 25, std::string());
  CloseStallWindows(false);
  if (Tcs_MercenaryForm* mercenaries = SessionSlot(&TPetsState::wb_MercenaryForm); mercenaries && mercenaries->Visible && wb_MenuHandler)
    wb_MenuHandler->HideLater(mercenaries);
  HideLanternWindows();
  if (Tcs_PureListForm* prison = SessionSlot(&TPetsState::wb_PrisonListForm); prison && prison->Visible && wb_MenuHandler)
    wb_MenuHandler->HideLater(prison);
  if (Tcs_FaceOffForm* faceOff = SessionSlot(&TBoardsState::wb_FaceOffForm); faceOff && faceOff->Visible && wb_MenuHandler)
    wb_MenuHandler->HideLater(faceOff);
  // The auction goes with the map: its leave request and every set-aside entry given
  // back. (The stage's shop-closing mark that goes with it is read nowhere.)
  if (TSC_SellsMainForm* auction = SessionSlot(&TTradeState::wb_SellsMainForm); auction && SessionSlot(&TTradeState::wb_SellsHandle)) auction->Close();
  CloseKingBoxForMapChange();
}
