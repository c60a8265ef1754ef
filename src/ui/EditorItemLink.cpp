/*
 * Adds a link token to a chat editor's raw text and packs the links the editor holds into bytes
 * for a request.
 */
#include "ui/EditorItemLink.h"

#include "ui/Editor.h"

void InsertEditorItemLink(Twb_Editor& editor, const std::string& token) {
  const bool wellFormed = token.size() == static_cast<size_t>(Twb_Editor::kLinkTokenSize) && token[0] == '\0';
  const bool fits = !editor.LimitOn || static_cast<int64_t>(editor.Text.size() + token.size()) <= editor.MaxLength;
  // A sixth link would stay in the text as raw bytes.
  const bool room = editor.LinkCount < Twb_Editor::kMaxLinks;
  // Decided before the insert, while RawCaret and RawLength still describe the old text: a caret
  // at the end follows with End, any other with one Right.
  uint16_t key = editor.RawCaret == editor.RawLength ? VK_END : VK_RIGHT;
  if (wellFormed && fits && room) editor.Text.insert(static_cast<size_t>(editor.RawCaret), token);
  editor.RebuildDisplay();
  editor.KeyDown(key, 0);
}

std::string PackEditorItemLinks(const Twb_Editor& editor) {
  std::string block(1, static_cast<char>(editor.LinkCount));
  for (int i = 0; i < editor.LinkCount; ++i)
    for (const uint8_t b : editor.Links[i].Data) block.push_back(static_cast<char>(b));
  return block;
}
