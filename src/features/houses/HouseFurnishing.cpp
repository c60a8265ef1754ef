/*
 * Runs the furnishing of a house and the use of the furniture in it. The layout object inside
 * wb_HouseDraw keeps the stock and the pieces; the work window lists that stock and passes its
 * buttons on to the layout. FurnishStart opens the window and then starts the layout, the window
 * closes by Finish or Cancel, and FurnishResult hands the outcome back to the layout. Using a
 * piece is separate: UseFurniture picks the request from the stored model number and from whether
 * IsHouseHolder accepts the player.
 */
#include "features/houses/HouseFurnishing.h"

#include <algorithm>

#include "engine/util/GameNotice.h"
#include "features/houses/HomePlots.h"
#include "features/houses/HouseListForms.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/orgs/EditorWindowParts.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/QOR_KDraw.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "features/houses/HousesState.h"

namespace {

constexpr const char* kFinishQuestion = "警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？";

// Null while there is no house drawing, so callers test it. It is fetched at each use, and the
// windows keep no pointer of their own.
TQOR_KBuildingNPC* Layouts() { return wb_HouseDraw ? &wb_HouseDraw->Layouts() : nullptr; }

}  // namespace

// ---- The furnishing window ----

TQOR_HomeWorkForm::TQOR_HomeWorkForm() {
  FList = new TQOR_ListBox5(this);
  FList->WorkOwner = this;
  SetUpEditorWindow(*this, *FList, FPageUp, FPageDown, [this](int32_t By) { StepPage(FPage, By, *FList); });
  // The tool buttons carry their texts; the simplified set has its own pictures.
  const std::string s = IsSimplifiedChinese(false) ? "s" : "";
  // Finishing goes through a question first; the other tools act on the layout at once.
  FTools[0] = EditorPictureButton(this, "Wix002" + s, 5, 200, 57, 20, [this] { AskFinish(); });
  FTools[1] = EditorPictureButton(this, "Wix003" + s, 62, 200, 57, 20, [] {
    if (TQOR_KBuildingNPC* l = Layouts()) l->UndoLastStep();
  });
  FTools[2] = EditorPictureButton(this, "Wix004" + s, 5, 220, 57, 20, [] {
    if (TQOR_KBuildingNPC* l = Layouts()) l->SetTool(1);
  });
  FTools[3] = EditorPictureButton(this, "Wix005" + s, 62, 220, 57, 20, [] {
    if (TQOR_KBuildingNPC* l = Layouts()) l->SetTool(2);
  });
  FTools[4] = EditorPictureButton(this, "Wix006" + s, 5, 240, 130, 20, [] {
    if (TQOR_KBuildingNPC* l = Layouts()) l->ToggleOverlay();
  });
  FClose = EditorCloseButton(this, 123, 0, [this] { Cancel(); });
  // Shown with every child: the buttons are made hidden.
  SetVisible(true);
  // The list is filled from whatever stock the layout holds now; FurnishStart fills it again once
  // the new stock is in.
  RefreshList();
}

TQOR_HomeWorkForm::~TQOR_HomeWorkForm() {
  ForgetSessionSlot(&THousesState::wb_HomeWorkForm, this);
}

void TQOR_HomeWorkForm::RefreshList() {
  FList->Clear();
  const TQOR_KBuildingNPC* l = Layouts();
  // Outside a house the list stays empty.
  if (!l || !TQOR_KBuildingNPC::IsHouseMap(TQOR_KBuildingNPC::OwnMap())) return;
  // Kinds with no stock are listed too. SelectWorkPlace hands its index straight to SelectKind, so
  // leaving a row out would shift the kinds after it.
  for (int32_t k = 0; k < TQOR_KBuildingNPC::kKinds; ++k) {
    const TQOR_KBuildingNPC::TKind& kind = l->Kind(k);
    // The name is padded to a fixed width so that the stock figures line up.
    FList->AddItem(PadTo(kind.Name, kNameWidth) + std::to_string(kind.Stock));
  }
}

void TQOR_HomeWorkForm::PageUp() { StepPage(FPage, -1, *FList); }

void TQOR_HomeWorkForm::PageDown() { StepPage(FPage, 1, *FList); }

uint8_t TQOR_HomeWorkForm::FollowState() const {
  // The selected kind is put in hand at every drawing while the tool places or
  // deletes; the move tool keeps what it carries.
  return wb_HouseDraw && wb_HouseDraw->FToolMode <= 1 ? 0 : 2;
}

void TQOR_HomeWorkForm::SelectWorkPlace(int16_t Index) {
  if (TQOR_KBuildingNPC* l = Layouts()) l->SelectKind(Index);
}

void TQOR_HomeWorkForm::AskFinish() {
  // With no question window to ask in, the work is finished straight away.
  if (!wb_OKCancelForm) return Finish();
  wb_OKCancelForm->Confirm(0, kFinishQuestion, [](bool ok, int32_t) {
    // The window is looked up again when the answer comes, because it may have been closed by
    // then; in that case the answer does nothing.
    if (ok && SessionSlot(&THousesState::wb_HomeWorkForm)) SessionSlot(&THousesState::wb_HomeWorkForm)->Finish();
  });
}

// Takes the window away without telling the layout; Finish and Cancel each add their own call for
// that.
void TQOR_HomeWorkForm::End() {
  ForgetSessionSlot(&THousesState::wb_HomeWorkForm, this);
  DismissForm(this);
}

void TQOR_HomeWorkForm::Finish() {
  // The layout is fetched before End, and after it just this local is used, so no member is read
  // once the window is dismissed.
  TQOR_KBuildingNPC* l = Layouts();
  End();
  if (l) l->Finish();
}

void TQOR_HomeWorkForm::Cancel() {
  TQOR_KBuildingNPC* l = Layouts();
  End();
  if (l) l->Cancel();
}

void TQOR_HomeWorkForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TQOR_HomeWorkForm::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  // The background goes first so that the list and buttons lie on top of it.
  Paint();
  DrawListAndButtons(*FList, {FTools[0], FTools[1], FTools[2], FTools[3], FTools[4], FPageUp, FPageDown, FClose}, h);
}

// ---- The house store window ----

TQOR_HomeStoreForm::TQOR_HomeStoreForm() {
  FList = new TQOR_ListBox6(this);
  FList->PageOwner = this;
  SetUpStoreWindow(*this, *FList, FUp, FDown, FClose, [this](int32_t By) { StepPage(FScroll, By, *FList); },
                   [this] { Close(); });
}

// Kind 0 marks a free entry, and the first one is taken. Equal kinds are not merged: a second call
// with the same kind takes another entry. False means all are in use.
bool TQOR_HomeStoreForm::AddEntry(uint32_t Kind, int32_t Amount) {
  for (TEntry& e : FEntries) {
    if (e.Kind != 0) continue;
    e = {Kind, Amount, 0};
    return true;
  }
  return false;
}

std::string TQOR_HomeStoreForm::KindName(uint32_t Kind) { return TQOR_KBuildingNPC::NameOfBase(Kind); }

void TQOR_HomeStoreForm::RefreshList() {
  FList->Clear();
  for (const TEntry& e : FEntries) {
    const std::string name = KindName(e.Kind);
    // Free entries and kinds without a name get no row, so a row's number need not be its place in
    // FEntries.
    if (e.Kind == 0 || name.empty()) continue;
    // The last figure is what is left: an amount of 5 with 2 used shows 5 and 3.
    FList->AddItem(StoreRow(name, e.Amount, e.Amount - e.Used));
  }
}

void TQOR_HomeStoreForm::ScrollUp() { StepPage(FScroll, -1, *FList); }

void TQOR_HomeStoreForm::ScrollDown() { StepPage(FScroll, 1, *FList); }

void TQOR_HomeStoreForm::Close() {
  ForgetSessionSlot(&THousesState::wb_HomeStoreForm, this);
  DismissForm(this);
}

void TQOR_HomeStoreForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TQOR_HomeStoreForm::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  Paint();
  DrawListAndButtons(*FList, {FUp, FDown, FClose}, h);
}

// ---- The furnishing flow ----

void RequestFurnish(int32_t Index) {
  if (TQOR_KBuildingNPC* l = Layouts()) l->RequestFurnish(Index);
}

void FurnishStart(const std::vector<std::pair<uint8_t, uint16_t>>& Stock,
                  const std::vector<TQOR_KBuildingNPC::THeldPiece>& Held) {
  TQOR_KBuildingNPC* l = Layouts();
  if (!l) return;
  // The layout starts just when the window could be opened, since the window holds the buttons
  // that end the work.
  if (!OpenSessionWindow(&THousesState::wb_HomeWorkForm)) return;
  l->StartFurnishing(Stock, Held);
  // The window's own first list was made before StartFurnishing received the stock.
  SessionSlot(&THousesState::wb_HomeWorkForm)->RefreshList();
}

void FurnishBusy(const std::string& PlayerName) {
  AddNotice(PlayerName + "正在布置家");
  if (wb_SceneState) wb_SceneState->FSceneKind = 8;
}

void FurnishRefused() { AddNotice("您并非屋主及租主,无权布置"); }

void FurnishResult(bool Success) {
  if (TQOR_KBuildingNPC* l = Layouts()) l->FinishResult(Success);
}

void ShowHousePieces(int32_t Map, int32_t Kind, const std::vector<TQOR_KBuildingNPC::TSpot>& Pieces) {
  TQOR_KBuildingNPC* l = Layouts();
  if (!l) return;
  // The pieces are handed over before the house is loaded, and the modules are counted last.
  l->ReceivePieces(Map, Pieces);
  // A kind without a set (0 or above 20) keeps the objects the house shows.
  if (const int32_t set = Twb_SceneCtrl::HouseObjectSet(Kind, Map); set != 0 && wb_SceneCtrl)
    wb_SceneCtrl->LoadHouseObjects(set);
  // Layouts() was not null, which means wb_HouseDraw is set, so it is not tested again.
  wb_HouseDraw->LoadHouse(static_cast<uint16_t>(Map));
  l->StoreModuleCount();
}

void OpenHomeStore(const std::vector<std::pair<uint8_t, uint16_t>>& Entries) {
  // The entries fill a window made just now; one already open keeps its own and has its list
  // rebuilt.
  if (!SessionSlot(&THousesState::wb_HomeStoreForm)) {
    TQOR_HomeStoreForm* w = OpenSessionWindow(&THousesState::wb_HomeStoreForm);
    if (!w) return;
    w->SetVisible(true);
    for (const auto& [kind, amount] : Entries) w->AddEntry(kind, amount);
  }
  SessionSlot(&THousesState::wb_HomeStoreForm)->RefreshList();
}

// ---- Using the furniture ----

bool IsHouseHolder() {
  const Twix_homeHandle* home = wb_HomeHandle;
  if (!home || !GameContext().Role()) return false;
  const uint32_t me = GameContext().Role()->FId;
  // A tenant takes the owner's place: with tenant 7 and owner 5 just 7 is the holder, and with
  // tenant 0 it is 5.
  return me == home->FTenantId || (home->FTenantId == 0 && me == home->FOwnerId);
}

void UseFurniture(TQOR_NPCModule& Module) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // Without an own figure the id is 0, which neither of the tests below stops.
  const int32_t id = own ? own->FId : 0;
  // Busy figures and a player in the middle of a trade use nothing.
  if ((id >= 71 && id <= 400) || (id > 1900 && SessionSlot(&TTradeState::wb_PlayerTradeHandle))) return;
  const TQOR_KBuildingNPC* l = Layouts();
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!l || !rq) return;
  // The model number decides the use, in fixed ranges. A number in none of them, such as 40, does
  // nothing.
  const uint16_t m = l->StoredModel(Module.FPieceIndex);
  const bool holder = IsHouseHolder();
  if (m >= 1 && m <= 16) {
    // Pieces are numbered from 1 in this message, so index 0 is sent as 1.
    SendHomeBoxMsg(*rq, 5, Module.FPieceIndex + 1);
  } else if (m >= 17 && m <= 20) {
    SendServiceCode10(*rq);
  } else if (m >= 21 && m <= 24) {
    SendServiceCode14(*rq);
    // The holder's stall prices are typed in the input window's stall mode.
    if (holder && wb_HomeHandle) wb_HomeHandle->FInputMode = 5;
  } else if (m >= 25 && m <= 32) {
    // Others send a request of their own and are not asked here; the holder is asked, and a yes
    // sends the rest request from OnRestConfirmed.
    if (!holder) return SendServiceCode22(*rq);
    if (wb_OKCancelForm) wb_OKCancelForm->Confirm(0, "是否要休息？", [](bool ok, int32_t) { OnRestConfirmed(ok); });
  } else if (m == 77) {
    // The holder opens the board at once without a request; others have to send one first.
    if (!holder) return SendServiceCode21(*rq);
    OpenGameBoard();
  }
}

void OpenOptions(TQOR_NPCModule& Module) {
  // A player who is not the holder gets no menu and no notice.
  if (!IsHouseHolder()) return;
  HomeClickFurniture(Module.FPieceIndex);
}

// A refusal sends nothing, so there is nothing to undo on a no.
void OnRestConfirmed(bool Ok) {
  if (Ok) GameContext().Send(SendServiceCode23);
}

// Accepting the fee sends the same request as the holder's yes.
void OnRestFeeConfirmed(bool Ok) { OnRestConfirmed(Ok); }

// A yes sends the game request; a no ends the matter here.
void OnGameFeeConfirmed(bool Ok) {
  if (Ok) GameContext().Send(SendServiceCode24);
}
