#pragma once
// The second message log of the game stage. Created, put on the window stack and freed by the
// stage controller; its drawing comes with its own window.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_NoteForm2 : public Twb_Form {
 public:
  struct TLine {
    int32_t Kind = 0;
    std::string Text;
  };
  // Adds a line of the log kind (the server's notices use 21 to 28).
  void AddLine(int32_t kind, const std::string& text) { FLines.push_back(TLine{kind, text}); }
  std::vector<TLine> FLines;
};

// The live window, or null.
inline Twb_NoteForm2* wb_NoteForm2 = nullptr;
