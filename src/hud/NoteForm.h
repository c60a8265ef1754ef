#pragma once
// The message log of the game stage. So far only its notice ticker's entry point:
// the notices queue up for the ticker to show.
#include <cstdint>
#include <string>
#include <vector>

class Twb_NoteForm {
 public:
  struct TNotice {
    std::string Text;
    uint8_t Colour;
  };

  // Queues a one-line notice; colour 0..4 picks the ticker colour.
  void AddMessage(const std::string& text, uint8_t colour) { FNotices.push_back({text, colour}); }

  std::vector<TNotice> FNotices;
};

// Exists in the game stage only; null elsewhere (notices are then dropped).
extern Twb_NoteForm* wb_NoteForm;
