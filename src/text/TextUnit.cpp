/*
 * Start-up runs in a fixed order: the character-set mode is settled first, because the font file
 * names depend on it, and the box font and word filter follow only once the fonts are loaded.
 */
#include "text/TextUnit.h"

#include "text/LocaleText.h"

#include <memory>

#include "platform/Application.h"
#include "text/BoxFont.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/ChineseType.h"
#include "text/DirtyWord.h"
#include "text/Fonts.h"
#include "text/TextLog.h"

namespace {
std::unique_ptr<DGL_DirtyWord>& OwnedDirtyWord() {
  static std::unique_ptr<DGL_DirtyWord> owned;
  return owned;
}
}  // namespace

void InitTextUnit() {
  FillChineseOrder();
  ReadChineseType();
  wb_TraditionalFonts = IsSimplifiedChinese(false) ? 0 : 1;
  if (!LoadFonts()) {
    const std::string text = "字型档读取失败: " + SmallFontFileName(wb_TraditionalFonts) + " / " +
                             LargeFontFileName(wb_TraditionalFonts);
    TextErrorLog("InitTextUnit: font files missing or damaged");
    ShowLocalMessage(text);
    Halt(1);
  }
  // From here on a box the host has to draw itself shows the client's own font.
  InstallTextBoxFont();
  // The static owner keeps the filter alive; wb_DirtyWord is only a plain pointer to it.
  OwnedDirtyWord() = std::make_unique<DGL_DirtyWord>();
  wb_DirtyWord = OwnedDirtyWord().get();
}

void FinalizeTextUnit() {
  RemoveTextBoxFont();
  FreeChineseRenderer();
  FreeFonts();
  // Cleared before the owner deletes the filter, so the global never points at a freed object.
  wb_DirtyWord = nullptr;
  OwnedDirtyWord().reset();
}
