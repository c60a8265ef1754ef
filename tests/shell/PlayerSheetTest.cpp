// The player record sheet a game master asks for (172 with first byte 1): its lines,
// their count, and the monitor file it writes while monitoring is on, byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OthersFixture.h"
#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/tables/ShortString.h"
#include "features/gm/GMForm.h"
#include "fixtures/KFNameWriter.h"
#include "fixtures/RecordSheetWriter.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/MainForm.h"
#include "shell/handlers/PlayerSheet.h"
#include "support/LentItemRecords.h"
#include "support/TempFolder.h"
#include "features/gm/GMState.h"

namespace {

using W = TRecordSheetWriter;

// Writes entry 0 into a whole record and cuts its eight bytes out again, so FormatTradeLine gets
// them laid out as in a real record.
std::string Profession(uint8_t period, uint8_t trade, uint16_t level, uint32_t proficiency) {
  W w;
  w.Profession(0, period, trade, level, proficiency);
  return w.Bytes().substr(3712, 8);
}

TEST(TradeLine, PeriodTradeLevelAndPercent) {
  // A line appears when either the period or the trade has a name, and is empty when neither has
  // one, whatever the level. The expected percents fit a full amount of 10 * (level + 4) * (level
  // + 4), rounded down: level 6 gives 1000, so 250 is 25%; level 0 gives 160, so 159 is 99%.
  const struct {
    uint8_t Period, Trade;
    uint16_t Level;
    uint32_t Proficiency;
    const char* Line;
  } cases[] = {
      {2, 10, 6, 250, "(月)_捕鱼 等级:6/25%"},
      {0, 0, 6, 250, ""},
      {1, 0, 3, 0, "(日) 等级:3/0%"},
      {0, 5, 1, 100, "_猎人 等级:1/40%"},
      {3, 11, 0, 159, "(星)_厨师 等级:0/99%"},
      {4, 12, 9, 999, ""},  // neither value names anything
      // 100 times the largest proficiency does not fit 32 bits.
      {2, 1, 0, 0xFFFFFFFFu, "(月)_伐木 等级:0/2684354559%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(FormatTradeLine(Profession(c.Period, c.Trade, c.Level, c.Proficiency)), c.Line);
  }
}

// The record of every test: each field a different value, a name longer than the
// sheet shows, two arts in the first list and one in the second, two professions, and
// five items scattered over the 400 entries.
W Record() {
  W w;
  // The negative numbers here and below show that a field is read as signed, and those above
  // 2,147,483,647 that it is read as unsigned. Of the twenty letters in the name the sheet shows
  // sixteen.
  w.I32(0, 20718).Name("ABCDEFGHIJKLMNOPQRST").I32(38, 1000).I32(42, 1200).I32(46, -5);
  for (size_t k = 0; k < 7; ++k) w.U8(74 + k, static_cast<uint8_t>(11 + k));
  w.U16(82, 300).U32(92, 3'000'000'000u).U16(116, 150).U16(121, 900).U8(123, 50).I32(124, -3).U8(128, 2);
  // The 48 at offset 187 appears on the sheet as 3600, 75 times the stored value.
  w.I32(133, 5000).I32(137, 123456).U32(141, 4'000'000'000u).U32(187, 48).U8(195, 1).U16(196, 7);
  w.I32(198, 20001).U32(206, 77).U8(216, 9).U16(353, 40).U16(359, 41);
  // Fifteen levels six bytes apart. The 40 and 41 set above, at 353 and 359, are the next two
  // steps of the same spacing.
  for (size_t k = 0; k < 15; ++k) w.U16(263 + 6 * k, static_cast<uint16_t>(k + 1));
  for (size_t k = 0; k < 11; ++k) w.U8(511 + 5 * k, static_cast<uint8_t>(21 + k));
  w.U16(4446, 1000).I32(4448, 33).I32(4452, 44).I32(4456, 20002);
  // The gaps between places matter. The sheet numbers the arts it finds 1, 2, 3 across both lists,
  // while the monitor file goes by place in the first list: place 5 is its sixth art, and the art
  // of the second list is absent.
  w.Art(W::kFirstArts, 0, 8003, 30).Art(W::kFirstArts, 5, 8010, 12).Art(W::kSecondArts, 33, 8020, 5);
  w.Profession(0, 2, 10, 6, 250).Profession(3, 1, 0, 3, 0);
  // Entry 399 is the last one, and the empty entries between the held ones show whether a reader
  // skips them or counts them.
  w.Item(0, 29101, 80).Item(2, 29102, 70).Item(7, 29101, 1).Item(120, 29102, 2).Item(399, 29101, 3);
  return w;
}

// Keeps empty pieces between two breaks, but a text that ends with a break yields no empty last
// piece.
std::vector<std::string> Split(const std::string& text, const std::string& breakBytes) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(breakBytes, from)) != std::string::npos; from = at + breakBytes.size())
    out.push_back(text.substr(from, at - from));
  if (from < text.size()) out.push_back(text.substr(from));
  return out;
}

struct PlayerSheet : OthersFixture {
  std::unique_ptr<TForm1> form;
  TTempFolder folder;
  TLentItemRecords items{29000};
  std::unique_ptr<TSC_KFManager> kf;
  TSC_KFManager* savedKF = nullptr;
  TSC_GMForm gm;
  TSC_GMForm* savedGM = nullptr;
  std::string savedProgram;
  TManualClock clock{EncodeDateTime(2026, 3, 7, 9, 5, 4, 500)};

  void SetUp() override {
    // The form exists before the base fixture's SetUp and goes only after its TearDown.
    form = std::make_unique<TForm1>();
    OthersFixture::SetUp();
    SetShortStr(items.Define(29101, 1).Name, "Axe");
    SetShortStr(items.Define(29102, 1).Name, "Bow");
    items.Define(0, 0);  // the empty entries' record has no name
    folder.Put("dat/KFName.dat", fixtures::BuildKFNameFile({{8003, "基本剑术", {}}, {8010, "狂风刀法", {}}, {8020, "太极拳", {}}}));
    // The data folder points at the temporary one only while the manager is built, which is when
    // it reads the art names. The program folder further down stays redirected for the whole test,
    // because the monitor file is written there.
    const std::string savedData = std::exchange(wb_DataFolder, folder.Client());
    kf = std::make_unique<TSC_KFManager>();
    wb_DataFolder = savedData;
    savedKF = std::exchange(wb_KFManager, kf.get());
    savedGM = std::exchange(SessionState<TGMState>()->wb_GMForm, &gm);
    savedProgram = std::exchange(wb_ProgramFolder, folder.Client());
    SetClock(&clock);
  }
  void TearDown() override {
    SetClock(nullptr);
    wb_ProgramFolder = savedProgram;
    SessionState<TGMState>()->wb_GMForm = savedGM;
    wb_KFManager = savedKF;
    OthersFixture::TearDown();
    form.reset();
  }
  // Monitoring takes both values: the flag on the main form turns it on, and the minutes come from
  // the game master's window. Zero minutes with the flag set is a case of its own, which empties
  // the file.
  void Monitor(int32_t minutes) {
    form->FGMRepeat = true;
    gm.FRepeatMinutes = minutes;
  }
  // Whatever ReadWholeFile reports is dropped, so a test that cares whether the file is there asks
  // MonitorFileExists.
  std::string MonitorFile() const {
    std::string text;
    ReadWholeFile(wb_ProgramFolder + kMonitorFileName, text);
    return text;
  }
  bool MonitorFileExists() const { return FileExists(wb_ProgramFolder + kMonitorFileName); }
};

TEST_F(PlayerSheet, TheSheetLinesInTheirOrderWithTheirCount) {
  Dispatch(172, "\x01" + Record().Bytes());
  const TPlayerSheet& s = LastPlayerSheet();
  const std::vector<std::string> head = Split(
      "玩家姓名:ABCDEFGHIJKLMNOP\n玩家ID:20718\n所在场景编号:1000\n玩家 X 座标:1200\n玩家 Y 座标:-5\n"
      "实战经验:3000000000\n累计上线时间:3600\n臂力:11\n胆识:12\n悟性:13\n福缘:14\n定力:15\n机敏:16\n根骨:17\n"
      "学习点数:300\n负重:150\n最大负重:900\n饮水:50\n煞气:-3\nPK值:2\n悬赏累积金额:5000\n钱:123456\n"
      "名声:4000000000\n性别:1\n门派:7\n师承:20001\n江湖历练:77\n"
      "读书识字等级:40\n交易之道等级:41\n门派技能等级:9\n伐木等级:21\n木匠等级:22\n织布等级:23\n裁缝等级:24\n"
      "猎人等级:25\n采矿等级:26\n打铁等级:27\n铸剑等级:28\n农夫等级:29\n捕鱼等级:30\n厨师等级:31\n"
      "(月)_捕鱼 等级:6/25%\n(日) 等级:3/0%\n"
      "基本刀法等级:1\n基本枪法等级:2\n基本剑法等级:3\n基本鞭法等级:4\n基本棍法等级:5\n基本内功等级:6\n"
      "基本刺术等级:7\n基本轻功等级:8\n基本毒术等级:9\n基本医术等级:10\n基本阵法等级:11\n搏击格斗等级:12\n"
      "闪躲纵跃等级:13\n拆招卸力等级:14\n基本暗器等级:15\n"
      "要去监狱前的场景:1000\n要去监狱前的x值:33\n要去监狱前的y值:44\n要去监狱前的队长:20002\n"
      "----- 武功 -----\n特殊武功1:8003 基本剑术\n特殊武功1等级:30\n特殊武功2:8010 狂风刀法\n特殊武功2等级:12\n"
      "特殊武功3:8020 太极拳\n特殊武功3等级:5\n=== 拥有武功数量累计:3\n----- 物品 -----\n"
      "Axe:29101   保存度:80\n:0   保存度:0\nBow:29102   保存度:70\n",
      "\n");
  // There are 71 lines before the items and then one for each of the 400 entries, empty or not, so
  // entry n stands at Lines[71 + n].
  ASSERT_EQ(s.Lines.size(), 71u + 400u);
  EXPECT_EQ(std::vector<std::string>(s.Lines.begin(), s.Lines.begin() + 74), head);
  EXPECT_EQ(s.Lines[71 + 120], "Bow:29102   保存度:2");
  EXPECT_EQ(s.Lines.back(), "Axe:29101   保存度:3");
  // 64, two professions, three arts, five items.
  EXPECT_EQ(s.LineCount, 74);
  // Whole-number division: 222 / 62 gives 3.
  EXPECT_EQ(s.ScrollStep, 222 / 62);
}

TEST_F(PlayerSheet, APregnancyTimeAddsItsLineAndCountsIt) {
  W w = Record();
  // Record() leaves this field unset and its sheet has no such line. Once set, the line goes in at
  // index 27 and pushes the later ones down by one.
  w.F64(3840, EncodeDateTime(2026, 5, 1, 8, 0, 0));
  Dispatch(172, "\x01" + w.Bytes());
  const TPlayerSheet& s = LastPlayerSheet();
  ASSERT_EQ(s.Lines.size(), 472u);
  // Compares only up to the year, which leaves the format of the rest of the date open.
  EXPECT_EQ(s.Lines[27].rfind("可怀孕时间:2026", 0), 0u) << s.Lines[27];
  EXPECT_EQ(s.Lines[28], "读书识字等级:40");
  EXPECT_EQ(s.LineCount, 75);
}

TEST_F(PlayerSheet, AShortRecordIsDroppedAndOtherFirstBytesStayHorses) {
  Dispatch(172, "\x01" + Record().Bytes());
  const std::vector<std::string> before = LastPlayerSheet().Lines;
  W other;
  // A different name, so that a sheet wrongly rebuilt from this record would show.
  other.Name("Other");
  Monitor(5);
  // One byte short is enough to drop the record. Monitoring is on, so the missing file shows that
  // the length is checked before anything is written.
  Dispatch(172, "\x01" + other.Bytes().substr(0, W::kSize - 1));
  EXPECT_EQ(LastPlayerSheet().Lines, before);
  EXPECT_FALSE(MonitorFileExists());
  Dispatch(172, "\x05" + other.Bytes());  // a horse removal, whatever follows
  EXPECT_EQ(LastPlayerSheet().Lines, before);
}

TEST_F(PlayerSheet, TheMonitorFileGetsOneEntryPerRecord) {
  Monitor(5);
  Dispatch(172, "\x01" + Record().Bytes());
  // The file's wording is not the sheet's: most colons are full-width, lines end in CR LF, and the
  // time is written without leading zeros. All of it is compared as bytes, so mixed forms must
  // stay as they are.
  const std::string golden =
      "今天是2026年3月7日现在是9时5分4.500秒\r\n"
      "⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒\r\n"
      "玩家姓名：ABCDEFGHIJKLMNOP\r\n玩家ID：20718\r\n所在场景编号：1000\r\n玩家 X 座标：1200\r\n"
      "玩家 Y 座标：-5\r\n实战经验：3000000000\r\n累计上线时间：3600\r\n臂力：11\r\n胆识：12\r\n悟性：13\r\n"
      "福缘：14\r\n定力：15\r\n机敏: 16\r\n根骨：17\r\n学习点数：300\r\n负重：150\r\n最大负重：900\r\n饮水：50\r\n"
      "煞气：-3\r\nPK值：2\r\n悬赏累积金额：5000\r\n钱：123456\r\n名声：4000000000\r\n性别：1\r\n门派：7\r\n"
      "师承：20001\r\n江湖历练：77\r\n"
      "读书识字等级：40\r\n交易之道等级：41\r\n门派技能等级：9\r\n伐木等级：21\r\n木匠等级：22\r\n织布等级：23\r\n"
      "裁缝等级：24\r\n猎人等级：25\r\n采矿等级：26\r\n打铁等级：27\r\n铸剑等级：28\r\n农夫等级：29\r\n捕鱼等级：30\r\n"
      "厨师等级：31\r\n"
      "基本刀法等级：1\r\n基本枪法等级：2\r\n基本剑法等级：3\r\n基本鞭法等级：4\r\n基本棍法等级：5\r\n"
      "基本内功等级：6\r\n基本刺术等级：7\r\n基本轻功等级：8\r\n基本毒术等级：9\r\n基本医术等级：10\r\n"
      "基本阵法等级：11\r\n搏击格斗等级：12\r\n闪躲纵跃等级：13\r\n拆招卸力等级：14\r\n基本暗器等级：15\r\n"
      "特殊武功１：8003\r\n特殊武功１等级：30\r\n特殊武功２：0\r\n特殊武功２等级：0\r\n特殊武功３：0\r\n"
      "特殊武功３等级：0\r\n特殊武功４：0\r\n特殊武功４等级：0\r\n特殊武功５：0\r\n特殊武功５等级：0\r\n"
      "特殊武功６：8010\r\n特殊武功６等级：12\r\n特殊武功７：0\r\n特殊武功７等级：0\r\n特殊武功８：0\r\n"
      "特殊武功８等级：0\r\n特殊武功９：0\r\n特殊武功９等级：0\r\n特殊武功10：0\r\n特殊武功10等级：0\r\n"
      "特殊武功11：0\r\n特殊武功11等级：0\r\n特殊武功12：0\r\n特殊武功12等级：0\r\n特殊武功13：0\r\n"
      "特殊武功13等级：0\r\n特殊武功14：0\r\n特殊武功14等级：0\r\n特殊武功15：0\r\n特殊武功15等级：0\r\n"
      "特殊武功16：0\r\n特殊武功16等级：0\r\n"
      "要去监狱前的场景：1000\r\n要去监狱前的x值：33\r\n要去监狱前的y值：44\r\n要去监狱前的队长：20002\r\n"
      "----- 物品 -----\r\n"
      // Five items held: the first five entries, empty ones included.
      "Axe:29101   保存度:80\r\n:0   保存度:0\r\nBow:29102   保存度:70\r\n:0   保存度:0\r\n:0   保存度:0\r\n"
      "　\r\n　\r\n";
  EXPECT_EQ(MonitorFile(), golden);
  // One minute is less than the interval of five, yet the second record is written too and
  // appended. The stamp goes from 9:05 to 9:06, the same number of digits, so the file is exactly
  // twice as long.
  clock.Advance(60'000);
  Dispatch(172, "\x01" + Record().Bytes());
  const std::string both = MonitorFile();
  ASSERT_EQ(both.size(), 2 * golden.size());
  EXPECT_EQ(both.substr(golden.size()).rfind("今天是2026年3月7日现在是9时6分4.500秒\r\n", 0), 0u);
}

TEST_F(PlayerSheet, MonitoringOffTouchesNoFileAndIntervalZeroEmptiesIt) {
  Dispatch(172, "\x01" + Record().Bytes());
  EXPECT_FALSE(MonitorFileExists());
  // The old content makes an emptied file distinguishable from one that was never touched.
  folder.Put(kMonitorFileName, "old entries\r\n");
  Monitor(0);
  Dispatch(172, "\x01" + Record().Bytes());
  EXPECT_TRUE(MonitorFileExists());
  EXPECT_EQ(MonitorFile(), "");
  EXPECT_EQ(LastPlayerSheet().LineCount, 74);  // the sheet still shows
}

TEST_F(PlayerSheet, EveryCutOfTheRecordIsHarmless) {
  const std::string payload = "\x01" + Record().Bytes();
  Monitor(5);
  // Runs from an empty message up to one byte short of the whole, so no round completes a record
  // and the file must not exist at the end. The stage check stops at the first cut that throws the
  // client out of the world.
  for (size_t n = 0; n < payload.size(); ++n) {
    EXPECT_NO_THROW(Dispatch(172, payload.substr(0, n)));
    ASSERT_EQ(Ctrl().FStage, 3);
  }
  EXPECT_FALSE(MonitorFileExists());
}

}  // namespace
