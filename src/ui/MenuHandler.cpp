#include "ui/MenuHandler.h"

#include <algorithm>
#include <unordered_set>

#include "shell/stage/StageCtrl.h"
#include "ui/FrameClock.h"
#include "ui/GrBasic.h"

Twb_MenuHandler* wb_MenuHandler = nullptr;

namespace {
void Erase(std::vector<Twb_GrBasic*>& list, const Twb_GrBasic* w) {
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
}
}  // namespace

Twb_MenuHandler::~Twb_MenuHandler() {
  std::unordered_set<Twb_GrBasic*> freed;
  for (Twb_GrBasic* w : FreeQueue) {
    if (!freed.insert(w).second) continue;
    RemoveForm(w);
    delete w;
  }
}

void Twb_MenuHandler::AddForm(Twb_GrBasic* w) {
  FormList.push_back(w);
  ++FormCount;
}

bool Twb_MenuHandler::OnStack(const Twb_GrBasic* w) const {
  return std::find(FormList.begin(), FormList.end(), w) != FormList.end();
}

void Twb_MenuHandler::RemoveForm(Twb_GrBasic* w) {
  auto it = std::find(FormList.begin(), FormList.end(), w);
  if (it == FormList.end()) return;
  FormList.erase(it);
  --FormCount;
  if (Focus && w->Contains(Focus)) Focus = nullptr;
  if (Hover && w->Contains(Hover)) Hover = nullptr;
  // The stage drawing sends a leave event to the remembered hover: it must not be
  // left pointing into a window that is about to be freed.
  if (LastHover && w->Contains(LastHover)) LastHover = nullptr;
  if (Popup && w->Contains(Popup)) Popup = nullptr;
  if (ModalOwner && w->Contains(ModalOwner)) {
    ModalFlags = 0;
    ModalOwner = nullptr;
  }
  // A queued show or hide of a window that leaves the stack would reach it after it
  // may have been freed.
  Erase(ShowQueue, w);
  Erase(HideQueue, w);
}

Twb_GrBasic* Twb_MenuHandler::TopFormContaining(const TObject* w) const {
  for (auto it = FormList.rbegin(); it != FormList.rend(); ++it)
    if ((*it)->Contains(w)) return *it;
  return nullptr;
}

void Twb_MenuHandler::RaiseToTop(Twb_GrBasic* w) {
  auto it = std::find(FormList.begin(), FormList.end(), w);
  if (it == FormList.end()) return;
  FormList.erase(it);
  FormList.push_back(w);
}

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
  if (OnStack(w)) w->SetVisible(show);
  if (show) return;
  if (w->Contains(Focus)) {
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

  std::vector<Twb_GrBasic*> frees;
  frees.swap(FreeQueue);
  std::unordered_set<Twb_GrBasic*> freed;
  for (Twb_GrBasic* w : frees) {
    if (!freed.insert(w).second) continue;  // queued twice: free once
    RemoveForm(w);
    if (Focus && w->Contains(Focus)) Focus = nullptr;
    if (Hover && w->Contains(Hover)) Hover = nullptr;
    Erase(ShowQueue, w);
    Erase(HideQueue, w);
    delete w;
  }
}

void Twb_MenuHandler::SetModal(uint8_t flags, TObject* owner) {
  // An overlapping modal cancels the shared dialog that was modal; the shared dialogs
  // hook in here when they exist.
  ModalFlags = flags;
  ModalOwner = flags != 0 ? owner : nullptr;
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
  for (size_t i = 0; i < FormList.size(); ++i) FormList[i]->Draw(*this);
  if (Popup == nullptr && wb_NowTime - LastMoveTime > 400) {
    auto* w = dynamic_cast<Twb_GrBasic*>(Hover);
    if (w && w->ShowHint) w->DrawHint();
  }
}

bool Twb_MenuHandler::ModalExcludes(const TObject* w) const {
  auto* owner = dynamic_cast<const Twb_GrBasic*>(ModalOwner);
  return ModalFlags != 0 && owner && dynamic_cast<const Twb_GrBasic*>(w) && !owner->Contains(w);
}

// ---- Routers ----

void Twb_MenuHandler::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Twb_StageCtrl* stage = wb_StageCtrl;
  if (!stage || stage->FInputBlocked) return;
  if (stage->FStage == 0) {
    stage->ChangeStage();  // the intro gives way to the login
    return;
  }
  const bool left = button == TMouseButton::mbLeft;
  if (Popup) {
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

void Twb_MenuHandler::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!wb_StageCtrl) return;
  if (button == TMouseButton::mbLeft) {
    MouseFlags &= ~3;
    if (MouseFlags & 4) return;
    if (Focus) Focus->MouseUp(shift, x, y);
  } else if (button == TMouseButton::mbRight) {
    MouseFlags &= ~4;
    if (MouseFlags & 2) return;
    if (Focus) Focus->RightMouseUp(shift, x, y);
  }
}

void Twb_MenuHandler::MouseMove(TShiftState shift, int x, int y) {
  UpdateMousePos(x, y);
  if (!wb_StageCtrl) return;
  if (MouseFlags & 1) {
    if (Focus) Focus->MouseMove(shift, x, y);
  }
}

void Twb_MenuHandler::DblClick() {
  if (!wb_StageCtrl) return;
  auto* hw = dynamic_cast<Twb_GrBasic*>(Hover);
  if (ModalFlags != 0) {
    auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
    if (owner && hw && owner->Contains(hw)) hw->DblClick();
    return;
  }
  if (Focus) Focus->DblClick();
}

void Twb_MenuHandler::KeyDown(uint16_t& key, TShiftState shift) {
  Twb_StageCtrl* stage = wb_StageCtrl;
  if (!stage || stage->FInputBlocked) return;
  if (stage->FStage == 0) {
    stage->ChangeStage();
    return;
  }
  if (key == VK_F4 && (shift & ssAlt)) stage->FAltF4 = true;
  if (ModalFlags != 0) {
    auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
    if (owner && Focus && owner->Contains(Focus)) Focus->KeyDown(key, shift);
    return;
  }
  // The hotkeys and the editors' keys join here with their windows.
}

void Twb_MenuHandler::KeyUp(uint16_t& key, TShiftState shift) {
  if (!wb_StageCtrl) return;
  if (ModalFlags != 0) {
    auto* owner = dynamic_cast<Twb_GrBasic*>(ModalOwner);
    if (owner && Focus && owner->Contains(Focus)) Focus->KeyUp(key, shift);
    return;
  }
  if (Focus) Focus->KeyUp(key, shift);
}

void Twb_MenuHandler::KeyPress(char& key) {
  if (!wb_StageCtrl) return;
  // Typed characters go to the focused editor only; there is none yet.
  (void)key;
}
