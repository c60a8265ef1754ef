/*
 * Keeps the player's character-set mode in step with the settings file and the loaded fonts.
 * ReadChineseType fills wb_ChineseType, and SetChineseType switches the fonts and then stores the
 * mode.
 */
#include "text/ChineseType.h"

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"
#include "text/TextFolders.h"
#include "text/TextLog.h"
#include "platform/Paths.h"

int32_t wb_ChineseType = 0;

namespace {
constexpr const char* kSection = "ChineseTranslate";
constexpr const char* kKey = "ChineseType";
}  // namespace

bool IsSimplifiedChinese(bool FromSystem) {
  if (FromSystem) return SystemLocaleIsSimplifiedChinese();
  // Any value but 0 counts as traditional here.
  return wb_ChineseType == 0;
}

std::string GameSettingFileName() { return TextProgramFolder() + "GameSetting.ini"; }

void ReadChineseType() {
  const std::string name = GameSettingFileName();
  if (FileExists(name)) {
    wb_ChineseType = TIniFile(name).ReadInteger(kSection, kKey, 0);
    return;
  }
  wb_ChineseType = 0;
  // WriteChineseType skips a missing file, so creating it now is what lets a later choice be
  // saved.
  if (!WriteWholeFile(name, "")) TextErrorLog("ReadChineseType: cannot create " + ShownPath(name));
}

void WriteChineseType(int32_t Value) {
  const std::string name = GameSettingFileName();
  if (!FileExists(name)) return;
  if (!TIniFile(name).WriteInteger(kSection, kKey, Value))
    TextErrorLog("WriteChineseType: cannot write " + ShownPath(name));
}

void SaveChineseType() { WriteChineseType(wb_ChineseType); }

bool SetChineseType(int32_t Value) {
  const uint16_t before = wb_TraditionalFonts;
  // LoadFonts takes its mode from this variable, so it is set first and put back on failure. The
  // caller's wb_ChineseType is not rolled back.
  wb_TraditionalFonts = static_cast<uint16_t>(Value);
  if (!LoadFonts()) {
    wb_TraditionalFonts = before;
    return false;
  }
  WriteChineseType(Value);
  return true;
}

