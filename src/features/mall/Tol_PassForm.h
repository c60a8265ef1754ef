#pragma once
// The pass-code challenge: a short code shown as pictures a program cannot simply read
// back (each character from the 24-pixel font in its own 24 x 24 cell, in a random
// colour, its rows shifted sideways by a random zig-zag). The player types it; the
// owner checks what was typed and answers the server. The window judges nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/DialogForm.h"

class Twb_Editor;
class Twb_PlainPic;

class TTol_PassForm : public Twb_DialogForm {
 public:
  // (submitted, last try, typed text): true when the text is accepted.
  using TTextCheck = std::function<bool(bool, bool, const std::string&)>;

  static constexpr int kCells = 4;
  static constexpr int kCell = 24;

  struct TCell {
    uint8_t Mark = 0;  // 0 never drawn, else the cell's number
    std::array<uint16_t, kCell * kCell> Pixels{};
  };

  TTol_PassForm();
  ~TTol_PassForm() override;

  Twb_Editor* Editor = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  uint8_t FStyle = 1;
  uint8_t FTries = 0, FTriesUsed = 0;
  std::string FPrompt, FChallenge;
  int32_t FPromptX = 0;
  std::array<TCell, kCells> FCells{};
  std::array<int32_t, kCell> FRowOffsets{};
  TTextCheck FOnText;

  // A new challenge: the editor cleared and focused, the window modal, the code laid
  // out in the cells.
  void Open(const std::string& prompt, const std::string& challenge, uint8_t tries, uint8_t style,
            TTextCheck onText);
  // OK and Enter: one try; an accepted text or the last try closes the window.
  void Submit();
  // Tells the owner nothing was submitted; the window stays, no longer modal.
  void Cancel();

  // The zig-zag of the rows: offsets 1 to 5.
  void MakeWave();
  void LayoutChallenge();

  void Paint() override;

 private:
  std::unique_ptr<Twb_PlainPic> FCellPicture;
  // The glyph's bits (Bytes per row) into cell k, bit i of a row at column i + Shift.
  void RenderGlyph(int k, const uint8_t* bits, int bytesPerRow, int shift, bool slashedZero);
};

// Makes the window once (on the window stack) and opens the challenge in it.
void OpenPassForm(const std::string& prompt, const std::string& challenge, uint8_t tries, uint8_t style,
                  TTol_PassForm::TTextCheck onText);
// Releases the modal hold, takes the window off the stack and frees it.
void ClosePassForm();
