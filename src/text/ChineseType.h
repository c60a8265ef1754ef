#pragma once
// The character-set mode: whether the player sees simplified (0) or traditional (1)
// character shapes, stored in "GameSetting.ini" [ChineseTranslate] ChineseType in the
// program folder.
#include <cstdint>
#include <string>
#include <string_view>

extern int32_t wb_ChineseType;

// FromSystem true: the system locale is simplified Chinese (LANG/LC_ALL). False: the
// player's mode is 0.
bool IsSimplifiedChinese(bool FromSystem);

// Program folder + "GameSetting.ini".
std::string GameSettingFileName();

// At start: wb_ChineseType from the file when it exists (0 when the key is missing);
// a missing file is created empty and the mode stays 0 (also when it cannot be created).
void ReadChineseType();
// When the file exists, writes wb_ChineseType to it.
void SaveChineseType();
// When the file exists, writes Value to it.
void WriteChineseType(int32_t Value);
// Loads the fonts of mode Value and writes the setting. Callers set wb_ChineseType
// first. False (fonts and wb_TraditionalFonts as they were, nothing written) when the
// fonts of that mode cannot be loaded.
bool SetChineseType(int32_t Value);
