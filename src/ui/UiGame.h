#pragma once
// What the toolkit's widgets reach of the game: the cursor's look and drags, the
// scene's action timer, the item grids and lists and the shared dialogs. Input goes
// the other way, through the game's input sink (ui/GameInputSink.h). The toolkit
// never includes the game; the game installs its side at start-up. Every operation has a safe default (nothing there,
// nothing done), which is also what the toolkit sees before the game stage exists; a
// default that is reached names itself in the register of what is not built
// (engine/util/NotBuilt.h).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "platform/Types.h"
#include "ui/Notify.h"

class TObject;
class Twb_GrBasic;

// A bag entry as the choice lists show it.
struct TUiBagItem {
  uint16_t ItemNo = 0;
  uint16_t Value = 0;  // the entry's second 16-bit field
  uint8_t Tag = 0;     // its byte at offset 4
};

// One bag or child-storage slot as the item grids copy it.
struct TUiBagSlot {
  uint16_t ItemNo = 0;  // 0 free
  uint16_t Value = 0;
  uint8_t ItemTag = 0;
  uint8_t Mark = 0;  // the slot's state byte; 0 and 128 are free to show
};

class IUiGame {
 public:
  virtual ~IUiGame() = default;

  // ---- Scene ----
  // The scene kind (3: a small game runs), -1 without a scene controller.
  virtual int SceneKind() const { NotBuilt("scene", "scene kind"); return -1; }
  virtual uint16_t MapNo() const { NotBuilt("scene", "map number"); return 0; }
  // The scene controller's action timer: its start stamped with the frame clock, and
  // whether it runs.
  virtual void StampActionTimer() { NotBuilt("scene", "action timer stamp"); }
  virtual void SetActionTimerRunning(bool) { NotBuilt("scene", "action timer"); }

  // ---- The objects under the mouse ----
  // The NPC number of an NPC, -1 for anything else.
  virtual int NpcNumberOf(const TObject*) const { NotBuilt("world", "NPC number"); return -1; }

  // ---- Held objects and drags ----
  // Releases a held ground item or body over screen point (X, Y).
  virtual void EndHeldDrag(TObject*, int, int) { NotBuilt("world", "held object released"); }
  // The drag source is a short-cut bar tab or a command button: its drag ends with
  // a right release.
  virtual bool EndsDragWithRightRelease(const Twb_GrBasic*) const {
    NotBuilt("hud", "drag ended by a right release");
    return false;
  }

  // ---- The own character and the windows the toolkit hands results to ----
  virtual bool ToolFitsHoveredResource() const { NotBuilt("world", "tool fits the resource"); return false; }
  virtual void FocusChatEditor() { NotBuilt("hud", "chat editor focus"); }
  virtual void SetDrawWorkFlag() { NotBuilt("scene", "work drawing flag"); }
  // An editor of the ship-supply window got a press: when the window exists, the row
  // selected before (another tag) is checked against the ship's limits first, then
  // the pressed row becomes the selected one.
  virtual void SupplyEditorPressed(int32_t) { NotBuilt("features/ships", "ship supply editor"); }

  // ---- Item grids and item lists ----
  // Section 1..4 of the own character's bag: its slots up to the used length that the
  // character record gives; empty without a character.
  virtual std::vector<TUiBagSlot> BagSection(int) const { NotBuilt("items", "bag section"); return {}; }
  // Section 1..4 of the own child's storage (its 310 slots); empty without a child.
  // Quiet default: the child windows of the world open with an empty storage where no
  // game side is installed (the world's own tests, which follow every not-built call);
  // the game's side fills it.
  virtual std::vector<TUiBagSlot> ChildStorageSection(int) const { return {}; }
  // The bag section 1..4 that the item's kind puts it in; 0 for other kinds and for
  // item numbers without a record.
  virtual int BagSectionOfItem(uint16_t) const { NotBuilt("items", "bag section of an item"); return 0; }
  // Opens the item description pop-up for the item at screen point (X, Y); Price -1
  // shows the item table's price.
  virtual void ShowItemInfo(uint16_t, uint16_t, int32_t, int32_t, int32_t, int32_t) {
    NotBuilt("items", "item description pop-up");
  }
  virtual void HideItemInfo() { NotBuilt("items", "item description pop-up hidden"); }
  virtual std::string ArtName(uint16_t) const { NotBuilt("features/martial", "art name"); return {}; }
  // The entries of one of the own character's bag sections (1 .. 5) in order.
  virtual std::vector<TUiBagItem> BagSectionItems(int) const { NotBuilt("items", "bag section items"); return {}; }

  // ---- The talk window ----
  // The standing sprite of NPC look Look at (X, Y), clipped to Clip.
  virtual void DrawNpcSprite(int, int, uint16_t, const TRect&) { NotBuilt("world", "NPC sprite in the talk window"); }
};

// The installed side, or one that has nothing.
IUiGame& UiGame();
// Installs it (null: none); returns the previous one.
IUiGame* SetUiGame(IUiGame* game);

// The shared windows of the game tier that the shared interface makes in its order
// (the choice dialog and the name prompt): installed by the game before the first
// surface initialisation; each maker lends its window to its global and hands it to
// the shared interface, which owns it.
struct TSharedWindowMakers {
  std::function<std::unique_ptr<Twb_GrBasic>()> ChoiceForm;
  std::function<std::unique_ptr<Twb_GrBasic>()> NameInputForm;
  // Clears their globals at shutdown, before the shared interface frees them.
  TNotify Free;
};
void SetSharedWindowMakers(TSharedWindowMakers makers);
const TSharedWindowMakers& SharedWindowMakers();
