// The main form's display events: the objects made once at the first display start,
// and those made at every surface initialisation and freed at every finalisation.
#include "battle/DZ.h"
#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/CachePictures.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/SharedSurfaces.h"
#include "engine/sound/SoundForm.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/mall/topup/BatchTopUpForm.h"
#include "hud/DZ_Menu.h"
#include "platform/Machine.h"
#include "platform/Streams.h"
#include "platform/Surface.h"
#include "shell/DisplaySetup.h"
#include "shell/MainForm.h"
#include "shell/Tol_ForTeststr.h"
#include "world/GameSet.h"
#include "shell/stage/StageCtrl.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
#include "ui/SharedInterface.h"
#include "world/MainRole.h"

void TForm1::StartDisplay() {
  // The four callbacks below are set before Initialize because the events run inside it. A running
  // display returns at once, so the frame tick and AppActivate can both call this.
  if (DXDraw1.Initialized()) return;
  DXDraw1.OnInitialize = [this] { DXDraw1Initialize(); };
  DXDraw1.OnInitializeSurface = [this] { DXDraw1InitializeSurface(); };
  DXDraw1.OnFinalizeSurface = [this] { DXDraw1FinalizeSurface(); };
  DXDraw1.OnFinalize = [this] { DXDraw1Finalize(); };
  DXDraw1.Initialize();
}

void TForm1::StopDisplay() { DXDraw1.Finalize(); }

void TForm1::DXDraw1Initialize() {
  SwapInUpdater(wb_ProgramFolder);
  DXTimer1.SetEnabled(true);
  // FFirstInit is still true here on the first start, since DXDraw1InitializeSurface clears it
  // afterwards. Later starts, such as the one after AppDeactivate, go no further.
  if (!FFirstInit) return;
  // 0x7C00 is red in bits 10 to 14, the 5-5-5 layout; the 5-6-5 layout has 0xF800 and gives 0.
  wb_Is15BitDisplay = (DXDraw1.RedMask == 0x7C00) ? 1 : 0;
  FGameSet = std::make_unique<Twb_GameSet>();
  wb_GameSet = FGameSet.get();
  wb_GameSet->MemoryClass = MemoryClassOf(PhysicalMemoryBytes() / 1024);
  FTestStr = std::make_unique<TTol_ForTeststr>();
  // Without the base part palettes no player figure can be drawn: the file error ends
  // the start.
  try {
    // HaltWith does not return, so past the try FMainRole is set. Only EStreamError ends the start
    // this way; another exception passes through.
    FMainRole = std::make_unique<Tmainrole>();
  } catch (const EStreamError& e) {
    HaltWith(e.what(), false, 1);
  }
  wb_MainRole = FMainRole.get();
  FSoundPlayer = std::make_unique<TsoundForm>(DXSound1, SoundArchivePaths(wb_DataFolder));
  wb_SoundPlayer = FSoundPlayer.get();
  FKFManager = std::make_unique<TSC_KFManager>();
  wb_KFManager = FKFManager.get();
  FPictureCache = std::make_unique<Twb_CachePictures>();
  wb_PictureCache = FPictureCache.get();
  // Applied last because the budgets go into both wb_MainRole and wb_PictureCache, which have to
  // exist.
  const TMemoryBudgets budgets = MemoryBudgetsOf(wb_GameSet->MemoryClass);
  wb_MainRole->FBodyBudget = budgets.BodyCache;
  wb_MainRole->FPartBudget = budgets.PartCache;
  wb_MainRole->FSpriteBudget = budgets.SpriteCache;
  wb_PictureCache->SetBudget(budgets.PictureCache);
}

// Runs at every surface start and leans on wb_GameSet and wb_DZ, made earlier by DXDraw1Initialize
// and FormCreate. The surface objects made outside the FFirstInit block are freed again by
// DXDraw1FinalizeSurface.
void TForm1::DXDraw1InitializeSurface() {
  wb_GameSet->VideoClass = VideoClassOf(FreeVideoMemoryBytes() / 1024);
  CreateChineseRenderer(wb_GameSet->VideoClass);
  FSharedIcon = std::make_unique<TDirectDrawSurface>(72, 36);
  FSharedIcon->TransparentColor = 0;
  wb_SharedIconSurface = FSharedIcon.get();
  wb_PicPoolPixels = PicPoolPixelsOf(wb_GameSet->MemoryClass);
  FCachePicDB = std::make_unique<Twb_CachePicDB>(wb_DataFolder + "pic\\menu.mrg");
  wb_CachePicDB = FCachePicDB.get();
  wb_DZ->FDataDir = wb_DataFolder;
  wb_DZ->LoadRandomTable();
  wb_DZ->LoadBattlePictures();
  // The menu takes a reference to the handle, so the handle is made first and freed last.
  FDZHandle = std::make_unique<TDZ_Handle>();
  wb_DZ_Handle = FDZHandle.get();
  FDZMenu = std::make_unique<TDZ_Menu>(*FDZHandle);
  wb_DZ_Menu = FDZMenu.get();
  const TSurfaceBudget budget = SurfaceBudgetOf(wb_GameSet->VideoClass);
  wb_CachePicDB->SetSurfaceBudget(budget.SurfaceBudget);
  wb_CachePicDB->SetMemDrawWhenFull(budget.MemDrawWhenFull);
  if (FFirstInit) {
    CreateSharedInterface();
    FForm3 = std::make_unique<TForm3>();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(FForm3.get());
    FForm4 = std::make_unique<TForm4>();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(FForm4.get());
    FStageCtrl = std::make_unique<Twb_StageCtrl>();
    wb_StageCtrl = FStageCtrl.get();
    FFirstInit = false;
  }
  // wb_StageCtrl is set from the first start on, so it is used without a test. After a restart
  // this rebuilds what DXDraw1FinalizeSurface dropped for the current stage: the picture for 1 and
  // 2, the item picture cache for 3.
  switch (wb_StageCtrl->FStage) {
    case 1:
    case 2: wb_StageCtrl->ReloadStagePicture(); break;
    case 3: wb_StageCtrl->CreateItemPictureCache(); break;
    default: break;  // the intro picture survives a stop
  }
}

void TForm1::DXDraw1FinalizeSurface() {
  // Null when FormDestroy has already freed the controller before stopping the display.
  if (wb_StageCtrl) {
    if (wb_StageCtrl->FStage == 1 || wb_StageCtrl->FStage == 2) wb_StageCtrl->FStagePicture.reset();
    else if (wb_StageCtrl->FStage == 3) wb_StageCtrl->FreeItemPictureCache();
  }
  wb_CachePicDB = nullptr;
  FCachePicDB.reset();
  wb_DZ->FreeBattlePictures();
  FDZMenu.reset();
  wb_DZ_Menu = nullptr;
  FDZHandle.reset();
  wb_DZ_Handle = nullptr;
  FreeChineseRenderer();
  wb_SharedIconSurface = nullptr;
  FSharedIcon.reset();
}

void TForm1::AppActivate() {
  FAppActive = true;
  if (!DXDraw1.Initialized() && !FAgreementShowing) StartDisplay();
}

void TForm1::AppDeactivate() {
  // Cleared before the display stops, because the frame tick in window mode restarts a stopped
  // display while this is true. StopDisplay leaves the timer on, so the ticks go on without
  // drawing.
  FAppActive = false;
  StopDisplay();
}
