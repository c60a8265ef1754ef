#pragma once
// The application object: unit set-up and finalisation in order, the forms, the
// idle loop that fires the frame timers, event dispatch from the host and from the
// sockets, and the halt path.
//
// Halt() throws THalt; main() catches it, runs the forms' destroy steps and the
// unit finalisation in reverse, and exits with its code. An ordinary exception that
// leaves an event handler is caught by the dispatcher: the rest of that handler is
// skipped, OnException (when set) sees it, and one error-log line is written.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/Types.h"

class TForm;
class TDXTimer;

struct THalt {
  int ExitCode = 0;
};

[[noreturn]] void Halt(int exitCode = 0);

// A descriptor whose readiness means an event source has something to deliver.
struct TWaitHandle {
  int Fd = -1;
  bool Read = false;   // input waits (or the peer closed)
  bool Write = false;  // output is possible (a connect finished)
};

// Something that delivers events on the main thread between frames (the sockets).
class IEventSource {
 public:
  virtual ~IEventSource() = default;
  // Delivers what is ready, waiting at most timeoutMs for something to arrive.
  virtual void Poll(int timeoutMs) = 0;
  // True while it has anything that may deliver events.
  virtual bool Active() const = 0;
  // Adds what the loop's wait must watch for this source's events, so that one wait
  // covers every source. False when an event is due without any waiting.
  virtual bool AddWaitHandles(std::vector<TWaitHandle>& handles) const = 0;
};

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Units: set-up runs in the order added, finalisation in reverse, and only for the
  // units whose set-up ran.
  void AddUnit(std::string name, std::function<void()> initialization, std::function<void()> finalization);
  void InitializeUnits();
  void FinalizeUnits();

  // Creates a form and runs its creation step; the first form is the main form.
  // The form is kept even when its creation step halts, so that its destroy step runs.
  template <class F, class... Args>
  F* CreateForm(Args&&... args) {
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    F* raw = form.get();
    AdoptForm(std::move(form));
    RunFormCreate(raw);
    return raw;
  }
  // Runs the destroy steps of all forms, the main form last, and frees them.
  void DestroyForms();
  TForm* MainForm() const { return FMainForm; }

  // The message loop: until Terminate (the main form closed, or the frame limit).
  void Run();
  // One pass of the loop: events, due timers, then waiting for the next timer.
  void Step();
  // Delivers pending host and socket events without firing timers or waiting.
  void ProcessMessages();
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }
  // The window is closed (its close button, Alt+F4): the main form hears of it and,
  // unless it keeps the window open, the loop ends.
  void CloseMainForm();

  // Timers register themselves while enabled.
  void RegisterTimer(TDXTimer* timer);
  void UnregisterTimer(TDXTimer* timer);
  void AddEventSource(IEventSource* source);
  void RemoveEventSource(IEventSource* source);

  // Ends the loop after this many frame-timer ticks (0: no limit).
  void SetFrameLimit(uint64_t frames) { FFrameLimit = frames; }
  uint64_t FramesRun() const { return FFramesRun; }
  void CountFrame();

  // Runs an event handler under the guard described above.
  void Guard(const std::function<void()>& handler);
  void HandleException(const std::exception& e);

  // Modal message box through the host (texts GBK).
  int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);

  bool Active() const { return FActive; }

  // The command line: parameter 0 is the program, 1.. the arguments as given (bytes).
  void SetParams(std::vector<std::string> params) { FParams = std::move(params); }
  const std::vector<std::string>& Params() const { return FParams; }

  // Events of the application, as the main form installs them.
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  std::function<void(const std::exception&)> OnException;
  // Where a dropped exception is written (the error log, once it exists).
  std::function<void(const std::string&)> ErrorLogger;

 private:
  struct TUnit {
    std::string Name;
    std::function<void()> Init, Fini;
    bool Initialized = false;
  };
  void AdoptForm(std::unique_ptr<TForm> form);
  void RunFormCreate(TForm* form);
  void Dispatch(const THostEvent& event);
  void FireDueTimers();
  void Wait(uint32_t ms);

  std::vector<TUnit> FUnits;
  std::vector<std::unique_ptr<TForm>> FForms;
  TForm* FMainForm = nullptr;
  std::vector<TDXTimer*> FTimers;
  std::vector<TDXTimer*> FFiring;  // the timers of the running pass (see FireDueTimers)
  int FFiringDepth = 0;
  std::vector<IEventSource*> FSources;
  std::vector<TWaitHandle> FWaitHandles;  // kept between waits: the loop allocates nothing
  bool FTerminated = false;
  bool FActive = true;
  uint64_t FFrameLimit = 0;
  uint64_t FFramesRun = 0;
  std::vector<std::string> FParams;
};

// The application's command line: the count of its arguments and each by number.
int ParamCount();
std::string ParamStr(int index);

// The one application object, created by main.
extern TApplication* Application;

// The base of every operating-system form. Input reaches the main form only.
class TForm {
 public:
  virtual ~TForm() = default;
  virtual void FormCreate() {}
  virtual void FormDestroy() {}

  virtual void KeyDown(uint16_t& key, TShiftState shift) { (void)key, (void)shift; }
  virtual void KeyUp(uint16_t& key, TShiftState shift) { (void)key, (void)shift; }
  virtual void KeyPress(char& key) { (void)key; }
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void MouseMove(TShiftState shift, int x, int y) { (void)shift, (void)x, (void)y; }
  virtual void DblClick() {}
  // The player closed the window (its close button, or the system's close keys); the
  // close is asked with CloseQuery next.
  virtual void CloseRequested() {}
  // Asked when the window is closed; false keeps the program running.
  virtual bool CloseQuery() { return true; }

  void SetCaption(const std::string& gbkText);
  const std::string& Caption() const { return FCaption; }
  // Closing the main form ends the message loop.
  void Close();

  bool Destroyed = false;

 private:
  std::string FCaption;
};
