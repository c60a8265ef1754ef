#pragma once
// A widget painter for tests that keeps every text drawn (where, in which colours and
// style) and draws nothing else; pictures have no numbers and no opaque pixels.
#include <string>
#include <string_view>
#include <vector>

#include "ui/WidgetPaint.h"

struct TTextPaintSpy final : IWidgetPaint {
  struct TText {
    int X, Y;
    std::string Text;
    uint16_t Back, Colour;
    uint8_t Transparent, Style;
  };
  std::vector<TText> Texts;
  // The texts alone, in drawing order.
  std::vector<std::string> Strings() const {
    std::vector<std::string> out;
    for (const TText& t : Texts) out.push_back(t.Text);
    return out;
  }
  int PictureNo(const std::string&) override { return -1; }
  void DrawPictureRect(int, int, int, const TRect&, bool) override {}
  void DrawPicture(int, int, int, bool) override {}
  bool IsOpaqueAt(int, int, int) override { return false; }
  int DrawText(int, int X, int Y, uint8_t Transparent, std::string_view Text, int LineHeight, int, uint16_t Back,
               uint16_t Colour, uint8_t Style) override {
    Texts.push_back({X, Y, std::string(Text), Back, Colour, Transparent, Style});
    return Y + LineHeight;
  }
  int TextWidth(int, std::string_view Text, uint8_t) override { return static_cast<int>(Text.size()) * 8; }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect&, uint16_t) override {}
};
