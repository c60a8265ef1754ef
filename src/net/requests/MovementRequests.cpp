// Movement, scene-change and race-course requests.
#include <cmath>
#include <cstdlib>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RaceRoutes.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {

// The distance walked since the last report, whole pixels; 20000 when it does not
// fit the u16 field. Computed in 64 bits, so no square overflows.
uint16_t ReportDistance(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  // Widened before subtracting, because the difference of two int32_t values may not fit in 32
  // bits.
  const int64_t dx = std::llabs(static_cast<int64_t>(fromX) - toX);
  const int64_t dy = std::llabs(static_cast<int64_t>(fromY) - toY);
  if (dx > 0xFFFF || dy > 0xFFFF) return 20000;
  // With both sides at most 65535 the sum stays below 2^53, so the double holds it exactly. The
  // loops then settle the root to the whole number below: a sum of 25 gives 5, 26 also gives 5.
  const uint64_t sum = static_cast<uint64_t>(dx * dx + dy * dy);
  auto root = static_cast<uint64_t>(std::sqrt(static_cast<double>(sum)));
  while (root * root > sum) --root;
  while ((root + 1) * (root + 1) <= sum) ++root;
  // Two sides that fit can still give a diagonal that does not: 60000 by 60000 is about 84852, so
  // 20000 is returned.
  return root > 0xFFFF ? 20000 : static_cast<uint16_t>(root);
}

// All four edges count as inside.
bool PointInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y) {
  return left <= x && x <= right && top <= y && y <= bottom;
}

constexpr uint32_t kSceneMarkerInterval = 1'800'000;  // 30 minutes


// Eight bytes per member and no count, so the records have to end the message. An empty span adds
// nothing.
std::string MemberRecords(std::span<const TGroupMember> members) {
  std::string s;
  for (const TGroupMember& m : members) s += U32(m.Id) + U16(m.A) + U16(m.B);
  return s;
}

}  // namespace

bool SendWalk(Twb_MsgSender& s, int32_t x, int32_t y, int dir) {
  // The last target is shared with SendWalkReport, so a target sent by either function is not
  // repeated by the other.
  if (x == s.FLastWalkX && y == s.FLastWalkY) return false;
  const std::string fields = U16(x) + U16(y) + U8(dir);
  const auto check = s.CheckUnsigned(static_cast<uint32_t>(x + y + 7));
  if (!check) return false;
  // Stored only once the check exists, so a refused walk can be tried again with the same target.
  s.FLastWalkX = s.FReportX = x;
  s.FLastWalkY = s.FReportY = y;
  s.Queue(Code(0x07, 0x01) + fields + U8(*check));
  return true;
}

void SendGroupWalk(Twb_MsgSender& s, int32_t x, int32_t y, int dir, std::span<const TGroupMember> members) {
  s.Queue(Code(0x07, 0x02) + U16(x) + U16(y) + U8(dir) + MemberRecords(members));
}

void SendWalkReport(Twb_MsgSender& s, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, const TNetOwnFigure& own,
                                   TNetRace* race) {
  if (toX == s.FLastWalkX && toY == s.FLastWalkY) return;
  const std::string route = U16(fromX) + U16(fromY) + U16(toX) + U16(toY);
  const auto check = s.CheckUnsigned(static_cast<uint32_t>(toX + toY + 5));
  if (!check) return;
  const int32_t ownX = own.X;
  const int32_t ownY = own.Y;

  // Measured from the last reported position to the figure's present one, not along the route. It
  // must be computed before the stored positions are overwritten below.
  const uint16_t distance = s.FLastWalkX == -1 ? 0 : ReportDistance(s.FReportX, s.FReportY, ownX, ownY);
  s.FReportX = ownX;
  s.FReportY = ownY;
  s.FLastWalkX = toX;
  s.FLastWalkY = toY;
  std::string report = Code(0x06) + route + U16(distance) + U8(*check);
  // Every fourth report ends with an extra 02. The count also advances on the race map, where the
  // report itself is not queued.
  if (++s.FReportCount >= 4) {
    s.FReportCount = 0;
    report += Code(0x02);
  }
  if (own.MapNo != kRaceMap) {
    s.Queue(report);
    return;
  }

  // The race course: race positions instead of the report.
  s.Queue(Code(0x9B, 0x2D) + route);
  // Without race data the position has still been sent; only the checkpoint test is left out.
  if (!race) return;
  const int routeNo = race->Route;
  const int checkpoint = race->Checkpoint;
  const TRaceCheckpoint* at = RaceCheckpointAt(routeNo, checkpoint);
  if (!at) return;
  const TRaceCheckpoint& c = *at;
  if (c.Kind == 0) {
    // A finish at (1000, 500) covers x 920 to 1242 and y 440 to 655. The figure's own position is
    // tested, not the walk target.
    if (race->FinishOpen && PointInRect(c.X - 80, c.Y - 60, c.X + 242, c.Y + 155, ownX, ownY)) {
      const std::string position = Code(0x9B, 0x2D) + U16(ownX) + U16(ownY) + U16(toX) + U16(toY);
      s.Queue(position);
      s.Queue(Code(0x9B, 0x2B));
      // Closes the finish, so further steps inside the area do not report it again.
      race->FinishOpen = 0;
      AddNotice("已到达终点");
    }
  } else if (c.Kind >= 1 && c.Kind <= 12) {
    if (PointInRect(c.X - 80, c.Y - 60, c.X + 182, c.Y + 128, ownX, ownY)) {
      const std::string position = Code(0x9B, 0x2D) + U16(ownX) + U16(ownY) + U16(toX) + U16(toY);
      s.Queue(position);
      // Sends the number of the checkpoint just reached, so it has to come before the increment
      // that makes the next report test the following one.
      s.Queue(Code(0x9B, 0x2C) + U16(checkpoint));
      AddNotice("请前往下一点");
      race->Checkpoint = static_cast<uint8_t>(checkpoint + 1);
    }
  }
}

void SendChangeScene(Twb_MsgSender& s, int map, int32_t x, int32_t y, int dir) {
  const std::string fields = U16(map) + U16(x) + U16(y) + U8(dir);
  // Tested before a serial is taken, so a request that cannot be checked uses none up.
  if (!s.CanCheck()) return;
  const int32_t serial = s.NextSerial();
  const auto check = s.CheckSigned(static_cast<int64_t>(x) + y + serial);
  std::string m = Code(0x08) + U32(serial) + fields + U8(*check);
  // The marker is the last byte and outside the check sum. The stamp restarts only when a marker
  // is added.
  if (wb_NowTime - s.FSceneStamp > kSceneMarkerInterval) {
    s.FSceneStamp = wb_NowTime;
    m += Code(0x01);
  }
  s.Queue(m);
}

void SendRechangeScene(Twb_MsgSender& s, int map, int32_t x, int32_t y, int dir) {
  const std::string fields = U16(map) + U16(x) + U16(y) + U8(dir);
  if (!s.CanCheck()) return;
  const int32_t serial = s.NextSerial();
  // Here y counts twice and the serial follows the fields. With x 100, y 200 and serial 5 the sum
  // is 505, where SendChangeScene has 305.
  const auto check = s.CheckSigned(static_cast<int64_t>(x) + 2 * static_cast<int64_t>(y) + serial);
  s.Queue(Code(0x5D) + fields + U32(serial) + U8(*check));
}

void SendSceneEvent(Twb_MsgSender& s, int kind) { s.Queue(Code(0x12) + U8(kind)); }

void SendActionAck(Twb_MsgSender& s) { s.Queue(Code(0x72)); }

void SendScenePing1(Twb_MsgSender& s) {
  if (!s.CanCheck()) return;
  const int32_t serial = s.NextSerial();
  // The check is dereferenced untested, which relies on the CanCheck call above. The added
  // constant differs between the two pings.
  s.Queue(Code(0x57, 0x01) + U32(serial) + U8(*s.CheckSigned(static_cast<int64_t>(serial) + 51)));
}

void SendScenePing2(Twb_MsgSender& s) {
  if (!s.CanCheck()) return;
  const int32_t serial = s.NextSerial();
  s.Queue(Code(0x57, 0x02) + U32(serial) + U8(*s.CheckSigned(static_cast<int64_t>(serial) + 49)));
}

void SendGroupPlace(Twb_MsgSender& s, std::span<const TGroupMember> members) {
  s.Queue(Code(0x2E) + MemberRecords(members));
}

namespace {

// The sum covers value, kind and serial but not the member records: 10, 2 and 100 give 112.
void SendGroupActionMsg(Twb_MsgSender& s, int value, int kind, std::span<const TGroupMember> members) {
  const std::string fields = U16(value) + U8(kind);
  const std::string records = MemberRecords(members);
  if (!s.CanCheck()) return;
  const int32_t serial = s.NextSerial();
  const auto check = s.CheckSigned(static_cast<int64_t>(value) + kind + serial);
  s.Queue(Code(0x2F) + U32(serial) + fields + U8(*check) + records);
}

}  // namespace

void SendGroupAction(Twb_MsgSender& s, int value, int kind, std::span<const TGroupMember> members) {
  SendGroupActionMsg(s, value, kind, members);
}

// Sends the same bytes as SendGroupAction, so the receiver cannot tell the two apart.
void SendGroupAction2(Twb_MsgSender& s, int value, int kind, std::span<const TGroupMember> members) {
  SendGroupActionMsg(s, value, kind, members);
}
