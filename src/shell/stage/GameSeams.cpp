#include "shell/stage/GameSeams.h"

#include "battle/DZ_Fight.h"
#include "engine/effects/EffectManager.h"
#include "engine/util/GameNotice.h"
#include "hud/NoteForm.h"
#include "net/NetGame.h"
#include "shell/MainForm.h"
#include "shell/login/GameSet.h"
#include "shell/stage/StageCtrl.h"
#include "ui/StageRoutes.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"

namespace {

class TClientNetGame final : public INetGame {
 public:
  const std::array<uint8_t, 8>* OwnBirth() const override { return wb_Role1 ? &wb_Role1->FBirth : nullptr; }
  bool OwnFigure(TNetOwnFigure& figure) const override {
    const Twb_Man* own = OwnMan();
    if (!own) return false;
    figure.X = own->GetX();
    figure.Y = own->GetY();
    figure.MapNo = own->FMapNo;
    return true;
  }
  bool SendUnthrottled() const override {
    if (wb_DZ_Fight) return true;
    const Twb_Man* own = OwnMan();
    return own && own->FOnShip != 0;
  }
  uint32_t TransferTarget() const override { return Form1 ? Form1->FTransferTarget : 0; }
  std::string LaunchAccount() const override { return wb_LaunchAccount; }
  int32_t RemainingPoints() const override { return wb_Role1 ? wb_Role1->FRemainingPoints : 0; }
  void CancelWalkReport() override {
    if (wb_StageCtrl) wb_StageCtrl->CancelPendingWalkReport();
  }
  bool GetRace(TNetRace& race) const override {
    if (!wb_Role1) return false;
    race.Route = wb_Role1->FRaceRoute;
    race.Checkpoint = wb_Role1->FRaceCheckpoint;
    race.FinishOpen = wb_Role1->FRaceFinishOpen;
    return true;
  }
  void SetRace(const TNetRace& race) override {
    if (!wb_Role1) return;
    wb_Role1->FRaceRoute = race.Route;
    wb_Role1->FRaceCheckpoint = race.Checkpoint;
    wb_Role1->FRaceFinishOpen = race.FinishOpen;
  }

 private:
  static const Twb_Man* OwnMan() { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }
};

class TClientStageRoutes final : public IStageRoutes {
 public:
  bool StagePresent() const override { return wb_StageCtrl != nullptr; }
  bool InputBlocked() const override { return wb_StageCtrl && wb_StageCtrl->FInputBlocked; }
  bool ShowsIntro() const override { return wb_StageCtrl && wb_StageCtrl->FStage == 0; }
  void LeaveIntro() override {
    if (wb_StageCtrl) wb_StageCtrl->ChangeStage();
  }
  void NoteAltF4() override {
    if (wb_StageCtrl) wb_StageCtrl->FAltF4 = true;
  }
  void DrawScreenMessages() override {
    if (wb_NoteForm) wb_NoteForm->DrawScreenMessages();
  }
};

TClientNetGame gNetGame;
TClientStageRoutes gStageRoutes;

}  // namespace

void InstallGameSeams() {
  SetNoticeSink(TNoticeSink{
      [](const std::string& text, int colour) {
        if (wb_NoteForm) wb_NoteForm->AddMessage(text, static_cast<uint8_t>(colour));
      },
      [](const std::string& text, int channel, bool linkCheck, int speaker) {
        if (wb_NoteForm) wb_NoteForm->AddChatLine(text, channel, linkCheck, speaker);
      }});
  SetEffectGameLink(TEffectGameLink{
      [] { return wb_StageCtrl ? static_cast<int64_t>(wb_StageCtrl->FServerPlayTime) : int64_t{0}; },
      []() -> int32_t* { return wb_Role1 ? &wb_Role1->FEffectFlags : nullptr; }});
  SetRoleSettingsLink(TRoleSettingsLink{
      []() -> TItemBarPages* { return wb_GameSet ? &wb_GameSet->FItemBarPages : nullptr; },
      [] { return wb_GameSet ? static_cast<int>(wb_GameSet->FItemBarPage) : 0; }});
  SetNetGame(&gNetGame);
  SetStageRoutes(&gStageRoutes);
}
