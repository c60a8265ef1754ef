#pragma once
// Helpers of the Tol windows and of the board and card games: one 8-bit picture from
// an archive, a number of seconds as days, hours, minutes and seconds, and an item's
// place in the own character's bag.
#include <cstdint>
#include <memory>
#include <string>

class Twb_Mem8bit;
class Twb_MrgFile;

// Entry Name of an open archive as a picture keyed on colour 0; null (with a log
// line) when the archive has no such entry or it cannot be decoded.
std::unique_ptr<Twb_Mem8bit> LoadArchivePicture(Twb_MrgFile& Archive, const std::string& Name);
// The same from the archive at ArchivePath, opened and closed here.
std::unique_ptr<Twb_Mem8bit> LoadMrgPicture(const std::string& ArchivePath, const std::string& Name);

// "1天2小时3分4秒", each part only when not 0; "无" when all are 0 (and for a negative
// number).
std::string FormatDuration(int64_t Seconds);

// The place (0-based) of the first entry of the third bag section holding ItemNo;
// -1 when none does.
int32_t FindRoleItemIndex(uint16_t ItemNo);
