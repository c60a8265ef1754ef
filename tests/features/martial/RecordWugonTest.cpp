// The martial-art record: learned codes shown, the others reported once, an empty
// record said, a ragged tail ignored, and the list scrolled by arrows and thumb.
#include <gtest/gtest.h>

#include "MartialWindows.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "ui/ScrollButton.h"
#include "features/martial/MartialState.h"

namespace {

class RecordWugon : public TMartialWindowTest {
 protected:
  void TearDown() override {
    if (SessionSlot(&TMartialState::wb_RecordWugon)) SessionSlot(&TMartialState::wb_RecordWugon)->Close();
    TMartialWindowTest::TearDown();
  }
  static std::string Entry(uint16_t code, uint16_t level) {
    return {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8), static_cast<char>(level & 0xFF),
            static_cast<char>(level >> 8)};
  }
};

TEST_F(RecordWugon, UnlearnedCodesAreReportedOnceAndNotShown) {
  Learn(0, 1201, 30);
  Learn(1, 1301, 5);
  TOzm_RecordWugon::OpenWithRecord(Entry(1201, 40) + Entry(4711, 9) + Entry(1301, 7) + Entry(4712, 1));
  ASSERT_NE(SessionSlot(&TMartialState::wb_RecordWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_RecordWugon)->RowCount, 2);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_RecordWugon)->FLevels, (std::vector<int32_t>{40, 7}));
  EXPECT_EQ(Sent(), Hexes({"98 B5 67 12 68 12"}));
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TMartialState::wb_RecordWugon));
  // A second record while the window is open is ignored.
  TOzm_RecordWugon* first = SessionSlot(&TMartialState::wb_RecordWugon);
  TOzm_RecordWugon::OpenWithRecord(Entry(4713, 1));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_RecordWugon), first);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RecordWugon, EmptyAllLearnedAndRaggedRecords) {
  TOzm_RecordWugon::OpenWithRecord("");
  EXPECT_EQ(SessionSlot(&TMartialState::wb_RecordWugon), nullptr);
  EXPECT_EQ(Notices, std::vector<std::string>{"目前没有任何武功记录"});
  Learn(0, 1201, 30);
  // A tail of three bytes is no entry: neither shown nor reported.
  TOzm_RecordWugon::OpenWithRecord(Entry(1201, 40) + Entry(4711, 9).substr(0, 3));
  ASSERT_NE(SessionSlot(&TMartialState::wb_RecordWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_RecordWugon)->RowCount, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RecordWugon, TwelveLinesScrollTwiceAndFollowTheThumb) {
  std::string record;
  for (uint16_t i = 0; i < 12; ++i) {
    Learn(i, static_cast<uint16_t>(1101 + i), 1);
    record += Entry(static_cast<uint16_t>(1101 + i), i);
  }
  TOzm_RecordWugon::OpenWithRecord(record);
  TOzm_RecordWugon* w = SessionSlot(&TMartialState::wb_RecordWugon);
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 3; ++i) w->PageDown();
  EXPECT_EQ(w->TopIndex, 2);
  EXPECT_EQ(w->RowsShown(), 10);
  w->PageUp();
  w->PageUp();
  w->PageUp();
  EXPECT_EQ(w->TopIndex, 0);
  w->Thumb->SetPos(159);
  w->TopFromThumb();
  EXPECT_EQ(w->TopIndex, 1);
  // A click on the third row slot selects line top + 2.
  Click(290 + 100, 85 + 70 + 21 * 2 + 5);
  Frame();
  EXPECT_EQ(w->SelectedRow, 3);
  w->Close();
  Frame();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_RecordWugon), nullptr);
  EXPECT_EQ(H->ModalOwner, nullptr);
}

}  // namespace
