// The command panel's main button and the command dispatcher's link to the game.
#include "features/contests/FamousFight.h"
#include "features/contests/GiftOpeners.h"
#include "features/contests/QuizScore.h"
#include "features/contests/StitchQA.h"
#include "features/martial/LearnRestriction.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/mall/topup/TopUpModule.h"
#include "features/mall/topup/TopUpState.h"
#include "features/houses/HousingWindows.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/martial/WuGonTrain.h"
#include "features/boards/B_SetBackMusicForm.h"
#include "features/orgs/OrgMembers.h"
#include "features/orgs/ZoneWorkForm.h"
#include "features/weddings/Invitations.h"
#include "features/pets/PetForm.h"
#include "features/trade/MailWindows.h"
#include "features/trade/SC_SellsHandle.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/minigames/B_JPGAnim.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "hud/CommandForm.h"
#include "hud/DlgButton.h"
#include "hud/Ozm_CtrlBoat.h"
#include "items/CommandLink.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/WugonForm.h"
#include "items/ItemForm.h"
#include "net/Commute.h"
#include "shell/NewInfoForm.h"
#include "shell/SysForm.h"
#include "shell/login/GameSet.h"
#include "shell/login/DeleteRoleForm.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "features/orgs/OrgsState.h"
#include "features/ships/ShipsState.h"
#include "features/contests/ContestsState.h"
#include "features/minigames/MinigamesState.h"

void OpenCommandPanelFromButton() {
  if (!wb_CommandForm || !wb_MenuHandler) return;
  // Focus shows and raises the panel; a panel that kept the focus while hidden is
  // shown all the same.
  wb_MenuHandler->ShowForm(wb_CommandForm, true);
  wb_MenuHandler->SetFocus(wb_CommandForm);
  Twb_GrBasic* const others[] = {wb_InfoForm, wb_InfoForm2, wb_SysForm, wb_WugonForm, wb_ItemForm};
  for (Twb_GrBasic* w : others)
    if (w) wb_MenuHandler->HideLater(w);
}

namespace {

// The special options' switch "安全交易" (switch 8 of the options window).
constexpr size_t kSafeTradeOption = 67;
constexpr size_t kMasterSwitchOption = 79;

// The dispatcher's link: the fight, party, companion and martial-art commands and the
// auction look-up are the panel's own; the other commands wait for their parts.
class TClientCommandLink final : public ICommandLink {
 public:
  bool ContestRunning() const override { return StageContext() && StageContext()->FContestFlag != 0; }
  bool CasinoOpen() const override { return SessionSlot(&TMinigamesState::wb_Casino) != nullptr; }
  bool GuestServer() const override { return wb_Commute && wb_Commute->FGuestServer != 0; }
  bool CrossServerMode() const override { return wb_Commute && wb_Commute->FCrossServerMode != 0; }
  bool FamousFightOpen() const override { return SessionSlot(&TContestsState::wb_FamousFight) != nullptr; }
  bool QuizRunning() const override { return SessionSlot(&TContestsState::wb_QorStitchQA) != nullptr || (wb_Role1 && wb_Role1->FQuizFlag == 1); }
  void OpenGameHallMenu() override { TOzm_CasinoMenu::OpenMode(1); }
  void ToggleAssistant() override {
    if (Form3) Form3->ToggleVisible(true);
  }
  void PlayFilm(int32_t Film, std::function<void()> Then) override {
    TB_JPGAnim::Open(static_cast<uint8_t>(Film));
    if (SessionSlot(&TMinigamesState::wb_JPGAnim)) SessionSlot(&TMinigamesState::wb_JPGAnim)->FOnEnd = std::move(Then);
    else if (Then) Then();
  }
  void RunActionCommand(int32_t Code) override {
    if (Code >= 2000 && Code <= 2016)
      Twb_CommandForm::RunFightCommand(Code);
    else if (Code >= 2017 && Code <= 2037)
      Twb_CommandForm::RunCompanionCommand(Code);
    else
      ICommandLink::RunActionCommand(Code);
  }
  void OpenPasswordConfirm(uint32_t Kind) override { OpenDeleteRoleWindow(Kind); }
  void OpenTeachingWindow() override {
    if (Twix_WuGonTrain* w = Twix_WuGonTrain::Ensure()) w->Open();
  }
  void OpenLearnConditions(uint16_t Art, const std::string& Name) override {
    if (Twix_LearnRestriction* w = Twix_LearnRestriction::Ensure()) w->Open(Art, Name);
  }
  void RunMartialCommand(int32_t Code) override { Twb_CommandForm::RunMartialCommand(Code); }
  void RunOrgCommand(int32_t Code) override { Twb_CommandForm::RunOrgCommand(Code); }
  void RunOtherCommand(int32_t Code) override { Twb_CommandForm::RunOtherCommand(Code); }
  bool SafeTradeAllowed() const override { return wb_GameSet && wb_GameSet->FOptions[kSafeTradeOption] != 0; }
  bool PetTradeAllowed() const override { return wb_GameSet && wb_GameSet->FOptions[kOptionPetTrade] != 0; }
  bool MasterSwitchOn() const override { return wb_GameSet && wb_GameSet->FOptions[kMasterSwitchOption] != 0; }
  int32_t ServerNumber() const override { return StageContext() ? StageContext()->FServerNo : 0; }
  uint32_t FeatureFlags() const override { return TopUpPermissions(); }
  void OpenTopUpMenu() override { ::OpenTopUpMenu(false); }
  void OpenRechargeChoice() override { ::OpenRechargeChoice(); }
  bool HasDirtyWord(const std::string& Text) const override {
    return StageContext() && StageContext()->HasDirtyWord(Text);
  }
  void SendNickname(const std::string& Text) override {
    if (StageContext()) StageContext()->SendNickname(Text);
  }
  void OpenNewcomerGuide() override { OpenNewInfoForm(); }
  void OpenInvitationSender() override { ::OpenInvitationSender(); }
  void OpenMusicChooser() override { OpenBackMusicForm(); }
  void OpenDayLogin() override { OpenDayLoginWindow(); }
  void OpenCardCollection() override { OpenCardSystemWindow(); }
  void OpenBonusForm(uint8_t Mode) override { OpenBonusWindow(Mode, std::string()); }
  void OpenPlayerMail() override { ::OpenPlayerMail(); }
  void OpenServiceMail() override { ::OpenServiceMail(); }
  void OpenQuizScore() override { ::OpenQuizScore(); }
  bool ZoneWorkFormShown() const override { return SessionSlot(&TOrgsState::wb_ZoneWorkForm) != nullptr; }
  void OpenPetStatus() override { OpenPetStatusWindow(); }
  bool OwnShipAtSea() const override {
    const TOzm_BoatManager* boats = wb_BoatManager;
    return boats && boats->FOwnShip && boats->FPutToSea;
  }
  void OpenAuction() override { TSC_SellsHandle::Create(); }
  void OpenExpelWindow() override { ::OpenExpelWindow(); }
  // The ghost ship (kind 7): the control window's kind while it exists, else the own
  // ship's type.
  bool OwnShipIsGhost() const override {
    if (const TOzm_CtrlBoat* ctrl = wb_CtrlBoat) return ctrl->FShipKind == 7;
    const TOzm_BoatManager* boats = wb_BoatManager;
    return boats && boats->FOwnShip && boats->FOwnShip->FType == 7;
  }
  // The ship control window takes the chat channel while it shows, the construction's
  // warehouse window while it exists.
  bool ShipWindowShown(TShipWindow W) const override {
    if (W == TShipWindow::Warehouse) return SessionSlot(&TShipsState::wb_BuildStock) != nullptr;
    return W == TShipWindow::Control && wb_CtrlBoat && wb_CtrlBoat->Visible;
  }
  int32_t ShipChannel(TShipWindow W) const override {
    if (W == TShipWindow::Control && wb_CtrlBoat && wb_CtrlBoat->FChannelButton) return wb_CtrlBoat->FChannelButton->FIndex;
    if (W == TShipWindow::Warehouse && SessionSlot(&TShipsState::wb_BuildStock)) return SessionSlot(&TShipsState::wb_BuildStock)->Channel();
    return 0;
  }
  void SetShipChannel(TShipWindow W, int32_t Channel) override {
    if (W == TShipWindow::Control && wb_CtrlBoat) return wb_CtrlBoat->SelectChannel(Channel);
    if (W == TShipWindow::Warehouse && SessionSlot(&TShipsState::wb_BuildStock)) SessionSlot(&TShipsState::wb_BuildStock)->PickChannel(Channel);
  }
  void SetShipTalkTarget(TShipWindow W, const std::string& Name) override {
    if (W == TShipWindow::Warehouse && SessionSlot(&TShipsState::wb_BuildStock)) SessionSlot(&TShipsState::wb_BuildStock)->SetTalkTarget(Name);
  }
  void ShipPosition(int32_t ShipId, int32_t& X, int32_t& Y) const override {
    const TOzm_BoatManager* boats = wb_BoatManager;
    if (const TOzm_Boat* b = boats ? boats->GetBoat(boats->FindBoatIndex(static_cast<uint32_t>(ShipId))) : nullptr) {
      X = b->FX;
      Y = b->FY;
    }
  }
  void OpenHouseAttributes() override { OpenHomeAttributes(); }
  void HouseTaxAsked() override { ::HouseTaxAsked(); }
  void HouseTaxItemUsed() override { ::HouseTaxItemUsed(); }
};
TClientCommandLink gCommandLink;

}  // namespace

void InstallCommandLink() { SetCommandLink(&gCommandLink); }
