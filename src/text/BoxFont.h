#pragma once
// The client's small bitmap font as the face of the message boxes the host draws
// itself (platform/BoxFont.h): GBK texts, ASCII in 8 x 15 and Chinese in 16 x 15
// glyphs, as the client draws its own texts. Installed by the text unit once the
// fonts are loaded, taken away before they are freed.
#include "platform/BoxFont.h"

class TTextBoxFont final : public IBoxFont {
 public:
  int Height() const override { return 15; }
  TGlyph Glyph(std::string_view text) const override;
};

void InstallTextBoxFont();
void RemoveTextBoxFont();
