/*
 * Shows the sect help as a modal walk through pages read from a data file, while a command of the
 * command panel waits. TOzm_Simulate keeps the pages and a history of visited ones; a click either
 * follows an option's link to another page or ends the help, handing that option's text to
 * TOzm_MessageForm. The waiting command resumes when that text is confirmed, or at once when there
 * is no page or no session. The windows live in slots of TSectsState and are freed on closing, so
 * values needed later are copied out first.
 */
#include "features/sects/Ozm_Simulate.h"

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "hud/CommandForm.h"
#include "platform/Files.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "features/sects/SectsState.h"

namespace {

constexpr int32_t kHelpLineHeight = 20, kHelpWrap = 450;
// Colours are 16-bit, with 5, 6 and 5 bits for red, green and blue: 0xF800 sets only the red bits,
// 0xFFE0 red and green, which gives yellow.
constexpr uint16_t kHelpYellow = 0xFFE0, kHelpWhite = 0xFFFF, kHelpDark = 0x0841, kHelpBlue = 0x001F, kHelpRed = 0xF800, kHelpGreen = 0x07E0;
constexpr int32_t kPlateY = 430, kPlateWidth = 88, kPlateHeight = 24;
struct TPlate {
  int32_t X;
  const char* Label;
  int32_t LabelX;
};
constexpr TPlate kPlates[] = {{200, "回上页", 220}, {295, "举例", 323}, {390, "见习生", 410}};
// Indexes into kPlates, as HelpPlateAt returns them; the two orders must change together, or a
// click runs another plate's action.
enum { kBackPlate, kExamplePlate, kTraineePlate };

void ResumeHelpCommand() {
  if (wb_CommandForm) wb_CommandForm->ResumePendingCommand();
}

}  // namespace

// ---- The example pop-up ----

TOzm_SimulatePop::TOzm_SimulatePop() {
  SetBounds(330, 130, 254, 300);
  FBackground = WidgetPaint().PictureNo("add007");
  SetVisible(false);
}

TOzm_SimulatePop::~TOzm_SimulatePop() {
  ForgetSessionWindow(this, &TSectsState::wb_SimulatePop);
}

void TOzm_SimulatePop::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  for (size_t i = 0; i < 4; ++i) {
    const int32_t row = Top + FExample.Rows[i];
    p.DrawText(0, Left + 12, row, 1, FExample.Labels[i], kHelpLineHeight, 224, 0, kHelpBlue, 0);
    // The fourth text starts further right than the others but ends at the same edge: 60 + 176 and
    // 92 + 144 both make 236.
    if (i < 3)
      p.DrawText(0, Left + 60, row, 1, FExample.Texts[i], kHelpLineHeight, 176, 0, kHelpDark, 0);
    else
      p.DrawText(0, Left + 92, row, 1, FExample.Texts[i], kHelpLineHeight, 144, 0, kHelpDark, 0);
  }
}

// ---- The page window ----

TOzm_Simulate::TOzm_Simulate(uint8_t Mode) : FMode(Mode) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FBackground = WidgetPaint().PictureNo("sghost01");
  FPlate = WidgetPaint().PictureNo("myteam06");
  SetVisible(false);
}

TOzm_Simulate::~TOzm_Simulate() {
  ForgetSessionWindow(this, &TSectsState::wb_Simulate);
}

// A missing or unreadable file leaves FPages empty with no log entry from here; Open writes that
// one. When the reader reports a problem, the pages it did return are still kept.
void TOzm_Simulate::LoadPages() {
  FPages.clear();
  std::string bytes;
  const std::string file = wb_DataFolder + "dat\\Simulate.dat";
  if (!FileExists(file) || !ReadWholeFile(file, bytes)) return;
  std::string problem;
  FPages = ReadSimulatePages(bytes, problem);
  if (!problem.empty()) WriteErrorLog("sect help pages: " + problem);
}

void TOzm_Simulate::Open() {
  LoadPages();
  if (FPages.empty()) {
    // A modal window without a page would have no way out.
    WriteErrorLog("sect help pages: no page to show; the command goes on without them");
    // Closing frees this window, so no member may be touched afterwards; the command is resumed
    // through a free function.
    CloseWindow();
    return ResumeHelpCommand();
  }
  LayoutPage();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Must run after every change of page, since painting and hit testing both use FOptions. The cast
// turns a negative page number into a huge one, so the single size test covers both ends.
void TOzm_Simulate::LayoutPage() {
  const auto page = static_cast<size_t>(CurrentPage());
  FOptions = page < FPages.size() ? LayoutSimulatePage(FPages[page]) : decltype(FOptions){};
}

int32_t TOzm_Simulate::OptionAt(int32_t X, int32_t Y) const {
  for (size_t i = 0; i < FOptions.size(); ++i) {
    const TSimulateOption& o = FOptions[i];
    if (!o.Present) continue;
    const int32_t top = Top + o.Top;
    // Both edges count as inside: a two-line option takes 41 rows, top to top + 40. Where two
    // options share an edge, the lower index wins.
    if (X >= Left + 17 && X <= Left + 450 && Y >= top && Y <= top + kHelpLineHeight * o.Lines)
      return static_cast<int32_t>(i);
  }
  return -1;
}

namespace {
int32_t HelpPlateAt(int32_t Left, int32_t Top, int32_t X, int32_t Y) {
  for (size_t i = 0; i < std::size(kPlates); ++i) {
    const int32_t x = Left + kPlates[i].X, y = Top + kPlateY;
    if (X >= x && X <= x + kPlateWidth && Y >= y && Y <= y + kPlateHeight) return static_cast<int32_t>(i);
  }
  return -1;
}
}  // namespace

// An option is tried first, then the plates. Ending is only noted in a flag and carried out last,
// because CloseWindow destroys the object whose pages and history are used up to that point.
void TOzm_Simulate::MouseDown(TShiftState, int X, int Y) {
  const auto page = static_cast<size_t>(CurrentPage());
  if (page >= FPages.size()) return;
  std::string closing;
  bool ends = false;
  if (const int32_t option = OptionAt(X, Y); option >= 0) {
    // Links count pages from 1, so link 3 shows FPages[2]. Link 0 ends the help with the option's
    // own text; link 1 does nothing.
    const uint8_t link = FPages[page].Links[static_cast<size_t>(option)];
    if (link == 0) {
      closing = FPages[page].Options[static_cast<size_t>(option)];
      ends = true;
    } else if (link >= 2 && static_cast<size_t>(link - 1) < FPages.size()) {
      // A link past the last page leads nowhere.
      FHistory.Go(link - 1);
      LayoutPage();
    }
  }
  switch (HelpPlateAt(Left, Top, X, Y)) {
    case kBackPlate:
      FHistory.Back();
      LayoutPage();
      break;
    case kExamplePlate: ShowExample(); break;
    default: break;
  }
  if (!ends) return;
  CloseWindow();
  // Without a session there is no window for the closing text, so the command resumes here instead
  // of in TOzm_MessageForm::OK.
  if (!wb_GameSession) return ResumeHelpCommand();
  wb_GameSession->Open(&TSectsState::wb_SimulateMessage).ShowText(closing);
}

void TOzm_Simulate::ShowExample() {
  if (!wb_GameSession) return;
  TOzm_SimulatePop& pop = wb_GameSession->Open(&TSectsState::wb_SimulatePop);
  // The page index is not tested here: MouseDown has already returned if it was out of range, and
  // it follows links to existing pages only.
  pop.FExample = SplitSimulateExample(FPages[static_cast<size_t>(CurrentPage())].Example);
  pop.PopupAt(0, 0);
}

void TOzm_Simulate::CloseWindow() {
  if (SessionSlot(&TSectsState::wb_SimulatePop)) {
    TOzm_SimulatePop* pop = SessionSlot(&TSectsState::wb_SimulatePop);
    // The slot is emptied before the pop-up is dismissed, so it never points at a freed window;
    // the local pointer carries it across.
    if (TSectsState* state = SessionState<TSectsState>()) state->wb_SimulatePop = nullptr;
    DismissSessionWindow(pop);
  }
  DismissSessionWindow(this, &TSectsState::wb_Simulate);
}

void TOzm_Simulate::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(FBackground, Left, Top, TRect{0, 0, 500, 360}, false);
  // Fills the window's lower part by reusing the picture from row 260: 360 rows above plus 119
  // here (260 to 379) make the full height of 479.
  p.DrawPictureRect(FBackground, Left, Top + 360, TRect{0, 260, 500, 379}, false);
  for (const TPlate& plate : kPlates) {
    p.DrawPictureRect(FPlate, Left + plate.X, Top + kPlateY, TRect{0, 0, kPlateWidth, kPlateHeight}, false);
    p.DrawText(0, Left + plate.LabelX, Top + 435, 1, plate.Label, kHelpLineHeight, 0, 0, kHelpWhite, 0);
  }
  const auto page = static_cast<size_t>(CurrentPage());
  if (page >= FPages.size()) return;
  p.DrawText(0, Left + 30, Top + 23, 1, FPages[page].Text, kHelpLineHeight, kHelpWrap, 0, kHelpYellow, 0);
  for (size_t i = 0; i < FOptions.size(); ++i) {
    if (!FOptions[i].Present) continue;
    const int32_t y = Top + FOptions[i].Top;
    p.DrawText(0, Left + 17, y, 1, std::to_string(i + 1) + ".", kHelpLineHeight, 16, 0, kHelpWhite, 0);
    p.DrawText(0, Left + 33, y, 1, FPages[page].Options[i], kHelpLineHeight, kHelpWrap, 0, kHelpWhite, 0);
  }
}

// Paints the whole page, then draws the label or option under the mouse again in highlight colours
// on top, so the order matters.
void TOzm_Simulate::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  const int32_t plate = HelpPlateAt(Left, Top, mx, my);
  if (plate >= 0)
    p.DrawText(0, Left + kPlates[plate].LabelX, Top + 435, 1, kPlates[plate].Label, kHelpLineHeight, 0, kHelpWhite, kHelpDark, 0);
  // This plate has no action on a click; its notes appear only while the mouse rests on it.
  if (plate == kTraineePlate) {
    static constexpr std::pair<int32_t, const char*> kNotes[] = {
        {290, "※附注"},
        {310, "【门派见习生】"},
        {330, "权利：使用门频、看门派状况、捐款。"},
        {350, "可学武功：师父的基本功及部分自创武功，不能跟门派中其他的人互学。"},
        {390, "门派见习生可自行使用指令正式入派或维持门派见习生的身份或自由脱离，不受处罚。"}};
    for (const auto& [y, text] : kNotes) p.DrawText(0, Left + 20, Top + y, 1, text, kHelpLineHeight, kHelpWrap, kHelpBlue, kHelpWhite, 0);
  }
  const auto page = static_cast<size_t>(CurrentPage());
  if (const int32_t option = OptionAt(mx, my); option >= 0 && page < FPages.size()) {
    const int32_t y = Top + FOptions[static_cast<size_t>(option)].Top;
    p.DrawText(0, Left + 17, y, 1, std::to_string(option + 1) + ".", kHelpLineHeight, 16, kHelpGreen, kHelpRed, 0);
    p.DrawText(0, Left + 33, y, 1, FPages[page].Options[static_cast<size_t>(option)], kHelpLineHeight, kHelpWrap, kHelpGreen, kHelpRed, 0);
  }
  HoverIfInside(handler);
}

// ---- The closing text ----

TOzm_MessageForm::TOzm_MessageForm() {
  SetBounds(300, 100, 254, 240);
  FBackground = WidgetPaint().PictureNo("add002");
  FOK = new Twb_Button(this);
  FOK->SetBounds(100, 198, 48, 20);
  SetButtonPicture(*FOK, "yes001");
  FOK->OnPress = [this](TShiftState, int) { OK(); };
  FOK->SetVisible(true);
  SetVisible(false);
}

TOzm_MessageForm::~TOzm_MessageForm() {
  ForgetSessionWindow(this, &TSectsState::wb_SimulateMessage);
}

void TOzm_MessageForm::ShowText(const std::string& Text) {
  FText = Text;
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// The window is dismissed before the command resumes, so its modal state is not left over whatever
// the command opens; no member is used after the dismissal.
void TOzm_MessageForm::OK() {
  DismissSessionWindow(this, &TSectsState::wb_SimulateMessage);
  ResumeHelpCommand();
}

void TOzm_MessageForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  p.DrawText(0, Left + 17, Top + 20, 1, FText, kHelpLineHeight, 220, 0, kHelpDark, 0);
}
