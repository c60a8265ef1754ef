#pragma once
// SIGTERM and SIGINT while a modal box is up. A box of the window system (or one the
// host draws in a loop of its own) keeps the main loop from ever seeing the quit that
// a signal asks for, so a client halted on a box would outlive every "timeout" and
// every Ctrl+C. While a TModalBoxScope lives, either signal ends the process at once,
// as the signal's default would; outside one, the handler that was there before
// (SDL's, which turns the signal into a quit event for the main loop) runs as before.
//
// InstallBoxSignals chains in front of the handlers in place at the time of the call:
// call it after whatever installs those (the SDL host calls it after SDL_Init).

void InstallBoxSignals();

class TModalBoxScope {
 public:
  TModalBoxScope();
  ~TModalBoxScope();
  TModalBoxScope(const TModalBoxScope&) = delete;
  TModalBoxScope& operator=(const TModalBoxScope&) = delete;
};

// True while a box is up (a TModalBoxScope lives).
bool ModalBoxUp();
