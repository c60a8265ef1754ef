/*
 * Runs character creation as two phases switched by FChoosingMap, which Paint, Draw, GetCursor and
 * MouseDown all test before doing their work. The constructor builds the child widgets and routes
 * their events to click handlers, which change plain fields that Paint reads back on the next
 * frame. Face and figure share one set of stepping and slider methods through TLook, a short-lived
 * view onto the fields and widgets of one look. Attribute clicks move points between a pool and
 * seven values, and the pool must be empty before CreateClick lets a request out.
 * BuildCreatePayload later serialises the same fields and editor texts, so they must not change
 * between the name check and its answer.
 */
#include "shell/login/NewRoleForm.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "net/requests/AccountRequests.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "shell/MainForm.h"
#include "shell/login/LoginShared.h"
#include "shell/stage/StageContext.h"
#include "text/ChineseOrder.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/DatePop.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/MonthPop.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/ManProcs.h"

// The row index is shared: StartPointAt returns it, FPointPictures is filled in the same order,
// and MouseDown reads Map from it. The first row's map, 1305, is also the initial value of
// FStartMap, so the two must be changed together.
const std::array<Twb_NewRoleForm::TStartPoint, Twb_NewRoleForm::kStartPointCount> Twb_NewRoleForm::kStartPoints = {{
    {125, 121, 30, 1305, "map008", 94, 100},
    {120, 522, 30, 3304, "map009", 86, 502},
    {742, 87, 50, 2802, "map007", 679, 44},
    {747, 457, 50, 8105, "home18", 685, 428},
}};

namespace {
constexpr const char* kBadName = "请输入正确玩家姓名及外号";
constexpr const char* kPointsLeft = "创建角色前,需要把属性点全部分配！";
constexpr const char* kReservedName = "系统";
constexpr int32_t kRoleNameLength = 16;
constexpr uint32_t kAnimStepMs = 100;
// Cursor kinds: the arrow, and the hand over a start point.
constexpr int32_t kArrowCursor = 0;
constexpr int32_t kPointCursor = 4;
// The single bytes a name may not hold besides blanks and zeros.
constexpr std::string_view kNameSymbols = "!#$%&()+/<=?[\\]{}";

Twb_Button* MakeButton(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                       int32_t picture) {
  auto* b = new Twb_Button(parent);
  b->SetBounds(left, top, width, height);
  b->Picture = picture;
  return b;
}

void DrawNumber(int32_t x, int32_t y, const std::string& text) {
  WidgetPaint().DrawText(0, x, y, 1, text, 15, 100, 0, rgb565::kDarkGrey, 0);
}
}  // namespace

// One of the two looks with everything that moves it.
struct Twb_NewRoleForm::TLook {
  // A reference to FFace or FFigure, which is why methods taking a const TLook can still change
  // the look.
  uint8_t& Value;
  uint8_t MaleMax, FemaleMax;
  // The look that is never offered, per sex (0: none).
  uint8_t MaleSkip, FemaleSkip;
  Twb_Button* Down;
  Twb_Button* Up;
  Twb_ScrollButton* Slider;

  // The sex is read from the current value itself, so the bounds and the skipped look below follow
  // at once when the value crosses 128.
  bool Female() const { return Value >= kFemale; }
  uint8_t Lowest() const { return Female() ? kFemale : 1; }
  uint8_t Highest() const { return Female() ? FemaleMax : MaleMax; }
  uint8_t Skip() const { return Female() ? FemaleSkip : MaleSkip; }
};

Twb_NewRoleForm::TLook Twb_NewRoleForm::Face() {
  return TLook{FFace, FMaleFaceMax, FFemaleFaceMax, 0, 0, FFaceDownButton, FFaceUpButton, FFaceSlider};
}

// The skipped figures 5 and 131 lie strictly inside 1..8 and 128..134. Stepping past them by one
// therefore never leaves the range; a skipped value at either end would break StepDown, StepUp and
// SliderMoved.
Twb_NewRoleForm::TLook Twb_NewRoleForm::Figure() {
  return TLook{FFigure, FMaleFigureMax, FFemaleFigureMax, 5, 131, FFigureDownButton, FFigureUpButton, FFigureSlider};
}

Twb_NewRoleForm::Twb_NewRoleForm() {
  SetBounds(46, 10, 707, 579);
  IWidgetPaint& p = WidgetPaint();
  FBackground = PairedPictureNo("frm016s", "frm016");
  FMapPicture = PairedPictureNo("map006s", "map006");
  for (int i = 0; i < kStartPointCount; ++i) FPointPictures[i] = p.PictureNo(kStartPoints[i].Key);

  FNameEdit = new Twb_Editor(this);
  FNameEdit->SetBounds(177, 85, 150, 20);
  SetUpLoginEditor(*FNameEdit, 0, kRoleNameLength);
  FNicknameEdit = new Twb_Editor(this);
  FNicknameEdit->SetBounds(177, 119, 150, 20);
  SetUpLoginEditor(*FNicknameEdit, 0, kRoleNameLength);
  // Enter and Tab do the same thing, and with only two editors each one simply hands the focus to
  // the other.
  FNameEdit->OnEnter = FNameEdit->OnTab = [this](uint16_t&, TShiftState) { FocusNickname(); };
  FNicknameEdit->OnEnter = FNicknameEdit->OnTab = [this](uint16_t&, TShiftState) { FocusName(); };

  const int32_t dateButton = p.PictureNo("new010");
  FMonthButton = MakeButton(this, 190, 157, 18, 20, dateButton);
  FMonthButton->OnPress = [this](TShiftState, int) { MonthButtonClick(); };
  FDayButton = MakeButton(this, 309, 157, 18, 20, dateButton);
  FDayButton->OnPress = [this](TShiftState, int) { DayButtonClick(); };

  const int32_t plus = p.PictureNo("new005"), minus = p.PictureNo("new006");
  for (int i = 0; i < kAttributeCount; ++i) {
    // Both columns are built by one loop; the tuple carries the address of the array slot to fill,
    // the column's left edge and its picture.
    for (auto [button, left, picture] :
         {std::tuple{&FPlusButtons[i], 234, plus}, std::tuple{&FMinusButtons[i], 265, minus}}) {
      auto* b = new Twb_AddButton(this);
      // The 34-pixel row step matches the one Paint uses for the attribute numbers; changing one
      // alone would pull buttons and numbers apart.
      b->SetBounds(left, 191 + 34 * i, 15, 15);
      b->Picture = picture;
      // The row number kept here is what the press handlers expect as their index into FAttr.
      b->Tag = i;
      *button = b;
    }
    FPlusButtons[i]->OnPress = [this](int32_t tag, int) { AttributePlusClick(tag); };
    FMinusButtons[i]->OnPress = [this](int32_t tag, int) { AttributeMinusClick(tag); };
  }

  const int32_t down = p.PictureNo("new007"), up = p.PictureNo("new008"), thumb = p.PictureNo("new009");
  FFaceDownButton = MakeButton(this, 313, 343, 20, 18, down);
  FFaceUpButton = MakeButton(this, 416, 343, 20, 16, up);
  FFigureDownButton = MakeButton(this, 474, 374, 20, 18, down);
  FFigureUpButton = MakeButton(this, 577, 374, 20, 16, up);
  FFaceDownButton->OnPress = [this](TShiftState, int) { FaceDownClick(); };
  FFaceUpButton->OnPress = [this](TShiftState, int) { FaceUpClick(); };
  FFigureDownButton->OnPress = [this](TShiftState, int) { FigureDownClick(); };
  FFigureUpButton->OnPress = [this](TShiftState, int) { FigureUpClick(); };
  // Both looks start at 1, the lowest male value, so there is nothing to step down to yet.
  FFaceDownButton->SetEnabled(false);
  FFigureDownButton->SetEnabled(false);
  for (auto [slider, left, top] : {std::tuple{&FFaceSlider, 338, 342}, std::tuple{&FFigureSlider, 499, 373}}) {
    auto* s = new Twb_ScrollButton(this);
    s->SetBounds(left, top, 24, 20);
    s->Picture = thumb;
    s->SetMinPos(left);
    s->SetMaxPos(left + 52);
    *slider = s;
  }
  // Dragging only updates the look and leaves the thumb where the mouse holds it. On release the
  // thumb is moved to the exact place of the chosen look.
  FFaceSlider->OnMove = [this] { FaceSliderMove(); };
  FFaceSlider->OnRelease = [this](TShiftState, int) { PlaceFaceSlider(); };
  FFigureSlider->OnMove = [this] { FigureSliderMove(); };
  FFigureSlider->OnRelease = [this](TShiftState, int) { PlaceFigureSlider(); };

  FMaleButton = MakeButton(this, 313, 378, 40, 40, PairedPictureNo("new001s", "add021"));
  FFemaleButton = MakeButton(this, 400, 378, 40, 40, PairedPictureNo("new002s", "add022"));
  FRerollButton = MakeButton(this, 154, 468, 52, 28, PairedPictureNo("new003s", "add023"));
  FCreateButton = MakeButton(this, 522, 457, 80, 28, PairedPictureNo("new004s", "add024"));
  FMaleButton->OnPress = [this](TShiftState, int) { MaleClick(); };
  FFemaleButton->OnPress = [this](TShiftState, int) { FemaleClick(); };
  FRerollButton->OnPress = [this](TShiftState, int) { RerollClick(); };
  FCreateButton->OnPress = [this](TShiftState, int) { CreateClick(); };

  // Has to come after the plus and minus buttons exist, because it enables and disables them
  // through their pointers.
  ResetAttributes();
}

// ---- Attributes ----

int32_t Twb_NewRoleForm::FreePointsOfServerKind(const std::array<bool, 4>& flags) {
  // The first flag only sets the starting amount; flags 1, 2 and 3 then override it, the lowest
  // index winning. For example, flags 0 and 2 together give 32, flags 1 and 2 give 12, and no flag
  // gives 5.
  int32_t points = flags[0] ? 12 : 5;
  if (flags[1])
    points = 12;
  else if (flags[2])
    points = 32;
  else if (flags[3])
    points = 15;
  return points;
}

void Twb_NewRoleForm::ResetAttributes() {
  // Without a main form all flags count as false, which yields 5 points.
  FFreePoints = FreePointsOfServerKind(Form1 ? Form1->FServerKindFlags : std::array<bool, 4>{});
  for (int i = 0; i < kAttributeCount; ++i) {
    FAttrBase[i] = StageContext() ? StageContext()->FRolledAttributes[i] : 0;
    FAttr[i] = FAttrBase[i];
    FMinusButtons[i]->SetEnabled(false);
    FPlusButtons[i]->SetEnabled(true);
  }
  RebuildTexts();
  // Allows the next re-roll, since RerollClick refuses while this is set.
  FRerollSent = 0;
}

// Paint draws these cached strings, not the numbers, so every change to FAttr or FFreePoints must
// be followed by a call here.
void Twb_NewRoleForm::RebuildTexts() {
  for (int i = 0; i < kAttributeCount; ++i) FAttrTexts[i] = std::to_string(FAttr[i]);
  FFreePointsText = std::to_string(FFreePoints);
}

// Moves one point from the pool to an attribute, so the pool plus everything added above the base
// values stays constant. The limits are checked here as well as through the button states.
void Twb_NewRoleForm::AttributePlusClick(int32_t index) {
  if (index < 0 || index >= kAttributeCount || FFreePoints <= 0 || FAttr[index] >= FAttrMax) return;
  ++FAttr[index];
  --FFreePoints;
  RebuildTexts();
  FMinusButtons[index]->SetEnabled(true);
  // All rows are visited because spending the last point blocks every plus button, not just the
  // pressed one.
  for (int j = 0; j < kAttributeCount; ++j)
    if (FAttr[j] >= FAttrMax || FFreePoints == 0) FPlusButtons[j]->SetEnabled(false);
}

// Gives one point back to the pool but never goes below the rolled base value, so base points
// cannot be moved to another attribute.
void Twb_NewRoleForm::AttributeMinusClick(int32_t index) {
  if (index < 0 || index >= kAttributeCount || FAttr[index] <= FAttrBase[index]) return;
  --FAttr[index];
  ++FFreePoints;
  RebuildTexts();
  FPlusButtons[index]->SetEnabled(true);
  // With a point free again, every attribute below the maximum can grow, including those whose
  // plus button was disabled only because the pool was empty.
  for (int j = 0; j < kAttributeCount; ++j) {
    if (FAttr[j] == FAttrBase[j]) FMinusButtons[j]->SetEnabled(false);
    if (FAttr[j] < FAttrMax) FPlusButtons[j]->SetEnabled(true);
  }
}

void Twb_NewRoleForm::RerollClick() {
  if (FRerollSent) return;
  if (wb_MsgSender) SendModeSwitch(*wb_MsgSender, 3);
  FRerollSent = 1;
}

// ---- Looks ----

void Twb_NewRoleForm::StepDown(const TLook& look) {
  if (look.Value <= look.Lowest()) return;
  --look.Value;
  // Jumps over the look that is not offered: from figure 6 the first decrement gives 5 and this
  // one gives 4. For faces the skip value is 0, which is never reached because the lowest face is
  // 1 or 128. The test for the lowest look must come after this step.
  if (look.Value == look.Skip()) --look.Value;
  if (look.Value == look.Lowest()) look.Down->SetEnabled(false);
  look.Up->SetEnabled(true);
  PlaceSlider(look);
}

void Twb_NewRoleForm::StepUp(const TLook& look) {
  if (look.Value >= look.Highest()) return;
  ++look.Value;
  // The jump upwards: figure 4 becomes 5 and then 6, and female figure 130 becomes 131 and then
  // 132.
  if (look.Value == look.Skip()) ++look.Value;
  if (look.Value == look.Highest()) look.Up->SetEnabled(false);
  look.Down->SetEnabled(true);
  PlaceSlider(look);
}

void Twb_NewRoleForm::PlaceSlider(const TLook& look) {
  Twb_ScrollButton& s = *look.Slider;
  // Used as a divisor below, so each maximum must stay above the lowest look of its sex.
  const int32_t span = look.Highest() - look.Lowest();
  // Spreads the looks evenly over the slider's travel, rounding down. Male figure 4 on the figure
  // slider gives 499 + 52 * 3 / 7 = 521.
  s.SetPos(s.MinPos + (s.MaxPos - s.MinPos) * (look.Value - look.Lowest()) / span);
}

// Turns the thumb position into a look, the reverse of PlaceSlider. With male figures, position
// 525 gives 26 * 7 / 52 + 1 = 4, while 530 gives 31 * 7 / 52 + 1 = 5, which is skipped and becomes
// 4.
void Twb_NewRoleForm::SliderMoved(const TLook& look) {
  const Twb_ScrollButton& s = *look.Slider;
  // At least 1, so a slider without any travel cannot cause a division by zero.
  const int32_t range = std::max(s.MaxPos - s.MinPos, 1);
  const int32_t value = (s.Pos() - s.MinPos) * (look.Highest() - look.Lowest()) / range + look.Lowest();
  // Clamped while still 32 bits wide; narrowing first could wrap a value outside the range into a
  // wrong look.
  look.Value = static_cast<uint8_t>(std::clamp<int32_t>(value, look.Lowest(), look.Highest()));
  if (look.Value == look.Skip()) --look.Value;
  SetLookButtons(look);
}

// Sets both buttons from the value alone, because a drag or a change of sex can jump to any look,
// unlike the single steps of StepDown and StepUp.
void Twb_NewRoleForm::SetLookButtons(const TLook& look) {
  look.Down->SetEnabled(look.Value != look.Lowest());
  look.Up->SetEnabled(look.Value != look.Highest());
}

void Twb_NewRoleForm::FaceDownClick() { StepDown(Face()); }
void Twb_NewRoleForm::FaceUpClick() { StepUp(Face()); }
void Twb_NewRoleForm::FaceSliderMove() { SliderMoved(Face()); }
void Twb_NewRoleForm::PlaceFaceSlider() { PlaceSlider(Face()); }
void Twb_NewRoleForm::FigureDownClick() { StepDown(Figure()); }
void Twb_NewRoleForm::FigureUpClick() { StepUp(Figure()); }
void Twb_NewRoleForm::FigureSliderMove() { SliderMoved(Figure()); }
void Twb_NewRoleForm::PlaceFigureSlider() { PlaceSlider(Figure()); }

void Twb_NewRoleForm::SwitchSex(bool female) {
  // The face alone tells the current sex. That works only while face and figure are on the same
  // side of 128, which is why both are swapped together below.
  if ((FFace >= kFemale) == female) return;
  std::swap(FFace, FOtherFace);
  std::swap(FFigure, FOtherFigure);
  // The looks are built after the swap, so their bounds are already those of the new sex. Buttons
  // and thumbs need refreshing even when the relative position is unchanged.
  for (const TLook& look : {Face(), Figure()}) {
    SetLookButtons(look);
    PlaceSlider(look);
  }
}

void Twb_NewRoleForm::MaleClick() { SwitchSex(false); }
void Twb_NewRoleForm::FemaleClick() { SwitchSex(true); }

// ---- Birthday, focus ----

void Twb_NewRoleForm::MonthButtonClick() {
  if (wb_MonthPop) wb_MonthPop->PopupAt(0, 0);
}

void Twb_NewRoleForm::DayButtonClick() {
  if (wb_DatePop) wb_DatePop->PopupAt(0, 0);
}

void Twb_NewRoleForm::FocusName() {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FNameEdit);
}

void Twb_NewRoleForm::FocusNickname() {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FNicknameEdit);
}

// ---- Create ----

bool Twb_NewRoleForm::HasNoBlanks(std::string_view text) { return ::HasNoBlanks(text); }

// Reads the name as Big5: a byte from 0x80 up starts a two-byte character, anything lower stands
// alone. An empty name passes.
bool Twb_NewRoleForm::IsValidNameChars(std::string_view name) {
  for (size_t i = 0; i < name.size();) {
    // Made unsigned first, because a plain char may be signed and would then never compare as 0x80
    // or more.
    const auto lead = static_cast<uint8_t>(name[i]);
    if (lead >= 0x80) {
      if (i + 1 >= name.size()) return false;  // a lead byte without its trail
      const auto trail = static_cast<uint8_t>(name[i + 1]);
      if (IsForbiddenNameCode(2, lead, trail) || !IsBig5Pair(name.substr(i, 2))) return false;
      // On top of the general pair check, some ranges are refused outright: lead 0xC7 from trail
      // 0x89 up, lead 0xC8 with trails 0x2B to 0xD3, and leads 0xA1 and 0xFA entirely.
      if (lead == 0xC7 && trail >= 0x89) return false;
      if (lead == 0xC8 && trail >= 0x2B && trail <= 0xD3) return false;
      if (lead == 0xA1 || lead == 0xFA) return false;
      // Both bytes are consumed at once. A Big5 trail byte can equal an ASCII symbol such as the
      // backslash, and testing it on its own would refuse valid characters.
      i += 2;
    } else {
      if (IsForbiddenNameCode(1, lead, 0) || kNameSymbols.find(static_cast<char>(lead)) != std::string_view::npos)
        return false;
      ++i;
    }
  }
  return true;
}

void Twb_NewRoleForm::CreateClick() {
  if (FBusy) return;
  const std::string& name = FNameEdit->Text;
  const std::string& nickname = FNicknameEdit->Text;
  const bool bad = !HasNoBlanks(name) || !HasNoBlanks(nickname) || Trim(name) == kReservedName ||
                   !IsValidNameChars(name) || (StageContext() && StageContext()->HasDirtyWord(name)) ||
                   (StageContext() && StageContext()->HasDirtyWord(nickname));
  // A bad name is reported before unspent points, so the player sees one message at a time. Either
  // refusal returns with FBusy still 0, leaving the form usable for another try.
  const char* refusal = bad ? kBadName : FFreePoints != 0 ? kPointsLeft : nullptr;
  if (refusal) {
    if (wb_MessageForm) wb_MessageForm->ShowMessage(refusal);
    return;
  }
  // Set before the request goes out, so another press cannot send a second name check.
  FBusy = 1;
  if (StageContext()) StageContext()->RequestRoleName(name);
  // Nothing is typed or pressed until the server has answered.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, nullptr);
}

// Fixed field order, 15 bytes plus the two texts: 2 for the map, a length byte before each text, 7
// attributes, 2 looks, month and day. The map goes low byte first, so 1305 (0x0519) is written as
// 0x19, 0x05.
std::string Twb_NewRoleForm::BuildCreatePayload() const {
  const auto shortText = [](const std::string& text) {
    // The length has to fit its single byte, so longer text is cut at 255 bytes.
    const size_t n = std::min<size_t>(text.size(), 255);
    return std::string(1, static_cast<char>(n)) + text.substr(0, n);
  };
  std::string out;
  out += static_cast<char>(FStartMap & 0xFF);
  out += static_cast<char>(FStartMap >> 8);
  out += shortText(FNameEdit->Text);
  out += shortText(FNicknameEdit->Text);
  // Each attribute takes one byte, which is enough while FAttrMax stays at 255 or below.
  for (const int32_t a : FAttr) out += static_cast<char>(a);
  out += static_cast<char>(FFace);
  out += static_cast<char>(FFigure);
  out += static_cast<char>(wb_MonthPop ? wb_MonthPop->Tag : 1);
  out += static_cast<char>(wb_DatePop ? wb_DatePop->Tag : 1);
  return out;
}

// ---- The start map ----

int Twb_NewRoleForm::StartPointAt(int32_t x, int32_t y) {
  for (int i = 0; i < kStartPointCount; ++i) {
    const TStartPoint& p = kStartPoints[i];
    const int64_t dx = x - p.X, dy = y - p.Y;
    // Compares squares to avoid a root. For the first point, (125, 150) is a hit since 29 * 29 =
    // 841 is below 900, while (125, 151) at exactly 30 is not.
    if (dx * dx + dy * dy < int64_t{p.Radius} * p.Radius) return i;
  }
  return -1;
}

int32_t Twb_NewRoleForm::GetCursor() {
  if (!FChoosingMap || !wb_MenuHandler) return kArrowCursor;
  return StartPointAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY) >= 0 ? kPointCursor : kArrowCursor;
}

void Twb_NewRoleForm::MouseDown(TShiftState, int x, int y) {
  if (!FChoosingMap) return;
  // Any click ends the phase; one beside the points keeps the first start map.
  FChoosingMap = 0;
  const int point = StartPointAt(x, y);
  if (point < 0) return;
  FStartMap = kStartPoints[point].Map;
  // The hand was showing over the start point; the arrow is put back as the phase ends.
  if (wb_Cursor) wb_Cursor->SetKind(kArrowCursor);
}

// ---- Drawing ----

void Twb_NewRoleForm::StepAnimation() {
  // At most one frame is advanced per call, so a long pause between paints slows the animation
  // instead of making it skip frames.
  if (wb_NowTime - FAnimStamp <= kAnimStepMs) return;
  ++FAnimFrame;
  // Figures 1, 2 and 128 run the cycle 2, then one of 4 to 6, then 3, then back to 2, with 12, 15
  // and 12 frames. The other figures always take 4 after 2 and change state every 7 frames.
  const bool idleFigure = FFigure == 1 || FFigure == 2 || FFigure == kFemale;
  const uint8_t state = FAnimState;
  uint8_t next = state;
  if (idleFigure) {
    if (state == 2 && FAnimFrame >= 12)
      next = static_cast<uint8_t>(4 + Random(3));
    else if (state == 3 && FAnimFrame >= 12)
      next = 2;
    else if (state >= 4 && state <= 6 && FAnimFrame >= 15)
      next = 3;
  } else if (FAnimFrame >= 7) {
    next = state == 2 ? 4 : state == 3 ? 2 : state >= 4 && state <= 6 ? 3 : state;
  }
  if (next != state) {
    FAnimState = next;
    // Frames count from the start of a state, so the counter restarts with each change.
    FAnimFrame = 0;
  }
  FAnimStamp = wb_NowTime;
}

void Twb_NewRoleForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  if (FChoosingMap) {
    p.DrawPicture(FMapPicture, 0, 0, false);
    if (wb_MenuHandler) {
      const int point = StartPointAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
      if (point >= 0)
        p.DrawPicture(FPointPictures[point], kStartPoints[point].PictureX, kStartPoints[point].PictureY, false);
    }
    return;
  }
  p.DrawPicture(FBackground, Left, Top, false);
  StepAnimation();
  // The figure is placed at fixed coordinates, while the other parts of the page are offset from
  // Left and Top. Moving the window means adjusting these numbers too.
  if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole) {
    const uint16_t looks[3] = {0, 0, 0};
    wb_MainRole->DrawRoleInWindow(580, 310, nullptr, FFigure, FAnimState, 4, FAnimFrame, looks, *back, TRect{}, 0,
                                  false);
  }
  if (wb_CachePicDB) {
    const bool female = FFace > 127;
    // Portraits are numbered from 1 for each sex: female face 128 becomes 1 and 132 becomes 5,
    // while male faces are passed unchanged.
    const int portrait = wb_CachePicDB->GetPortraitPicture(female ? 1 : 0, 0, female ? FFace - 127 : FFace);
    p.DrawPicture(portrait, Left + 315, Top + 198, true);
  }
  // Falls back to 1 without a popup, as BuildCreatePayload does, so the month and day shown are
  // the ones sent.
  DrawNumber(Left + 159, Top + 158, Format("%2d", wb_MonthPop ? wb_MonthPop->Tag : 1));
  DrawNumber(Left + 278, Top + 158, Format("%2d", wb_DatePop ? wb_DatePop->Tag : 1));
  for (int i = 0; i < kAttributeCount; ++i) DrawNumber(Left + 188, Top + 190 + 34 * i, FAttrTexts[i]);
  DrawNumber(Left + 196, Top + 428, FFreePointsText);
}

// During the map phase the base class drawing is bypassed, so Paint is called directly and the
// hover target is set by hand.
void Twb_NewRoleForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (!FChoosingMap) return Twb_Form::Draw(handler);
  // The map covers the screen and takes every click; nothing else shows.
  Paint();
  handler.Hover = this;
}
