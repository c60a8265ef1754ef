#pragma once
// The talk window and its small widget set. TDZ_Handle is the set's input hub: the
// window stack's routers hand it every press, release, move and key, it records the
// mouse, the button and the key, and passes them on to TDZ_Menu, the owner of three
// windows:
// - TTalk, the talk window of NPC 46004 on map 2000: a picture of the NPC, a line of
//   text and four choices. It holds the interface modal while it is shown and closes
//   150 ms after a choice is clicked; the choice is reported nowhere.
// - TTest, a panel of buttons, edit boxes, combo boxes, a scroll bar and a list, and
//   TLook, a browser of the interface pictures by number. Both are made hidden and
//   nothing shows them.
// The main form makes the hub and then the menu at every surface set-up (after the
// interface picture cache, since the windows look up their pictures when they are
// made), frees them in the other order with the surfaces, and draws the menu after
// everything else of the frame, so that its windows lie above all others.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hud/DZ_Widgets.h"
#include "platform/Types.h"
#include "ui/WidgetSetInput.h"
#include "world/LinkedGlobal.h"
#include "world/TalkWindowLink.h"

class TDZ_Handle : public IWidgetSetInput {
 public:
  int32_t FMouseX = 0, FMouseY = 0;
  uint8_t FButton = 0;  // 0 left, 1 right, 2 middle
  uint16_t FKey = 0;

  void MouseDown(int x, int y, TMouseButton button) override;
  void MouseUp(int x, int y, TMouseButton button) override;
  // Nothing when the mouse has not moved since the last event.
  void MouseMove(int x, int y) override;
  // The keypad's digits 96..105 arrive as the digits 48..57.
  void KeyDown(uint16_t key) override;
};

class TDZ_Menu;

class TTalk {
 public:
  static constexpr uint16_t kNpc = 46004;
  static constexpr uint16_t kMap = 2000;
  static constexpr uint32_t kCloseDelayMs = 150;

  // Owner: the menu whose open flag follows the window; none for a window alone.
  TTalk(const TDZ_Handle& hub, TDZ_Menu* owner);

  uint8_t FShown = 0;
  uint16_t FNpcNo = 0;
  TRect FSrc{};
  int32_t FBackground = -1;  // "tlk002"
  int32_t FX = 100, FY = 100;
  std::string FText;
  int32_t FWidth = 593, FHeight = 377;
  uint8_t FClosing = 0;
  uint32_t FCloseTime = 0;  // frame clock of the click
  TDZ_ListBox FList;

  // Opens for NPC 46004 while the scene's map is 2000; any other does nothing.
  void Open(uint16_t npcNo);
  void Close();
  void MouseDown();
  void MouseMove() { FList.MouseMove(); }
  void Draw();

 private:
  const TDZ_Handle& FHub;
  TDZ_Menu* FOwner;
  bool UnderMouse() const;
};

class TTest {
 public:
  explicit TTest(const TDZ_Handle& hub);
  uint8_t FShown = 0;
  int32_t FX = 120, FY = 80;
  std::vector<std::unique_ptr<TDZ_Button>> FButtons;
  std::vector<std::unique_ptr<TDZ_EditBox>> FEdits;
  std::vector<std::unique_ptr<TDZ_ComboBox>> FCombos;
  TDZ_ScrollBar FScroll;
  TDZ_ListBox FList;
  void MouseDown(TMouseButton button);
  void MouseUp();
  void MouseMove();
  void KeyDown(uint16_t key);
  void Draw();
};

class TLook {
 public:
  static constexpr int32_t kLastPicture = 1400;
  explicit TLook(const TDZ_Handle& hub);
  uint8_t FShown = 0;
  int32_t FPicture = 0;  // 0..1400
  int32_t FX = 0, FY = 0;
  // Steps of its buttons: back 10, back 1, on 1, on 10.
  std::vector<std::unique_ptr<TDZ_Button>> FSteps;
  void MouseDown();
  void Draw();
};

class TDZ_Menu : public ITalkWindowOwner {
 public:
  // Makes the talk window, the browser and the panel, in that order.
  explicit TDZ_Menu(const TDZ_Handle& hub);
  // An open talk window closes with the menu: the interface is not left modal.
  ~TDZ_Menu();
  TDZ_Menu(const TDZ_Menu&) = delete;
  TDZ_Menu& operator=(const TDZ_Menu&) = delete;

  uint8_t FOpen = 0;  // the talk window is shown and holds the input
  std::unique_ptr<TTest> FTest;
  std::unique_ptr<TTalk> FTalk;
  std::unique_ptr<TLook> FLook;

  // A click on an NPC: the talk window opens when it is its NPC.
  void OpenTalk(uint16_t npcNo) override;
  void MouseDown();
  void MouseUp();
  void MouseMove();
  void KeyDown();
  void Draw();

 private:
  const TDZ_Handle& FHub;
};

// Made at every surface set-up and freed with the surfaces; null in between. Setting
// them points the toolkit's widget-set input and the world's talk window owner at the
// same objects.
extern TLinkedGlobal<TDZ_Handle, IWidgetSetInput, &wb_WidgetSetInput> wb_DZ_Handle;
extern TLinkedGlobal<TDZ_Menu, ITalkWindowOwner, &wb_TalkWindowOwner> wb_DZ_Menu;
