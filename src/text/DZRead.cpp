/*
 * Patches the conversion tables from two scrambled text files. DZ_Read checks that both exist and
 * hands each to DZ_ReadFile, which decodes a line, splits it and passes index and code to
 * AddGBOrder or AddBID5Order. FillChineseOrder has to run earlier, because it would overwrite the
 * patches.
 */
#include "text/DZRead.h"

#include <cstdint>
#include <vector>

#include "engine/util/ParseDecimal.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"
#include "text/ChineseOrder.h"
#include "text/TextFolders.h"
#include "text/TextLog.h"

namespace {

constexpr const char* kGBFile = "dat\\FontAr.dat";
constexpr const char* kBig5File = "dat\\FontAr_BIG5.dat";

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : line) {
    if (c == ',' || c == ' ') {
      // Empty fields are dropped, so "12, A440" gives two fields. The clear below is needed
      // because a moved-from string has no specified content.
      if (!field.empty()) fields.push_back(std::move(field));
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  if (!field.empty()) fields.push_back(std::move(field));
  return fields;
}

}  // namespace

void DZ_ReadFile(const std::string& FileName, const std::string& Label, bool Big5) {
  std::string line;
  int lineNo = 0;
  try {
    TTextFileReader reader(FileName);
    while (reader.ReadLine(line)) {
      ++lineNo;
      // Lines are split before decoding, so line ends are stored plain while a comma (0x2C) is
      // stored as 0x41.
      for (char& c : line) c = static_cast<char>(static_cast<uint8_t>(c) ^ kGlyphOrderKey);
      const std::vector<std::string> fields = SplitFields(line);
      if (fields.size() < 2) {
        TextErrorLog(Format("DZ_Read(%s) SpitCount > 2", Label.c_str()));
        continue;
      }
      int index = 0;
      if (!ParseDecimal(fields[0], index)) {
        TextErrorLog(Format("DZ_Read(%s) index is not a number!(fileindex=%d)", Label.c_str(), lineNo));
        continue;
      }
      const int64_t code = HexToInt(UpperCase(fields[1]));
      // HexToInt's saturated value ends up here, which keeps the int cast in the log line below
      // within range. Smaller codes above 0xFFFF go on to the table functions, which judge them
      // differently.
      if (code > 0x7FFFFFFF) {
        TextErrorLog(Format("DZ_Read(%s) code is too large!(fileindex=%d)", Label.c_str(), lineNo));
        continue;
      }
      const bool ok = Big5 ? AddBID5Order(index, code) : AddGBOrder(index, code);
      if (!ok)
        TextErrorLog(Format("DZ_Read(%s) %s is Error!(fileindex=%d, GBOrder[%d]=%d)", Label.c_str(),
                            Big5 ? "AddBID5Order" : "AddGBOrder", lineNo, index, static_cast<int>(code)));
    }
  } catch (const EStreamError& e) {
    // Patches from lines read before the failure stay in the table.
    TextErrorLog(Format("DZ_Read(%s) -> %s", Label.c_str(), e.what()));
  }
}

void DZ_Read() {
  const std::string folder = TextDataFolder();
  // Both files are checked before either is read, so a missing second file cannot leave just the
  // first one applied.
  for (const char* name : {kGBFile, kBig5File}) {
    if (!FileExists(folder + name)) {
      TextErrorLog(Format("DZ_Read(%s) -> Do Not Find File!", name));
      return;
    }
  }
  DZ_ReadFile(folder + kGBFile, kGBFile, false);
  DZ_ReadFile(folder + kBig5File, kBig5File, true);
}
