#pragma once
// The message log of the game stage: the chat history and the one-line notices.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_NoteForm : public Twb_Form {
 public:
  struct TNotice {
    std::string Text;
    uint8_t Colour = 0;
  };
  struct TChatLine {
    std::string Text;
    int32_t Channel = 0;
    bool LinkCheck = false;
    int32_t Speaker = -1;
  };

  // A one-line notice; the colour byte selects its colour.
  void AddMessage(const std::string& text, uint8_t colour = 0);
  // Adds a line of the given channel to the chat history (speaker -1: no speaker).
  void AddChatLine(const std::string& text, int32_t channel, bool linkCheck, int32_t speaker);
  // The on-screen message lines, drawn by the window stack above every window.
  void DrawScreenMessages();

  std::vector<TNotice> FMessages;
  std::vector<TChatLine> FChatLines;
};

// The live window, or null.
extern Twb_NoteForm* wb_NoteForm;
