// Typing Chinese with the desktop's input method: the UTF-8 text SDL reports goes
// through the real host, arrives as GBK bytes one at a time and, through the window
// stack, lands in the focused editor.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Host.h"
#include "platform/sdl/HostSdl.h"
#include "ui/Editor.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "ui/SharedInterface.h"
#include "ui/StageRoutes.h"

namespace {

struct TStagePastIntro final : IStageRoutes {
  bool StagePresent() const override { return true; }
  bool InputBlocked() const override { return false; }
  bool ShowsIntro() const override { return false; }
  void LeaveIntro() override {}
  void NoteAltF4() override {}
  void DrawTickerOnTop() override {}
};

void PushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(TypedText, ChineseFromTheInputMethodReachesTheFocusedEditorAsGbk) {
  std::string whyNot;
  const std::unique_ptr<IHost> host = CreateSdlHost(whyNot);
  if (!host) GTEST_SKIP() << "no SDL video: " << whyNot;
  SDL_StartTextInput();
  TStagePastIntro stage;
  CreateSharedInterface();
  SetStageRoutes(&stage);
  {
    Twb_Form window;
    window.SetBounds(100, 100, 300, 60);
    wb_MenuHandler->AddForm(&window);
    auto* editor = new Twb_Editor(&window);
    editor->SetBounds(10, 10, 200, 20);
    wb_MenuHandler->SetFocus(editor);

    PushText("\xE4\xB8\xAD\xE6\x96\x87" "a");  // "中文a" in UTF-8
    PushText("\xE5\x90\x8D");                  // "名"
    THostEvent ev;
    int bytes = 0;
    while (host->PollEvent(ev)) {
      if (ev.Kind != THostEventKind::KeyPress) continue;
      char c = static_cast<char>(ev.Char);
      wb_MenuHandler->KeyPress(c);
      ++bytes;
    }
    EXPECT_EQ(bytes, 7);
    EXPECT_EQ(editor->Text, "\xD6\xD0\xCE\xC4" "a" "\xC3\xFB");
    EXPECT_EQ(editor->Text, "中文a名");
    EXPECT_EQ(editor->Caret, 7);
    wb_MenuHandler->RemoveForm(&window);
  }
  SetStageRoutes(nullptr);
  FreeSharedInterface();
}

}  // namespace
