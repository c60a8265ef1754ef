#include "ui/MenuHandler.h"

#include <algorithm>
#include <utility>

#include "engine/util/FrameClock.h"
#include "engine/util/ServerList.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/GrBasic.h"
#include "ui/PopForm.h"
#include "ui/ScrollButton.h"
#include "ui/StageRoutes.h"
#include "ui/TextEntry.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ComboBox.h"

Twb_MenuHandler* wb_MenuHandler = nullptr;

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
  if (IStageRoutes* stage = StageRoutes()) stage->DrawScreenMessages();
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

namespace {
IStageRoutes* gStageRoutes = nullptr;

IStageRoutes* PresentStage() {
  IStageRoutes* stage = gStageRoutes;
  return stage && stage->StagePresent() ? stage : nullptr;
}

// The map view's scroll request of an arrow key; 0 for any other key.
int MapScrollOfKey(uint16_t key) {
  switch (key) {
    case VK_DOWN:
      return 1;
    case VK_RIGHT:
      return 2;
    case VK_UP:
      return 3;
    case VK_LEFT:
      return 4;
    default:
      return 0;
  }
}
}  // namespace

IStageRoutes* StageRoutes() { return gStageRoutes; }

IStageRoutes* SetStageRoutes(IStageRoutes* routes) { return std::exchange(gStageRoutes, routes); }

void Twb_MenuHandler::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  IStageRoutes* stage = PresentStage();
  if (!stage || stage->InputBlocked()) return;
  if (stage->ShowsIntro()) {
    stage->LeaveIntro();
    return;
  }
  const bool left = button == TMouseButton::mbLeft;
  if (dynamic_cast<TB_SelectForm*>(Popup)) {
    if (ClickSelectPopup(button, shift, x, y)) return;
  } else if (Popup) {
    auto* hw = dynamic_cast<Twb_GrBasic*>(Hover);
    if (hw && hw->Parent == Popup && left) {
      hw->MouseDown(shift, x, y);
      return;
    }
    Twb_GrBasic* popup = Popup;
    popup->SetVisible(false);
    CancelShow(popup);
    Popup = nullptr;
    if (Hover == popup) {
      if (left) popup->MouseDown(shift, x, y);
      return;
    }
  }
  if (PopList && ClosePopList(left, shift, x, y)) return;
  if (ModalExcludes(Hover)) return;
  if (button == TMouseButton::mbMiddle) return;
  if (left) {
    if (MouseFlags & 4) return;
    FocusHover();
    MouseFlags |= 3;
    if (Focus) Focus->MouseDown(shift, x, y);
    // Presses on map objects and on the bare map belong to the scene.
    return;
  }
  if (MouseFlags & 2) return;
  MouseFlags |= 4;
  if (auto* hw = dynamic_cast<Twb_GrBasic*>(Hover)) hw->RightMouseDown(shift, x, y);
}

bool Twb_MenuHandler::ClosePopList(bool left, TShiftState shift, int x, int y) {
  auto* list = dynamic_cast<TOzm_PopForm*>(PopList);
  auto* hw = dynamic_cast<Twb_GrBasic*>(Hover);
  // The list's own scroll controls keep it open; the thumb takes the focus so that
  // the moves of the held button drag it.
  if (left && list && hw &&
      (hw == list->Thumb || hw == list->PageUpButton || hw == list->PageDownButton)) {
    if (hw == list->Thumb) SetFocus(hw);
    MouseFlags |= 3;
    if (Focus) hw->MouseDown(shift, x, y);
    return true;
  }
  Twb_GrBasic* closing = PopList;
  closing->SetVisible(false);
  CancelShow(closing);
  PopList = nullptr;
  if (Focus && closing->Contains(Focus)) Focus = nullptr;
  // A press on the list is its own (it is not handed on a second time), and a right
  // press only closes the list.
  if (Hover == closing) {
    if (left) closing->MouseDown(shift, x, y);
    return true;
  }
  return !left;
}

void Twb_MenuHandler::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!PresentStage()) return;
  if (button == TMouseButton::mbLeft) {
    MouseFlags &= ~3;
    if (MouseFlags & 4) return;
    // A drag ends at its source, which hands the widget under the mouse to its owner.
    if (DragSource)
      DragSource->MouseUp(shift, x, y);
    else if (Focus)
      Focus->MouseUp(shift, x, y);
  } else if (button == TMouseButton::mbRight) {
    MouseFlags &= ~4;
    if (MouseFlags & 2) return;
    if (DragSource)
      DragSource->RightMouseUp(shift, x, y);
    else if (Focus)
      Focus->RightMouseUp(shift, x, y);
  }
}

void Twb_MenuHandler::MouseMove(TShiftState shift, int x, int y) {
  UpdateMousePos(x, y);
  if (!PresentStage()) return;
  if (MouseFlags & 1) {
    if (Focus) Focus->MouseMove(shift, x, y);
  }
}

void Twb_MenuHandler::DblClick() {
  if (!PresentStage()) return;
  auto* hw = dynamic_cast<Twb_GrBasic*>(Hover);
  if (ModalFlags != 0) {
    auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
    if (owner && hw && owner->Contains(hw)) hw->DblClick();
    return;
  }
  if (Focus) Focus->DblClick();
}

void Twb_MenuHandler::KeyDown(uint16_t& key, TShiftState shift) {
  IStageRoutes* stage = PresentStage();
  if (!stage || stage->InputBlocked()) return;
  if (stage->ShowsIntro()) {
    stage->LeaveIntro();
    return;
  }
  if (key == VK_F4 && (shift & ssAlt)) stage->NoteAltF4();
  if (const int request = MapScrollOfKey(key)) stage->ScrollMap(request);
  if (ModalFlags != 0) {
    auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
    if (owner && Focus && owner->Contains(Focus)) Focus->KeyDown(key, shift);
    return;
  }
  // The hotkeys join here with their windows. A focused editor or memo takes the key.
  if (Focus && dynamic_cast<ITextEntry*>(Focus)) Focus->KeyDown(key, shift);
}

void Twb_MenuHandler::KeyUp(uint16_t& key, TShiftState shift) {
  IStageRoutes* stage = PresentStage();
  if (!stage) return;
  if (MapScrollOfKey(key)) stage->ScrollMap(0);
  if (ModalFlags != 0) {
    auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
    if (owner && Focus && owner->Contains(Focus)) Focus->KeyUp(key, shift);
    return;
  }
  if (Focus) Focus->KeyUp(key, shift);
}

void Twb_MenuHandler::KeyPress(char& key) {
  if (!PresentStage()) return;
  // Typed characters go to a focused editor or memo only, one byte at a time.
  if (auto* entry = dynamic_cast<ITextEntry*>(Focus)) entry->InputChar(static_cast<uint8_t>(key));
}
