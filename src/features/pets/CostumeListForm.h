#pragma once
// The costume list: a costume item shows the figures it can turn its owner into, the
// player picks one and watches it move in the preview, and OK asks the server for it
// and takes the item out of the bag at once. The same window serves the own character
// (98 96) and the own child (98 B0). One window, made on first use and freed on close.
#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "ui/Form.h"

class Twb_Button;

namespace costume {

inline constexpr int kLists = 7, kMostEntries = 13;
// The owner codes: the own character and the own child.
inline constexpr uint8_t kOwnCharacter = 0, kOwnChild = 10;

// The list an opening kind names: 100 is list 6, 200 list 7, any other kind itself.
uint8_t ListOfKind(int32_t Kind);
// Entries of list 1..7; 0 for any other list.
int32_t EntryCount(int32_t List);
// The entry's text; empty outside the list.
std::string EntryText(int32_t List, int32_t Entry);
// The figure the preview draws: NPC sprites from 10,000, player figures below; 0 none.
uint16_t FigureOf(int32_t List, int32_t Entry);
// Where the entry's text stands and the band a click picks it by, from the window's
// corner.
TPoint EntryTextAt(int32_t List, int32_t Entry);
TRect EntryBand(int32_t List, int32_t Entry);
// The entry whose band holds the point (the last one wins); 0 for none.
int32_t EntryAt(int32_t List, int32_t X, int32_t Y);

// The three bytes of the request: kind code, entry and tag. Lists 6 and 7 are one list
// of 13 on the wire, list 7's entries following list 6's seven.
std::string RequestBytes(int32_t List, int32_t Entry, uint8_t Tag);
// The bag item the choice uses up: 48018 for lists 6 and 7, else 58011 + list.
uint16_t ItemOfList(int32_t List);

}  // namespace costume

class Twix_CutBBInfoForm : public Twb_Form {
 public:
  Twix_CutBBInfoForm();
  ~Twix_CutBBInfoForm() override;

  // Makes the window the modal focus with the list of Kind for the owner; the item's
  // tag and the item-bar slot it came from (255: the bag) are kept for OK. The chosen
  // entry stays what it was.
  void OpenKind(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot);
  void Confirm();
  void Close();

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  uint8_t FList = 0, FChosen = 0, FOwner = costume::kOwnCharacter;
  uint8_t FTag = 0, FShortcutSlot = 255;
  uint32_t FFrame = 0, FFrameTime = 0;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
};

// Opens (or reuses) the costume list; what every opener calls.
void OpenCostumeList(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot);
