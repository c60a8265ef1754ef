#include "hud/NoteForm.h"

#include <algorithm>
#include <utility>

Twb_NoteForm* wb_NoteForm = nullptr;

void Twb_NoteForm::AddMessage(const std::string& text, uint8_t colour) {
  FMessages.push_back(TNotice{text, colour});
}

void Twb_NoteForm::AddChatLine(const std::string& text, int32_t channel, bool linkCheck, int32_t speaker) {
  FChatLines.push_back(TChatLine{text, channel, linkCheck, speaker});
}

bool Twb_NoteForm::ReadItemLinks(std::string& text) {
  if (text.empty()) return false;
  const size_t count = std::min<size_t>(static_cast<uint8_t>(text[0]), kItemLinkLimit);
  constexpr size_t kLinkSize = 5;
  if (text.size() < 1 + count * kLinkSize) return false;
  std::vector<TItemLink> links;
  for (size_t i = 0; i < count; ++i) {
    const auto* b = reinterpret_cast<const uint8_t*>(text.data() + 1 + i * kLinkSize);
    links.push_back(TItemLink{static_cast<uint16_t>(b[0] | b[1] << 8), static_cast<uint16_t>(b[2] | b[3] << 8), b[4]});
  }
  FItemLinks = std::move(links);
  text.erase(0, 1 + count * kLinkSize);
  return true;
}

bool Twb_NoteForm::HasItemLink(const TItemLink& link) const {
  for (const TItemLink& held : FItemLinks)
    if (held == link) return true;
  return false;
}

void Twb_NoteForm::DrawScreenMessages() {
  // The on-screen lines come with the message log's own drawing; nothing is shown yet.
}
