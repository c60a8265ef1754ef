#pragma once
// The mouse cursor of the game. Its kind is at the same time the number of the screen
// cursor slot shown (cursor files are loaded into numbered slots) and says what the
// next press on the map does; it may hold something the player carries (an item icon,
// a ground item, a body) and it runs the cursor actions:
// - a one-shot click action, armed by a feature and run by the next left press on
//   the map (RunClickAction) or cancelled by a right press (CancelClickAction); a
//   right press on nothing arms the last one again (RearmLastAction);
// - action mode, in which every press goes to the pending action;
// - a timed action that calls back once after its duration (checked every frame);
// - the work and study actions that the scene controller's action timer ticks
//   (ActionTick) and ends (ActionDone).
// What an action does by its kind is the game's: the cursor hands those moments to the
// game's input sink (ui/GameInputSink.h).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Types.h"
#include "ui/Notify.h"

class TObject;

class Twb_Cursor {
 public:
  using TClickAction = std::function<void(TMouseButton, TShiftState)>;

  // Loads the cursor files of the fixed slots.
  Twb_Cursor();

  uint8_t Holding = 0;
  // The held ground item or body is drawn at the mouse.
  uint8_t DrawHeld = 0;
  uint8_t ActionMode = 0;
  // The kind of the last click action, kept for re-arming.
  int32_t LastKind = 0;
  // The current kind (= the screen cursor slot shown).
  int32_t Kind = 0;
  // Kind is the pointer a hovered control asked for: it ends when the pointer leaves
  // the controls, even straight onto a figure on the map.
  bool KindOfControl = false;
  // The ground item or body being carried.
  TObject* HeldObject = nullptr;
  TClickAction ClickAction;
  // Lifetime of the event cursor (kind 15).
  uint32_t EventDuration = 5000;
  // The water point the set-sail action chose for the captain's ship (map
  // coordinates); (0, 0) while none was chosen.
  uint16_t LaunchX = 0, LaunchY = 0;
  // Duration of the timed action; the progress counter of the study actions.
  int32_t Counter = 0;
  // 0 normal; 2 shows the arrow whatever the kind.
  uint8_t CursorMode = 0;
  TNotify TimedCallback;
  uint8_t OneShot = 0;
  // wb_NowTime when the timed action or the event cursor started.
  uint32_t StartTime = 0;
  // The item-bar slot that armed the action; 255 none.
  uint8_t ShortcutSlot = 255;
  // wb_NowTime when a practice book was last read from the bag; books are read at
  // most once in 5,000 ms.
  uint32_t BookTime = 0;
  // wb_NowTime when internal power was last practised; practice is sent at most once
  // in 5,000 ms.
  uint32_t ForceTime = 0;
  uint32_t TickTime = 0;
  uint32_t FireTime = 0;
  // SetKind and Reset do nothing while it is set.
  uint8_t Blocked = 0;
  uint8_t StudyState = 0;
  // Work action: 1 running, 2 to be restarted, 0 none.
  uint8_t SkillState = 0;
  uint8_t SkillKind = 0;
  uint8_t SkillArg = 0;
  // The item the give actions (kinds 70, 71) hand over.
  uint16_t ItemNo = 0;
  // The item the firecracker cursor (kind 44) sets off: item, value, tag.
  uint16_t ActionItemNo = 0;
  uint16_t ActionItemValue = 0;
  uint8_t ActionItemTag = 0;
  uint8_t TimedActive = 0;

  // ---- Kinds and the screen cursor ----
  void SetKind(int32_t kind);
  // Shows screen cursor slot N (0: the arrow).
  static void ApplyScreenCursor(int32_t slot);
  void SetHolding(uint8_t value) { Holding = value; }
  // Switching it off returns to the arrow.
  void SetActionMode(uint8_t value);
  void SetClickAction(TClickAction action);
  void SetTimedValue(int32_t value) { Counter = value; }

  // ---- Cursor files ----
  // A file under the program folder into a slot; a file that cannot be read or is no
  // cursor empties the slot (the arrow shows there) with an error-log line.
  static void LoadCursorFile(int32_t slot, const std::string& fileName);
  // The file into the slot, that kind, action mode on; mode 2 also starts the scene
  // controller's action timer.
  void UseCursorFile(uint8_t mode, int32_t slot, const std::string& fileName);
  // The event cursor type 0..10 into slot 15, its lifetime starting now.
  void LoadEventCursor(int32_t type);
  // The cursors of a work tool (slots 20..22, or 44) and of a gathering tool (23, 24).
  static void LoadToolCursors(uint16_t item);
  static void LoadGatherCursors(uint16_t item);
  // The cursor of a resource NPC into slot 25; false for an NPC that has none.
  static bool LoadNpcCursor(int32_t npc);

  // ---- The frame ----
  // After the flip: the shared item icon at the mouse - 18 while something is held.
  void DrawHeldItem();
  // Once per frame: the timed action's expiry, then the kind of what lies under the
  // mouse (see the source).
  void Update();
  // Drops what the cursor holds (at the mouse) and every pending action; the arrow.
  void Reset();
  // A map object being freed: when the cursor holds it, it holds nothing any more.
  void ForgetObject(const TObject* Object);

  // ---- Actions ----
  // A duration of 0 starts nothing.
  void StartTimedAction(uint32_t duration, TNotify callback);
  // The left press on the map for an armed action (the router cleared OneShot).
  void RunClickAction(TMouseButton button, TShiftState shift, int x, int y);
  // The right press for an armed action.
  void CancelClickAction();
  // The right press on nothing.
  void RearmLastAction();
  // The scene controller's action timer ran out.
  void ActionDone();
  // The scene controller's action timer runs.
  int32_t ActionTick();

  // Study texts 1..6.
  static const char* StudyText(int stage);
  // The kinds of the study actions (47, 65, 67).
  static bool IsStudyKind(int32_t kind);

 private:
  void LoadCursors();
};

// Created by CreateSharedInterface.
extern Twb_Cursor* wb_Cursor;

// The cursor slot of the waiting cursor.
inline constexpr int32_t kWaitCursor = 11;
