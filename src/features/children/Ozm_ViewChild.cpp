/*
 * Parses the server's child list and either hands the adults to the take-back list or opens a
 * window showing one child at a time. Open filters the records into Children, and ShowChild then
 * sets up the figure, its texts and its turning for the entry at Current. From there each Paint
 * runs Tick, a small state machine on Mode that turns, walks, talks or hides the figure by the
 * frame clock; Draw then puts the figure and its bubble at X, Y. Visit times arrive in a separate
 * message and are matched to children by Number.
 */
#include "features/children/Ozm_ViewChild.h"

#include <cmath>
#include <stdexcept>

#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/children/ChildWindowFrame.h"
#include "items/ListPops.h"
#include "net/PayloadReader.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FeatureHelpers.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/children/ChildrenState.h"

namespace {

constexpr uint8_t kAdult = 5;
// Times are milliseconds. StepWalk covers Speed / 2000 pixels per millisecond, so 100 gives 50
// pixels a second and 1500 gives 750.
constexpr uint32_t kFrameMs = 80, kTurnMs = 800, kBubbleMs = 3000, kTalkMs = 3000, kAwayMs = 5000;
constexpr int32_t kSlowSpeed = 100, kDashSpeed = 1500;
const char kNoneToVisit[] = "目前没有未成年小孩可以探视";
const char kNoneToTakeBack[] = "目前没有成年小孩可以领回";

// These figures turn for TurnGoal rounds and then start walking. Those in Tires turn until the
// goal and stop for good. The remaining two, 10593 and 10596, belong to stage 4 and keep turning.
bool Spins(int32_t Figure) { return Figure == 10590 || Figure == 10591 || Figure == 10594; }
bool Tires(int32_t Figure) { return Figure == 10592 || Figure == 10595; }

}  // namespace

// ---- The records ----

std::vector<TViewChildRecord> ReadViewChildList(TPayloadReader& R) {
  const uint8_t n = R.U8("the child count");
  std::vector<TViewChildRecord> out;
  out.reserve(n);
  for (uint8_t i = 0; i < n; ++i) {
    // Each record gets its own reader of kSize bytes, so reading its fields cannot run on into the
    // next child.
    TPayloadReader r = R.Sub(TViewChildRecord::kSize, "a child record");
    TViewChildRecord c;
    c.Number = r.U16("the child number");
    c.Guardian = r.U8("the guardian");
    c.Sex = r.U8("the sex");
    c.Stage = r.U8("the stage");
    c.TakeBack = r.U8("the take-back flag");
    c.Birthday = r.U32("the birthday");
    c.Name = r.ShortText(16, "the child's name");
    c.Father = r.ShortText(16, "the father's name");
    c.Mother = r.ShortText(16, "the mother's name");
    c.FatherIntimacy = r.U8("the father's intimacy");
    c.MotherIntimacy = r.U8("the mother's intimacy");
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<TVisitTimeRecord> ReadVisitTimes(TPayloadReader& R) {
  const uint8_t n = R.U8("the visit count");
  std::vector<TVisitTimeRecord> out;
  out.reserve(n);
  for (uint8_t i = 0; i < n; ++i) {
    TVisitTimeRecord v;
    v.Number = R.U16("the child number");
    v.Father = R.F64("the father's visit");
    v.Mother = R.F64("the mother's visit");
    out.push_back(v);
  }
  return out;
}

// ---- The window ----

TOzm_ViewChild::TOzm_ViewChild() {
  SetBounds(180, 70, 500, 399);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("clrball3");
  CloseButton = AddChildCloseButton(*this, 474, 9, [this] { Close(); });
  PrevButton = new Twb_Button(this);
  PrevButton->SetBounds(50, 320, 25, 25);
  SetButtonPicture(*PrevButton, "map011");
  PrevButton->OnPress = [this](TShiftState, int) { Previous(); };
  NextButton = new Twb_Button(this);
  NextButton->SetBounds(160, 320, 25, 25);
  SetButtonPicture(*NextButton, "map012");
  NextButton->OnPress = [this](TShiftState, int) { Next(); };
}

TOzm_ViewChild::~TOzm_ViewChild() {
  ForgetSessionWindow(this, &TChildrenState::wb_ViewChild);
}

void TOzm_ViewChild::OnChildList(const std::string& Payload) {
  if (SessionSlot(&TChildrenState::wb_ViewChild) || !wb_GameSession) return;
  const TChildrenState* state = ChildrenState();
  const uint8_t choice = state ? state->wb_NurseryChoice : 0;
  // Any recorded choice other than kTakeBack, including 0 when there is no state, opens the list
  // as a visit.
  wb_GameSession->Open(&TChildrenState::wb_ViewChild).Open(choice == kTakeBack ? kTakeBack : kVisit, Payload);
}

void TOzm_ViewChild::OnVisitTimes(const std::string& Payload) {
  if (SessionSlot(&TChildrenState::wb_ViewChild)) SessionSlot(&TChildrenState::wb_ViewChild)->LoadVisitTimes(Payload);
}

void TOzm_ViewChild::Close() {
  // The slot is emptied first, because OnChildList ignores a new list as long as the slot is
  // filled.
  ForgetSessionSlot(&TChildrenState::wb_ViewChild, this);
  CloseChildWindow(*this);
}

// Builds one run of three fields per adult: child number 7 named Li with TakeBack 1 gives
// "@#@1@#@7@#@Li". A flag other than 1 is written as 0. A list without adults gives an empty text,
// which Open reports as nobody to take back.
std::string TOzm_ViewChild::TakeBackText(const std::vector<TViewChildRecord>& List) {
  std::string text;
  for (const TViewChildRecord& c : List)
    if (c.Stage == kAdult)
      text += "@#@" + std::string(c.TakeBack == 1 ? "1" : "0") + "@#@" + std::to_string(c.Number) + "@#@" + c.Name;
  return text;
}

void TOzm_ViewChild::Open(uint8_t OpenMode, const std::string& Payload) {
  std::vector<TViewChildRecord> list;
  try {
    TPayloadReader r(Payload, 191);
    list = ReadViewChildList(r);
  } catch (const TPayloadError& e) {
    WriteErrorLog(std::string("The visit list: ") + e.what());
    Close();
    return;
  }
  if (list.empty()) {
    AddNotice(OpenMode == kTakeBack ? kNoneToTakeBack : kNoneToVisit);
    Close();
    return;
  }
  if (OpenMode == kTakeBack) {
    const std::string text = TakeBackText(list);
    if (text.empty()) {
      AddNotice(kNoneToTakeBack);
      Close();
      return;
    }
    // After Close only the local text is used, no member of this window.
    Close();
    BuildOzmListPop(255, 117, text);
    return;
  }
  Children.clear();
  for (TViewChildRecord& c : list) {
    if (c.Stage == kAdult) {
      // Grown children whose parents both love them fully are not visited.
      if (c.FatherIntimacy > 15 && c.MotherIntimacy > 15) continue;
      // An adult still open to visits, for example with intimacies 16 and 15, is shown as stage 4.
      // ShowChild tests for exactly 4 when it picks that stage's action and bubble text, so a 5
      // must not reach it.
      c.Stage = 4;
    }
    Children.push_back(std::move(c));
  }
  if (Children.empty()) {
    AddNotice(kNoneToVisit);
    Close();
    return;
  }
  // Current has to be a valid index before ShowChild runs, since ChildTexts reads
  // Children[Current] without a check.
  Current = 0;
  ShowChild(Children[0].Stage, Children[0].Sex);
  ShowChildWindow(*this);
  PrevButton->SetVisible(false);
  NextButton->SetVisible(Children.size() > 1);
}

void TOzm_ViewChild::LoadVisitTimes(const std::string& Payload) {
  try {
    TPayloadReader r(Payload, 191);
    // The assignment happens only once the whole payload has been read, so a broken message leaves
    // the earlier times in place.
    VisitTimes = ReadVisitTimes(r);
  } catch (const TPayloadError& e) {
    WriteErrorLog(std::string("The visit times: ") + e.what());
    return;
  }
  // The child on show gets its times (not always the first one).
  if (!Children.empty()) {
    FatherVisitText = LastVisitText(1);
    MotherVisitText = LastVisitText(2);
  }
}

// Both sexes share figure 10590 at stage 1 and differ from stage 2 on: stage 3 with sex 2 gives
// 10595, with any other sex 10592. A stage outside 1..4 falls back to the last figure.
int32_t TOzm_ViewChild::FigureOf(uint8_t Stage, uint8_t Sex) {
  static constexpr int32_t kBoys[4] = {10590, 10591, 10592, 10593};
  static constexpr int32_t kGirls[4] = {10590, 10594, 10595, 10596};
  const int i = Stage >= 1 && Stage <= 4 ? Stage - 1 : 3;
  return Sex == 2 ? kGirls[i] : kBoys[i];
}

// Integer division rounds down: 15 gives 93 %, 16 gives 100 %.
std::string TOzm_ViewChild::IntimacyText(uint8_t Intimacy) { return std::to_string(Intimacy * 100 / 16) + " %"; }

std::string TOzm_ViewChild::VisitDateText(double When) {
  if (When < 1.0) return "没有探视过";
  const TDateTimeParts d = DecodeDateTime(When);
  return Format("%d/%d/%d,%02d:%02d", d.Year, d.Month, d.Day, d.Hour, d.Minute);
}

// Parent 1 is the father, any other value the mother. An empty result means no record for this
// child has been loaded, which differs from a record saying the parent has not visited yet.
std::string TOzm_ViewChild::LastVisitText(int Parent) const {
  if (Current < 0 || static_cast<size_t>(Current) >= Children.size()) return {};
  const uint16_t number = Children[static_cast<size_t>(Current)].Number;
  for (const TVisitTimeRecord& v : VisitTimes)
    if (v.Number == number) return VisitDateText(Parent == 1 ? v.Father : v.Mother);
  return {};
}

// The call depends on the player's sex, not the child's; without a role it is the "Ma" call.
std::string TOzm_ViewChild::CallText() const { return GameContext().Role() && GameContext().Role()->FSex == 1 ? "Pa..Pa.." : "Ma..Ma.."; }

void TOzm_ViewChild::ChildTexts() {
  const TViewChildRecord& c = Children[static_cast<size_t>(Current)];
  SexText = c.Sex == 1 ? "男" : c.Sex == 2 ? "女" : "";
  // A birthday the game calendar cannot express leaves its row blank instead of stopping the
  // window from opening.
  try {
    BirthdayText = GameCalendarText(c.Birthday);
  } catch (const std::out_of_range&) {
    BirthdayText.clear();
  }
  GuardianText = c.Guardian == 1 ? c.Mother : c.Father;
  FatherIntimacyText = IntimacyText(c.FatherIntimacy);
  MotherIntimacyText = IntimacyText(c.MotherIntimacy);
  FatherVisitText = LastVisitText(1);
  MotherVisitText = LastVisitText(2);
}

// Picks one of two three-leg routes with equal chance. PickTarget adds 50 to each y, so the last
// leg ends at y 639, well below the 399-pixel window, and the figure runs out of sight.
void TOzm_ViewChild::ChooseDashRoute() {
  if ((1 + Random(10)) % 2 == 0)
    DashPoints = {{{30, 0}, {500, 0}, {550, 589}}};
  else
    DashPoints = {{{480, 0}, {0, 0}, {0, 589}}};
}

void TOzm_ViewChild::ShowChild(uint8_t Stage, uint8_t Sex) {
  Figure = FigureOf(Stage, Sex);
  switch (Stage) {
    case 1: X = 120, Y = 260; break;
    case 2: X = 115, Y = 270; break;
    default: X = 115, Y = 260; break;
  }
  // Start and target are both put on the figure's place, which Tick reads as standing still.
  StartX = TargetX = X;
  StartY = TargetY = Y;
  // Waypoints are filled just for stages 1 and 2, the ones whose figures PickTarget sends to them.
  if (Stage == 1) {
    Waypoints = {{{50, 175}, {181, 175}, {50, 252}, {181, 252}, {50, 326}, {181, 326}}};
  } else if (Stage == 2) {
    for (auto& w : Waypoints) w = {55 + Random(430), 417};
  }
  BubbleText = CallText();
  Action = 1;
  Away = false;
  // The number of full rounds before the figure changes its play: 1..3 for stages 1 and 2, 1..5
  // for stage 3. At 0 Tick goes on turning it without end.
  if (Stage <= 2) TurnGoal = 1 + Random(3);
  else if (Stage == 3) TurnGoal = 1 + Random(5);
  else TurnGoal = 0;
  if (Stage == 4) {
    if (Sex == 1) {
      Action = 2;
      BubbleText = "我要做一位大侠";
    } else {
      BubbleText = "我是一个乖乖女";
    }
  }
  ChildTexts();
  ChooseDashRoute();
  Turns = 0;
  TurnsDone = false;
  Frame = 0;
  Mode = kSpinning;
}

void TOzm_ViewChild::Previous() {
  if (Current > 0) --Current;
  if (Children.empty()) return;
  ShowChild(Children[static_cast<size_t>(Current)].Stage, Children[static_cast<size_t>(Current)].Sex);
  PrevButton->SetVisible(Current > 0);
  // PrevButton is shown only past the first child, so pressing it leaves a later child to go on
  // to.
  NextButton->SetVisible(true);
}

void TOzm_ViewChild::Next() {
  // Stops at the last child.
  if (Current + 1 < static_cast<int>(Children.size())) ++Current;
  if (Children.empty()) return;
  ShowChild(Children[static_cast<size_t>(Current)].Stage, Children[static_cast<size_t>(Current)].Sex);
  NextButton->SetVisible(Current + 1 < static_cast<int>(Children.size()));
  PrevButton->SetVisible(true);
}

// ---- The figure's play ----

void TOzm_ViewChild::PickTarget() {
  // The infant runs through a programme, one step per call: five waypoints, five random spots,
  // three dash legs, then away. Visits is not reset when it comes back, so later rounds begin with
  // the random spots.
  const uint32_t now = wb_NowTime;
  const auto waypoint = [this] {
    // Draws again until the waypoint differs from the last one, so the figure does not pick the
    // spot it stands on. The initial -1 lets the first draw be any of the six.
    int i = Random(6);
    while (i == LastWaypoint) i = Random(6);
    LastWaypoint = i;
    TargetX = Waypoints[static_cast<size_t>(i)].first;
    TargetY = Waypoints[static_cast<size_t>(i)].second;
  };
  if (Figure == kInfant) {
    if (Visits < 5) {
      waypoint();
      ++Visits;
    } else if (!Dashing) {
      TargetX = 11 + Random(479);
      TargetY = 61 + Random(378);
      if (++Wanders == 5) {
        Dashing = true;
        Wanders = 0;
      }
    } else {
      ++DashStep;
      if (DashStep >= 4) {
        Dashing = false;
        Away = true;
        AwayTime = now;
        // Returning here skips the walk set-up below. Tick's walking case leaves Mode alone after
        // this call, so the figure stays hidden until kAwayMs has passed.
        Mode = kAway;
        return;
      }
      if (DashStep == 3) {
        Speed = kDashSpeed;
        PlaySoundEffect("sg09", false);
      } else {
        Speed = kSlowSpeed;
      }
      TargetX = DashPoints[static_cast<size_t>(DashStep - 1)].first;
      TargetY = DashPoints[static_cast<size_t>(DashStep - 1)].second + 50;
    }
  } else if (Figure == 10591 || Figure == 10594) {
    waypoint();
  }
  // StepWalk computes the place from the start point and the time since WalkStart, so start,
  // target and time must change together or the figure would jump.
  StartX = X;
  StartY = Y;
  Direction = static_cast<uint8_t>(DirectionTowards(X, Y, TargetX, TargetY));
  Action = 1;
  WalkStart = now;
}

void TOzm_ViewChild::StartTalk() {
  Mode = kTalking;
  Action = 2;
  TalkTime = wb_NowTime;
  // Only the text changes here; it is seen while Bubble is on, for instance after a click on the
  // figure.
  if (Figure == kInfant) BubbleText = "我要喝Ne..Ne..";
  else if (Figure == 10591 || Figure == 10594) BubbleText = "我要学英文";
}

void TOzm_ViewChild::StepWalk(uint32_t Now) {
  const int64_t dx = TargetX - StartX, dy = TargetY - StartY;
  const double length = std::sqrt(static_cast<double>(dx * dx + dy * dy));
  const double part = static_cast<double>(Speed) * static_cast<double>(Now - WalkStart) / (length * 2000.0);
  int32_t x = StartX + static_cast<int32_t>(static_cast<double>(dx) * part);
  int32_t y = StartY + static_cast<int32_t>(static_cast<double>(dy) * part);
  // Keeps x + y even while walking. The clamp has to come afterwards: it takes back a step past
  // the target, whether from this or from part exceeding 1, so that Tick's exact comparison with
  // the target succeeds.
  if (((x + y) & 1) != 0) ++x;
  const auto clamp = [](int32_t v, int64_t d, int32_t target) {
    if (d > 0) return std::min(v, target);
    if (d < 0) return std::max(v, target);
    return target;
  };
  X = clamp(x, dx, TargetX);
  Y = clamp(y, dy, TargetY);
}

void TOzm_ViewChild::Tick() {
  const uint32_t now = wb_NowTime;
  // Unsigned subtraction keeps this and the other time checks right when the millisecond clock
  // wraps round.
  if (now - FrameTime > kFrameMs) {
    Frame = static_cast<uint8_t>((Frame + 1) % 8);
    FrameTime = now;
  }
  if (Bubble && now - BubbleTime > kBubbleMs) Bubble = false;
  switch (Mode) {
    case kSpinning:
      if (now - TurnTime <= kTurnMs) break;
      TurnTime = now;
      // Eight steps of a little over 800 ms make a round, and Turns counts the wraps from 7 to 0.
      if (++Direction > 7) {
        Direction = 0;
        if ((Spins(Figure) && !TurnsDone) || Tires(Figure)) ++Turns;
      }
      if (Turns < TurnGoal || TurnGoal == 0) break;
      if (Spins(Figure) && !TurnsDone) {
        TurnsDone = true;
        PickTarget();
        Mode = kWalking;
      } else if (Tires(Figure)) {
        Action = 2;
        // No case below handles kTired, so the figure rests until ShowChild sets it up again.
        Mode = kTired;
        Direction = 4;
        Bubble = true;
        BubbleTime = now;
        BubbleText = "转得好累，不想转啦！";
      }
      break;
    case kTalking:
      if (now - TalkTime <= kTalkMs) break;
      Direction = static_cast<uint8_t>(3 + Random(3));
      PickTarget();
      Mode = kWalking;
      BubbleText = CallText();
      break;
    case kWalking: {
      const bool still = TargetX == StartX && TargetY == StartY;
      if (still || (X == TargetX && Y == TargetY)) {
        const int r = 1 + Random(10);
        // 3, 6 and 9 out of 1..10 lead to a talk, so three arrivals in ten. A dash is not
        // interrupted.
        if (r % 3 == 0 && !Dashing) StartTalk();
        else PickTarget();
      } else {
        StepWalk(now);
      }
      break;
    }
    case kAway:
      if (now - AwayTime <= kAwayMs) break;
      // The place, speed and dash state must be reset before PickTarget, which copies X and Y as
      // the new start and would otherwise continue the finished dash at its high speed.
      DashStep = 0;
      Wanders = 0;
      Dashing = false;
      Away = false;
      X = 120;
      Y = 260;
      Speed = kSlowSpeed;
      ChooseDashRoute();
      PickTarget();
      Mode = kWalking;
      Bubble = true;
      BubbleTime = now;
      BubbleText = "好好玩...";
      break;
    default: break;
  }
}

// ---- Drawing ----

void TOzm_ViewChild::Paint() {
  // The play advances from painting alone; there is no timer of its own.
  Tick();
  const TPoint o = ParentOrigin();
  const int x = o.X + Left, y = o.Y + Top;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, x, y, true);
  p.DrawPicture(p.PictureNo("clrball4"), x + 28, y + 100, true);
  p.DrawPicture(p.PictureNo("lote02"), x + 225, y + 45, true);
  if (Children.empty()) return;
  const TViewChildRecord& c = Children[static_cast<size_t>(Current)];
  struct TRow {
    const char* Label;
    int ValueX;
    const std::string* Value;
  };
  const TRow rows[] = {{"姓名:", 276, &c.Name},
                       {"性别:", 276, &SexText},
                       {"生日:", 276, &BirthdayText},
                       {"父亲名字:", 310, &c.Father},
                       {"母亲名字:", 310, &c.Mother},
                       {"监护人:", 298, &GuardianText},
                       {"父亲对小孩的亲密度:", 394, &FatherIntimacyText},
                       {"母亲对小孩的亲密度:", 394, &MotherIntimacyText},
                       {"父亲上次探视时间:", 370, &FatherVisitText},
                       {"母亲上次探视时间:", 370, &MotherVisitText}};
  int row = 0;
  for (const TRow& r : rows) {
    // Rows are 25 pixels apart, the first at y + 60 and the tenth at y + 285.
    const int ry = y + 60 + 25 * row++;
    p.DrawText(0, x + 234, ry, 1, r.Label, 16, 600, 0, rgb565::kBlue, 0);
    p.DrawText(0, x + r.ValueX, ry, 1, *r.Value, 16, 600, 0, rgb565::kWhite, 0);
  }
}

void TOzm_ViewChild::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Twb_Form::Draw(Handler);
  const TPoint o = ParentOrigin();
  const int x = o.X + Left + X, y = o.Y + Top + Y;
  if (TDirectDrawSurface* back = GameBackBuffer(); !Away && wb_MainRole && back)
    wb_MainRole->DrawNpcSpriteInWindow(x, y, nullptr, static_cast<uint32_t>(Figure), Action, Direction, Frame, *back,
                                       TRect{}, 0);
  if (Bubble) WidgetPaint().DrawText(0, x - 20, y - 100, 1, BubbleText, 16, 200, 0, rgb565::kWhite, 0);
}

void TOzm_ViewChild::MouseDown(TShiftState, int MX, int MY) {
  const TPoint o = ParentOrigin();
  const int x = MX - o.X - Left, y = MY - o.Y - Top;
  // The clickable box moves with the figure: at X 120, Y 260 it spans 70..138 by 190..235 within
  // the window. Another click restarts the bubble's three seconds.
  if (x >= X - 50 && x <= X + 18 && y >= Y - 70 && y <= Y - 25) {
    Bubble = true;
    BubbleTime = wb_NowTime;
  }
}
