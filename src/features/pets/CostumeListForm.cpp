/*
 * Keeps seven fixed costume lists and runs the window that offers one of them. The functions in
 * costume turn a list and an entry, both counted from 1, into a text, a figure, a place in the
 * window or the bytes of a request. OpenCostumeList gets the window from the session and OpenKind
 * sets its list; MouseDown then sets FChosen, Paint draws from it and Confirm sends it. Paint and
 * MouseDown take their bands from EntryBand, so the highlight and the click follow the same areas.
 */
#include "features/pets/CostumeListForm.h"

#include <array>

#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "net/requests/GameHallRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace costume {
namespace {

using TCostumeTexts = std::array<const char*, kMostEntries>;
using TCostumeFigures = std::array<uint16_t, kMostEntries>;

// Lists 1 to 4 are figures of the world's tales, list 4 with their titles; list 5 is
// the townsfolk; lists 6 and 7 the player's own figures.
constexpr std::array<TCostumeTexts, kLists> kCostumeTexts = {{
    {"方天侠", "柳如烟", "石破军", "萧寒江", "杜青衣", "白无咎"},
    {"唐小鱼", "秦霜", "韩铁山", "苏晚晴", "岳千峰", "花弄影", "雷万钧", "陆青萍", "燕南归", "沈碧瑶", "罗天行",
     "温如玉"},
    {"萧寒江", "顾长风", "店家老汉", "冷月娘", "莫问天", "莫问心", "铁臂猿", "钟离秀", "慕容飞", "夏侯霸", "叶孤帆",
     "丁香", "丁兰"},
    {"青龙堂主－林风", "白虎堂主－石坚", "朱雀堂主－凌霄", "玄武堂主－岳峙", "左护法－秦川", "右护法－楚歌",
     "总管－司马长", "神医－华青囊", "刀王－关铁", "剑圣－独孤云", "毒娘子－蓝蝶", "大师兄－程远", "小师妹－程雪"},
    {"王二娘", "客栈掌柜", "药局老板", "捕快", "驿站长", "工具商", "张铁匠", "李货郎", "守卫"},
    {"男主角1", "男主角2", "男主角3", "男主角4", "男主角5", "男主角6", "男主角7"},
    {"女主角1", "女主角2", "女主角3", "女主角4", "女主角5", "女主角6"},
}};

// Each figure stands at the same place as its text in kCostumeTexts, so a change to one table
// needs the same change in the other. Rows shorter than kMostEntries are filled up with 0.
constexpr std::array<TCostumeFigures, kLists> kCostumeFigures = {{
    {10416, 10179, 10532, 10102, 10049, 10271},
    {10534, 10216, 10369, 10086, 10533, 10387, 10274, 10109, 10177, 10141, 10411, 10375},
    {10102, 10272, 10023, 10217, 10162, 10163, 10280, 10070, 10240, 10235, 10178, 10316, 10317},
    {10115, 10389, 10113, 10114, 10337, 10336, 10338, 10410, 10334, 10333, 10330, 10088, 10089},
    {10390, 10372, 10134, 10399, 10398, 10357, 10001, 10023, 10367},
    {1, 2, 3, 4, 6, 7, 8},
    {128, 129, 130, 132, 133, 134},
}};

// The counts must match the rows above. One that is too high would let EntryText build a string
// from the null pointers that fill up a short row.
constexpr std::array<int32_t, kLists> kCostumeCounts = {6, 12, 13, 13, 9, 7, 6};
constexpr int32_t kCostumeFirstColumn = 8, kCostumeBandHeight = 16;
// This is the length of list 6. RequestBytes adds it to the entries of list 7, so it has to change
// when list 6 grows.
constexpr uint8_t kCostumeOwnFigures = 7;

// Guards every table access. A list outside 1 to 7 has a count of 0, so no entry of it is valid.
bool Valid(int32_t List, int32_t Entry) { return Entry >= 1 && Entry <= EntryCount(List); }
bool TwoColumns(int32_t List) { return List >= 2 && List <= 4; }
bool SecondColumn(int32_t List, int32_t Entry) { return TwoColumns(List) && Entry > kCostumeFirstColumn; }

}  // namespace

uint8_t ListOfKind(int32_t Kind) {
  if (Kind == 100) return 6;
  if (Kind == 200) return 7;
  return static_cast<uint8_t>(Kind);
}

// A list that does not exist counts as empty, so the loops of Paint and EntryAt run over nothing
// and the window shows only its title.
int32_t EntryCount(int32_t List) { return List >= 1 && List <= kLists ? kCostumeCounts[List - 1] : 0; }

std::string EntryText(int32_t List, int32_t Entry) {
  return Valid(List, Entry) ? kCostumeTexts[List - 1][Entry - 1] : std::string();
}

uint16_t FigureOf(int32_t List, int32_t Entry) { return Valid(List, Entry) ? kCostumeFigures[List - 1][Entry - 1] : 0; }

TPoint EntryTextAt(int32_t List, int32_t Entry) {
  // The second column starts again at the first row: in list 2, entry 9 stands at 190, 120, level
  // with entry 1 at 80, 120.
  if (SecondColumn(List, Entry)) return {List == 4 ? 230 : 190, 95 + 25 * (Entry - kCostumeFirstColumn)};
  // List 5 starts 15 pixels higher because its nine entries share one column; the last one stands
  // at 80 + 225 = 305.
  return {80, (List == 5 ? 80 : 95) + 25 * Entry};
}

// The width comes from the number of bytes in the text, not of characters: 6 bytes at 12 pixels
// make a band 72 wide. The first column of list 4 uses 9 per byte, as its texts are long and a
// second column stands beside it. An entry outside the list has no text and so a band of width 0.
TRect EntryBand(int32_t List, int32_t Entry) {
  const TPoint at = EntryTextAt(List, Entry);
  const int32_t left = List == 4 && SecondColumn(List, Entry) ? 225 : at.X;
  const int32_t perByte = List == 4 && !SecondColumn(List, Entry) ? 9 : 12;
  const auto bytes = static_cast<int32_t>(EntryText(List, Entry).size());
  return {left, at.Y, left + perByte * bytes, at.Y + kCostumeBandHeight};
}

int32_t EntryAt(int32_t List, int32_t X, int32_t Y) {
  int32_t hit = 0;
  for (int32_t e = 1; e <= EntryCount(List); ++e)
    if (EntryBand(List, e).Contains(X, Y)) hit = e;
  return hit;
}

// The first byte is the list plus one, counted after list 7 is folded into list 6. Entry 2 of list
// 7 becomes entry 9 of list 6 and is sent as 7, 9 and the tag.
std::string RequestBytes(int32_t List, int32_t Entry, uint8_t Tag) {
  if (List == 7) {
    List = 6;
    Entry += kCostumeOwnFigures;
  }
  return {static_cast<char>(List + 1), static_cast<char>(Entry), static_cast<char>(Tag)};
}

// List 3, for example, uses up item 58014.
uint16_t ItemOfList(int32_t List) { return List >= 6 ? 48018 : static_cast<uint16_t>(58011 + List); }

}  // namespace costume

namespace {

constexpr uint16_t kCostumeTitle = 0x07E0, kCostumeHot = 0xF800, kCostumeCold = 0xFFE0;
constexpr uint32_t kCostumeFrameMs = 150;
constexpr uint32_t kCostumeFrames = 7;
constexpr int32_t kCostumePreviewX = 525, kCostumePreviewY = 300;
constexpr uint8_t kCostumeChildTag = 200;

Twb_Button* CostumeButton(Twb_GrBasic* Parent, const char* Key, int32_t X, void (Twix_CutBBInfoForm::*Click)(),
                          Twix_CutBBInfoForm* Form) {
  auto* b = new Twb_Button(Parent);
  SetButtonPicture(*b, Key);
  b->SetBounds(X, 350, 56, 30);
  // The button keeps the form as a plain pointer, so it must not be pressed once the form is gone.
  b->OnPress = [Form, Click](TShiftState, int) { (Form->*Click)(); };
  return b;
}

}  // namespace

Twix_CutBBInfoForm::Twix_CutBBInfoForm() {
  SetBounds(100, 60, 599, 422);
  Picture = WidgetPaint().PictureNo("alf001");
  FOkButton = CostumeButton(this, "saf001", 165, &Twix_CutBBInfoForm::Confirm, this);
  FCloseButton = CostumeButton(this, "saf002", 365, &Twix_CutBBInfoForm::Close, this);
}

Twix_CutBBInfoForm::~Twix_CutBBInfoForm() {
  ForgetSessionWindow(this, &TPetsState::wb_CutBBInfoForm);
}

void Twix_CutBBInfoForm::OpenKind(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot) {
  FList = costume::ListOfKind(Kind);
  FOwner = Owner;
  FTag = Tag;
  FShortcutSlot = ShortcutSlot;
  SetVisible(true);
  // Without a menu handler the window is still set up and visible; it only gets no focus and is
  // not modal.
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_CutBBInfoForm::Confirm() {
  // The bytes and the item are worked out once for both owners. The branches differ in the request
  // they send and in the store that loses the item, and neither waits for an answer.
  const std::string bytes = costume::RequestBytes(FList, FChosen, FTag);
  const uint16_t item = costume::ItemOfList(FList);
  if (FOwner == costume::kOwnChild) {
    GameContext().Send(SendAppearanceChange, bytes);
    if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->RemoveItem(1, item, kCostumeChildTag, 0);
  } else {
    GameContext().Send(SendBagItemAction, bytes);
    if (GameContext().Role()) {
      const bool fromBar = FShortcutSlot != 255;
      // An item used from the bar loses its slot there and is then taken out of the bag as well.
      if (fromBar) GameContext().Role()->ClearShortcutItem(FShortcutSlot);
      // A figure item used from the bag goes by its own tag; from the bar, and every
      // costume of lists 1 to 5, by the stack tag.
      const uint8_t tag = item == 48018 && !fromBar ? FTag : kCostumeChildTag;
      GameContext().Role()->RemoveBagItem(item, 0, 0, tag);
    }
  }
  // Closing comes last because the window is freed on close, so no field may be read after it.
  Close();
}

void Twix_CutBBInfoForm::Close() {
  DismissSessionWindow(this, &TPetsState::wb_CutBBInfoForm);
}

void Twix_CutBBInfoForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + 240, Top + 50, 1, "变装列表", 20, 192, 0, kCostumeTitle, 0);
  // Without a menu handler the mouse counts as -1, -1, which lies outside every band, as they
  // start at 80 or further right.
  const int32_t mouseX = wb_MenuHandler ? wb_MenuHandler->MouseX - Left : -1;
  const int32_t mouseY = wb_MenuHandler ? wb_MenuHandler->MouseY - Top : -1;
  for (int32_t e = 1; e <= costume::EntryCount(FList); ++e) {
    const TPoint at = costume::EntryTextAt(FList, e);
    const TRect band = costume::EntryBand(FList, e);
    const uint16_t colour = band.Contains(mouseX, mouseY) || e == FChosen ? kCostumeHot : kCostumeCold;
    p.DrawText(0, Left + at.X, Top + at.Y, 1, costume::EntryText(FList, e), 12, band.Width(), 0, colour, 0);
  }
  const uint16_t figure = costume::FigureOf(FList, FChosen);
  // A choice left over from a longer list can lie outside this one: entry 12 kept from list 2 has
  // no figure in list 7. Then no line is marked as chosen, and neither the preview nor its frame
  // counter runs.
  if (figure == 0) return;
  if (TimePassed(FFrameTime, kCostumeFrameMs)) {
    // Frames run from 0 to 6, at most one step per paint, so a full round takes at least 1050 ms.
    FFrame = FFrame + 1 >= kCostumeFrames ? 0 : FFrame + 1;
    FFrameTime = wb_NowTime;
  }
  TDirectDrawSurface* back = GameBackBuffer();
  if (!wb_MainRole || !back) return;
  const int frame = static_cast<int>(FFrame);
  if (figure >= 10000) {
    wb_MainRole->DrawNpcSpriteInWindow(kCostumePreviewX, kCostumePreviewY, nullptr, figure, 1, 4, frame, *back,
                                       TRect{}, 0);
  } else {
    const uint16_t looks[3] = {0, 0, 0};
    wb_MainRole->DrawRoleInWindow(kCostumePreviewX, kCostumePreviewY, nullptr, figure, 1, 4, frame, looks, *back,
                                  TRect{}, 0, false);
  }
}

void Twix_CutBBInfoForm::MouseDown(TShiftState, int X, int Y) {
  // EntryAt gives 0 when no entry is hit, so a click beside the list keeps the earlier choice.
  if (const int32_t e = costume::EntryAt(FList, X - Left, Y - Top)) FChosen = static_cast<uint8_t>(e);
}

void OpenCostumeList(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TPetsState::wb_CutBBInfoForm).OpenKind(Kind, Owner, Tag, ShortcutSlot);
}
