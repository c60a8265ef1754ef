#include "platform/Application.h"

#include <poll.h>

#include <algorithm>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/DXTimer.h"
#include "platform/Host.h"

TApplication* Application = nullptr;

void Halt(int exitCode) { throw THalt{exitCode}; }

TApplication::TApplication() {
  if (!Application) Application = this;
}

TApplication::~TApplication() {
  if (Application == this) Application = nullptr;
}

void TApplication::AddUnit(std::string name, std::function<void()> initialization,
                           std::function<void()> finalization) {
  FUnits.push_back(TUnit{std::move(name), std::move(initialization), std::move(finalization), false});
}

void TApplication::InitializeUnits() {
  for (auto& unit : FUnits) {
    if (unit.Initialized) continue;
    // Marked first: a unit whose set-up halts half-way still gets its finalisation.
    unit.Initialized = true;
    if (unit.Init) unit.Init();
  }
}

void TApplication::FinalizeUnits() {
  for (auto it = FUnits.rbegin(); it != FUnits.rend(); ++it) {
    if (!it->Initialized) continue;
    it->Initialized = false;
    if (!it->Fini) continue;
    try {
      it->Fini();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "finalization of %s: %s\n", it->Name.c_str(), e.what());
    }
  }
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
  if (!FMainForm) FMainForm = form.get();
  FForms.push_back(std::move(form));
}

void TApplication::RunFormCreate(TForm* form) { form->FormCreate(); }

void TApplication::DestroyForms() {
  // In reverse order of creation: the secondary forms first, the main form last.
  for (auto it = FForms.rbegin(); it != FForms.rend(); ++it) {
    TForm* form = it->get();
    if (form->Destroyed) continue;
    form->Destroyed = true;
    try {
      form->FormDestroy();
    } catch (const THalt&) {
    } catch (const std::exception& e) {
      HandleException(e);
    }
  }
  FForms.clear();
  FMainForm = nullptr;
}

void TApplication::RegisterTimer(TDXTimer* timer) {
  if (std::find(FTimers.begin(), FTimers.end(), timer) == FTimers.end()) FTimers.push_back(timer);
}

void TApplication::UnregisterTimer(TDXTimer* timer) {
  FTimers.erase(std::remove(FTimers.begin(), FTimers.end(), timer), FTimers.end());
}

void TApplication::AddEventSource(IEventSource* source) {
  if (std::find(FSources.begin(), FSources.end(), source) == FSources.end()) FSources.push_back(source);
}

void TApplication::RemoveEventSource(IEventSource* source) {
  FSources.erase(std::remove(FSources.begin(), FSources.end(), source), FSources.end());
}

void TApplication::CountFrame() {
  ++FFramesRun;
  if (FFrameLimit != 0 && FFramesRun >= FFrameLimit) Terminate();
}

void TApplication::HandleException(const std::exception& e) {
  if (OnException) {
    try {
      OnException(e);
    } catch (...) {
    }
  }
  if (ErrorLogger) {
    try {
      ErrorLogger(std::string("unhandled exception: ") + e.what());
    } catch (...) {
    }
  }
}

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const THalt&) {
    throw;
  } catch (const std::exception& e) {
    HandleException(e);
  } catch (...) {
    HandleException(std::runtime_error("unknown exception"));
  }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  return Host().MessageBox(text, caption, flags);
}

void TApplication::Dispatch(const THostEvent& ev) {
  TForm* form = FMainForm;
  switch (ev.Kind) {
    case THostEventKind::Quit:
      CloseMainForm();
      return;
    case THostEventKind::Activate:
      FActive = true;
      if (OnActivate) OnActivate();
      return;
    case THostEventKind::Deactivate:
      FActive = false;
      if (OnDeactivate) OnDeactivate();
      return;
    default:
      break;
  }
  if (!form) return;
  switch (ev.Kind) {
    case THostEventKind::KeyDown: {
      uint16_t key = ev.Key;
      // Alt+F4 closes the window as the system's own key does, whatever the form made
      // of the key: the form hears it first, then the close is asked for.
      if (ev.Key == VK_F4 && (ev.Shift & ssAlt)) {
        try {
          form->KeyDown(key, ev.Shift);
        } catch (...) {
          CloseMainForm();
          throw;
        }
        CloseMainForm();
        break;
      }
      form->KeyDown(key, ev.Shift);
      break;
    }
    case THostEventKind::KeyUp: {
      uint16_t key = ev.Key;
      form->KeyUp(key, ev.Shift);
      break;
    }
    case THostEventKind::KeyPress: {
      char ch = static_cast<char>(ev.Char);
      form->KeyPress(ch);
      break;
    }
    case THostEventKind::MouseDown: form->MouseDown(ev.Button, ev.Shift, ev.X, ev.Y); break;
    case THostEventKind::MouseUp: form->MouseUp(ev.Button, ev.Shift, ev.X, ev.Y); break;
    case THostEventKind::MouseMove: form->MouseMove(ev.Shift, ev.X, ev.Y); break;
    case THostEventKind::DblClick: form->DblClick(); break;
    default: break;
  }
}

void TApplication::CloseMainForm() {
  if (TForm* form = FMainForm) {
    form->CloseRequested();
    if (form->CloseQuery()) Terminate();
  } else {
    Terminate();
  }
}

void TApplication::ProcessMessages() {
  THostEvent ev;
  while (!FTerminated && Host().PollEvent(ev)) Guard([&] { Dispatch(ev); });
  // Copy: a handler may add or remove a source (a socket opened or freed).
  auto sources = FSources;
  for (IEventSource* source : sources) {
    if (std::find(FSources.begin(), FSources.end(), source) == FSources.end()) continue;
    Guard([&] { source->Poll(0); });
  }
}

void TApplication::FireDueTimers() {
  // A snapshot, since a timer may be disabled while another fires. The outermost pass
  // reuses one kept between frames, so the steady loop allocates nothing; a pass
  // nested inside a timer's handler takes its own.
  std::vector<TDXTimer*> nested;
  std::vector<TDXTimer*>& timers = FFiringDepth == 0 ? FFiring : nested;
  timers.assign(FTimers.begin(), FTimers.end());
  struct TDepth {
    int& Depth;
    explicit TDepth(int& depth) : Depth(depth) { ++Depth; }
    ~TDepth() { --Depth; }
  } depth(FFiringDepth);
  for (TDXTimer* timer : timers) {
    if (FTerminated) return;
    if (std::find(FTimers.begin(), FTimers.end(), timer) == FTimers.end()) continue;
    Guard([&] { timer->FireIfDue(GetTickCount()); });
  }
}

namespace {

// Waits up to ms for any of the handles to become ready.
void WaitOnHandles(const std::vector<TWaitHandle>& handles, int ms) {
  thread_local std::vector<pollfd> fds;
  fds.clear();
  for (const TWaitHandle& h : handles) {
    pollfd p{};
    p.fd = h.Fd;
    p.events = static_cast<short>((h.Read ? POLLIN | POLLRDHUP : 0) | (h.Write ? POLLOUT : 0));
    fds.push_back(p);
  }
  ::poll(fds.data(), fds.size(), ms);  // an interrupted wait just ends early
}

}  // namespace

void TApplication::Wait(uint32_t ms) {
  if (ms == 0) return;
  if (!Host().VirtualTime()) {
    bool any = false, due = false;
    FWaitHandles.clear();
    for (IEventSource* source : FSources) {
      if (!source->Active()) continue;
      any = true;
      if (!source->AddWaitHandles(FWaitHandles)) due = true;
    }
    if (any) {
      if (due) return;  // the next pass delivers it
      // The window's events cannot be waited for together with descriptors: wait on
      // every source's descriptors in short slices and let the next pass read the
      // window's events.
      WaitOnHandles(FWaitHandles, static_cast<int>(std::min<uint32_t>(ms, 4)));
      return;
    }
  }
  Host().WaitForEvents(ms);
}

void TApplication::Step() {
  ProcessMessages();
  if (FTerminated) return;
  FireDueTimers();
  if (FTerminated) return;
  uint32_t next = 10;
  const uint32_t now = GetTickCount();
  for (TDXTimer* t : FTimers) next = std::min(next, t->TimeToNextTick(now));
  Wait(next);
}

void TApplication::Run() {
  while (!FTerminated) Step();
}

void TForm::SetCaption(const std::string& gbkText) {
  FCaption = gbkText;
  if (Application && Application->MainForm() == this) Host().SetCaption(gbkText);
}

void TForm::Close() {
  if (!Application || Application->MainForm() != this) return;
  if (CloseQuery()) Application->Terminate();
}

int ParamCount() {
  if (!Application || Application->Params().empty()) return 0;
  return static_cast<int>(Application->Params().size()) - 1;
}

std::string ParamStr(int index) {
  if (!Application || index < 0 || index >= static_cast<int>(Application->Params().size())) return {};
  return Application->Params()[static_cast<size_t>(index)];
}
