#include "ui/MenuHandler.h"

#include <algorithm>
#include <utility>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/ServerList.h"
#include "net/Commute.h"
#include "net/requests/GMRequests.h"
#include "platform/Application.h"
#include "platform/Host.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/DialogForm.h"
#include "ui/Editor.h"
#include "ui/GrBasic.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/PagedPopup.h"
#include "ui/StageRoutes.h"
#include "ui/TextInputForm.h"
#include "ui/GameInputSink.h"
#include "ui/TextEntry.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ComboBox.h"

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

void FreeFormLater(Twb_GrBasic* w) {
  if (!wb_MenuHandler) {
    delete w;
    return;
  }
  if (wb_MenuHandler->ModalOwner == w) wb_MenuHandler->SetModal(0, w);
  wb_MenuHandler->RemoveForm(w);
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
  ClearIfIn(w, FModalFocus);
  ForgetCovered(w);
  if (ModalOwner && w->Contains(ModalOwner)) EndModal();
}

void Twb_MenuHandler::ForgetCovered(const Twb_GrBasic* w) {
  std::erase_if(FCovered, [w](const TCoveredModal& c) { return w->Contains(c.Owner); });
  for (TCoveredModal& c : FCovered)
    if (c.Focus && w->Contains(c.Focus)) c.Focus = nullptr;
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
  if (FModalFocus == w) FModalFocus = nullptr;
  // Its children have forgotten themselves already: only W itself can be named.
  std::erase_if(FCovered, [w](const TCoveredModal& c) { return c.Owner == w; });
  std::erase_if(FOpeningsInTurn, [w](const TOpeningInTurn& o) { return o.Box == w; });
  for (TCoveredModal& c : FCovered)
    if (c.Focus == w) c.Focus = nullptr;
  if (ModalOwner == w) EndModal();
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
  // A hidden window waits for nothing any more.
  std::erase_if(FCovered, [w](const TCoveredModal& c) { return c.Owner == w; });
  if (ModalFlags != 0 && ModalOwner == w) EndModal();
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

  // A box that waited for its turn, one a frame, the first that came first: after the
  // hides (the box answered before it may be one of them), before the shows (a box
  // that shows later is on the screen in this frame).
  if (!FOpeningsInTurn.empty() && !AnswerBoxWaits() && !IsCoveredModal(FOpeningsInTurn.front().Box)) {
    TNotify opening = std::move(FOpeningsInTurn.front().Opening);
    FOpeningsInTurn.pop_front();
    if (opening) opening();
  }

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
  // A window that covered others and is asked again stays where it is among them.
  std::erase_if(FCovered, [owner](const TCoveredModal& c) { return owner && c.Owner == owner; });
  if (flags == 0) {
    // Owner only waited under the modal window: that one keeps its state.
    if (owner && owner != ModalOwner) return;
    EndModal();
    return;
  }
  auto* window = dynamic_cast<Twb_GrBasic*>(owner);
  // A window (a list, a shop, a feature's page) that wants the input while an answer
  // box waits for the player comes after the box: it waits under it, shown, and takes
  // the input once the box is answered. Put over the box it would hide the box and
  // leave it unanswerable.
  if (window && owner != ModalOwner && AnswerBoxWaits() && !IsAnswerBox(owner)) {
    FCovered.push_back({owner, flags, Focus && window->Contains(Focus) ? Focus : window});
    auto* box = static_cast<Twb_GrBasic*>(ModalOwner);
    if (Twb_GrBasic* form = TopFormContaining(box)) RaiseToTop(form);
    if (!Focus || !box->Contains(Focus)) SetFocus(FModalFocus && box->Contains(FModalFocus) ? FModalFocus : box);
    return;
  }
  // An answer box that was modal is not answered or closed for the player: a question
  // from the server (the free-PK notice, whose "no" ends the game) must not be
  // decided by a window that happens to arrive over it. It waits under the new one
  // and takes the input again once that is done. A window a box comes over takes the
  // input back once the box is answered. A window over a window takes the lock for
  // good: the furnace stays on the screen under the grade list it opened, and the map
  // takes presses again once the list and its prompt are done. A lock without an owner
  // is not kept: it is the newest one's to end.
  if (ModalFlags != 0 && ModalOwner && ModalOwner != owner && dynamic_cast<Twb_GrBasic*>(ModalOwner) &&
      (IsAnswerBox(ModalOwner) || IsAnswerBox(owner)))
    FCovered.push_back({ModalOwner, ModalFlags, Focus});
  ModalFlags = flags;
  ModalOwner = owner;
  FModalFocus = Focus && window && window->Contains(Focus) ? Focus : nullptr;
}

void Twb_MenuHandler::EndModal() {
  ModalFlags = 0;
  ModalOwner = nullptr;
  while (!FCovered.empty()) {
    const TCoveredModal c = FCovered.back();
    FCovered.pop_back();
    auto* w = dynamic_cast<Twb_GrBasic*>(c.Owner);
    Twb_GrBasic* form = w ? TopFormContaining(w) : nullptr;
    if (!form || !form->Visible || !w->Visible) continue;
    ModalFlags = c.Flags;
    ModalOwner = c.Owner;
    RaiseToTop(form);
    if (!Focus || !w->Contains(Focus)) SetFocus(c.Focus && w->Contains(c.Focus) ? c.Focus : w);
    FModalFocus = Focus && w->Contains(Focus) ? Focus : nullptr;
    return;
  }
}

bool Twb_MenuHandler::IsCoveredModal(const TObject* w) const {
  return w && std::any_of(FCovered.begin(), FCovered.end(), [w](const TCoveredModal& c) { return c.Owner == w; });
}

bool Twb_MenuHandler::IsAnswerBox(const TObject* o) {
  const auto* box = dynamic_cast<const Twb_DialogForm*>(o);
  return box && box->AnswerBox();
}

bool Twb_MenuHandler::AnswerBoxWaits() const { return ModalFlags != 0 && IsAnswerBox(ModalOwner); }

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
  FModalFocus = nullptr;
  FCovered.clear();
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
// Each event waits for the draw that claims the hover at its point and for a stage
// that takes input; then the game's input sink decides who gets it (the toolkit's own
// routing when the game installed none). The toolkit's steps below are what the sink
// builds on.

namespace {
IStageRoutes* gStageRoutes = nullptr;

}  // namespace

IStageRoutes* StageRoutes() { return gStageRoutes; }

IStageRoutes* SetStageRoutes(IStageRoutes* routes) { return std::exchange(gStageRoutes, routes); }

IStageRoutes* PresentStageRoutes() {
  IStageRoutes* stage = gStageRoutes;
  return stage && stage->StagePresent() ? stage : nullptr;
}

IStageRoutes* Twb_MenuHandler::InputStage() {
  IStageRoutes* stage = PresentStageRoutes();
  if (!stage || stage->InputBlocked()) return nullptr;
  if (!stage->ShowsIntro()) return stage;
  stage->LeaveIntro();
  return nullptr;
}

bool Twb_MenuHandler::PressPopup(TMouseButton button, TShiftState shift, int x, int y) {
  const bool left = button == TMouseButton::mbLeft;
  if (dynamic_cast<IPagedPopup*>(Popup)) return ClickScrollPopup(button, shift, x, y);
  if (dynamic_cast<TB_SelectForm*>(Popup)) return ClickSelectPopup(button, shift, x, y);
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

void Twb_MenuHandler::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (HoldBack({TPendingInput::TKind::MouseDown, button, shift, x, y})) return;
  if (!InputStage()) return;
  GameInputSink().MouseDown(*this, button, shift, x, y);
}

void Twb_MenuHandler::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (HoldBack({TPendingInput::TKind::MouseUp, button, shift, x, y})) return;
  if (!PresentStageRoutes()) return;
  GameInputSink().MouseUp(*this, button, shift, x, y);
}

void Twb_MenuHandler::MouseMove(TShiftState shift, int x, int y) {
  if (HoldBack({TPendingInput::TKind::MouseMove, TMouseButton::mbLeft, shift, x, y})) return;
  UpdateMousePos(x, y);
  GameInputSink().MouseMove(*this, shift, x, y);
}

void Twb_MenuHandler::DblClick() {
  if (HoldBack({TPendingInput::TKind::DblClick})) return;
  if (!PresentStageRoutes()) return;
  GameInputSink().DblClick(*this);
}

void Twb_MenuHandler::KeyDown(uint16_t& key, TShiftState shift) {
  // Keys keep their order behind a press that waits for the next draw.
  if (HoldBack({TPendingInput::TKind::KeyDown, TMouseButton::mbLeft, shift, 0, 0, key})) return;
  if (!InputStage()) return;
  GameInputSink().KeyDown(*this, key, shift);
}

void Twb_MenuHandler::KeyUp(uint16_t& key, TShiftState shift) {
  if (HoldBack({TPendingInput::TKind::KeyUp, TMouseButton::mbLeft, shift, 0, 0, key})) return;
  if (!PresentStageRoutes()) return;
  GameInputSink().KeyUp(*this, key, shift);
}

void Twb_MenuHandler::KeyPress(char& key) {
  if (HoldBack({TPendingInput::TKind::KeyPress, TMouseButton::mbLeft, 0, 0, 0, 0, key})) return;
  if (!PresentStageRoutes()) return;
  // Typed characters go to a focused editor or memo only, one byte at a time.
  if (auto* entry = dynamic_cast<ITextEntry*>(Focus)) entry->InputChar(static_cast<uint8_t>(key));
}

bool Twb_MenuHandler::ReleaseButton(TMouseButton button, TShiftState shift, int x, int y) {
  const bool left = button == TMouseButton::mbLeft, right = button == TMouseButton::mbRight;
  if (wb_Cursor && wb_Cursor->ActionMode) {
    if (left) MouseFlags &= ~2;
    if (right) MouseFlags &= ~4;
    return true;
  }
  if (left) {
    MouseFlags &= ~3;
    if (MouseFlags & 4) return true;
    // A carried ground item or body is dropped on what lies under the mouse.
    if (wb_Cursor && wb_Cursor->HeldObject) {
      UiGame().EndHeldDrag(wb_Cursor->HeldObject, x, y);
      return true;
    }
    // A drag ends at its source, which hands the widget under the mouse to its owner.
    if (DragSource) {
      DragSource->MouseUp(shift, x, y);
      return true;
    }
    if (Focus) {
      Focus->MouseUp(shift, x, y);
      return true;
    }
  } else if (right) {
    MouseFlags &= ~4;
    if (MouseFlags & 2) return true;
    if (DragSource) {
      DragSource->RightMouseUp(shift, x, y);
      return true;
    }
    if (Focus) Focus->RightMouseUp(shift, x, y);
  }
  return false;
}

bool Twb_MenuHandler::DblClickModal() {
  if (ModalFlags == 0) return false;
  auto* hw = dynamic_cast<Twb_GrBasic*>(Hover);
  auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
  if (owner && hw && owner->Contains(hw)) hw->DblClick();
  return true;
}

bool Twb_MenuHandler::KeyToModalOwner(uint16_t& key, TShiftState shift, bool down) {
  if (ModalFlags == 0) return false;
  auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
  if (owner && Focus && owner->Contains(Focus)) {
    if (down)
      Focus->KeyDown(key, shift);
    else
      Focus->KeyUp(key, shift);
  }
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


void Twb_MenuHandler::KeepGMCommand(const TNetGMCommand& command) {
  GMTarget = command.Target;
  GMKind = command.Kind;
  if (command.Value) GMValue = *command.Value;
  if (command.Kind2) GMKind2 = *command.Kind2;
  if (command.Text) GMText = *command.Text;
}
