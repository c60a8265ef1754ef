#pragma once
// The on-screen notice list and the message log. So far it keeps the lines it is
// given, in order.
#include <cstdint>
#include <string>
#include <vector>

class Twb_NoteForm {
 public:
  struct TNotice {
    std::string Text;
    uint8_t Colour = 0;
  };
  struct TChatLine {
    std::string Text;
    int Kind = 0;
    int A = 0;
    int B = 0;
  };

  // A one-line notice; the colour byte selects its colour.
  void AddMessage(const std::string& text, uint8_t colour = 0);
  // A line of the message log.
  void AddChatLine(const std::string& text, int kind, int a, int b);

  std::vector<TNotice> FMessages;
  std::vector<TChatLine> FChatLines;
};

// Exists during the game stage; null otherwise.
extern Twb_NoteForm* wb_NoteForm;
