#pragma once
// What the text inputs share. The window stack hands a focused one its editing keys
// (KeyDown) and every typed byte (InputChar); editors and memos implement this to be
// such an input. The helpers turn typed bytes into characters and find character
// boundaries in a GBK line: a byte of 0x80 or more starts a double-byte character,
// boundaries are found by walking from the start, and nothing cuts, wraps or steps
// into the middle of a character. A lead byte at the very end counts as a character
// of its own, so a step never passes the end.
#include <cstdint>
#include <string>
#include <string_view>

class ITextEntry {
 public:
  virtual ~ITextEntry() = default;
  // One typed byte; a double-byte character arrives as its two bytes.
  virtual void InputChar(uint8_t ch) = 0;
};

// Backspace, Tab, Enter and Escape act through KeyDown; as typed bytes they are
// ignored unless they complete a pending double-byte character.
inline bool IsEditingControl(uint8_t ch) { return ch == 8 || ch == 9 || ch == 13 || ch == 27; }

// Takes one typed byte towards a whole character in Pending and says whether Pending
// now holds one (1 or 2 bytes). A byte of 0x80 or more waits for its partner
// (LeadPending). The platform hands typed text over in GBK on every locale, so a
// pair needs no conversion. A 0 byte is never text (in an editor it would start an
// item link): it is dropped, and with it a pending lead byte.
bool TakeTypedByte(uint8_t ch, uint8_t& LeadPending, std::string& Pending);

// Bytes of the character that starts at Pos (Pos inside the text).
int32_t GbkCharWidth(std::string_view text, int32_t pos);
// The character boundary at Pos, or the start of the character that Pos is inside.
int32_t GbkCharStart(std::string_view text, int32_t pos);
// Bytes of the character before the boundary Pos; 0 at the start.
int32_t GbkWidthBefore(std::string_view text, int32_t pos);
// The last character boundary at or before Limit (the whole text when it is shorter).
int32_t GbkCutWithin(std::string_view text, int32_t limit);
// End, Home, Left and Right within one line (no step onto another line); false for
// any other key.
bool MoveInLine(uint16_t key, std::string_view line, int32_t& caret);
// Walks whole characters from the start until at least Bytes are covered (or the text
// ends): Bytes, or one more when a double-byte character starts at the last of them.
int32_t GbkCoverAtLeast(std::string_view text, int32_t bytes);
