#pragma once
// The window stack: the top-level windows in z-order, the keyboard focus, the object
// under the mouse, the modal state and the queues through which windows are shown,
// hidden and freed between frames (so that a window may close or free itself from
// inside its own event handler without changing the stack while it is walked).
// The main form's input reaches the routers here through the stage controller.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/util/ZOrderList.h"
#include "platform/Types.h"
#include "ui/Notify.h"

class IStageRoutes;
class Twb_GrBasic;
struct TNetGMCommand;
struct TUiInputState;
enum class TUiPart : uint8_t;

class Twb_MenuHandler {
 public:
  Twb_MenuHandler() = default;
  // Frees what waits in the free queue; windows still on the stack belong to their
  // creators.
  ~Twb_MenuHandler();
  Twb_MenuHandler(const Twb_MenuHandler&) = delete;
  Twb_MenuHandler& operator=(const Twb_MenuHandler&) = delete;

  std::vector<Twb_GrBasic*> ShowQueue;
  std::vector<Twb_GrBasic*> HideQueue;
  std::vector<Twb_GrBasic*> FreeQueue;
  // A small window that closes on the next click outside it.
  Twb_GrBasic* Popup = nullptr;
  // The pop-up list (a TOzm_PopForm): its scroll controls keep it open.
  Twb_GrBasic* PopList = nullptr;
  Twb_ZOrderList<Twb_GrBasic> FormList;  // index 0 is the bottom
  // Bit 0: the left button went down on a widget and is held; bit 1: a left press
  // is in progress; bit 2: a right press is in progress.
  uint8_t MouseFlags = 0;
  // The object under the mouse, claimed again by every DrawAll; and the one of the
  // frame before, which the stage drawing compares it with for enter and leave events.
  TObject* Hover = nullptr;
  TObject* LastHover = nullptr;
  // Bit 0 suppresses the enter and leave events.
  uint32_t Flags = 0;
  uint32_t LastMoveTime = 0;
  Twb_GrBasic* Focus = nullptr;
  TObject* ModalOwner = nullptr;
  // The item slot being dragged.
  Twb_GrBasic* DragSource = nullptr;
  int32_t FormCount = 0;
  int32_t MouseX = 0, MouseY = 0;
  uint8_t ModalFlags = 0;
  // The world map (and the map display) was opened by its hotkey: the next key or
  // click on it closes it.
  uint8_t MapOpen = 0;
  uint8_t ShowMapOpen = 0;
  uint32_t MapChangeTime = 0;
  // Remembered for the game master's requests.
  int32_t GMSceneNo = 0, GMSeconds = 0;
  std::string GMText;
  uint32_t GMTarget = 0, GMValue = 0;
  uint8_t GMKind = 0, GMKind2 = 0;
  // The war map the war NPC's dialogue chose; the battle scene's war entries read it.
  int32_t TargetMap = 0;
  // Keeps the values a game-master request carried: id and kind always, the others
  // when it carried them.
  void KeepGMCommand(const TNetGMCommand& command);
  // The item whose icon DrawAll draws at the mouse this frame; the slot being dragged
  // sets it again every frame.
  uint32_t DraggedItem = 0;

  // A window already on the stack is not added twice.
  void AddForm(Twb_GrBasic* w);
  void RemoveForm(Twb_GrBasic* w);
  bool OnStack(const Twb_GrBasic* w) const { return FormList.IndexOf(w) >= 0; }
  // Drops every reference to a widget that is being freed: the stack, the queues,
  // focus, hover, modal owner, pop-ups and drag source.
  void Forget(const Twb_GrBasic* w);
  // The same for an object of the map that a pick draw made the hover: the scene's
  // objects call it when they are freed, so that no enter or leave event reaches them.
  void ForgetObject(const TObject* o);
  // Returns the previous focus.
  Twb_GrBasic* SetFocus(Twb_GrBasic* w);
  void FocusHover();
  void ShowForm(Twb_GrBasic* w, bool show);
  void ShowLater(Twb_GrBasic* w) { ShowQueue.push_back(w); }
  void HideLater(Twb_GrBasic* w) { HideQueue.push_back(w); }
  void FreeLater(Twb_GrBasic* w) { FreeQueue.push_back(w); }
  void CancelShow(Twb_GrBasic* w);
  void CancelHide(Twb_GrBasic* w);
  // Once per frame: hides, then the next answer box whose turn it is, then shows, then
  // frees.
  void ProcessQueues();
  // Flags nonzero: Owner becomes the one window that takes input. A modal answer box
  // it covers, or any modal window when Owner is an answer box, is not cancelled: it
  // waits, shown, and takes input again once everything opened over it is done; a
  // window covered by a window loses the lock for good. Flags 0 ends the modal state
  // of Owner (of whatever is modal when Owner is none); an Owner that only waits under
  // another stops waiting and the modal window keeps its state.
  void SetModal(uint8_t flags, TObject* owner);
  // The window is modal, covered by a newer one, and waits to take input again.
  bool IsCoveredModal(const TObject* w) const;
  // True while the modal owner is an answer box (a message, a question, a prompt)
  // waiting for the player. A window asked to be modal meanwhile waits under the box.
  bool AnswerBoxWaits() const;
  static bool IsAnswerBox(const TObject* o);
  // An opening of the answer box Box that arrived while another answer box waits for
  // the player, or while Box itself waits under a newer window: it runs at the first
  // queue run when neither holds any more, one a frame, in the order they came.
  void OpenInTurn(Twb_GrBasic* box, TNotify opening) {
    FOpeningsInTurn.push_back({box, std::move(opening)});
  }
  size_t OpeningsWaiting() const { return FOpeningsInTurn.size(); }
  // The openings still waiting are dropped (the game they belong to has ended).
  void DropOpeningsInTurn() { FOpeningsInTurn.clear(); }
  void SetPopup(Twb_GrBasic* w);
  void SetPopForm(Twb_GrBasic* l);
  void Reset();
  void UpdateMousePos(int x, int y);
  // Once per frame after the stage: the windows bottom to top, the screen messages,
  // the hint of a resting mouse and the dragged item's icon.
  void DrawAll();
  // The frame is drawn: the stage's draw and DrawAll have claimed the hover at the
  // mouse point. The mouse and key events that waited for that claim are routed now.
  void FrameDrawn();
  // The name "server.ini" in the program folder gives the server at Address; empty
  // when no line matches or the file cannot be read.
  std::string LookUpServerName(const std::string& address) const;

  // The input routers: each event waits for the draw that claims the hover at its
  // point and for a stage that takes input, then goes to the game's input sink
  // (ui/GameInputSink.h).
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void DblClick();
  void KeyDown(uint16_t& key, TShiftState shift);
  void KeyUp(uint16_t& key, TShiftState shift);
  void KeyPress(char& key);
  // A press while the current pop-up is a TB_SelectForm: a press on the pop-up picks
  // its row and closes it; buttons and TB images (its scroll parts, and those of
  // other windows) take the press and leave it open; any other press closes it.
  // True when a widget took the press: the routing ends there.
  bool ClickSelectPopup(TMouseButton button, TShiftState shift, int x, int y);
  // A press that a small game does not use itself, given to the interface.
  void LeftClick(TMouseButton button, TShiftState shift, int x, int y);
  // A press while a scrolling pop-up of a feature window is the current pop-up: its
  // page buttons and thumb keep it open, any other press closes it. True when the
  // press went no further.
  bool ClickScrollPopup(TMouseButton button, TShiftState shift, int x, int y);

  // ---- The toolkit's steps of the routers, for the input sink ----
  // A press while a pop-up is open: a press on a child of it leaves it open, any
  // other closes it (a press on the pop-up itself is its own). True when the press
  // went no further.
  bool PressPopup(TMouseButton button, TShiftState shift, int x, int y);
  // A press while a paged list (the pop-up list, or a scrolling pop-up in Slot) is
  // open: its scroll controls take it, anything else closes the list and forgets it
  // in Slot. True when the press went no further.
  bool PressPagedList(Twb_GrBasic*& slot, bool left, TShiftState shift, int x, int y);
  // A modal lock is on and keeps the widget out: the owner does not contain it, or
  // there is no owner.
  bool ModalExcludes(const TObject* w) const;
  // A release: the cursor's action mode keeps it, a carried map object is dropped, a
  // drag ends at its source, or the focus gets it. False when none of them took it.
  bool ReleaseButton(TMouseButton button, TShiftState shift, int x, int y);
  // A double click under a modal lock reaches the owner's widgets only; false without
  // a lock.
  bool DblClickModal();
  // A key under a modal lock goes to the focus inside the owner only (Down: a press,
  // else a release); false without a lock.
  bool KeyToModalOwner(uint16_t& key, TShiftState shift, bool down);

  // The hint shows after the mouse rested longer than this.
  static constexpr uint32_t kHintDelayMs = 400;
  // No walk starts this soon after the own character came onto a map.
  static constexpr uint32_t kWalkAfterMapChangeMs = 250;

 private:
  // An input event held back until the next draw has claimed the hover.
  struct TPendingInput {
    enum class TKind : uint8_t { MouseDown, MouseUp, MouseMove, DblClick, KeyDown, KeyUp, KeyPress };
    TKind Kind = TKind::MouseDown;
    TMouseButton Button = TMouseButton::mbLeft;
    TShiftState Shift = 0;
    int X = 0, Y = 0;
    uint16_t Key = 0;
    char Char = 0;
  };
  // The hover is claimed by the frame's draw at the mouse point of that moment, so a
  // press or release elsewhere (the pointer moved in the same frame, or jumped without
  // a move event) would reach what lay under the old point. Such an event, and every
  // event after it in order, waits for the next frame to claim the hover at its own
  // point.
  // True when the event was held back.
  bool HoldBack(const TPendingInput& e);
  bool ClaimedAt(int x, int y) const { return x == FClaimX && y == FClaimY; }
  // After a frame: routes what waited, up to the next press that needs another frame.
  void RoutePending();
  std::vector<TPendingInput> FPending;
  bool FHoverClaimed = false;  // a frame has claimed the hover at least once
  bool FRouting = false;       // RoutePending is handing events to the routers
  int32_t FClaimX = 0, FClaimY = 0;

  Twb_GrBasic* TopFormContaining(const TObject* w) const;
  void RaiseToTop(Twb_GrBasic* w);

  // A modal window covered by a newer one, with its modal flags and the focus it had.
  struct TCoveredModal {
    TObject* Owner = nullptr;
    uint8_t Flags = 0;
    Twb_GrBasic* Focus = nullptr;
  };
  // Oldest first.
  std::vector<TCoveredModal> FCovered;
  // The widget of the modal owner that had the focus when it became modal: an answer
  // box that a window tried to cover gets it back.
  Twb_GrBasic* FModalFocus = nullptr;
  struct TOpeningInTurn {
    Twb_GrBasic* Box = nullptr;
    TNotify Opening;
  };
  std::deque<TOpeningInTurn> FOpeningsInTurn;
  // The modal state has ended: the newest covered window that is still shown takes
  // input again, raised, with the focus it had.
  void EndModal();
  // A covered window or focus inside W is forgotten.
  void ForgetCovered(const Twb_GrBasic* w);
  // The stage while it takes input; null without one, while its input is blocked, and
  // when the event made the intro give way to the login (it goes no further then).
  IStageRoutes* InputStage();
  // Clears the references that point into W's subtree.
  void ForgetSubtree(const Twb_GrBasic* w);
  // Takes W and everything inside it out of the three queues.
  void DropQueuedSubtree(const Twb_GrBasic* w);
};

// The one window stack, created by CreateSharedInterface.
extern Twb_MenuHandler* wb_MenuHandler;

// Ends a window from one of its own handlers. Without a window stack it is deleted at
// once (no handler of it can be running then); otherwise it stops being modal, leaves
// the stack, is hidden and is freed with the next frame's queues.
void DismissForm(Twb_GrBasic* w);
// The same for a window that stays shown until it is freed; it stops being modal only
// where it is the modal window.
void FreeFormLater(Twb_GrBasic* w);
