// The player record sheet: a game master's look at another player's server record
// (172 with first byte 1), shown as labelled lines and, while monitoring is on,
// logged to the monitor file in the program folder.
#include "shell/handlers/PlayerSheet.h"

#include <array>
#include <cstring>

#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "features/gm/GMForm.h"
#include "features/gm/GMResultForms.h"
#include "net/PayloadReader.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/TextFile.h"
#include "shell/MainForm.h"
#include "shell/stage/Dispatch.h"
#include "text/LocaleText.h"
#include "features/gm/GMState.h"

namespace {

// Turns one raw player record into labelled text, once for the window and once for the monitor
// file. Tables of TField say where a value lies, how wide it is and what it is called; TRecord
// reads it, and SheetLine or FileLine adds the label. OnGmPlayerSheet takes the record from the
// message, keeps the built sheet in gLastSheet, writes the file if monitoring is on and then shows
// the lines. Both builders return an empty result for a record shorter than kPlayerRecordSize,
// which is what lets TRecord read without checks of its own.
enum class TWidth { U8, U16, I32, U32, OnlineTime };

// One value of the record: its byte offset from the record's start, how to read it and its label.
// The order of entries in a table is the order of the lines.
struct TField {
  uint16_t Offset;
  TWidth Width;
  const char* Name;               // the label without its colon
  const char* FileLabel = nullptr;  // when the file's label is not Name + "："
};

// The sheet's first block, in its order (the name comes before it).
constexpr std::array<TField, 26> kHeadFields = {{
    {0, TWidth::I32, "玩家ID"},
    {38, TWidth::I32, "所在场景编号"},
    {42, TWidth::I32, "玩家 X 座标"},
    {46, TWidth::I32, "玩家 Y 座标"},
    {92, TWidth::U32, "实战经验"},
    {187, TWidth::OnlineTime, "累计上线时间"},
    {74, TWidth::U8, "臂力"},
    {75, TWidth::U8, "胆识"},
    {76, TWidth::U8, "悟性"},
    {77, TWidth::U8, "福缘"},
    {78, TWidth::U8, "定力"},
    {79, TWidth::U8, "机敏", "机敏: "},
    {80, TWidth::U8, "根骨"},
    {82, TWidth::U16, "学习点数"},
    {116, TWidth::U16, "负重"},
    {121, TWidth::U16, "最大负重"},
    {123, TWidth::U8, "饮水"},
    {124, TWidth::I32, "煞气"},
    {128, TWidth::U8, "PK值"},
    {133, TWidth::I32, "悬赏累积金额"},
    {137, TWidth::I32, "钱"},
    {141, TWidth::U32, "名声"},
    {195, TWidth::U8, "性别"},
    {196, TWidth::U16, "门派"},
    {198, TWidth::I32, "师承"},
    {206, TWidth::U32, "江湖历练"},
}};

// Trade numbers count from 1, so FormatTradeLine takes entry trade - 1. The order matches the
// eleven trade levels in kLevelFields.
constexpr std::array<const char*, 11> kTrades = {"伐木", "木匠", "织布", "裁缝", "猎人", "采矿",
                                                 "打铁", "铸剑", "农夫", "捕鱼", "厨师"};

// Reading, trading, the sect skill and the eleven trade levels.
constexpr std::array<TField, 14> kLevelFields = {{
    {353, TWidth::U16, "读书识字等级"},
    {359, TWidth::U16, "交易之道等级"},
    {216, TWidth::U8, "门派技能等级"},
    {511, TWidth::U8, "伐木等级"},
    {516, TWidth::U8, "木匠等级"},
    {521, TWidth::U8, "织布等级"},
    {526, TWidth::U8, "裁缝等级"},
    {531, TWidth::U8, "猎人等级"},
    {536, TWidth::U8, "采矿等级"},
    {541, TWidth::U8, "打铁等级"},
    {546, TWidth::U8, "铸剑等级"},
    {551, TWidth::U8, "农夫等级"},
    {556, TWidth::U8, "捕鱼等级"},
    {561, TWidth::U8, "厨师等级"},
}};

// These levels lie 6 bytes apart, from 263 to 347, and only the first two bytes of each step are
// read.
constexpr std::array<TField, 15> kBasicFields = {{
    {263, TWidth::U16, "基本刀法等级"},
    {269, TWidth::U16, "基本枪法等级"},
    {275, TWidth::U16, "基本剑法等级"},
    {281, TWidth::U16, "基本鞭法等级"},
    {287, TWidth::U16, "基本棍法等级"},
    {293, TWidth::U16, "基本内功等级"},
    {299, TWidth::U16, "基本刺术等级"},
    {305, TWidth::U16, "基本轻功等级"},
    {311, TWidth::U16, "基本毒术等级"},
    {317, TWidth::U16, "基本医术等级"},
    {323, TWidth::U16, "基本阵法等级"},
    {329, TWidth::U16, "搏击格斗等级"},
    {335, TWidth::U16, "闪躲纵跃等级"},
    {341, TWidth::U16, "拆招卸力等级"},
    {347, TWidth::U16, "基本暗器等级"},
}};

constexpr std::array<TField, 4> kJailFields = {{
    {4446, TWidth::U16, "要去监狱前的场景"},
    {4448, TWidth::I32, "要去监狱前的x值"},
    {4452, TWidth::I32, "要去监狱前的y值"},
    {4456, TWidth::I32, "要去监狱前的队长"},
}};

// The length byte is at 4 and the text starts at 5. A full name of 33 bytes ends at 37, just
// before the field at 38.
constexpr size_t kNameOffset = 4, kNameCapacity = 33;
constexpr size_t kPregnancyOffset = 3840;
constexpr size_t kFirstArts = 368, kFirstArtCount = 16;
constexpr size_t kSecondArts = 4647, kSecondArtCount = 34;
constexpr size_t kArtSize = 9;
// 400 slots of 5 bytes, so the list runs from 645 up to 2645.
constexpr size_t kItems = 645, kItemCount = 400, kItemSize = 5;
// 16 entries of 8 bytes end at 3840, exactly where the pregnancy date begins.
constexpr size_t kProfessions = 3712, kProfessionCount = 16, kProfessionSize = 8;
constexpr int32_t kFixedLines = 64;
constexpr int32_t kVisibleLines = 12, kScrollRange = 222;

// Reads the fields of a whole record; the caller has checked its size.
class TRecord {
 public:
  // Holds a view, not a copy: the record's bytes must outlive this object.
  explicit TRecord(std::string_view Data) : FData(Data) {}
  uint8_t U8(size_t at) const { return static_cast<uint8_t>(FData[at]); }
  uint16_t U16(size_t at) const { return LoadU16(P(at)); }
  uint32_t U32(size_t at) const { return LoadU32(P(at)); }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  // Copied byte by byte because the offset need not be aligned for a double.
  double F64(size_t at) const {
    double v = 0;
    std::memcpy(&v, FData.data() + at, sizeof v);
    return v;
  }
  // The length byte is cut to the capacity, so a larger value cannot run on into the fields behind
  // the name.
  std::string Name() const {
    const size_t n = std::min<size_t>(U8(kNameOffset), kNameCapacity);
    return std::string(FData.substr(kNameOffset + 1, n));
  }
  std::string Value(const TField& f) const {
    switch (f.Width) {
      case TWidth::U8: return std::to_string(U8(f.Offset));
      case TWidth::U16: return std::to_string(U16(f.Offset));
      case TWidth::I32: return std::to_string(I32(f.Offset));
      case TWidth::U32: return std::to_string(U32(f.Offset));
      // Kept in quarter hours by the server; 64 bits hold any product.
      case TWidth::OnlineTime: return std::to_string(uint64_t{U32(f.Offset)} * 15 * 60 / 12);
    }
    // Reached only by a width outside the enum; each listed width returns above.
    return {};
  }
  struct TArt {
    uint16_t Level, Id;
  };
  // The level is in the first two bytes of the 9-byte slot and the id in bytes 6 and 7. Slot 2 of
  // the first list starts at 368 + 18 = 386, so its id is at 392.
  TArt Art(size_t list, size_t slot) const {
    const size_t at = list + slot * kArtSize;
    return {U16(at), U16(at + 6)};
  }
  struct TItem {
    uint16_t Number;
    uint8_t Durability;
  };
  // The number is in the first two bytes and the durability in the fifth. Slot 3 starts at 645 +
  // 15 = 660, with its durability at 664.
  TItem Item(size_t k) const {
    const size_t at = kItems + k * kItemSize;
    return {U16(at), U8(at + 4)};
  }

 private:
  const uint8_t* P(size_t at) const { return reinterpret_cast<const uint8_t*>(FData.data() + at); }
  std::string_view FData;
};

// The window's lines use the plain colon, the file's the full-width one unless the field brings
// its own FileLabel.
std::string SheetLine(const TRecord& r, const TField& f) { return std::string(f.Name) + ":" + r.Value(f); }
std::string FileLine(const TRecord& r, const TField& f) {
  return (f.FileLabel ? std::string(f.FileLabel) : std::string(f.Name) + "：") + r.Value(f);
}

std::string ItemLine(const TRecord::TItem& item) {
  return GetItemRecord(item.Number).NameText() + ":" + std::to_string(item.Number) +
         "   保存度:" + std::to_string(item.Durability);
}

// A slot is empty when its item number is 0. Filled slots are counted wherever they lie; the list
// need not be packed.
size_t ItemsPresent(const TRecord& r) {
  size_t n = 0;
  for (size_t k = 0; k < kItemCount; ++k)
    if (r.Item(k).Number != 0) ++n;
  return n;
}

// Without the manager the name is empty, and the lines still show the art's id.
std::string ArtName(uint16_t id) { return wb_KFManager ? wb_KFManager->GetArtName(id, 0) : std::string(); }

// Slots 1 to 9 of the monitor file are numbered in full-width digits.
std::string FileSlotNumber(size_t slot) {
  // Slots count from 1; a 0 would index in front of the table. Slot 9 gives the full-width digit,
  // slot 10 plain "10".
  static constexpr std::array<const char*, 9> kWide = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  return slot <= 9 ? kWide[slot - 1] : std::to_string(slot);
}

// Replaced by each sheet message and handed out by LastPlayerSheet as a reference, so a caller who
// needs the old sheet after the next message must copy it.
TPlayerSheet gLastSheet;

void OnGmPlayerSheet(TStageContext&, TPayloadReader& r) {
  // A record cut short cannot fill the sheet: the reader drops the message with a log line.
  const std::string record = r.Bytes(kPlayerRecordSize, "the player record");
  gLastSheet = BuildPlayerSheet(record);
  // The file is built from the raw record, not from the sheet, because its labels and its choice
  // of lines differ.
  if (Form1 && Form1->FGMRepeat && SessionSlot(&TGMState::wb_GMForm)) WriteMonitorFile(record, SessionSlot(&TGMState::wb_GMForm)->FRepeatMinutes, Now());
  HideGMWindow();
  ShowAttributeRows(gLastSheet.Lines);
}

}  // namespace

std::string FormatTradeLine(std::string_view record) {
  if (record.size() < kProfessionSize) return {};
  // The view covers only this 8-byte entry, so the offsets below count from the entry, not from
  // the player record.
  const TRecord r(record);
  const uint8_t period = r.U8(0), trade = r.U8(1);
  const uint16_t level = r.U16(2);
  const uint32_t proficiency = r.U32(4);
  static constexpr std::array<const char*, 3> kPeriods = {"(日)", "(月)", "(星)"};
  std::string line;
  if (period >= 1 && period <= 3) line += kPeriods[period - 1u];
  if (trade >= 1 && trade <= kTrades.size()) line += std::string("_") + kTrades[trade - 1u];
  // Tested before the level is added, since that text would make the line non-empty. An entry with
  // neither a known period nor a known trade gives an empty string, which BuildPlayerSheet leaves
  // out.
  if (line.empty()) return line;
  // The proficiency is measured against (level + 4) squared times 10. At level 6 that is 1000, so
  // a proficiency of 250 shows 25%. Adding 4 keeps the divisor above zero at level 0, and the
  // result is not capped at 100.
  const uint64_t step = uint64_t{level} + 4;
  const uint64_t percent = uint64_t{proficiency} * 100 / (step * step * 10);
  return line + " 等级:" + std::to_string(level) + "/" + std::to_string(percent) + "%";
}

TPlayerSheet BuildPlayerSheet(std::string_view record) {
  TPlayerSheet s;
  if (record.size() < kPlayerRecordSize) return s;
  const TRecord r(record);
  int32_t extra = 0;
  std::vector<std::string>& out = s.Lines;
  out.push_back(("玩家姓名:" + r.Name()).substr(0, 25));
  for (const TField& f : kHeadFields) out.push_back(SheetLine(r, f));
  // Zero means no date is set, and then the line is left out altogether.
  if (const double pregnancy = r.F64(kPregnancyOffset); pregnancy != 0) {
    out.push_back("可怀孕时间:" + LocalDateTimeToStr(pregnancy));
    ++extra;
  }
  for (const TField& f : kLevelFields) out.push_back(SheetLine(r, f));
  for (size_t k = 0; k < kProfessionCount; ++k) {
    const std::string line = FormatTradeLine(record.substr(kProfessions + k * kProfessionSize, kProfessionSize));
    if (line.empty()) continue;
    out.push_back(line);
    ++extra;
  }
  for (const TField& f : kBasicFields) out.push_back(SheetLine(r, f));
  for (const TField& f : kJailFields) out.push_back(SheetLine(r, f));
  out.push_back("----- 武功 -----");
  int32_t arts = 0;
  // The numbering runs on through both lists and skips empty slots: with five arts in the first
  // list, the first one found in the second is number 6.
  for (const auto& [list, count] : {std::pair{kFirstArts, kFirstArtCount}, std::pair{kSecondArts, kSecondArtCount}}) {
    for (size_t slot = 0; slot < count; ++slot) {
      const TRecord::TArt art = r.Art(list, slot);
      if (art.Id == 0) continue;
      const std::string n = std::to_string(++arts);
      out.push_back("特殊武功" + n + ":" + std::to_string(art.Id) + " " + ArtName(art.Id));
      out.push_back("特殊武功" + n + "等级:" + std::to_string(art.Level));
      ++extra;
    }
  }
  out.push_back("=== 拥有武功数量累计:" + std::to_string(arts));
  out.push_back("----- 物品 -----");
  // Empty slots get a line too, so the position in the sheet still shows the slot.
  for (size_t k = 0; k < kItemCount; ++k) out.push_back(ItemLine(r.Item(k)));
  // Not the same as Lines.size(): Lines has a line for all 400 item slots, while only the filled
  // ones are counted here.
  s.LineCount = kFixedLines + extra + static_cast<int32_t>(ItemsPresent(r));
  // The scroll range is shared out over the lines beyond the 12 visible, in whole numbers: 86
  // lines give 222 / 74 = 3. The comparison also keeps the divisor from being zero.
  s.ScrollStep = s.LineCount > kVisibleLines ? kScrollRange / (s.LineCount - kVisibleLines) : kScrollRange;
  return s;
}

std::vector<std::string> BuildMonitorEntry(std::string_view record, TDateTime now) {
  std::vector<std::string> out;
  if (record.size() < kPlayerRecordSize) return out;
  const TRecord r(record);
  const TDateTimeParts t = DecodeDateTime(now);
  out.push_back("今天是" + std::to_string(t.Year) + "年" + std::to_string(t.Month) + "月" + std::to_string(t.Day) +
                "日现在是" + std::to_string(t.Hour) + "时" + std::to_string(t.Minute) + "分" +
                std::to_string(t.Second) + "." + std::to_string(t.MilliSecond) + "秒");
  out.push_back("⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒");
  out.push_back(("玩家姓名：" + r.Name()).substr(0, 26));
  for (const TField& f : kHeadFields) out.push_back(FileLine(r, f));
  for (const TField& f : kLevelFields) out.push_back(FileLine(r, f));
  for (const TField& f : kBasicFields) out.push_back(FileLine(r, f));
  // Unlike the sheet, the file lists all 16 slots of the first list by slot number, empty ones
  // included, and leaves out the second list.
  for (size_t slot = 1; slot <= kFirstArtCount; ++slot) {
    const TRecord::TArt art = r.Art(kFirstArts, slot - 1);
    out.push_back("特殊武功" + FileSlotNumber(slot) + "：" + std::to_string(art.Id));
    out.push_back("特殊武功" + FileSlotNumber(slot) + "等级：" + std::to_string(art.Level));
  }
  for (const TField& f : kJailFields) out.push_back(FileLine(r, f));
  out.push_back("----- 物品 -----");
  // As many entries as the record holds items, taken from the front.
  const size_t present = ItemsPresent(r);
  for (size_t k = 0; k < present; ++k) out.push_back(ItemLine(r.Item(k)));
  out.push_back("　");
  out.push_back("　");
  return out;
}

void WriteMonitorFile(std::string_view record, int32_t intervalMinutes, TDateTime now) {
  const std::string fileName = wb_ProgramFolder + kMonitorFileName;
  // An interval of 0 means nothing is to be logged: the file is emptied instead, and the record is
  // not looked at.
  if (intervalMinutes == 0) {
    if (!WriteWholeFile(fileName, "")) WriteErrorLog("Monitor file: cannot empty " + fileName);
    return;
  }
  const std::vector<std::string> lines = BuildMonitorEntry(record, now);
  // Two kinds of failure are told apart: a stream error, logged as a failed open, and a line that
  // cannot be written, which ends the writing at once so that only one log line results.
  try {
    TTextFileWriter file(fileName);
    for (const std::string& line : lines) {
      if (file.WriteLine(line)) continue;
      WriteErrorLog("Monitor file: cannot write " + fileName);
      return;
    }
  } catch (const EStreamError&) {
    WriteErrorLog("Monitor file: cannot open " + fileName);
  }
}

const TPlayerSheet& LastPlayerSheet() { return gLastSheet; }

// The code's one name is the sheet's, whichever family takes its other sub-codes (the
// horses are the pets', features/pets).
void RegisterPlayerSheetHandler(TDispatch& d) {
  d.Name(172, "OnGmPlayerInfo");
  d.AddSub(172, 1, "OnGmPlayerInfo", OnGmPlayerSheet);
}
