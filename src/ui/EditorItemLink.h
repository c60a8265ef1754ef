#pragma once
// Item links of the chat line. An item slot pressed with Ctrl inserts a link to its
// item at the chat editor's caret; the chat requests carry the editor's links again,
// as a block in front of the text: the link count (0..5), then the 5 data bytes of
// each link in the order of the text.
#include <string>

class Twb_Editor;

// Inserts the 6-byte token (0x00, item number, value word, tag byte) before the raw
// caret unless the editor is held to a length that the token would pass (counted in
// raw bytes, a link as 6), it holds five links already or the token is no token.
// Either way the caret then moves: over the new link, or one step right (to the end
// when it stood there).
void InsertEditorItemLink(Twb_Editor& editor, const std::string& token);
// The item-link block of the editor's links: 1 + 5 x LinkCount bytes.
std::string PackEditorItemLinks(const Twb_Editor& editor);
