#pragma once
// The openers the item rules reach through the world's feature link: the box picture
// of a key's mode, and the special box item remembered before its box is dealt; and
// what the item pop-up asks of the box slot.
#include <cstdint>

// Mode 0 .. 3; the golden key's mode 3 makes the next key box a golden-key one.
void OpenBoxPicture(int32_t Mode);
// The special item at bag entry Entry is about to deal its box in the client.
void StartSpecialBox(int32_t Entry);
// The treasure-box slot's window is open (the item pop-up previews its prizes then).
bool BoxSlotOpen();
// The poke board closed (with its leave) when the connection is lost or the login
// refused; nothing without one.
void ClosePokeBoard();
