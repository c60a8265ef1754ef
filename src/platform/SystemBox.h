#pragma once
// The texts a system message box shows. The client hands its boxes texts in the system
// code page (GBK, or Big5 on a traditional-Chinese locale); the desktop's box reads
// UTF-8, and a box without a title reads as a stray window, while the client's halts
// give none.
#include <string>
#include <string_view>

struct TSystemBoxTexts {
  std::string Text, Caption;  // UTF-8
};

// Text and Caption converted to UTF-8; an empty caption takes WindowTitle (UTF-8, the
// client's window), or the program's name when that is empty too.
TSystemBoxTexts SystemBoxTexts(std::string_view Text, std::string_view Caption, std::string_view WindowTitle);
