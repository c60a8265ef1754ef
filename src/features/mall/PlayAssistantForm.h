#pragma once
// The play assistant (TForm3), an in-game window of 572 x 482 at (228, 0) that a
// permitted character shows with F12 or command 8036: automatic rest and item use in
// battle and two timed item uses (page "自动加药"), a list of places to move to
// ("移动地图"), automatic headquarters crafting with donations ("自动合成"), battle
// hotkeys ("热键一") and a switch page and a study page. Its settings are kept per
// character in "mainpic\PlugIn_<id>.ini" [AutoUse]. Its menu shows the batch top-up
// window (TForm4), which its step ticks.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "ui/Form.h"
#include "ui/WindowLook.h"

class TPlugIn_Common;
class Twb_Button;
class Twb_CheckBox;
class Twb_CloseButton;
class Twb_DropList;
class Twb_Editor;
class Twb_Label;
class Twb_Panel;
class Twb_RadioButton;
class Twb_TabStrip;
class Twb_TreeList;
class TPlugInButton;
class TPlugInHotkeyEdit;

class TForm3 : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 228, kTop = 0, kWidth = 572, kHeight = 482;
  // The request token of the assistant's craft (sent by SendAssistantCraft).
  static constexpr uint32_t kCraftToken = 0x4C7A9D15;
  static constexpr uint32_t kRestGapMs = 500;
  static constexpr uint32_t kTreeLockMs = 3000;
  static constexpr uint32_t kRepaintMs = 5000;
  static constexpr int32_t kMinCraftSpeed = 1000;
  // The death-match arena's map: no rest there, and some hotkeys stop working.
  static constexpr uint16_t kArenaMap = 2807;
  static constexpr int32_t kHotkeyCount = 15;

  // Builds the window and its pages (hidden) and loads the move-map table.
  TForm3();
  ~TForm3() override;

  // ---- Window (opening, settings, the tick) ----
  // Show true: F12 and command 8036; false: the own character's loader after the
  // permission arrived. Permission 0 gives "内挂功能暂时未开放" (when showing) and
  // nothing else; the first permitted call reads the settings.
  void ToggleVisible(bool show);
  // The game stage's step, each frame, only while permitted.
  void Tick();
  // Each frame of every stage: the page is redrawn every 5 s (a no-op here: the whole
  // window is drawn every frame).
  void RepaintTick();
  // The close box: hides the window and saves the settings.
  void FormClose();
  // Saves the settings when they were read in this run (the program's exit).
  void SaveAtExit();
  void LoadSettings();
  // False when the settings file could not be written (it is left as it was).
  bool SaveSettings();
  std::string SettingsFileName() const;
  void ResetState();
  bool Permitted() const;
  bool SettingsRead() const { return !FFirstActivation; }

  // The edit's text as a decimal 32-bit number; 0 when empty or no such number.
  static int32_t EditValue(const Twb_Editor* edit);
  // "数量:n", black above 0, else "数量:0" in red.
  static void ShowCount(Twb_Label* label, int32_t count);
  // Black as the window text is black (the renderer cannot draw pure black).
  static constexpr uint16_t kCountColor = kWindowText;
  static constexpr uint16_t kNoCountColor = 0xF800;

  // ---- Automatic rest and item use ----
  void AutoUseTick();
  // The chosen entry's item number of one of the seven item lists; 0 otherwise.
  uint16_t SelectedItemNumber(const Twb_DropList* list) const;
  void UseLifeItem(bool use);
  void UseInnerPowerItem(bool use);
  void UseKillAuraItem(bool use);
  void UseJingItem(bool use);
  void UseShenItem(bool use);
  void UseTimedItem1(bool use);
  void UseTimedItem2(bool use);
  void RefreshItemCounts();
  bool RestAllowed() const;
  void Button1Click();
  void Button2Click();

  // ---- Move-map list ----
  void BuildMoveTree();
  void TreeView1DblClick();
  void TreeUnlockTick();
  // The page's 目前场景, X轴 and Y轴: the own figure's map and position of this tick.
  void ShowOwnPlace();

  // ---- Headquarters craft and donations ----
  void AutoCraftTick();
  void CraftChosenItem();
  void ShowMaterialCount();
  uint16_t SelectedMaterialNumber() const;
  void btn1Click();
  void btn2Click();
  void btn3Click();
  void cbb1Change();
  // The server's answers to crafts (request result 26): 41, 68, 105, 106 stop the
  // automatic craft, 104 counts a success; the work-failed message counts a failure.
  void OnCraftAnswer(uint8_t result);
  void OnCraftFailed();

  // ---- Battle hotkeys ----
  // Offered every key press first; true when a hotkey's battle action ran.
  bool HandleHotkey(uint16_t key, TShiftState shift);
  void RecordHotkey(int32_t field, uint16_t key, TShiftState shift);
  void HotkeyKeyUp() { FFirstModifier = 0; }
  void ClearDuplicateHotkey(const std::string& text, int32_t number);
  // Edit17 .. Edit31 by field number 17 .. 31.
  Twb_Editor* HotkeyField(int32_t number) const;

  // ---- Switch and study pages ----
  void Button6Click();
  void SendFastWalk();
  void FillStudyArts();

  // ---- Controls ----
  Twb_TabStrip* PageControl1 = nullptr;
  Twb_Panel *TabSheet1 = nullptr, *TabSheet2 = nullptr, *ts1 = nullptr, *TabSheet3 = nullptr,
            *TabSheet4 = nullptr, *TabSheet5 = nullptr;
  Twb_Label* N1 = nullptr;  // the menu "指令"
  TPlugInButton* N3 = nullptr;  // its item "批量冲卡"
  Twb_CloseButton* CloseBox = nullptr;
  // Page 1.
  Twb_Panel* GroupBox1 = nullptr;
  Twb_Editor *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
             *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
             *Edit11 = nullptr;
  Twb_CheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
               *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
               *CheckBox9 = nullptr;
  Twb_DropList *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
               *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr;
  Twb_Label *lbl1 = nullptr, *lbl2 = nullptr, *lbl3 = nullptr, *lbl4 = nullptr, *lbl5 = nullptr, *lbl6 = nullptr,
            *lbl7 = nullptr;
  TPlugInButton *Button1 = nullptr, *Button2 = nullptr;
  // Page 2.
  Twb_TreeList* TreeView1 = nullptr;
  Twb_Label *Label22 = nullptr, *Label25 = nullptr, *Label27 = nullptr;
  // Page 3 ("自动合成").
  Twb_Panel *grp1 = nullptr, *grp2 = nullptr, *grp3 = nullptr;
  Twb_CheckBox* chk1 = nullptr;
  Twb_DropList *cbb1 = nullptr, *cbb2 = nullptr;
  Twb_Editor *edt1 = nullptr, *edt2 = nullptr, *Edit16 = nullptr;
  Twb_Label *lbl10 = nullptr, *lbl11 = nullptr, *lbl12 = nullptr;
  TPlugInButton *btn1 = nullptr, *btn2 = nullptr, *btn3 = nullptr;
  // Hotkey page: Edit17 .. Edit31.
  std::array<TPlugInHotkeyEdit*, kHotkeyCount> HotkeyEdits{};
  // Switch page: CheckBox12 .. CheckBox24 (CheckBox14 the fast walk), Button6.
  std::array<Twb_CheckBox*, 13> GeneralSwitches{};
  Twb_CheckBox* CheckBox14 = nullptr;
  TPlugInButton* Button6 = nullptr;
  // The battle speed list, and the quick-move group: speeds 1 to 5, two lists and its hint.
  Twb_DropList* ComboBox8 = nullptr;
  std::array<Twb_RadioButton*, 5> QuickRadios{};
  Twb_DropList *ComboBox9 = nullptr, *ComboBox10 = nullptr;
  Twb_Label* Label33 = nullptr;
  // Study page.
  Twb_DropList* ComboBox16 = nullptr;
  Twb_CheckBox* CheckBox51 = nullptr;
  // The skill-book study group, disabled from the start.
  Twb_Label* Label51 = nullptr;
  Twb_DropList *ComboBox14 = nullptr, *ComboBox15 = nullptr;
  Twb_CheckBox* CheckBox54 = nullptr;

  // ---- State ----
  uint32_t FCraftItem = 0;
  int32_t FCraftSuccess = 0, FCraftFailure = 0;
  uint16_t FFirstModifier = 0;

  void Paint() override;
  // Shows or hides the window alone: as a system window's, its controls keep their own
  // visibility (the pages behind the active tab, the menu's item, the hidden rows).
  void SetVisible(bool value) override;

 private:
  struct TSetting {
    const char* Key;
    Twb_Editor* Edit;
    Twb_CheckBox* Check;
    Twb_DropList* List;
  };
  std::vector<TSetting> FSettings;
  std::unique_ptr<TPlugIn_Common> FMoveTable;
  bool FFirstActivation = true;
  uint32_t FRepaintMark = 0, FDetectMark = 0, FTimed1Mark = 0, FTimed2Mark = 0, FRestMark = 0, FTreeMark = 0,
           FCraftMark = 0;

  void SetCaptions();
  void BuildAutoUsePage();
  void BuildMovePage();
  void BuildCraftPage();
  void BuildHotkeyPage();
  void BuildSwitchPages();
  void BuildSettingsTable();
  void UseItemOf(Twb_DropList* list, Twb_Label* label, Twb_CheckBox* toggle, int kind, bool use);
  void TimedUseClick(Twb_DropList* list, Twb_Label* label);
  bool RunHotkeyAction(int32_t field);
};

// The assistant, made with the shared interface when the display starts; null before.
extern TForm3* Form3;
