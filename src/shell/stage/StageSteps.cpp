// The enter and leave steps of the five stages, and the windows of the game stage.
#include <algorithm>

#include "engine/Folders.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/sound/SoundForm.h"
#include "features/contests/Qor_WCGForm.h"
#include "features/contests/ShowMap.h"
#include "features/contests/qor_Pop_5.h"
#include "features/minigames/Lotteries.h"
#include "features/houses/HouseFurnishing.h"
#include "features/mall/shop/PointMallModule.h"
#include "features/mall/topup/TopUpModule.h"
#include "features/houses/WishMessages.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/LightForm.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "features/martial/Ozm_UseForce.h"
#include "features/martial/PracticeSkillForm.h"
#include "features/martial/Qor_ExchangePoint.h"
#include "features/martial/SCTransmigration.h"
#include "features/martial/StudyWugon.h"
#include "features/martial/qor_DrillWugon.h"
#include "features/orgs/ZoneStoreForm.h"
#include "features/orgs/ZoneWorkForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "hud/CastrateInfo.h"
#include "items/Item_Exchange.h"
#include "items/Ozm_SuperPiLi.h"
#include "items/Qor_RepairBox.h"
#include "scene/Ozm_CartGoal.h"
#include "scene/Ozm_CartSchedule.h"
#include "scene/Ozm_CartTicket.h"
#include "hud/ImportantMes.h"
#include "features/trade/BackHandle.h"
#include "features/trade/TradeObjects.h"
#include "shell/handlers/MountValues.h"
#include "hud/ChannelHotKey.h"
#include "hud/ChannelPop.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/GroupPicForm.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/MapForm.h"
#include "hud/NoteColour.h"
#include "hud/NoteForm.h"
#include "hud/NoteForm2.h"
#include "hud/SelectTalkerForm.h"
#include "hud/SysButton.h"
#include "hud/TalkForm.h"
#include "hud/TalkerPop.h"
#include "hud/WugonForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/ItemInfoForm.h"
#include "net/Commute.h"
#include "net/requests/MsgSender.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "battle/DZ.h"
#include "engine/util/FileLog.h"
#include "shell/MainForm.h"
#include "shell/SysForm.h"
#include "features/contests/WarMode.h"
#include "features/mall/InnerPill.h"
#include "items/Ozm_Treasure.h"
#include "features/mall/Tol_NormalForm.h"
#include "features/mall/Tol_PassForm.h"
#include "features/mall/topup/RealNameForm.h"
#include "features/mall/topup/SaveMonthCardForm.h"
#include "shell/login/DarkCodeForm.h"
#include "world/GameSet.h"
#include "shell/login/LoginForm.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageCtrl.h"
#include "shell/handlers/Pastimes.h"
#include "shell/stage/StageGuard.h"
#include "text/ChineseType.h"
#include "ui/CartButton.h"
#include "ui/Cursor.h"
#include "ui/DatePop.h"
#include "ui/DragButton.h"
#include "engine/util/FrameClock.h"
#include "shell/NewInfoForm.h"
#include "hud/InpowerForm.h"
#include "ui/MenuHandler.h"
#include "ui/MonthPop.h"
#include "ui/WidgetPaint.h"
#include "world/LinkedGlobal.h"
#include "world/SharkRecord.h"
#include "world/StallControl.h"
#include "features/contests/ContestsState.h"
#include "hud/HudState.h"
#include "shell/ShellState.h"

namespace {

// Puts a new window on the window stack, shown or hidden.
template <class T, class... Args>
T* AddWindow(T*& global, bool show, Args&&... args) {
  global = new T(std::forward<Args>(args)...);
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->AddForm(global);
    if (show) h->ShowForm(global, true);
  }
  return global;
}

// A window whose global the world follows (world/LinkedGlobal.h).
template <class T, class Base, Base** Mirror>
T* AddWindow(TLinkedGlobal<T, Base, Mirror>& global, bool show) {
  global = new T();
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->AddForm(global);
    if (show) h->ShowForm(global, true);
  }
  return global;
}

// Takes a window off the stack and out of every queue.
void TakeOffStack(Twb_GrBasic* w) {
  if (!w) return;
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->RemoveForm(w);
    h->CancelShow(w);
    h->CancelHide(w);
    auto& q = h->FreeQueue;
    q.erase(std::remove(q.begin(), q.end(), w), q.end());
  }
}

// Takes a window off the stack and out of every queue, frees it and clears its global.
template <class T>
void FreeWindow(T*& global) {
  if (!global) return;
  TakeOffStack(global);
  delete global;
  global = nullptr;
}

template <class T, class Base, Base** Mirror>
void FreeWindow(TLinkedGlobal<T, Base, Mirror>& global) {
  T* w = global;
  FreeWindow(w);
  global = nullptr;
}

// A window of the world's stay: the game session makes it (on the window stack) and
// frees it at leave.
template <class G>
auto* SessionWindow(G&& global, bool show) {
  auto* w = &wb_GameSession->Open(std::forward<G>(global));
  if (show && wb_MenuHandler) wb_MenuHandler->ShowForm(w, true);
  return w;
}

template <class T, size_t N>
void FreeWindows(std::array<T*, N>& globals) {
  for (T*& w : globals) FreeWindow(w);
}

int PictureNo(const std::string& key) { return WidgetPaint().PictureNo(key); }

bool InTransferMode() { return wb_Commute && wb_Commute->FUseSecondSocket; }

// The registration and top-up windows a refused login may have opened.
void FreeLoginTopUpWindows() {
  TakeOffStack(wb_MonthCardForm3);
  FreeRealNameForm();
  FreeWindow(wb_SaveMonthCardForm);
  FreeWindow(wb_ShoesOrDrug);
  FreeWindow(wb_MonthCardForm2);
}

}  // namespace

void Twb_StageCtrl::EnterStep() {
  switch (FStage) {
    case 0:
      FNextStage = 1;
      EnterIntro();
      break;
    case 1:
      FNextStage = 2;
      // A builder lent by a test stays; else the stage makes its own, once: it lives
      // on through a server transfer.
      if (!wb_MsgSender) {
        FMsgSender = std::make_unique<Twb_MsgSender>();
        wb_MsgSender = FMsgSender.get();
      }
      EnterLogin();
      break;
    case 2:
      FNextStage = 3;
      EnterNewRole();
      break;
    case 3: {
      FNextStage = 4;
      const uint32_t now = wb_NowTime;
      FPlayStart = static_cast<int32_t>(now);
      FProbeDue = now + 100'000 + static_cast<uint32_t>(Random(100'000));
      FGameEnterTime = now;
      CreateItemPictureCache();
      // The feature modules' states, before anything of the world can reach them.
      FreeGameSession();
      FGameSession = std::make_unique<TGameSession>(GameModules(), this);
      wb_GameSession = FGameSession.get();
      CreateGameHud();
      FSceneCtrl = std::make_unique<Twb_SceneCtrl>();
      wb_SceneCtrl = FSceneCtrl.get();
      wb_SceneCtrl->CreateWorld(FRoleId);
      if (!wb_Commute || !wb_Commute->FUseSecondSocket) CheckServerIni();
      if (wb_GameSet) {
        wb_GameSet->FRoleId = FRoleId;
        const bool passwordKept = !ResumeText(kResumePassword, 16).empty();
        if (wb_GameSet->Load(wb_GameSet->OptionsFileName(), passwordKept) && wb_ControlForm)
          wb_ControlForm->RestoreLayout(wb_GameSet->FPanelLayout);
        // The tag row shows the tag page the settings brought.
        if (wb_ControlForm) wb_ControlForm->LoadTagPage();
      }
      break;
    }
    default:
      FNextStage = 4;
      break;
  }
}

void Twb_StageCtrl::LeaveStep() {
  switch (FStage) {
    case 0:
      RunGuarded([this] { LeaveIntro(); }, [] { return "leaving the intro"; });
      break;
    case 1:
      RunGuarded([this] { LeaveLogin(); }, [] { return "leaving the login"; });
      break;
    case 2:
      RunGuarded([this] { LeaveNewRole(); }, [] { return "leaving the character creation"; });
      break;
    case 3:
      RunGuarded(
          [this] {
            StopMusic("");
            LeaveGame();
          },
          [] { return "leaving the game"; });
      FreeScene();
      FreeItemPictureCache();
      // After a server transfer the game stage is entered again at once, and the
      // requests of the new connection need the builder: it lives on.
      if (FNextStage != 3) FreeMessageBuilder();
      break;
    case 4:
      CloseMainForm();
      break;
    default:
      break;
  }
}

// ---- Stage 0 ----

void Twb_StageCtrl::LeaveIntro() { FStagePicture.reset(); }

// ---- Stage 1 ----

void Twb_StageCtrl::EnterLogin() {
  try {
    LoadLoginBackground();
  } catch (const std::exception& e) {
    FStagePicture.reset();
    WriteErrorLog(Format("login background: %s", e.what()));
  }
  AddWindow(wb_LoginForm, true);
  AddWindow(wb_DarkCodeForm, false);
  // The caret waits in the account editor, so a player types the account straight away.
  wb_LoginForm->FocusAccount();
  const std::string account = ResumeText(kResumeAccount, 16);
  if (!account.empty()) {
    const std::string password = DescrambleSavedPassword(ResumeText(kResumePassword, 16));
    wb_LoginForm->SetCredentials(account, password);
    ConnectAndLogin(account, password);
    if (wb_Cursor) wb_Cursor->SetKind(11);
  }
}

void Twb_StageCtrl::LeaveLogin() {
  FreeWindow(wb_LoginForm);
  FreeWindow(wb_DarkCodeForm);
  FreeLoginTopUpWindows();
  if (FSkipNewRole) FStagePicture.reset();
}

// ---- Stage 2 ----

void Twb_StageCtrl::EnterNewRole() {
  AddWindow(wb_NewRoleForm, false);
  AddWindow(wb_MonthPop, false);
  AddWindow(wb_DatePop, false);
  wb_NewRoleForm->FocusName();
}

void Twb_StageCtrl::LeaveNewRole() {
  FreeWindow(wb_NewRoleForm);
  FreeWindow(wb_MonthPop);
  FreeWindow(wb_DatePop);
  FStagePicture.reset();
}

// ---- Stage 3 ----

void Twb_StageCtrl::CreateItemPictureCache() {
  FreeItemPictureCache();
  const bool iconSheet = SetItemPictureSlotCounts(wb_GameSet ? wb_GameSet->VideoClass : 0);
  FItemPicDB = std::make_unique<Twb_DXSurItemDB>(iconSheet);
  wb_ItemPicDB = FItemPicDB.get();
  wb_ItemPicDB->OpenArchives(wb_DataFolder + "pic\\items.mrg");
}

void Twb_StageCtrl::FreeItemPictureCache() {
  FItemPicDB.reset();
  wb_ItemPicDB = nullptr;
}

void Twb_StageCtrl::CreateGameHud() {
  // The objects that leaving the game does not free are kept when the game stage is
  // entered again after a server transfer: a second copy would stay on the window
  // stack beside the first.
  const bool transfer = InTransferMode();
  if (!FBackHandle) {
    FBackHandle = std::make_unique<TSC_BackHandle>();
    wb_BackHandle = FBackHandle.get();
  }
  if (!FTradeObjects) FTradeObjects = std::make_unique<TTradeObjects>();

  SessionWindow(wb_NoteForm, true);
  if (!wb_NoteForm2) AddWindow(wb_NoteForm2, true);
  SessionWindow(wb_ControlForm, true);

  if (!transfer) {
    // A guest on another server has no main buttons.
    if (!wb_SysButtons[0] && !(wb_Commute && wb_Commute->FGuestServer)) {
      // The column is 44 wide at the screen's right edge; the fifth button is taller.
      static const int kTops[5] = {0, 61, 122, 183, 244};
      // What each opens, shown where its picture is missing.
      static const char* const kWords[5] = {"武功", "人物", "背包", "指令", "系统"};
      const bool simplified = IsSimplifiedChinese(false);
      for (int i = 0; i < 5; ++i) {
        Twb_SysButton* b = AddWindow(wb_SysButtons[i], true);
        b->SetBounds(756, kTops[i], 44, i == 4 ? 65 : 61);
        SetButtonPicture(*b, Format("yu%03d", (simplified ? 36 : 31) + i), kWords[i]);
        b->Tag = i;
        // The bag button opens the bag window with the bag as it is now.
        if (i == 2)
          b->OnPress = [](TShiftState, int) { OpenBagFromButton(); };
        if (i == 3)
          b->OnPress = [](TShiftState, int) { OpenCommandPanelFromButton(); };
      }
      // The foot of the column opens the system menu.
      wb_SysButtons[4]->OnPress = [](TShiftState, int) {
        if (SessionSlot(&TShellState::wb_SysForm) && wb_MenuHandler) wb_MenuHandler->SetFocus(SessionSlot(&TShellState::wb_SysForm));
        HideMainWindowsBut(SessionSlot(&TShellState::wb_SysForm));
      };
      Twb_SysButton* slide = AddWindow(wb_SysButtons[5], true);
      slide->SetBounds(767, 315, 24, 24);
      SetButtonPicture(*slide, "yu013");
      slide->FSecondPicture = PictureNo("yu012");
      slide->Tag = 5;
    }
    if (!wb_MoneyButtons[0]) {
      for (int i = 0; i < 2; ++i) {
        Twb_DragButton* b = AddWindow(wb_MoneyButtons[i], true);
        b->SetBounds(660 + 50 * i, 5, 44, 44);
        SetButtonPicture(*b, Format("Btn21%d", i + 1));
        b->Tag = i;
        // The first opens the point mall, the second the top-up menu (no permission
        // asked).
        b->OnClick = [](int32_t tag) {
          if (tag == 0) return OpenPointMall(SessionValue(&TShellState::wb_MountValues).FMallRecommended);
          OpenTopUpMenu(true);
        };
        // Dropped somewhere new: both places are kept for the next game.
        b->OnDrop = [](Twb_DragButton*, TObject*) {
          if (!wb_StageCtrl) return;
          try {
            wb_StageCtrl->SaveMoneyButtons();
          } catch (const std::exception& e) {
            WriteErrorLog(std::string("money buttons: ") + e.what());
          }
        };
      }
      LoadMoneyButtons();
    }
  }

  if (!wb_CartButtons[0]) {
    static const char* const kKeys[2] = {"ctg006", "ctg007"};
    static const char* const kTexts[2] = {"切换内外", "下车"};
    for (int i = 0; i < 2; ++i) {
      TOzm_CartButton* b = AddWindow(wb_CartButtons[i], false);
      b->SetBounds(345 + 45 * i, 20, 36, 36);
      SetButtonPicture(*b, kKeys[i]);
      b->SetHint(kTexts[i]);
      b->SetCaption(kTexts[i]);
    }
    WireRideButtons();
  }

  SessionWindow(wb_CommandForm, false);
  SessionWindow(&THudState::wb_InfoForm, false);
  SessionWindow(&THudState::wb_InfoForm2, false);
  wb_GameSession->Open(&TShellState::wb_SysForm);
  SessionWindow(&THudState::wb_WugonForm, false);
  SessionWindow(&TItemsState::wb_ItemForm, false);
  SessionWindow(&TItemsState::wb_ItemInfoForm, false);
  SessionWindow(&THudState::wb_TalkForm, false);
  SessionWindow(&THudState::wb_ChannelPop, false);
  SessionWindow(&THudState::wb_SelectTalkerForm, false);
  wb_GameSession->Open(&THudState::wb_TalkerPop);
  SessionWindow(&THudState::wb_MapForm, false);
  wb_GameSession->Open(&THudState::wb_GroupPicForm);

  // Speak to the characters around.
  wb_ControlForm->SelectChannel(2);
  SessionValue(&TShellState::wb_Vendor03Pic) = PictureNo("vendor03");
  SessionValue(&TShellState::wb_Vendor04Pic) = PictureNo("vendor04");

  if (!transfer) {
    if (TContestsState* state = SessionState<TContestsState>()) SessionWindow(state->wb_ShowMap, false);
    if (!wb_ImportantMes) AddWindow(wb_ImportantMes, true, 0);
  }
}

void Twb_StageCtrl::FreeGameSession() {
  // Cleared first: a window freed with the session finds no session to call back.
  wb_GameSession = nullptr;
  FGameSession.reset();
}

void Twb_StageCtrl::LeaveGame() {
  // The boxes still waiting for their turn ask about this game: their answers would
  // reach the next one.
  if (wb_MenuHandler) wb_MenuHandler->DropOpeningsInTurn();
  // The panel's switches outlive it in the settings, which are saved at the end.
  if (wb_ControlForm && wb_GameSet) wb_ControlForm->StoreLayout(wb_GameSet->FPanelLayout);
  // A self-made art's light choice open at leave: its panel gives the scene its kind
  // back before the session frees it, and the board goes with it; a preview goes with
  // the stay's state. The next world's re-edit does not find a panel without its board.
  CloseLightChoice();
  // Every window of the stay, the hud's and the ones the features made on first use,
  // goes with the session, each once, and the modules' states after them. One still
  // open when the game ends would otherwise outlive it and catch the next game's
  // messages (an open study window takes every study answer for itself).
  FreeGameSession();
  // A dice table still open belongs to this game: the next one must not sit down at it.
  ResetDiceTables();
  // The lottery sale, the lotto values and a word-trade partner are this game's: the
  // next login must not open its purchase window on the issue and groups of this one.
  ResetLotteries();
  // The team battle's panel, when the game is left on one of its maps.
  FreeWarFieldPanel();
}

// At the end of the run: what the stages created and did not free themselves.
void Twb_StageCtrl::FreeStageObjects() {
  FreeWindow(wb_LoginForm);
  FreeWindow(wb_DarkCodeForm);
  FreeLoginTopUpWindows();
  FreeWindow(wb_NewRoleForm);
  FreeWindow(wb_MonthPop);
  FreeWindow(wb_DatePop);
  LeaveGame();
  FreeWindow(wb_NoteForm2);
  FreeWindow(wb_ImportantMes);
  FreeWindows(wb_SysButtons);
  FreeWindows(wb_MoneyButtons);
  FreeWindows(wb_CartButtons);
  FBackHandle.reset();
  wb_BackHandle = nullptr;
  FTradeObjects.reset();
  FreeScene();
  FreeMessageBuilder();
}

void Twb_StageCtrl::FreeScene() {
  // Freeing the controller frees a world it still holds.
  if (wb_SceneCtrl) wb_SceneCtrl->FreeWorld();
  FSceneCtrl.reset();
  wb_SceneCtrl = nullptr;
}

void Twb_StageCtrl::FreeMessageBuilder() {
  const bool lent = wb_MsgSender == FMsgSender.get();
  FMsgSender.reset();
  if (lent) wb_MsgSender = nullptr;
}
