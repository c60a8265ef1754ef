#include "ui/MenuHandler.h"

#include <algorithm>
#include <utility>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/ServerList.h"
#include "net/Commute.h"
#include "platform/Application.h"
#include "platform/Host.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/GrBasic.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/PagedPopup.h"
#include "ui/StageRoutes.h"
#include "ui/TextInputForm.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/DZ_Menu.h"

Twb_MenuHandler* wb_MenuHandler = nullptr;

void DismissForm(Twb_GrBasic* w) {
  if (!wb_MenuHandler) {
    delete w;
    return;
  }
  if (wb_MenuHandler->ModalOwner == w) wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->RemoveForm(w);
  w->SetVisible(false);
  wb_MenuHandler->FreeLater(w);
}

namespace {
void Erase(std::vector<Twb_GrBasic*>& list, const Twb_GrBasic* w) {
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

template <class T>
void ClearIfIn(const Twb_GrBasic* w, T*& ref) {
  if (ref && w->Contains(ref)) ref = nullptr;
}
}  // namespace

Twb_MenuHandler::~Twb_MenuHandler() {
  // Taken one at a time: freeing a window forgets it (and its children) in the queue.
  while (!FreeQueue.empty()) {
    Twb_GrBasic* w = FreeQueue.front();
    RemoveForm(w);
    ForgetSubtree(w);
    DropQueuedSubtree(w);
    delete w;
  }
}

void Twb_MenuHandler::AddForm(Twb_GrBasic* w) {
  if (!w || OnStack(w)) return;
  FormList.Add(w);
  FormCount = FormList.Count();
}

void Twb_MenuHandler::RemoveForm(Twb_GrBasic* w) {
  if (!w || FormList.Remove(w) < 0) return;
  FormCount = FormList.Count();
  ForgetSubtree(w);
  // A queued show or hide of a window that leaves the stack would reach it after it
  // may have been freed.
  Erase(ShowQueue, w);
  Erase(HideQueue, w);
}

void Twb_MenuHandler::ForgetSubtree(const Twb_GrBasic* w) {
  ClearIfIn(w, Focus);
  ClearIfIn(w, Hover);
  // The stage drawing sends a leave event to the remembered hover.
  ClearIfIn(w, LastHover);
  ClearIfIn(w, Popup);
  ClearIfIn(w, PopList);
  ClearIfIn(w, DragSource);
  if (ModalOwner && w->Contains(ModalOwner)) {
    ModalFlags = 0;
    ModalOwner = nullptr;
  }
}

void Twb_MenuHandler::Forget(const Twb_GrBasic* w) {
  // Called from the widget's destructor: its children have forgotten themselves
  // already, so the widget itself is all that is left to compare with.
  if (FormList.Remove(const_cast<Twb_GrBasic*>(w)) >= 0) FormCount = FormList.Count();
  Erase(ShowQueue, w);
  Erase(HideQueue, w);
  Erase(FreeQueue, w);
  if (Focus == w) Focus = nullptr;
  if (Hover == w) Hover = nullptr;
  if (LastHover == w) LastHover = nullptr;
  if (Popup == w) Popup = nullptr;
  if (PopList == w) PopList = nullptr;
  if (DragSource == w) DragSource = nullptr;
  if (ModalOwner == w) {
    ModalFlags = 0;
    ModalOwner = nullptr;
  }
}

void Twb_MenuHandler::ForgetObject(const TObject* o) {
  if (Hover == o) Hover = nullptr;
  if (LastHover == o) LastHover = nullptr;
}

Twb_GrBasic* Twb_MenuHandler::TopFormContaining(const TObject* w) const {
  for (int i = FormList.Count() - 1; i >= 0; --i)
    if (FormList.Get(i)->Contains(w)) return FormList.Get(i);
  return nullptr;
}

void Twb_MenuHandler::RaiseToTop(Twb_GrBasic* w) { FormList.BringToFront(FormList.IndexOf(w)); }

Twb_GrBasic* Twb_MenuHandler::SetFocus(Twb_GrBasic* w) {
  Twb_GrBasic* old = Focus;
  if (w == old) return w;
  if (old) old->SetFocused(false);
  if (w) {
    if (Twb_GrBasic* form = TopFormContaining(w)) {
      form->SetVisible(true);
      RaiseToTop(form);
      w->Focused = true;
    }
  }
  Focus = w;
  return old;
}

void Twb_MenuHandler::FocusHover() {
  if (Focus == Hover) return;
  if (Focus) Focus->SetFocused(false);
  auto* w = dynamic_cast<Twb_GrBasic*>(Hover);
  if (!w) {
    Focus = nullptr;
    return;
  }
  if (Twb_GrBasic* form = TopFormContaining(w)) RaiseToTop(form);
  w->Focused = true;
  Focus = w;
}

void Twb_MenuHandler::ShowForm(Twb_GrBasic* w, bool show) {
  if (!w) return;
  if (OnStack(w)) w->SetVisible(show);
  if (show) return;
  if (Focus && w->Contains(Focus)) {
    Focus = nullptr;
    w->SetFocused(false);
  }
  if (Hover == w) Hover = nullptr;
  if (ModalFlags != 0 && ModalOwner == w) {
    ModalFlags = 0;
    ModalOwner = nullptr;
  }
}

void Twb_MenuHandler::CancelShow(Twb_GrBasic* w) { Erase(ShowQueue, w); }

void Twb_MenuHandler::CancelHide(Twb_GrBasic* w) { Erase(HideQueue, w); }

void Twb_MenuHandler::ProcessQueues() {
  // Hides before shows: a window queued for both in one frame ends shown. Frees run
  // last, so a window closed and freed in one frame loses its focus and modal
  // ownership before it goes.
  std::vector<Twb_GrBasic*> hides;
  hides.swap(HideQueue);
  for (Twb_GrBasic* w : hides) ShowForm(w, false);

  std::vector<Twb_GrBasic*> shows;
  shows.swap(ShowQueue);
  for (Twb_GrBasic* w : shows) {
    SetFocus(w);
    w->SetVisible(true);
  }

  // One at a time from the queue itself: a widget queued twice is freed once, and a
  // child queued beside its window is forgotten when the window frees it.
  while (!FreeQueue.empty()) {
    Twb_GrBasic* w = FreeQueue.front();
    Erase(FreeQueue, w);
    RemoveForm(w);
    ForgetSubtree(w);
    DropQueuedSubtree(w);
    delete w;
  }
}

void Twb_MenuHandler::DropQueuedSubtree(const Twb_GrBasic* w) {
  const auto inside = [w](const Twb_GrBasic* q) { return w->Contains(q); };
  for (auto* queue : {&ShowQueue, &HideQueue, &FreeQueue})
    queue->erase(std::remove_if(queue->begin(), queue->end(), inside), queue->end());
}

void Twb_MenuHandler::SetModal(uint8_t flags, TObject* owner) {
  // An overlapping modal cancels the dialog that was modal: the dialog hides itself
  // and answers "not confirmed".
  if ((flags & ModalFlags) != 0 && ModalOwner != nullptr) {
    if (auto* old = dynamic_cast<Twb_GrBasic*>(ModalOwner)) old->CancelModal();
  }
  ModalFlags = flags;
  ModalOwner = flags != 0 ? owner : nullptr;
}

void Twb_MenuHandler::SetPopup(Twb_GrBasic* w) {
  if (Popup) Popup->SetVisible(false);
  Popup = w;
  if (w) ShowLater(w);
}

void Twb_MenuHandler::SetPopForm(Twb_GrBasic* l) {
  if (PopList) PopList->SetVisible(false);
  PopList = l;
  if (l) ShowLater(l);
}

void Twb_MenuHandler::Reset() {
  Hover = nullptr;
  if (Focus) Focus->SetFocused(false);
  Focus = nullptr;
  ModalFlags = 0;
  ModalOwner = nullptr;
}

void Twb_MenuHandler::UpdateMousePos(int x, int y) {
  if (x != MouseX || y != MouseY) LastMoveTime = wb_NowTime;
  MouseX = x;
  MouseY = y;
}

void Twb_MenuHandler::DrawAll() {
  // By index: a window's draw may add windows to the stack.
  for (int i = 0; i < FormList.Count(); ++i) FormList.Get(i)->Draw(*this);
  if (IStageRoutes* stage = StageRoutes()) stage->DrawTickerOnTop();
  const bool holding = wb_Cursor && wb_Cursor->Holding;
  if (Popup == nullptr && wb_NowTime - LastMoveTime > kHintDelayMs && !holding) {
    auto* w = dynamic_cast<Twb_GrBasic*>(Hover);
    if (w && w->ShowHint) w->DrawHint();
  }
  // Only the item slots that are dragged set the item, every frame.
  if (DragSource && DraggedItem != 0)
    WidgetPaint().DrawItemIcon(MouseX - 18, MouseY - 18, static_cast<uint16_t>(DraggedItem));
  DraggedItem = 0;
}

void Twb_MenuHandler::FrameDrawn() {
  // The hover of this frame belongs to this point: what waited for it goes on now.
  FHoverClaimed = true;
  FClaimX = MouseX;
  FClaimY = MouseY;
  RoutePending();
}

bool Twb_MenuHandler::HoldBack(const TPendingInput& e) {
  using K = TPendingInput::TKind;
  if (FRouting) return false;
  if (FPending.empty()) {
    if (!FHoverClaimed) return false;
    const bool button = e.Kind == K::MouseDown || e.Kind == K::MouseUp;
    const bool stale = button ? !ClaimedAt(e.X, e.Y) : e.Kind == K::DblClick && !ClaimedAt(MouseX, MouseY);
    if (!stale) return false;
  }
  FPending.push_back(e);
  // The next draw claims the hover where the button went down or up.
  if (FPending.size() == 1 && e.Kind != K::DblClick) UpdateMousePos(e.X, e.Y);
  return true;
}

void Twb_MenuHandler::RoutePending() {
  using K = TPendingInput::TKind;
  while (!FPending.empty()) {
    const TPendingInput e = FPending.front();
    const bool button = e.Kind == K::MouseDown || e.Kind == K::MouseUp;
    if ((button && !ClaimedAt(e.X, e.Y)) || (e.Kind == K::DblClick && !ClaimedAt(MouseX, MouseY))) {
      if (button) UpdateMousePos(e.X, e.Y);
      return;
    }
    FPending.erase(FPending.begin());
    // Each event under the guard of the host's own dispatch: a fault costs that event.
    const auto route = [&] {
      FRouting = true;
      struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
      } done{FRouting};
      uint16_t key = e.Key;
      char ch = e.Char;
      switch (e.Kind) {
        case K::MouseDown: MouseDown(e.Button, e.Shift, e.X, e.Y); break;
        case K::MouseUp: MouseUp(e.Button, e.Shift, e.X, e.Y); break;
        case K::MouseMove: MouseMove(e.Shift, e.X, e.Y); break;
        case K::DblClick: DblClick(); break;
        case K::KeyDown: KeyDown(key, e.Shift); break;
        case K::KeyUp: KeyUp(key, e.Shift); break;
        case K::KeyPress: KeyPress(ch); break;
      }
    };
    if (Application)
      Application->Guard(route);
    else
      route();
  }
}

std::string Twb_MenuHandler::LookUpServerName(const std::string& address) const {
  return ServerNameOfAddress(ReadServerList(ServerListFileName()), address);
}

bool Twb_MenuHandler::ModalExcludes(const TObject* w) const {
  if (ModalFlags == 0 || !dynamic_cast<const Twb_GrBasic*>(w)) return false;
  // A lock without an owner holds every widget (the keys are held the same way).
  auto* owner = dynamic_cast<const Twb_GrBasic*>(ModalOwner);
  return !owner || !owner->Contains(w);
}

// ---- Routers ----
//
// The mouse routers decide in a fixed order who gets an event: the scene's own modes,
// the open pop-up and pop-up list, the modal filter, the talk window's widget set, the
// cursor's pending action, the exclusive windows, the work in progress, the widget
// under the mouse and at last the object on the map or the bare ground.

namespace {
IStageRoutes* gStageRoutes = nullptr;

constexpr uint16_t kRaceMap = 6457;

bool IsHouseScene(uint16_t map) { return (map >= 21000 && map <= 21009) || (map >= 22000 && map <= 22006); }

// The held tool goes on with the work of its kind (1..4).
bool ToolFitsWork(uint8_t kind, uint16_t tool) {
  static constexpr uint16_t kKind1[] = {45010, 45023, 45035, 45039, 45403, 45423};
  static constexpr uint16_t kKind2[] = {45001, 45002, 45018, 45033, 45037, 45405, 45425};
  static constexpr uint16_t kKind3[] = {45007, 45021, 45034, 45038, 45401, 45421};
  static constexpr uint16_t kKind4[] = {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428};
  const auto in = [tool](const auto& list) { return std::find(std::begin(list), std::end(list), tool) != std::end(list); };
  switch (kind) {
    case 1: return in(kKind1);
    case 2: return in(kKind2);
    case 3: return in(kKind3);
    case 4: return in(kKind4);
    default: return false;
  }
}

bool Shown(const Twb_GrBasic* w) { return w && w->Visible; }

// The maps whose NPCs answer with the contest while the second socket is in use.
bool IsContestMap(int32_t map) { return map == 15044 || map == 15049; }
}  // namespace

IStageRoutes* StageRoutes() { return gStageRoutes; }

IStageRoutes* SetStageRoutes(IStageRoutes* routes) { return std::exchange(gStageRoutes, routes); }

IStageRoutes* PresentStageRoutes() {
  IStageRoutes* stage = gStageRoutes;
  return stage && stage->StagePresent() ? stage : nullptr;
}

bool Twb_MenuHandler::InPart(TUiPart part, const TObject* o) const {
  const Twb_GrBasic* window = UiGame().GamePart(part);
  return o && window && window->Contains(o);
}

bool Twb_MenuHandler::InBattle(const TUiInputState& state) const {
  return state.BattleRunning && UiGame().SceneKind() == kSceneBattle;
}

IStageRoutes* Twb_MenuHandler::InputStage() {
  IStageRoutes* stage = PresentStageRoutes();
  if (!stage || stage->InputBlocked()) return nullptr;
  if (!stage->ShowsIntro()) return stage;
  stage->LeaveIntro();
  return nullptr;
}

void Twb_MenuHandler::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (HoldBack({TPendingInput::TKind::MouseDown, button, shift, x, y})) return;
  if (!InputStage()) return;
  IUiGame& game = UiGame();
  const int scene = game.SceneKind();
  const bool left = button == TMouseButton::mbLeft, right = button == TMouseButton::mbRight;
  const TUiInputEvent press{TUiInputKind::MouseDown, button, shift, x, y};
  if (scene == kSceneSmallGame) {
    game.SceneModeInput(press);
    return;
  }
  if ((scene == kSceneDice && right) || scene == kSceneArtPreview) game.SceneModeInput(press);

  if (Popup && PressPopup(button, shift, x, y)) return;
  if (PopList && PressPagedList(PopList, left, shift, x, y)) return;
  // A modal dialog swallows presses on other windows; presses on the map pass.
  if (ModalExcludes(Hover)) return;
  if (wb_DZ_Handle) wb_DZ_Handle->MouseDown(x, y, button);
  if (ModalFlags != 0 && wb_DZ_Menu && wb_DZ_Menu->FOpen) return;
  if (CursorActionTakes(button, shift, x, y)) return;

  const TUiInputState state = game.InputState();
  Twb_Cursor* cursor = wb_Cursor;
  if (state.ActionTimerRunning && cursor && cursor->SkillKind == 4) game.ReportSkillAction(3);
  if (button == TMouseButton::mbMiddle) return;
  if (cursor && cursor->OneShot) {
    cursor->OneShot = 0;
    if (left)
      cursor->RunClickAction(button, shift, x, y);
    else
      cursor->CancelClickAction();
    // The resource work's action gives way to a press on anything but a resource.
    if (cursor->Kind != 63 || game.MapObjectKind(Hover) == TUiMapObject::ResourceObject) return;
    cursor->SetKind(0);
  }
  if (ExclusiveWindowSwallows()) return;
  if (scene == kSceneTileMap && cursor && cursor->Kind == 22 && state.CartNo == 0 && cursor->CursorMode != 2) {
    WorkPress(button, shift, x, y);
    return;
  }
  if (scene == kSceneTileMap && state.AdvancedWork) {
    if (game.MapObjectKind(Hover) == TUiMapObject::ResourceObject) return;
    game.EndWork();
    if (cursor) {
      cursor->SetKind(0);
      cursor->OneShot = 0;
    }
    game.SetActionTimerRunning(false);
    return;
  }

  if (left) {
    if (MouseFlags & 4) return;
    FocusHover();
    MouseFlags |= 3;
    if (Focus) {
      Focus->MouseDown(shift, x, y);
    } else if (Hover) {
      if (PressMapObject(state, shift, x, y)) return;
    } else if (ModalFlags == 0) {
      WalkPress(state, shift, x, y);
    }
  } else if (RightPress(state, shift, x, y)) {
    return;
  }

  if (MapOpen && (InPart(TUiPart::WorldMap, Hover) || InPart(TUiPart::SmallMap, Hover))) {
    MapOpen = 0;
    if (Twb_GrBasic* map = game.GamePart(TUiPart::WorldMap)) HideLater(map);
    return;
  }
  if (ShowMapOpen && InPart(TUiPart::ShowMap, Hover)) {
    ShowMapOpen = 0;
    if (Twb_GrBasic* map = game.GamePart(TUiPart::ShowMap)) HideLater(map);
    return;
  }
  if (ModalFlags == 0 && (scene == kSceneShipBuilding || scene == kSceneArtDemonstration)) game.SceneModeInput(press);
  if (Hover) return;
  if (InBattle(state)) {
    game.BattleInput(press);
    return;
  }
  if (scene == kSceneDice && left) game.SceneModeInput(press);
  if (!left) return;
  if (scene == kSceneTileMap && game.MapNo() == kRaceMap && state.Racing && wb_Commute)
    wb_Commute->SendMsg(std::string{'\x9B', '\x2A'});
}

bool Twb_MenuHandler::PressPopup(TMouseButton button, TShiftState shift, int x, int y) {
  const bool left = button == TMouseButton::mbLeft;
  if (dynamic_cast<IPagedPopup*>(Popup)) return ClickScrollPopup(button, shift, x, y);
  if (dynamic_cast<TB_SelectForm*>(Popup)) return ClickSelectPopup(button, shift, x, y);
  if (UiGame().IsRankingPopup(Popup)) {
    Twb_GrBasic* popup = std::exchange(Popup, nullptr);
    popup->SetVisible(false);
    CancelShow(popup);
    if (left) popup->MouseDown(shift, x, y);
    return true;
  }
  auto* hw = dynamic_cast<Twb_GrBasic*>(Hover);
  // A press on a child of the pop-up leaves it open.
  if (hw && hw->Parent == Popup && left) {
    hw->MouseDown(shift, x, y);
    return true;
  }
  Twb_GrBasic* popup = std::exchange(Popup, nullptr);
  popup->SetVisible(false);
  CancelShow(popup);
  if (Hover != popup) return false;
  if (left) popup->MouseDown(shift, x, y);
  return true;
}

bool Twb_MenuHandler::ClickScrollPopup(TMouseButton button, TShiftState shift, int x, int y) {
  return Popup && PressPagedList(Popup, button == TMouseButton::mbLeft, shift, x, y);
}

bool Twb_MenuHandler::PressPagedList(Twb_GrBasic*& slot, bool left, TShiftState shift, int x, int y) {
  auto* paged = dynamic_cast<IPagedPopup*>(slot);
  auto* hw = dynamic_cast<Twb_GrBasic*>(Hover);
  // The list's own scroll controls keep it open; the thumb takes the focus so that
  // the moves of the held button drag it.
  if (left && paged && hw &&
      (hw == paged->PopupThumb() || hw == paged->PopupPageUp() || hw == paged->PopupPageDown())) {
    if (hw == paged->PopupThumb()) SetFocus(hw);
    MouseFlags |= 3;
    if (Focus) hw->MouseDown(shift, x, y);
    return true;
  }
  Twb_GrBasic* closing = std::exchange(slot, nullptr);
  closing->SetVisible(false);
  CancelShow(closing);
  if (Focus && closing->Contains(Focus)) Focus = nullptr;
  // A press on the list is its own (it is not handed on a second time), and a right
  // press only closes the list.
  if (Hover == closing) {
    if (left) closing->MouseDown(shift, x, y);
    return true;
  }
  return !left;
}

bool Twb_MenuHandler::CursorActionTakes(TMouseButton button, TShiftState shift, int x, int y) {
  Twb_Cursor* cursor = wb_Cursor;
  if (!cursor || !cursor->ActionMode) return false;
  IUiGame& game = UiGame();
  const uint8_t mode = cursor->CursorMode;
  if (cursor->Kind == 45 && mode != 1 && mode != 2 && game.GamePart(TUiPart::GardenPractice)) {
    if (!CancelCursorAction(button, shift, x, y)) game.SetGardenPracticeDone();
    return true;
  }
  if (cursor->Kind == 48 && game.GamePart(TUiPart::RecipeChooser)) {
    if (!CancelCursorAction(button, shift, x, y)) game.ClearRecipeChoice();
    return true;
  }
  if (mode != 3) {
    CancelCursorAction(button, shift, x, y);
    return true;
  }
  return false;
}

bool Twb_MenuHandler::CancelCursorAction(TMouseButton button, TShiftState shift, int x, int y) {
  Twb_Cursor* cursor = wb_Cursor;
  if (!cursor) return false;
  if (cursor->Blocked) {
    Twb_ConfirmForm* box = Shown(wb_OKCancelForm) ? static_cast<Twb_ConfirmForm*>(wb_OKCancelForm)
                           : Shown(wb_OzmOKCancelForm) ? static_cast<Twb_ConfirmForm*>(wb_OzmOKCancelForm)
                                                       : nullptr;
    if (box && box->CancelButton) box->CancelButton->MouseDown(shift, x, y);
    return true;
  }
  if (auto* hb = dynamic_cast<Twb_Button*>(Hover);
      hb && (InPart(TUiPart::ControlPanel, hb) || InPart(TUiPart::TalkerSelection, hb))) {
    if (button == TMouseButton::mbRight)
      hb->RightMouseDown(shift, x, y);
    else
      hb->MouseDown(shift, x, y);
    return true;
  }
  if (PressNoteForm(button, shift, x, y)) return true;
  if (!UiGame().CancelCrafting(cursor->Kind)) return false;
  cursor->SetKind(0);
  cursor->SetActionMode(0);
  return true;
}

bool Twb_MenuHandler::PressNoteForm(TMouseButton button, TShiftState shift, int x, int y) {
  Twb_GrBasic* note = UiGame().GamePart(TUiPart::NoteForm);
  if (!note || !Hover || !note->Contains(Hover)) return false;
  if (button == TMouseButton::mbLeft)
    note->DblClick();
  else if (button == TMouseButton::mbRight)
    note->RightMouseDown(shift, x, y);
  return true;
}

bool Twb_MenuHandler::ExclusiveWindowSwallows() const {
  Twb_Cursor* cursor = wb_Cursor;
  const uint8_t mode = cursor ? cursor->CursorMode : 0;
  if (mode == 1 || mode == 2 || mode == 3) return false;
  IUiGame& game = UiGame();
  const bool onDialogue = Hover && Hover == game.GamePart(TUiPart::DialogueButton);
  const bool boxShown = Shown(wb_MessageForm) || Shown(wb_OKCancelForm);
  if (Twb_GrBasic* garden = game.GamePart(TUiPart::GardenPractice)) {
    const bool onGarden = Hover && garden->Contains(Hover);
    if (!onGarden && !onDialogue && !boxShown) return true;
  }
  if (Twb_GrBasic* party = game.GamePart(TUiPart::ContestPartySelection)) {
    const bool onParty = Hover && party->Contains(Hover);
    if (!onParty && !onDialogue && !boxShown && !Shown(wb_TextInputForm)) return true;
  }
  return false;
}

void Twb_MenuHandler::WorkPress(TMouseButton button, TShiftState shift, int x, int y) {
  IUiGame& game = UiGame();
  if (auto* hb = dynamic_cast<Twb_Button*>(Hover);
      hb && button == TMouseButton::mbLeft && InPart(TUiPart::ControlPanel, hb)) {
    hb->MouseDown(shift, x, y);
    return;
  }
  if (PressNoteForm(button, shift, x, y)) return;
  game.StopOwnFigure();
  const TUiInputState state = game.InputState();
  if (ToolFitsWork(state.WorkKind, state.HeldTool)) return;
  Twb_Cursor* cursor = wb_Cursor;
  const uint8_t slot = cursor ? cursor->ShortcutSlot : 255;
  if (cursor) cursor->SetKind(0);
  game.StopWorkByPress(slot);
}

bool Twb_MenuHandler::PressMapObject(const TUiInputState& state, TShiftState, int, int) {
  IUiGame& game = UiGame();
  const bool battle = InBattle(state);
  const bool modal = ModalFlags != 0;
  switch (game.MapObjectKind(Hover)) {
    case TUiMapObject::GroundItem:
    case TUiMapObject::Body:
      if (state.FaintValue > 30 && !battle) {
        AddNotice("昏迷中......");
        return true;
      }
      game.BeginCarry(Hover);
      break;
    case TUiMapObject::Npc:
      if (state.SelectionLocked) break;
      // On the contest maps over the second socket the NPC answers with the contest.
      if (wb_Commute && wb_Commute->FUseSecondSocket && IsContestMap(state.OwnMapNo)) {
        ClickContestNpc(game.NpcNumberOf(Hover));
        return true;
      }
      if (state.FaintValue > 70 && !battle) {
        AddNotice("昏迷中......");
        return true;
      }
      if (!modal) game.SelectNpc(Hover);
      break;
    case TUiMapObject::Horse:
      if (!state.SelectionLocked && !modal) game.ClickMapObject(Hover);
      break;
    case TUiMapObject::Figure:
    case TUiMapObject::ChildFigure:
      game.PressFigure(Hover);
      break;
    case TUiMapObject::HouseModule:
      if (game.SceneKind() == kSceneHouse) game.ClickMapObject(Hover);
      break;
    case TUiMapObject::Car:
    case TUiMapObject::Pet:
    case TUiMapObject::HeadquartersModule:
    case TUiMapObject::Cart:
    case TUiMapObject::GuessLight:
    case TUiMapObject::WishLight:
    case TUiMapObject::Boat:
    case TUiMapObject::ResourceObject:
    case TUiMapObject::SeaZoneEquipment:
      game.ClickMapObject(Hover);
      break;
    case TUiMapObject::None:
      break;
  }
  return false;
}

void Twb_MenuHandler::WalkPress(const TUiInputState& state, TShiftState shift, int x, int y) {
  IUiGame& game = UiGame();
  IStageRoutes* stage = PresentStageRoutes();
  const int scene = game.SceneKind();
  if (scene < 0 || state.MapInputLocked) return;
  if (wb_NowTime - MapChangeTime <= kWalkAfterMapChangeMs) return;
  if (state.CartNo != 0 || !stage || !stage->InGameStage()) return;
  if (x < 0 || x >= 800 || y < 0 || y >= 600) return;
  if (scene == kSceneTileMap || scene == kSceneElements || scene == kSceneHeadquarters || scene == kSceneHouse) {
    const char* refusal = state.Paralysed ? "麻痹中......"
                          : state.Sealed   ? "封穴中......"
                          : state.Fainted  ? "昏迷中......"
                          : state.AwaitingAnswer ? "稍待对方回应"
                                                 : nullptr;
    if (refusal) {
      AddNotice(refusal);
      return;
    }
    if (state.WalkLocked) return;
  }
  // Goals always have an even coordinate sum.
  const TPoint origin = game.ViewOrigin();
  int gx = x + origin.X;
  const int gy = y + origin.Y;
  if ((gx + gy) % 2 != 0) ++gx;
  switch (scene) {
    case kSceneTileMap:
      if (state.FollowsGroup || state.FigureOnCart || state.ActivityFive) return;
      if (state.OnShip)
        game.Walk(state.LeapArmed ? TUiWalk::SailLeap : TUiWalk::Sail, gx, gy);
      else
        game.Walk(state.LeapArmed ? TUiWalk::Leap : TUiWalk::OnTileMap, gx, gy);
      break;
    case kSceneElements:
      if (state.FollowsGroup) return;
      if (IsHouseScene(game.MapNo()) && game.HouseTakesPress(shift, gx, gy)) return;
      game.Walk(TUiWalk::InScene, gx, gy);
      break;
    case kSceneHeadquarters:
    case kSceneHouse:
      if (state.FollowsGroup) return;
      game.Walk(TUiWalk::InBuilding, gx, gy);
      break;
    case kSceneHeadquartersEditor:
    case kSceneHouseEditor:
    case kSceneSeaBaseEditor:
      game.SceneModeInput({TUiInputKind::MouseDown, TMouseButton::mbLeft, shift, x, y});
      break;
    default:
      break;
  }
}

bool Twb_MenuHandler::RightPress(const TUiInputState& state, TShiftState shift, int x, int y) {
  IUiGame& game = UiGame();
  const int scene = game.SceneKind();
  if (scene == kSceneHeadquartersEditor || scene == kSceneHouseEditor || scene == kSceneSeaBaseEditor)
    game.SceneModeInput({TUiInputKind::MouseDown, TMouseButton::mbRight, shift, x, y});
  if (MouseFlags & 2) return true;
  MouseFlags |= 4;
  if (auto* hw = dynamic_cast<Twb_GrBasic*>(Hover)) {
    hw->RightMouseDown(shift, x, y);
  } else if (Hover) {
    switch (game.MapObjectKind(Hover)) {
      case TUiMapObject::HouseModule:
      case TUiMapObject::ChildFigure: game.RightClickMapObject(Hover); break;
      case TUiMapObject::Horse:
        if (!state.SelectionLocked && ModalFlags == 0) game.RightClickMapObject(Hover);
        break;
      default: break;
    }
  } else if (wb_Cursor) {
    wb_Cursor->RearmLastAction();
  }
  // A right press on an editor pastes the clipboard into the control panel's editors.
  auto* editor = dynamic_cast<Twb_Editor*>(Hover);
  if (!editor) return false;
  std::string clip = Host().GetClipboardText();
  if (!clip.empty() && InPart(TUiPart::ControlPanel, editor))
    for (char c : clip) editor->InputChar(static_cast<uint8_t>(c));
  clip.clear();
  return true;
}

void Twb_MenuHandler::LeftClick(TMouseButton, TShiftState shift, int x, int y) {
  if (Popup) {
    Twb_GrBasic* popup = std::exchange(Popup, nullptr);
    popup->SetVisible(false);
    CancelShow(popup);
    if (Hover == popup) {
      popup->MouseDown(shift, x, y);
      return;
    }
  }
  if (MouseFlags & 4) return;
  FocusHover();
  MouseFlags |= 3;
  if (Focus) Focus->MouseDown(shift, x, y);
}

void Twb_MenuHandler::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (HoldBack({TPendingInput::TKind::MouseUp, button, shift, x, y})) return;
  if (!PresentStageRoutes()) return;
  if (wb_DZ_Handle) wb_DZ_Handle->MouseUp(x, y, button);
  IUiGame& game = UiGame();
  const int scene = game.SceneKind();
  const TUiInputEvent release{TUiInputKind::MouseUp, button, shift, x, y};
  const bool left = button == TMouseButton::mbLeft, right = button == TMouseButton::mbRight;
  if (scene == kSceneDice) {
    game.SceneModeInput(release);
    return;
  }
  if (scene == kSceneSmallGame) {
    if (right) MouseFlags &= ~4;
    game.SceneModeInput(release);
    return;
  }
  if (scene == kSceneShipBuilding || scene == kSceneArtDemonstration || scene == kSceneHeadquartersEditor ||
      scene == kSceneHouseEditor || scene == kSceneSeaBaseEditor)
    game.SceneModeInput(release);
  if (wb_Cursor && wb_Cursor->ActionMode) {
    if (left) MouseFlags &= ~2;
    if (right) MouseFlags &= ~4;
    return;
  }
  if (left) {
    MouseFlags &= ~3;
    if (MouseFlags & 4) return;
    // A carried ground item or body is dropped on what lies under the mouse.
    if (wb_Cursor && wb_Cursor->HeldObject) {
      game.EndHeldDrag(wb_Cursor->HeldObject, x, y);
      return;
    }
    // A drag ends at its source, which hands the widget under the mouse to its owner.
    if (DragSource) {
      DragSource->MouseUp(shift, x, y);
      return;
    }
    if (Focus) {
      Focus->MouseUp(shift, x, y);
      return;
    }
  } else if (right) {
    MouseFlags &= ~4;
    if (MouseFlags & 2) return;
    if (DragSource) {
      DragSource->RightMouseUp(shift, x, y);
      return;
    }
    if (Focus) Focus->RightMouseUp(shift, x, y);
  }
  if (!Hover && InBattle(game.InputState())) game.BattleInput(release);
}

void Twb_MenuHandler::MouseMove(TShiftState shift, int x, int y) {
  if (HoldBack({TPendingInput::TKind::MouseMove, TMouseButton::mbLeft, shift, x, y})) return;
  UpdateMousePos(x, y);
  IUiGame& game = UiGame();
  const int scene = game.SceneKind();
  const TUiInputEvent move{TUiInputKind::MouseMove, TMouseButton::mbLeft, shift, x, y};
  if (scene == kSceneSmallGame) {
    game.SceneModeInput(move);
    return;
  }
  if (scene == kSceneHeadquartersEditor || scene == kSceneHouseEditor || scene == kSceneSeaBaseEditor ||
      scene == kSceneDice || scene == kSceneShipBuilding || scene == kSceneArtDemonstration)
    game.SceneModeInput(move);
  if (!PresentStageRoutes()) return;
  if (MouseFlags & 1) {
    if (Focus) Focus->MouseMove(shift, x, y);
    return;
  }
  if (wb_DZ_Handle) wb_DZ_Handle->MouseMove(x, y);
  if (InBattle(game.InputState()))
    game.BattleInput(move);
  else if (auto* hb = dynamic_cast<Twb_Button*>(Hover); hb && scene >= 0)
    game.HoverButton(hb);
}

void Twb_MenuHandler::DblClick() {
  if (HoldBack({TPendingInput::TKind::DblClick})) return;
  if (!PresentStageRoutes()) return;
  auto* hw = dynamic_cast<Twb_GrBasic*>(Hover);
  if (ModalFlags != 0) {
    auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
    if (owner && hw && owner->Contains(hw)) hw->DblClick();
    return;
  }
  IUiGame& game = UiGame();
  if (Focus) Focus->DblClick();
  if (InBattle(game.InputState())) {
    game.BattleInput({TUiInputKind::DblClick});
    return;
  }
  if (Hover) game.MapObjectDblClick(Hover);
}
