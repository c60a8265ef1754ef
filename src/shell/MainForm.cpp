/*
 * Takes the program from its command line to a running display and back down again.
 * TForm1::FormCreate runs the start-up checks, loads the tables and then calls StartDisplay, whose
 * events create the objects that need a surface. FormDestroy saves and frees in an order that
 * keeps alive what the display's shutdown still uses, and the destructor frees the remainder. The
 * form owns its objects through unique_ptr members and lends many of them out as raw wb_ globals,
 * so such a global has to be cleared when its object goes. A failed check goes through HaltWith,
 * which does not return.
 */
#include "shell/MainForm.h"

#include "battle/DZ.h"
#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/effects/EffectManager.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/CachePictures.h"
#include "engine/sound/SoundForm.h"
#include "engine/tables/DayLoginItemTBManager.h"
#include "engine/tables/EffectTBManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/QORTime.h"
#include "engine/util/TextUtils.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/mall/QRcodeManager.h"
#include "features/mall/topup/BatchTopUpForm.h"
#include "features/mall/topup/TopUpState.h"
#include "hud/ControlForm.h"
#include "hud/DZ_Menu.h"
#include "net/Commute.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "shell/Form2.h"
#include "shell/OsProbe.h"
#include "shell/Tol_ForTeststr.h"
#include "world/GameSet.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageCtrl.h"
#include "text/ChineseType.h"
#include "text/DZRead.h"
#include "text/DirtyWord.h"
#include "text/LocaleText.h"
#include "ui/MenuHandler.h"
#include "ui/SharedInterface.h"
#include "world/Editions.h"
#include "world/MainRole.h"
#include "world/RankUnion.h"
#include "world/Role.h"
#include "world/TeleportPlaces.h"

TForm1* Form1 = nullptr;

std::string wb_GatewayAddress;
int32_t wb_GatewayPort = 0;
std::string wb_LineName, wb_ServerName;
std::string wb_LaunchAccount, wb_LaunchPassword;
int32_t wb_LanguageType = 0;
bool wb_FullScreen = false;

namespace {
const char* const kLauncherMessage = "无法单独启动客户端，需要通过登陆器启动！";
}

TLauncherOptions ParseLauncherOptions(const std::vector<std::string>& params) {
  TLauncherOptions o;
  // Takes the parameter after the option and moves i onto it, so the loop does not read the value
  // as an option. An option at the end of the list gets an empty string.
  auto value = [&](size_t& i) -> std::string { return i + 1 < params.size() ? params[++i] : std::string(); };
  for (size_t i = 0; i < params.size(); ++i) {
    const std::string& p = params[i];
    if (SameText(p, "-r")) {
      if (SameText(value(i), "uwzf")) o.TokenSeen = true;
    } else if (SameText(p, "-gwsip")) {
      o.Address = value(i);
      o.HaveAddress = true;
    } else if (SameText(p, "-gwsport")) {
      o.HavePort = true;
      // Stays 0 when the text fails, and PortValid then makes Complete() false: "80a" is refused,
      // "8000" gives 8000.
      int port = 0;
      const std::string text = value(i);
      // A port that is not a decimal number is a launcher fault like a missing one.
      o.PortValid = !text.empty() && IsNumericText(text) && TryStrToInt(text, port);
      o.Port = port;
    } else if (SameText(p, "-lsname")) {
      o.LineName = value(i);
    } else if (SameText(p, "-gwsname")) {
      o.ServerName = value(i);
    } else if (SameText(p, "-account")) {
      o.Account = value(i);
    } else if (SameText(p, "-password")) {
      o.Password = value(i);
    } else if (SameText(p, "-showcontract")) {
      o.ShowAgreement = true;
    }
    // "-showlog" and anything else: no effect.
  }
  return o;
}

void ReadLanguageType() {
  const std::string name = wb_DataFolder + "version\\QVHSVer.ini";
  if (FileExists(name)) wb_LanguageType = TIniFile(name).ReadInteger("LanguageType", "Type", 0);
}

TForm1::TForm1() {
  Form1 = this;
  InstallGameSeams();
  SetGameBackBuffer(&DXDraw1.Surface());
  DXTimer1.SetInterval(20);
  DXTimer1.CountsFrames = true;
  DXTimer1.OnTimer = [this](int lag) { DXTimer1Timer(lag); };
}

TForm1::~TForm1() {
  // A halted run skips FormDestroy: what the form still owns goes with it, and its
  // globals with it.
  Editions() = {};
  // A global is cleared only while it still points at this form's object, so one that has been set
  // to something else is left alone. After a full FormDestroy both sides are null in these five
  // tests and nothing happens.
  if (wb_StageCtrl == FStageCtrl.get()) wb_StageCtrl = nullptr;
  if (wb_QRcodeManager == FQRcodeManager.get()) wb_QRcodeManager = nullptr;
  if (wb_TopUp == FTopUp.get()) wb_TopUp = nullptr;
  if (wb_DZ_Menu == FDZMenu.get()) wb_DZ_Menu = nullptr;
  if (wb_DZ_Handle == FDZHandle.get()) wb_DZ_Handle = nullptr;
  FStageCtrl.reset();
  // The menu was built with a reference to the handle, so it goes first.
  FDZMenu.reset();
  FDZHandle.reset();
  // The run's one-time objects, in the reverse of their making.
  if (wb_KFManager == FKFManager.get()) wb_KFManager = nullptr;
  FKFManager.reset();
  if (wb_MainRole == FMainRole.get()) wb_MainRole = nullptr;
  FMainRole.reset();
  FTestStr.reset();
  if (wb_GameSet == FGameSet.get()) wb_GameSet = nullptr;
  FGameSet.reset();
  if (wb_DZ == FDZ.get()) wb_DZ = nullptr;
  FDZ.reset();
  if (GameBackBuffer() == &DXDraw1.Surface()) SetGameBackBuffer(nullptr);
  if (Form1 == this) Form1 = nullptr;
}

// Callers rely on this never returning: they have no return or else after it. With setHalting
// true, FormDestroy stops after writing "Other.dat" and saves nothing more.
void TForm1::HaltWith(const std::string& message, bool setHalting, int exitCode) {
  Application->MessageBox(message, "", MB_OK);
  if (setHalting) FHalting = true;
  Halt(exitCode);
}

bool TForm1::ParseCommandLine() {
  std::vector<std::string> params;
  for (int i = 1; i <= ParamCount(); ++i) params.push_back(ParamStr(i));
  const TLauncherOptions o = ParseLauncherOptions(params);
  wb_GatewayAddress = o.Address;
  wb_GatewayPort = o.Port;
  wb_LineName = o.LineName;
  wb_ServerName = o.ServerName;
  wb_LaunchAccount = o.Account;
  wb_LaunchPassword = o.Password;
  wb_ShowAgreement = o.ShowAgreement;
  // Either the options are complete or the program halts here, so a caller that gets control back
  // always sees true.
  if (params.empty() || !o.Complete()) HaltWith(kLauncherMessage, true);
  return true;
}

bool TForm1::HasExpansionContent() {
  // The installed content lies in the data folder ("share\" beside the program folder).
  static const struct {
    const char* name;
    int64_t minSize;
  } kArchives[] = {{"role\\npc31.mrg", 36'000'000}, {"role\\npc32.mrg", 30'000'000}};
  // Both archives must reach their minimum: npc31.mrg passes at exactly 36,000,000 bytes and fails
  // at 35,999,999.
  for (const auto& a : kArchives) {
    const int64_t size = FileSize(wb_DataFolder + a.name);
    if (size < a.minSize) return false;  // -1 when missing
  }
  return true;
}

void TForm1::CheckContentVersion() {
  if (HasExpansionContent()) return;
  if (IsSimplifiedChinese(false)) HaltWith("版本错误，请安装「云梦长歌」资料片再进行游戏！", true);
  HaltWith("版本错误，请安装「沧浪孤舟」资料片再进行游戏！", true);
}

void TForm1::ReadOtherDat() {
  std::string data;
  FSilentSwitch = 0;
  if (!ReadWholeFile(wb_ProgramFolder + "Other.dat", data) || data.empty()) return;
  // A first byte other than 0 or 1 leaves wb_FullScreen as it was, and a one-byte file leaves
  // FSilentSwitch at 0.
  if (data[0] == 0) wb_FullScreen = false;
  else if (data[0] == 1) wb_FullScreen = true;
  if (data.size() >= 2) FSilentSwitch = static_cast<uint8_t>(data[1]);
}

void TForm1::WriteOtherDat() {
  const char full = wb_FullScreen ? 1 : 0;
  // Byte 1 comes from the per-character automatic-reconnect option once the settings
  // exist; before that it repeats byte 0.
  const uint8_t reconnect = wb_GameSet ? wb_GameSet->FOptions[80] : 2;
  const char silent = reconnect <= 1 ? static_cast<char>(reconnect) : full;
  WriteWholeFile(wb_ProgramFolder + "Other.dat", std::string{full, silent});
}

void TForm1::FormCreate() {
  FTransferTarget = kNoTransferTarget;
  FReconnected = false;
  FServerSwitch = false;
  FSpare1 = FSpare2 = 0;
  Editions() = {true, true, false, false};

  // The executable must carry a version: the login sends it.
  wb_FileVersion.Text = GetFileVersionText(ParamStr(0));
  if (wb_FileVersion.Text.empty()) HaltWith(LocalText("请仔细查验执行文件的版本信息！"), false);

  // Comes before ShowAgreement because the language type picks the agreement's file name;
  // ParseCommandLine in turn sets wb_ShowAgreement.
  ReadLanguageType();
  ParseCommandLine();
  if (wb_ShowAgreement) ShowAgreement();

  SetChineseType(wb_ChineseType);
  DZ_Read();

  if (!CpuHasMmx()) HaltWith("Playing the game needs MMX CPU !", true);

  CheckContentVersion();
  FOsKind = GetOsKind();

  // Window or full screen. The desktop always runs at 16 bits here, so the
  // colour-depth question never arises.
  ReadOtherDat();
  DXDraw1.FullScreen = wb_FullScreen;

  FStopWatch = std::make_unique<QORTime>();
  Application->OnActivate = [this] { AppActivate(); };
  Application->OnDeactivate = [this] { AppDeactivate(); };
  Application->OnException = [](const std::exception&) {};
  SetCaption(Format("%s %s", wb_LineName.c_str(), wb_ServerName.c_str()));
  // Tells the display events inside StartDisplay that this is the first start, so they make the
  // one-time objects; DXDraw1InitializeSurface clears it.
  FFirstInit = true;
  Randomize();

  // The frame clock reads about 432,000 at the first frame; no input method here.
  SetFrameClockStart(432'000);
  FImeName = "英数";

  // Must exist before StartDisplay: the surface initialisation calls through wb_DZ without a null
  // test.
  FDZ = std::make_unique<TDZ>();
  wb_DZ = FDZ.get();

  // The global tables; the two effect tables halt the start when missing.
  LoadItemTable();
  BuildItemIndex();
  LoadTeleportPlaces(wb_DataFolder);
  LoadNpcTable(0);
  BuildNpcIndex();
  FEffectTB = std::make_unique<TEffectTBManager>();
  wb_EffectTB = FEffectTB.get();
  if (!wb_EffectTB->Load(wb_DataFolder + "dat\\Effect.dat")) HaltWith("do not find <dat\\Effect.dat>", false, 1);
  FDayLoginTB = std::make_unique<TDayLoginItemTBManager>();
  wb_DayLoginItemTB = FDayLoginTB.get();
  if (!wb_DayLoginItemTB->Load(wb_DataFolder + "dat\\DayLoginItem.dat"))
    HaltWith("do not find <dat\\DayLoginItem.dat>", false, 1);
  FClosingConnected = false;
  if (wb_DirtyWord) wb_DirtyWord->LoadFromFile(wb_DataFolder + "Dat\\DirtyWord.Dat");
  FEffectManager = std::make_unique<TEffectManager>();
  wb_EffectManager = FEffectManager.get();

  // Start the display; its first surface initialisation creates the shared
  // interface and the stage controller.
  StartDisplay();

  // Made after the display start, so the windows created in it, such as TForm4, cannot use
  // wb_RankUnion, wb_QRcodeManager or wb_TopUp in their constructors.
  FRankUnion = std::make_unique<Twb_RankUnion>();
  wb_RankUnion = FRankUnion.get();
  FQRcodeManager = std::make_unique<TQRcodeManager>();
  wb_QRcodeManager = FQRcodeManager.get();
  FTopUp = std::make_unique<TTopUpShared>();
  FTopUp->Settings = ReadTopUpSettings(wb_ProgramFolder + "setting\\TopUp.ini");
  wb_TopUp = FTopUp.get();
}

void TForm1::ShowAgreement() {
  const std::string fileName = wb_ProgramFolder + TForm2::AgreementFileName(wb_LanguageType);
  // Without the file there is nothing to agree to.
  if (!FileExists(fileName)) return;
  TForm2 dialog;
  dialog.PlaceButtons(800);
  dialog.Button1Caption = LocalText("同意");
  dialog.Button2Caption = LocalText("不同意");
  dialog.LoadAgreement(fileName);
  // While this is set, AppActivate and the frame tick do not start the display behind the dialog.
  FAgreementShowing = true;
  if (dialog.ShowModal() == 2) {
    FHalting = true;
    Halt(0);
  }
  FAgreementShowing = false;
}

void TForm1::SaveCharacterSettings() {
  if (!wb_GameSet) return;
  // The panel's switches go into the settings before they are written.
  if (wb_ControlForm) wb_ControlForm->StoreLayout(wb_GameSet->FPanelLayout);
  wb_GameSet->SaveAtShutdown();
}

void TForm1::FormDestroy() {
  FTransferTarget = 0;
  // Reads an option from wb_GameSet, which stays alive until the destructor frees it.
  WriteOtherDat();
  if (FHalting) return;
  SaveChineseType();
  SaveCharacterSettings();
  if (wb_Commute && wb_Commute->FConnected) {
    // Set before Disconnect so that code run by the disconnection can already see it.
    FClosingConnected = true;
    wb_Commute->Disconnect();
  }
  FStageCtrl.reset();
  // With this null, DXDraw1FinalizeSurface, run by StopDisplay below, skips its stage part; the
  // controller has already gone.
  wb_StageCtrl = nullptr;
  // The assistant's settings are kept at the exit as well as on closing it.
  if (FForm3) FForm3->SaveAtExit();
  // Both windows were added to wb_MenuHandler after the shared interface was made, and they are
  // freed before it.
  FForm3.reset();
  FForm4.reset();
  FreeSharedInterface();
  FQRcodeManager.reset();
  wb_QRcodeManager = nullptr;
  if (wb_TopUp == FTopUp.get()) wb_TopUp = nullptr;
  FTopUp.reset();
  // The timer stops first: in window mode a tick that finds the display down while the program is
  // active would start it again.
  DXTimer1.SetEnabled(false);
  // The surface finalisation still calls through wb_DZ here, so FDZ has to outlive this call and
  // is left to the destructor.
  StopDisplay();
  FStopWatch.reset();
  // The one-time objects go with the form.
  wb_SoundPlayer = nullptr;
  FSoundPlayer.reset();
  wb_PictureCache = nullptr;
  FPictureCache.reset();
  wb_EffectManager = nullptr;
  FEffectManager.reset();
  wb_DayLoginItemTB = nullptr;
  FDayLoginTB.reset();
  wb_EffectTB = nullptr;
  FEffectTB.reset();
  wb_RankUnion = nullptr;
  FRankUnion.reset();
}
