/*
 * Picks pictures by client language, gives editors a common look and scans text for blanks.
 */
#include "shell/login/LoginShared.h"

#include "text/ChineseType.h"
#include "ui/Editor.h"
#include "ui/WidgetPaint.h"

int32_t PairedPictureNo(const char* simplifiedKey, const char* otherKey) {
  return WidgetPaint().PictureNo(IsSimplifiedChinese(false) ? simplifiedKey : otherKey);
}

void SetUpLoginEditor(Twb_Editor& editor, uint8_t fontSize, int32_t maxLength) {
  editor.CaretPicture = WidgetPaint().PictureNo("crt007");
  editor.SetFontSize(fontSize);
  editor.SetMaxLength(maxLength);
  editor.SetFontColor(0xFFE0);
  editor.SetBackColor(0);
  editor.UpdateLayout();
}

bool HasNoBlanks(std::string_view text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b >= 0x80) {
      // For the bytes 81 20 41 the index goes 0, 2, 3, so the 20 is never tested. A lead byte at
      // the end simply finishes the loop.
      i += 2;
    } else if (b < 0x21) {
      return false;
    } else {
      ++i;
    }
  }
  return true;
}
