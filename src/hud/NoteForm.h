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
  // An item named inside a chat line: item number, link value and link byte.
  struct TItemLink {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Byte = 0;
    bool operator==(const TItemLink&) const = default;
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
  // Takes the item-link count byte and up to kItemLinkLimit five-byte links off the
  // front of a chat text into the link table. False, with the text and the table as
  // they were, when the text ends before the count or inside a link.
  bool ReadItemLinks(std::string& text);
  // True when the link equals one of the links the log holds.
  bool HasItemLink(const TItemLink& link) const;
  // Empties the chat history: its lines and their item links.
  void ClearChat() {
    FChatLines.clear();
    FItemLinks.clear();
  }
  // The on-screen message lines, drawn by the window stack above every window.
  void DrawScreenMessages();

  // How the notice line shows (1..3) and its mode-2 flag; a small game puts it in
  // mode 1 for its time.
  uint8_t FDisplayMode = 1;
  uint8_t FMode2 = 0;
  std::vector<TNotice> FMessages;
  std::vector<TChatLine> FChatLines;
  // The item links of the shown chat lines, at most kItemLinkLimit.
  static constexpr size_t kItemLinkLimit = 5;
  std::vector<TItemLink> FItemLinks;
};

// The live window, or null.
extern Twb_NoteForm* wb_NoteForm;
