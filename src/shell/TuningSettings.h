#pragma once
// "setting\Setting.ini": test switches the service staff may place beside the client.
// Only the section that shortens the scene's timed activities is used.
#include <array>
#include <cstdint>
#include <string>

extern uint8_t wb_SpWugonOpen;   // the switch: low byte of Sp_Wugon_Open
extern uint32_t wb_SpWugonTime;  // Sp_Wugon_ProcessTime in milliseconds
// The four character ids that see internal numbers as game masters: keys IdViewer1 ..
// IdViewer4 of section [GM]; 0 names nobody.
extern std::array<uint32_t, 4> wb_IdViewerIds;

// Reads the keys when the file exists; otherwise the values stay as they were.
void ReadTuningSettings();
// Writes Value under Section/Key only when FileName exists; a missing file is neither
// created nor reported.
void WriteSettingInteger(const std::string& fileName, const std::string& section, const std::string& key,
                         int value);
