#pragma once
// The control panel: chat line, channel button, short-cut bars.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class TObject;
class Twb_Button;
class Twb_Image;
class Twb_TagButton;
class Twb_ShortCutImage;

class Twb_ControlForm : public Twb_Form {
 public:
  Twb_ControlForm();

  // Selects the chat channel of the channel button (index 0..8; 2 speaks to the
  // characters around). Other indexes are refused.
  void SelectChannel(int32_t index) {
    if (index >= 0 && index <= 8) FChannel = index;
  }

  // The word filter of chat lines: every listed forbidden word is cut out of Search
  // (at most 101 times a word) and the same bytes out of Shown. The cut text when
  // Filtering (the caller's check that Shown holds a forbidden word), else Shown as
  // it came.
  static std::string FilterChatText(const std::string& Shown, const std::string& Search, bool Filtering);

  int32_t FChannel = 0;
  // The highlight switch: ground items and NPC names are drawn again above
  // everything, and boats after the other figures.
  uint8_t FHighlight = 0;
  // The contest progress flags 1..22 (index 0 unused): the contest messages set a
  // stage's flag, every scene load clears them all, and a contest track's pieces of a
  // stage show while its flag is set.
  std::array<uint8_t, 23> FContestFlags{};
  // The name of the current map, set on every map entry.
  std::string FMapName;
  // When the own character entered map 2496 (0 elsewhere), and the war value that
  // every map outside the war maps resets.
  uint32_t FMap2496Time = 0;
  int32_t FWarValue = 0;
  // The own character's state mark as the server last gave it, and whether it changed
  // since the panel showed it.
  uint16_t FMarkCode = 0;
  uint8_t FMarkChanged = 0;

  // ---- The short-cut rows and their pages (ControlFormBars.cpp) ----
  // Children of the panel: the command tag row, the item row (slot i has Tag i) and
  // the page buttons (previous and next tag page, previous and next item page).
  std::array<Twb_TagButton*, 8> FTagButtons{};
  std::array<Twb_ShortCutImage*, 8> FItemSlots{};
  std::array<Twb_Button*, 4> FPageButtons{};
  void CreateShortcutRows();
  // The own character's eight slots to and from the item page on show.
  void SaveItemBarPage();
  void LoadItemBarPage();
  // Item page walks (1..50, round); each saves the page left, shows the new one and
  // lets the cursor hold no slot.
  void PrevItemBarPage();
  void NextItemBarPage();
  void ToggleFirstItemBarPage();
  void ToggleLastItemBarPage();
  // Tag pages 1..9 (not round).
  void PrevTagPage();
  void NextTagPage();
  // The tag buttons take the codes of the tag page on show.
  void LoadTagPage();
  // A command for the tag row: the first free slot from the page on show on.
  void AddCommandTag(int32_t Code);
  void TagClicked(Twb_TagButton* Button);
  void TagDropped(Twb_TagButton* Dragged, TObject* Target);
  void ItemSlotDropped(Twb_Image* Dragged, TObject* Target);
  // Ctrl with PgUp, PgDn, Left, Right (item pages) or Up, Down (tag pages).
  void PageBars(uint16_t Key);
};

// The live window, or null.
inline Twb_ControlForm* wb_ControlForm = nullptr;
