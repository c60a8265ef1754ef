/*
 * Loads a few settings from an ini file into globals, which keep their current values when the
 * file is missing, and writes single integers into files that already exist.
 */
#include "shell/TuningSettings.h"

#include "platform/Files.h"
#include "platform/IniFile.h"

uint8_t wb_SpWugonOpen = 0;
uint32_t wb_SpWugonTime = 0;
std::array<uint32_t, 4> wb_IdViewerIds{};

void ReadTuningSettings() {
  const char* name = "setting\\Setting.ini";
  if (!FileExists(name)) return;
  TIniFile ini(name);
  wb_SpWugonOpen = static_cast<uint8_t>(ini.ReadInteger("SpWugon", "Sp_Wugon_Open", 0) & 0xFF);
  // The file's value is multiplied by 1000, so 5 is kept as 5000.
  wb_SpWugonTime = static_cast<uint32_t>(ini.ReadInteger("SpWugon", "Sp_Wugon_ProcessTime", 0)) * 1000u;
  for (size_t i = 0; i < wb_IdViewerIds.size(); ++i)
    wb_IdViewerIds[i] = static_cast<uint32_t>(ini.ReadInteger("GM", "IdViewer" + std::to_string(i + 1), 0));
}

void WriteSettingInteger(const std::string& fileName, const std::string& section, const std::string& key,
                         int value) {
  if (!FileExists(fileName)) return;
  TIniFile(fileName).WriteInteger(section, key, value);
}
