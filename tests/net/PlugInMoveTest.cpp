// The play assistant's move request: its bytes, and values outside their fields.
#include <gtest/gtest.h>

#include <stdexcept>

#include "net/Commute.h"
#include "net/requests/PlugInMove.h"
#include "support/ByteString.h"

namespace {

TEST(PlugInMove, TheRequestAndItsFields) {
  // Little-endian fields follow seven leading bytes: 3 fills bytes 7 to 10, 101 is 65 00 at 11 and
  // 12, 20 starts at 13 and 30 at 17, 21 bytes in all.
  EXPECT_EQ(BuildPlugInMove(3, 101, 20, 30), ByteString({0xC1, 0x03, 0x02, 0xA1, 0xC4, 0x27, 0x5E, 0x03, 0x00, 0x00,
                                                        0x00, 0x65, 0x00, 0x14, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00,
                                                        0x00}));
  // 65535 is the most the two-byte field at offset 11 can hold; 65536 is refused below.
  EXPECT_EQ(BuildPlugInMove(0, 65535, 0, 0).substr(11, 2), ByteString({0xFF, 0xFF}));

  Twb_Commute c;
  Twb_Commute* saved = wb_Commute;
  // SendPlugInMove takes no connection argument and queues on wb_Commute, so a local object
  // collects the request.
  wb_Commute = &c;
  SendPlugInMove(3, 101, 20, 30);
  ASSERT_EQ(c.FNormalQueue.size(), 1u);
  EXPECT_EQ(c.FNormalQueue[0], BuildPlugInMove(3, 101, 20, 30));
  // Outside its field a value sends nothing.
  for (auto [t1, t2, t3] : {std::tuple{65536, 0, 0}, std::tuple{-1, 0, 0}, std::tuple{0, -1, 0}, std::tuple{0, 0, -5}})
    EXPECT_THROW(SendPlugInMove(1, t1, t2, t3), std::out_of_range) << t1 << " " << t2 << " " << t3;
  // Still the one entry from the first call: the range check comes before anything is queued.
  EXPECT_EQ(c.FNormalQueue.size(), 1u);
  wb_Commute = saved;
}

}  // namespace
