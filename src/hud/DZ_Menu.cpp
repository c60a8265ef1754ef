/*
 * Input flows one way: the hub stores the position, button or key first, then calls the menu,
 * which passes the event to its windows. Their widgets are told little or nothing of the mouse and
 * read it back from the hub, so the storing has to come before the call. Time passes in the draw
 * calls: there the talk window checks whether its closing delay is over and the buttons drop their
 * pressed look. All layout is in absolute screen coordinates worked out once in the constructors.
 */
#include "hud/DZ_Menu.h"

#include <algorithm>

#include "engine/tables/NpcTable.h"
#include "engine/util/FrameClock.h"
#include "platform/SysUtils.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"

TLinkedGlobal<TDZ_Handle, IWidgetSetInput, &wb_WidgetSetInput> wb_DZ_Handle;
TLinkedGlobal<TDZ_Menu, ITalkWindowOwner, &wb_TalkWindowOwner> wb_DZ_Menu;

namespace {
const char* const kChoices[] = {"1.佣兵全自动", "2.回避234567890123343434", "3.逃离战场", "4.取消"};

uint8_t ButtonNumber(TMouseButton button) { return static_cast<uint8_t>(button); }

// The four choice rows of a list, padded to its width.
void FillChoices(TDZ_ListBox& list, const char* const (&rows)[4]) {
  // The list needs its bounds and count before the padding, which handles only the rows in use and
  // takes its length from the width: 343 / 8 - 1 gives 41 bytes a row.
  list.ItemCount = 4;
  for (size_t i = 0; i < 4; ++i) list.Items[i] = rows[i];
  list.Spare.clear();
  list.PadItems();
}
}  // namespace

// ---- TDZ_Handle ----

void TDZ_Handle::MouseDown(int x, int y, TMouseButton button) {
  FMouseX = x;
  FMouseY = y;
  // Kept because the menu's MouseDown takes no arguments and reads the button back from here.
  FButton = ButtonNumber(button);
  if (wb_DZ_Menu) wb_DZ_Menu->MouseDown();
}

void TDZ_Handle::MouseUp(int x, int y, TMouseButton button) {
  FMouseX = x;
  FMouseY = y;
  FButton = ButtonNumber(button);
  if (wb_DZ_Menu) wb_DZ_Menu->MouseUp();
}

void TDZ_Handle::MouseMove(int x, int y) {
  if (x == FMouseX && y == FMouseY) return;
  FMouseX = x;
  FMouseY = y;
  if (wb_DZ_Menu) wb_DZ_Menu->MouseMove();
}

void TDZ_Handle::KeyDown(uint16_t key) {
  // Edit boxes accept digits only as the codes '0' to '9', so keypad 5 (101) becomes 101 - 96 + 48
  // = 53, which is '5'.
  FKey = key >= VK_NUMPAD0 && key <= VK_NUMPAD9 ? static_cast<uint16_t>(key - VK_NUMPAD0 + '0') : key;
  if (wb_DZ_Menu) wb_DZ_Menu->KeyDown();
}

// ---- TTalk ----

TTalk::TTalk(const TDZ_Handle& hub, TDZ_Menu* owner) : FList(hub), FHub(hub), FOwner(owner) {
  FBackground = WidgetPaint().PictureNo("tlk002");
  FSrc = TRect{0, 0, FWidth, FHeight};
  FText = "叫匡拒:adfsdfdfadfdfasdfadsfdasfasdfsdfasdf234234234234234234234242342342342342";
  // Fixed here from the starting FX and FY, giving (305, 335). Code that moves the window later
  // has to set the list's bounds again, as drawing and hit tests use these.
  FList.SetBounds(FX + 205, FY + 235, 0, 0, 343, 108);
  FList.RelX = 205;
  FList.RelY = 235;
  FList.RowHeight = 18;
  FList.TextColor = 0xFFFF;
  FList.HoverBack = 0;
  FList.HoverColor = 0xF800;
  const char* const rows[] = {"1.我选择佣兵全自动", "2.我选择回避23456sfadfdsfadfasdfadsfadsfadfds7890123343434",
                              "3.我选择逃离战场", "4.取消"};
  FillChoices(FList, rows);
}

bool TTalk::UnderMouse() const {
  const int32_t mx = FHub.FMouseX, my = FHub.FMouseY;
  return FX < mx && mx < FX + FWidth && FY < my && my < FY + FHeight;
}

void TTalk::Open(uint16_t npcNo) {
  if (npcNo != kNpc || UiGame().MapNo() != kMap) return;
  // The interface turns modal without an owner: no window takes presses, and the
  // window stack hands them to this set alone.
  if (wb_MenuHandler) wb_MenuHandler->ModalFlags = 1;
  if (FOwner) FOwner->FOpen = 1;
  FShown = 1;
  // Opening again during the closing delay cancels the pending close.
  FClosing = 0;
  FNpcNo = npcNo;
  FList.Show();
}

void TTalk::Close() {
  if (wb_MenuHandler) wb_MenuHandler->ModalFlags = 0;
  if (FOwner) FOwner->FOpen = 0;
  FShown = 0;
  FClosing = 0;
  FList.Hide();
}

void TTalk::MouseDown() {
  // The list's Click does not look at its own Visible flag, so the FShown test is what keeps a
  // hidden window from taking presses. Click stands last because it changes the selected row.
  if (!FShown || !UnderMouse() || !FList.Click()) return;
  FClosing = 1;
  // Another click on a row during the delay starts the 150 ms afresh.
  FCloseTime = wb_NowTime;
}

void TTalk::Draw() {
  if (!FShown) return;
  IWidgetPaint& paint = WidgetPaint();
  paint.DrawPictureRect(FBackground, FX, FY, FSrc, true);
  paint.DrawText(0, FX + 207, FY + 50, 1, FText, 20, 320, 0, 0xFFFF, 0);
  FList.Draw();
  // An index of 0 or below counts as no record; the window then shows its text and choices without
  // name or picture.
  if (const int index = FindNpcRecord(FNpcNo); index > 0) {
    const NpcRecord& npc = NpcTable[static_cast<size_t>(index)];
    const std::string name = npc.NameText();
    // Centres the name on FX + 107, taking 8 pixels a byte and so 4 for half of one: a name of 6
    // bytes starts 24 pixels to the left, at x = 183.
    paint.DrawText(0, FX + 107 - static_cast<int>(name.size()) * 4, FY + 211, 1, name, 20, 128, 0, 0xFFFF, 0);
    // With a portrait number the picture is looked up by name, 12 giving "s12"; number 0 falls
    // back to the NPC's sprite, with a 124 by 124 rectangle around the same spot.
    if (npc.PortraitNo != 0)
      paint.DrawPicture(paint.PictureNo("s" + IntToStr(npc.PortraitNo)), FX + 50, FY + 58, true);
    else
      UiGame().DrawNpcSprite(FX + 110, FY + 158, npc.Word25, TRect{FX + 48, FY + 56, FX + 172, FY + 180});
  }
  // Tested after drawing, so the window is still painted in the frame that closes it.
  if (FClosing && wb_NowTime - FCloseTime > kCloseDelayMs) Close();
}

// ---- TTest ----

TTest::TTest(const TDZ_Handle& hub) : FScroll(hub), FList(hub) {
  // Each turn makes one button of the top row (x = 140, 210, 280) and one edit box of the column
  // below (y = 140, 170, 200).
  for (int i = 0; i < 3; ++i) {
    auto button = std::make_unique<TDZ_Button>(hub);
    button->Picture = TDZ_ComboBox::kDropPicture;
    button->SetBounds(FX + 20 + i * 70, FY + 20, 0, 0, 60, 20);
    // Must follow SetBounds, whose width and height it uses: the pressed piece becomes (60, 0) to
    // (120, 20).
    button->SetPressedSrc(60, 0);
    FButtons.push_back(std::move(button));
    auto edit = std::make_unique<TDZ_EditBox>(hub);
    edit->SetBounds(FX + 20, FY + 60 + i * 30, 0, 0, 160, 22);
    FEdits.push_back(std::move(edit));
  }
  for (int i = 0; i < 2; ++i) {
    auto combo = std::make_unique<TDZ_ComboBox>(hub);
    combo->SetBounds(FX + 200, FY + 60 + i * 30, 0, 0, 150, 20);
    combo->ItemCount = 4;
    for (size_t r = 0; r < 4; ++r) combo->Items[r] = kChoices[r];
    combo->PadItems();
    FCombos.push_back(std::move(combo));
  }
  FScroll.SetBounds(FX + 370, FY + 20, 0, 0, 15, 200);
  // The thumb starts from the bar's Y, so the bounds come first; here it lands at 100 + 20 = 120.
  FScroll.Reset();
  FList.SetBounds(FX + 20, FY + 160, 0, 0, 343, 108);
  FList.RowHeight = 18;
  FList.TextColor = 0xFFFF;
  FList.HoverColor = 0xF800;
  FillChoices(FList, kChoices);
}

// Every widget gets the press, without stopping at the first hit: an edit box loses its focus and
// an open combo box closes through presses that land elsewhere.
void TTest::MouseDown(TMouseButton button) {
  if (!FShown) return;
  for (auto& b : FButtons) b->Click();
  for (auto& e : FEdits) e->Click();
  for (auto& c : FCombos) c->Click();
  FScroll.MouseDown(button);
  FList.Click();
}

// Works on a hidden panel too, so a drag cannot outlive the release.
void TTest::MouseUp() { FScroll.MouseUp(); }

void TTest::MouseMove() {
  if (!FShown) return;
  FScroll.MouseMove();
  FList.MouseMove();
}

void TTest::KeyDown(uint16_t key) {
  if (!FShown) return;
  for (auto& e : FEdits) e->KeyDown(key);
}

void TTest::Draw() {
  if (!FShown) return;
  for (auto& b : FButtons) {
    b->Update();
    b->Draw();
  }
  for (auto& e : FEdits) e->Draw();
  for (auto& c : FCombos) c->Draw();
  FScroll.Draw();
  FList.Draw();
}

// ---- TLook ----

TLook::TLook(const TDZ_Handle& hub) {
  for (int i = 0; i < 4; ++i) {
    auto step = std::make_unique<TDZ_Button>(hub);
    // The first two buttons step back and carry the up arrow, the last two step on with the down
    // arrow. Their pressed rectangle equals the normal one, so a press does not change their look.
    step->Picture = i < 2 ? TDZ_ScrollBar::kUpPicture : TDZ_ScrollBar::kDownPicture;
    step->SetBounds(FX + 10 + i * 50, FY + 10, 0, 0, 40, 20);
    step->SetPressedSrc(0, 0);
    FSteps.push_back(std::move(step));
  }
}

void TLook::MouseDown() {
  if (!FShown) return;
  // In the order of FSteps, one entry a button. The clamp shortens a step at either end: 5 - 10
  // gives 0, and 1395 + 10 gives 1400.
  static constexpr int32_t kStep[] = {-10, -1, 1, 10};
  for (size_t i = 0; i < FSteps.size(); ++i)
    if (FSteps[i]->Click()) FPicture = std::clamp(FPicture + kStep[i], 0, kLastPicture);
}

void TLook::Draw() {
  if (!FShown) return;
  IWidgetPaint& paint = WidgetPaint();
  for (auto& s : FSteps) {
    s->Update();
    s->Draw();
  }
  paint.DrawText(0, FX + 220, FY + 12, 1, IntToStr(FPicture), 15, 80, 0, 0xFFFF, 0);
  paint.DrawPicture(FPicture, FX, FY + 40, true);
}

// ---- TDZ_Menu ----

TDZ_Menu::TDZ_Menu(const TDZ_Handle& hub)
    : FTalk(std::make_unique<TTalk>(hub, this)), FLook(std::make_unique<TLook>(hub)), FHub(hub) {
  // Members are initialised in declaration order, which puts FTest first; making the panel here in
  // the body puts it last. The talk window receives the menu before it is complete and merely
  // stores the pointer.
  FTest = std::make_unique<TTest>(hub);
}

TDZ_Menu::~TDZ_Menu() {
  // The set goes with the surfaces; an open talk window would otherwise leave the
  // interface modal for good.
  if (FOpen && FTalk) FTalk->Close();
}

void TDZ_Menu::MouseDown() {
  FTalk->MouseDown();
  FLook->MouseDown();
  // The panel alone is told the button, since its scroll bar answers to the left one; the talk
  // window and the browser take a press of any button.
  FTest->MouseDown(static_cast<TMouseButton>(FHub.FButton));
}

void TDZ_Menu::OpenTalk(uint16_t npcNo) {
  if (FTalk) FTalk->Open(npcNo);
}

void TDZ_Menu::MouseUp() { FTest->MouseUp(); }

void TDZ_Menu::MouseMove() {
  FTest->MouseMove();
  FTalk->MouseMove();
}

void TDZ_Menu::KeyDown() { FTest->KeyDown(FHub.FKey); }

void TDZ_Menu::Draw() {
  FTalk->Draw();
  FLook->Draw();
  FTest->Draw();
}
