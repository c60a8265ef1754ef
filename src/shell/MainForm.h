#pragma once
// The main form: the client's entry after unit set-up. Its creation checks that the
// client may run here (version, launcher options, processor, installed content),
// reads "Other.dat", loads the global tables and starts the display; its destruction
// writes "Other.dat" and, unless a start-up check halted, saves and closes the rest.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/DXDraw.h"
#include "platform/DXSound.h"
#include "platform/DXTimer.h"

class QORTime;
class TsoundForm;
class TEffectTBManager;
class TDayLoginItemTBManager;
class TEffectManager;
class Twb_CachePictures;
class Twb_CachePicDB;
class TDirectDrawSurface;
class Twb_RankUnion;
class Twb_StageCtrl;
class TQRcodeManager;
class TForm3;
class TForm4;
class TTopUpShared;
class TDZ_Handle;
class TDZ_Menu;
class TDZ;
class Twb_GameSet;
class TTol_ForTeststr;
class Tmainrole;
class TSC_KFManager;

class TForm1 : public TForm {
 public:
  TForm1();
  ~TForm1() override;
  void FormCreate() override;
  void FormDestroy() override;

  // False (after the launcher message) when the required options are missing.
  bool ParseCommandLine();
  void CheckContentVersion();
  bool HasExpansionContent();
  void ReadOtherDat();
  // The user agreement before the display starts; disagreeing halts the program.
  void ShowAgreement();
  // The character's settings into "prlfile" (made when missing, with the character's
  // list files moved into it).
  void SaveCharacterSettings();
  void WriteOtherDat();

  // The display's four events: the one-time objects and the surface objects.
  void DXDraw1Initialize();
  void DXDraw1InitializeSurface();
  void DXDraw1FinalizeSurface();
  void DXDraw1Finalize() {}
  // Starts or stops the display (the surface events run inside).
  void StartDisplay();
  void StopDisplay();

  void DXTimer1Timer(int lagCount);
  void DrawFrame();

  // Input goes on to the stage controller's routes.
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void DblClick() override;
  // The window's close button counts as Alt+F4.
  void CloseRequested() override;
  void AppActivate();
  void AppDeactivate();

  TDXDraw DXDraw1;
  TDXTimer DXTimer1;
  TDXSound DXSound1;

  bool FAgreementShowing = false;
  bool FFirstInit = false;
  bool FAppActive = true;
  bool FHalting = false;
  bool FReconnected = false;
  std::unique_ptr<QORTime> FStopWatch;
  int32_t FSpare1 = 0;
  bool FServerSwitch = false;
  // The server kinds 1 to 4 the login answer names (index 0 for kind 1); the
  // character creation gives its free attribute points by them.
  std::array<bool, 4> FServerKindFlags{};
  int32_t FSpare2 = 0;
  bool FGMRepeat = false;
  bool FGMToggle = false;
  int32_t FGMRepeatState = 0;
  // The own character is a game master (set at world entry): the frame draws his
  // overlay and runs his repeated request.
  bool wb_GMMode = false;
  // The launcher's agreement switch; the display's changed and watched marks.
  bool wb_ShowAgreement = false;
  bool wb_DisplayChanged = false;
  bool wb_WatchDisplay = true;
  std::string FImeName;
  bool FClosingConnected = false;
  // The server a transfer moves the character to; kNoTransferTarget when none waits.
  static constexpr uint32_t kNoTransferTarget = 384'679;
  uint32_t FTransferTarget = 0;
  // Byte 1 of "Other.dat": switch the colour depth at start without asking.
  uint8_t FSilentSwitch = 0;
  uint8_t FSectSceneSwitch = 0;  // set by a sect-skill note; read by the scene's frame
  uint8_t FOsKind = 0;

  // Objects the form owns for the whole run (created by its creation or the first
  // display start) and for one surface lifetime. The sound player is declared after
  // DXSound1 so that it goes first.
  std::unique_ptr<TsoundForm> FSoundPlayer;
  std::unique_ptr<TEffectTBManager> FEffectTB;
  std::unique_ptr<TDayLoginItemTBManager> FDayLoginTB;
  std::unique_ptr<TEffectManager> FEffectManager;
  std::unique_ptr<Twb_CachePictures> FPictureCache;
  std::unique_ptr<Twb_CachePicDB> FCachePicDB;
  std::unique_ptr<TDirectDrawSurface> FSharedIcon;
  std::unique_ptr<Twb_RankUnion> FRankUnion;
  // Lent to wb_StageCtrl, wb_QRcodeManager, wb_DZ_Handle and wb_DZ_Menu while they live.
  // The battle menu and its hub go with each surface (they are made with it).
  std::unique_ptr<Twb_StageCtrl> FStageCtrl;
  std::unique_ptr<TQRcodeManager> FQRcodeManager;
  // The play assistant, an in-game window made with the shared interface.
  std::unique_ptr<TForm3> FForm3;
  // The batch top-up window, beside the assistant for the whole run.
  std::unique_ptr<TForm4> FForm4;
  // What the top-up windows share for the run (wb_TopUp).
  std::unique_ptr<TTopUpShared> FTopUp;
  std::unique_ptr<TDZ_Handle> FDZHandle;
  std::unique_ptr<TDZ_Menu> FDZMenu;
  // Lent to wb_DZ (made by the form's creation), wb_GameSet, wb_MainRole and
  // wb_KFManager (made in this order by the first display start; the login marker,
  // which the login window reaches through the form, among them); freed in the reverse
  // order with the form.
  std::unique_ptr<TDZ> FDZ;
  std::unique_ptr<Twb_GameSet> FGameSet;
  std::unique_ptr<TTol_ForTeststr> FTestStr;
  std::unique_ptr<Tmainrole> FMainRole;
  std::unique_ptr<TSC_KFManager> FKFManager;

 private:
  [[noreturn]] void HaltWith(const std::string& message, bool setHalting, int exitCode = 0);
};

extern TForm1* Form1;

// Closes the main form (which ends the program); nothing before it exists.
inline void CloseMainForm() {
  if (Form1) Form1->Close();
}

// Launcher options and the other globals of the main unit.
extern std::string wb_GatewayAddress;
extern int32_t wb_GatewayPort;
extern std::string wb_LineName, wb_ServerName;
extern std::string wb_LaunchAccount, wb_LaunchPassword;
extern int32_t wb_LanguageType;
extern bool wb_FullScreen;

// The launcher options as parsed from a parameter list (parameter 0 excluded).
struct TLauncherOptions {
  bool TokenSeen = false;
  bool HaveAddress = false;
  bool HavePort = false;
  bool PortValid = true;
  std::string Address, LineName, ServerName, Account, Password;
  int32_t Port = 0;
  bool ShowAgreement = false;
  bool Complete() const { return TokenSeen && HaveAddress && HavePort && PortValid; }
};
TLauncherOptions ParseLauncherOptions(const std::vector<std::string>& params);

void ReadLanguageType();
