/*
 * Keeps the pointer's picture and the player's pending map action together in one number, Kind,
 * which is both a host cursor slot and an action code. Cursor files are put into slots first, and
 * SetKind then switches between the slots. Update does the work of a frame: it ends an expired
 * timed action, and only when no action mode, one-shot or held item claims the pointer does it
 * follow what lies under the mouse. Presses and timer events for an armed action are handed on to
 * the input sink.
 */
#include "ui/Cursor.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "platform/CursorFile.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "ui/GrBasic.h"
#include "ui/Image.h"
#include "ui/MenuHandler.h"
#include "ui/GameInputSink.h"
#include "ui/UiGame.h"

namespace {

constexpr int32_t kEventKind = 15;
constexpr int32_t kTimedKind = 103;
constexpr int32_t kNpcSlot = 25;
constexpr int kCursorSmallGameScene = 3;

std::string CursorName(const char* name) { return std::string("cursor\\cur") + name; }

// Items given as single numbers and inclusive ranges.
struct TItemSet {
  // The list does not own its elements, so a set has to be initialised in place in a static table,
  // as below; one built inside a function and returned would refer to a dead array.
  std::initializer_list<std::pair<int, int>> Ranges;
  bool Has(int item) const {
    return std::any_of(Ranges.begin(), Ranges.end(), [item](auto r) { return item >= r.first && item <= r.second; });
  }
};

struct TToolCursors {
  TItemSet Items;
  const char* Names[3];
};

// Slots 20, 21, 22: tool taken, ..., working.
const TToolCursors kToolCursors[] = {
    {{{{16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229}, {44231, 44231},
       {55001, 55003}, {55028, 55048}, {59601, 59630}, {59634, 59663}, {59667, 59696}}},
     {"45_01.ani", "44_01.ani", "44_01.ani"}},
    {{{{45001, 45001}, {45018, 45018}, {45033, 45033}, {45037, 45037}}}, {"42_02.ani", "42_01.ani", "43_01.ani"}},
    {{{{45002, 45002}, {45405, 45405}, {45425, 45425}}}, {"14_04.ani", "14_03.ani", "14_02.ani"}},
    {{{{45007, 45007}, {45021, 45021}, {45034, 45034}, {45038, 45038}, {45401, 45401}, {45421, 45421}}},
     {"08_02.cur", "08_04.ani", "08_03.ani"}},
    {{{{45010, 45010}, {45023, 45023}, {45035, 45035}, {45039, 45039}, {45403, 45403}, {45423, 45423}}},
     {"01_02.cur", "01_04.ani", "01_03.ani"}},
    {{{{45014, 45014}, {45026, 45026}, {45036, 45036}, {45040, 45040}, {45214, 45214}, {45269, 45269},
       {45321, 45321}, {45408, 45408}, {45428, 45428}}},
     {"12_01.cur", "12_04.ani", "12_02.ani"}},
};

struct TGatherCursors {
  TItemSet Items;
  const char* Names[2];
};

// Slots 23, 24: over a resource the tool does not fit, and one it fits.
const TGatherCursors kGatherCursors[] = {
    {{{{45003, 45003}, {45019, 45019}}}, {"15_01.cur", "15_02.ani"}},
    {{{{45004, 45004}}}, {"16_01.cur", "16_02.ani"}},
    {{{{45009, 45009}, {45022, 45022}}}, {"04_01.cur", "04_02.ani"}},
    {{{{45012, 45012}}}, {"02_01.cur", "02_02.ani"}},
    {{{{45013, 45013}, {45025, 45025}}}, {"10_01.cur", "10_02.ani"}},
};

// Indexed by the event type, so the order matters: type 0 loads 29_02 and type 10 loads 39_02.
const char* const kEventCursors[] = {"29_02", "28_02", "30_02", "31_02", "32_02", "33_02",
                                     "34_02", "35_02", "36_02", "37_02", "39_02"};

// The resource NPCs whose cursor shows over them (42002 loads none: the slot keeps
// its last picture).
bool IsResourceNpc(int npc) {
  for (int n : {41003, 41006, 41027, 42001, 42002, 42003, 42115, 42116})
    if (n == npc) return true;
  return false;
}

}  // namespace

Twb_Cursor::Twb_Cursor() { LoadCursors(); }

void Twb_Cursor::LoadCursors() {
  static const std::pair<int32_t, const char*> kNamed[] = {{1, "18_02"}, {2, "38_02"}, {3, "22_02"}, {4, "19_02"},
                                                           {5, "21_02"}, {6, "24_02"}, {7, "25_02"}, {8, "26_02"},
                                                           {9, "41_01"}, {11, "40_02"}, {12, "47_01"}};
  for (const auto& [slot, name] : kNamed) LoadCursorFile(slot, CursorName(name) + ".ani");
  // Kept out of the table because the loop adds .ani and this file is a .cur. Slot 105 further
  // down shows the same file as slot 1.
  LoadCursorFile(10, "cursor\\cur38_01.cur");
  LoadCursorFile(31, "cursor\\cur49_01.ani");
  LoadCursorFile(105, "cursor\\cur18_02.ani");
}

void Twb_Cursor::LoadCursorFile(int32_t slot, const std::string& fileName) {
  // The names passed in have no leading separator, so wb_ProgramFolder has to end with one.
  const std::string path = wb_ProgramFolder + fileName;
  std::string bytes;
  TCursorFile file;
  if (!ReadWholeFile(path, bytes)) {
    WriteErrorLog("cursor file " + path + " cannot be read");
  } else if (file.Load(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) != TCursorFileResult::Ok) {
    WriteErrorLog("cursor file " + path + ": " + file.Error());
  }
  // A failed file leaves the slot empty, which shows the arrow.
  Host().SetCursorImage(slot, file.Frames(), file.FrameMs());
}

void Twb_Cursor::UseCursorFile(uint8_t mode, int32_t slot, const std::string& fileName) {
  // Loaded before the switch, so the slot already holds the new picture when SetKind shows it.
  // While Blocked is set the kind stays as it was, but action mode still goes on.
  LoadCursorFile(slot, fileName);
  SetKind(slot);
  SetActionMode(1);
  if (mode == 2) {
    UiGame().StampActionTimer();
    UiGame().SetActionTimerRunning(true);
  }
}

void Twb_Cursor::LoadEventCursor(int32_t type) {
  // The lifetime starts anew even for a type outside the table, which leaves the picture in the
  // slot as it was.
  StartTime = wb_NowTime;
  if (type < 0 || type >= static_cast<int32_t>(std::size(kEventCursors))) return;
  LoadCursorFile(kEventKind, CursorName(kEventCursors[type]) + ".ani");
}

void Twb_Cursor::LoadToolCursors(uint16_t item) {
  if (item >= 37007 && item <= 37011) {
    LoadCursorFile(44, "cursor\\cur46_01.ani");
    return;
  }
  // The first row that holds the item wins: 45405 is in the third, so slots 20, 21 and 22 get
  // 14_04, 14_03 and 14_02. An item in no row leaves the slots untouched.
  for (const TToolCursors& t : kToolCursors) {
    if (!t.Items.Has(item)) continue;
    for (int i = 0; i < 3; ++i) LoadCursorFile(20 + i, CursorName(t.Names[i]));
    return;
  }
}

void Twb_Cursor::LoadGatherCursors(uint16_t item) {
  for (const TGatherCursors& t : kGatherCursors) {
    if (!t.Items.Has(item)) continue;
    for (int i = 0; i < 2; ++i) LoadCursorFile(23 + i, CursorName(t.Names[i]));
    return;
  }
}

bool Twb_Cursor::LoadNpcCursor(int32_t npc) {
  const char* name = nullptr;
  switch (npc) {
    case 41003:
    case 41006:
    case 41027: name = "04_02.ani"; break;
    case 41008: name = "06_02.cur"; break;
    case 42001:
    case 42116: name = "03_02.ani"; break;
    case 42003:
    case 42115: name = "09_02.ani"; break;
    default: return false;
  }
  LoadCursorFile(kNpcSlot, CursorName(name));
  return true;
}

void Twb_Cursor::ApplyScreenCursor(int32_t slot) { Host().ShowCursorSlot(slot); }

void Twb_Cursor::SetKind(int32_t kind) {
  // Asking for the current kind changes nothing, not even KindOfControl. A real change clears that
  // mark, which is why Update sets it after calling SetKind and not before.
  if (Blocked || kind == Kind) return;
  Kind = kind;
  KindOfControl = false;
  // Kind records the request even when CursorMode 2 shows the arrow, so code that tests Kind works
  // the same in both modes.
  ApplyScreenCursor(CursorMode == 2 ? 0 : kind);
}

void Twb_Cursor::SetActionMode(uint8_t value) {
  if (value == ActionMode) return;
  ActionMode = value;
  if (!value) SetKind(0);
}

void Twb_Cursor::SetClickAction(TClickAction action) {
  OneShot = 1;
  ClickAction = std::move(action);
  // Arming clears the item-bar slot, so a caller that arms from the bar has to set ShortcutSlot
  // after this call.
  ShortcutSlot = 255;
}

void Twb_Cursor::StartTimedAction(uint32_t duration, TNotify callback) {
  // Returns before anything is touched, so a timed action already running keeps its callback and
  // its duration.
  if (duration == 0) return;
  TimedActive = 1;
  SetActionMode(1);
  TimedCallback = std::move(callback);
  // Counter is signed and Update takes a negative one as expired. Without the cap a duration of
  // 3,000,000,000 would turn negative and end at the next frame; with it the wait is 2,147,483,647
  // ms.
  Counter = static_cast<int32_t>(std::min<uint32_t>(duration, INT32_MAX));
  StartTime = wb_NowTime;
  SetKind(kTimedKind);
  UiGame().FocusChatEditor();
}

void Twb_Cursor::DrawHeldItem() {
  if (!Holding || !DrawHeld || !wb_MenuHandler) return;
  DrawHeldItemIcon(wb_MenuHandler->MouseX - 18, wb_MenuHandler->MouseY - 18);
}

void Twb_Cursor::Update() {
  if (TimedActive && (Counter < 0 || wb_NowTime - StartTime > static_cast<uint32_t>(Counter))) {
    // Ended before the call: the callback may start the next timed action.
    TNotify callback = std::exchange(TimedCallback, nullptr);
    TimedActive = 0;
    // This also returns to kind 0, so it has to come before the callback, or it would wipe out a
    // kind the callback sets.
    SetActionMode(0);
    if (callback) callback();
  }
  // In action mode the pointer belongs to the pending action, and hovering must not change it.
  if (ActionMode) return;
  IUiGame& game = UiGame();
  if (Kind == 23 || Kind == 24) {
    // A gathering tool swaps only between its two pictures: 23 becomes 24 over a resource it fits,
    // and 24 falls back to 23 elsewhere. The hover rules below are not reached.
    const bool fits = game.ToolFitsHoveredResource();
    if (Kind == 23 && fits) SetKind(24);
    else if (Kind == 24 && !fits) SetKind(23);
    return;
  }
  // Only the one-shot mark is dropped here. That lets the rules below replace kind 15 in this same
  // frame, for example with the arrow when nothing is hovered.
  if (Kind == kEventKind && wb_NowTime - StartTime > EventDuration) OneShot = 0;
  if (OneShot || Holding || Kind == 22 || Kind == 63 || !wb_MenuHandler) return;
  if (TObject* hover = wb_MenuHandler->Hover) {
    if (auto* w = dynamic_cast<Twb_GrBasic*>(hover)) {
      const int32_t kind = w->GetCursor();
      if (kind != Kind) SetKind(kind);
      // Tested after SetKind, because a blocked cursor keeps its old kind and the control then has
      // no claim on it. A control that asks for the arrow makes no claim either.
      KindOfControl = Kind == kind && kind != 0;
      return;
    }
    // A control's pointer left over a figure (its window closed under the pointer, or
    // the pointer went straight from it to an NPC) would keep the NPC from answering.
    if (KindOfControl) SetKind(0);
    const int npc = game.NpcNumberOf(hover);
    // Once SetKind has moved Kind off 0 this test fails, so the file is not read again in each
    // frame the pointer rests on the NPC.
    if (Kind == 0 && IsResourceNpc(npc)) {
      LoadNpcCursor(npc);
      SetKind(kNpcSlot);
    }
  } else if (Kind != 0 && Kind != 4 && game.SceneKind() != kCursorSmallGameScene) {
    // A small game sets the pointer over its own board (the carving needle's grab
    // hand) and takes it back itself.
    SetKind(0);
  }
}

void Twb_Cursor::Reset() {
  if (Blocked) return;
  // What is held is let go at the mouse first, while Holding and HeldObject still tell what there
  // is to release.
  if (Holding && wb_MenuHandler) {
    Twb_MenuHandler& h = *wb_MenuHandler;
    if (HeldObject) UiGame().EndHeldDrag(HeldObject, h.MouseX, h.MouseY);
    if (Twb_GrBasic* source = h.DragSource) {
      if (auto* image = dynamic_cast<Twb_Image*>(source))
        image->MouseUp(0, h.MouseX, h.MouseY);
      else if (UiGame().EndsDragWithRightRelease(source))
        source->RightMouseUp(0, h.MouseX, h.MouseY);
    }
  }
  LastKind = 0;
  // Needed besides SetActionMode(0) below, which returns early when action mode is already off and
  // would then leave the kind standing.
  SetKind(0);
  OneShot = 0;
  SetActionMode(0);
  Holding = 0;
  DrawHeld = 0;
  ClickAction = nullptr;
  HeldObject = nullptr;
}

void Twb_Cursor::ForgetObject(const TObject* Object) {
  // Only addresses are compared, so the object may already be half destroyed. If HeldObject
  // stayed, a later Reset would pass a dangling pointer to EndHeldDrag.
  if (!Object || HeldObject != Object) return;
  HeldObject = nullptr;
  Holding = 0;
  DrawHeld = 0;
}

namespace {
constexpr uint32_t kStudyStepMs = 5001;

// The stage a study has reached after Rounds rounds of 12 steps (kind 65: four rounds
// a stage, kind 67: three; kind 47: one); past the last stage the last text stays.
int StudyStage(int32_t kind, int32_t rounds) {
  // Adding 3 before dividing rounds up: rounds 1 to 4 give stage 1, round 5 gives (5 + 3) / 4 = 2.
  // The limit of 5 keeps the sixth text out of the ticks of kinds 65 and 67.
  switch (kind) {
    case 65: return std::min(5, (rounds + 3) / 4);
    case 67: return std::min(5, (rounds + 2) / 3);
    default: return std::min(6, rounds);
  }
}

}  // namespace

bool Twb_Cursor::IsStudyKind(int32_t kind) { return kind == 47 || kind == 65 || kind == 67; }

const char* Twb_Cursor::StudyText(int stage) {
  static const char* const kTexts[] = {"收敛心神，研读秘笈...", "凝神静气，依法施为...", "大道无形，一气流行...",
                                       "心息相依，随心使力...", "周而复始，万法自然...", "元神归一，大功告成..."};
  return stage >= 1 && stage <= 6 ? kTexts[stage - 1] : "";
}

int32_t Twb_Cursor::ActionTick() {
  if (!IsStudyKind(Kind)) return Kind - 67;
  const uint32_t elapsed = wb_NowTime - TickTime;
  if (elapsed < kStudyStepMs) return static_cast<int32_t>(elapsed);
  ++Counter;
  // Twelve steps of 5,001 ms make a round of about a minute. At Counter 48 four rounds are done,
  // which for kind 67 is (4 + 2) / 3 = stage 2.
  if (Counter % 12 != 0) {
    AddNotice("修练中........", 0);
  } else if (const int stage = StudyStage(Kind, Counter / 12); stage >= 1) {
    AddNotice(StudyText(stage), 0);
  }
  // Restarted from now, not moved on by one step, so a late tick delays the next step and does not
  // bring several at once.
  TickTime = wb_NowTime;
  return static_cast<int32_t>(wb_NowTime);
}

void Twb_Cursor::RunClickAction(TMouseButton button, TShiftState shift, int x, int y) {
  // Runs a copy, because the action may call SetClickAction, which would otherwise replace the
  // function while it is executing.
  if (TClickAction action = ClickAction) action(button, shift);
  LastKind = Kind >= 20 && Kind <= 22 ? 20 : Kind == 24 ? 23 : Kind;
  GameInputSink().CursorClick(*this, button, shift, x, y);
}

void Twb_Cursor::CancelClickAction() { GameInputSink().CursorCancel(*this); }

void Twb_Cursor::RearmLastAction() {
  if (LastKind == 0) return;
  SetKind(LastKind);
  // Without the one-shot mark Update would turn most kinds back to the arrow when the mouse is
  // over nothing.
  OneShot = 1;
  GameInputSink().CursorRearm(*this);
}

void Twb_Cursor::ActionDone() { GameInputSink().CursorActionDone(*this); }
