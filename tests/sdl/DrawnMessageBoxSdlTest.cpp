// The SDL host's message box where the system has none: it draws its own box in the
// window (one of its own when none is open yet) and answers from the keys; where
// nobody can see it (the dummy video driver) it answers from what is queued, at once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/HostSdl.h"

namespace {

class DrawnMessageBoxSdl : public ::testing::Test {
 protected:
  void SetUp() override {
    // No display and no message-box service of the system: SDL's own box fails.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string why;
    host = CreateSdlHost(why);
    ASSERT_NE(host, nullptr) << why;
  }
  void TearDown() override { host.reset(); }
  static void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  std::unique_ptr<IHost> host;
};

TEST_F(DrawnMessageBoxSdl, KeysAnswerTheDrawnBox) {
  PushKey(SDLK_RETURN);
  EXPECT_EQ(host->MessageBox("\xD7\xD6\xD0\xCD", "caption", MB_OKCANCEL), IDOK);
  PushKey(SDLK_ESCAPE);
  EXPECT_EQ(host->MessageBox("text", "caption", MB_YESNO), IDNO);
  // Nothing queued: the cautious answer, without waiting.
  EXPECT_EQ(host->MessageBox("text", "caption", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(host->MessageBox("text", "caption", MB_OK), IDOK);
}

TEST_F(DrawnMessageBoxSdl, OverAnOpenWindowTheWindowStays) {
  ASSERT_TRUE(host->OpenWindow(800, 600, false));
  PushKey(SDLK_ESCAPE);
  EXPECT_EQ(host->MessageBox("text", "", MB_OKCANCEL), IDCANCEL);
  EXPECT_TRUE(host->CanDraw());
  // The window's close over the box is still heard by the program.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(host->MessageBox("text", "", MB_YESNO), IDNO);
  THostEvent e;
  bool sawQuit = false;
  while (host->PollEvent(e)) sawQuit |= e.Kind == THostEventKind::Quit;
  EXPECT_TRUE(sawQuit);
}

}  // namespace
