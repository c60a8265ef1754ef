#pragma once
// The user agreement shown before the display starts when the launcher asks for it:
// the agreement text, an agree and a disagree button. Disagreeing ends the program.
// The text lies beside the executable with every byte of every line scrambled.
//
// On this platform the host draws the dialog in its own window with the bitmap font:
// the text scrolls (wheel, arrow and page keys, the scroll bar) and the two buttons
// answer. A host without a window (the headless run) shows the text in a message
// box instead, OK to agree and Cancel to disagree, answered from its queued answers.
#include <cstdint>
#include <string>
#include <vector>

class TForm2 {
 public:
  TForm2();

  static constexpr const char* kCaption = "DIZeDedo Contract";
  // The lines of Memo1, in file order.
  std::vector<std::string> Memo1;
  std::string Button1Caption, Button2Caption;  // agree, disagree
  int32_t Button1Left = 0, Button2Left = 0;
  int ModalResult = 0;

  void FormCreate();
  void Button1Click() { ModalResult = 1; }
  void Button2Click() { ModalResult = 2; }
  // Fills Memo1 from the file when it exists; true in every case.
  bool LoadAgreement(const std::string& fileName);
  // The buttons by the panel's width.
  void PlaceButtons(int32_t panelWidth);
  // Shows the text and the two buttons; the modal result (1 agree, 2 disagree).
  int ShowModal();

  static std::string UnscrambleLine(const std::string& line);
  // "agrees_gat.dat" for language type 2, else "agrees.dat".
  static std::string AgreementFileName(int32_t languageType);
};
