// Movement, scene-change and race-course requests.
#include <cmath>
#include <cstdlib>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RaceRoutes.h"

namespace {

// The distance walked since the last report, whole pixels; 20000 when it does not
// fit the u16 field. Computed in 64 bits, so no square overflows.
uint16_t ReportDistance(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  // Both coordinates are widened before subtracting, so even the far ends of the int32 range give
  // a true difference.
  const int64_t dx = std::llabs(static_cast<int64_t>(fromX) - toX);
  const int64_t dy = std::llabs(static_cast<int64_t>(fromY) - toY);
  if (dx > 0xFFFF || dy > 0xFFFF) return 20000;
  // With both differences capped at 65535 the sum stays below 2^53, so the double holds it
  // exactly. The two loops then settle the root on the floor: differences 2 and 3 give 13, hence
  // 3, because 4 x 4 is already above 13.
  const uint64_t sum = static_cast<uint64_t>(dx * dx + dy * dy);
  auto root = static_cast<uint64_t>(std::sqrt(static_cast<double>(sum)));
  while (root * root > sum) --root;
  while ((root + 1) * (root + 1) <= sum) ++root;
  // Two differences that each fit can still give a root that does not: 65535 and 65535 give 92681,
  // so 20000 is returned.
  return root > 0xFFFF ? 20000 : static_cast<uint16_t>(root);
}

constexpr uint32_t kSceneMarkerInterval = 1'800'000;  // 30 minutes

}  // namespace

// Records follow one another in span order with neither a count nor a separator; an empty span
// adds nothing to the message.
std::string Twb_MsgSender::MemberRecords(std::span<const TGroupMember> members) {
  std::string s;
  for (const TGroupMember& m : members) s += U32(m.Id) + U16(m.A) + U16(m.B);
  return s;
}

// Returns true only when a walk was queued. A target equal to the last one, whether from here or
// from SendWalkReport, is dropped, and so is a walk for which no check byte can be made.
bool Twb_MsgSender::SendWalk(int32_t x, int32_t y, int dir) {
  if (x == FLastWalkX && y == FLastWalkY) return false;
  const std::string fields = U16(x) + U16(y) + U8(dir);
  const auto check = CheckUnsigned(static_cast<uint32_t>(x + y + 7));
  if (!check) return false;
  // The state moves only after the check byte exists, so a refused walk can be tried again with
  // the same target. The report position moves too: the next SendWalkReport measures its distance
  // from this point.
  FLastWalkX = FReportX = x;
  FLastWalkY = FReportY = y;
  Queue(Code(0x07, 0x01) + fields + U8(*check));
  return true;
}

// Carries no check byte and leaves the last-walk fields alone, so a later SendWalk to the same
// target is not taken for a repeat.
void Twb_MsgSender::SendGroupWalk(int32_t x, int32_t y, int dir, std::span<const TGroupMember> members) {
  Queue(Code(0x07, 0x02) + U16(x) + U16(y) + U8(dir) + MemberRecords(members));
}

void Twb_MsgSender::SendWalkReport(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, const TNetOwnFigure& own,
                                   TNetRace* race) {
  if (toX == FLastWalkX && toY == FLastWalkY) return;
  const std::string route = U16(fromX) + U16(fromY) + U16(toX) + U16(toY);
  const auto check = CheckUnsigned(static_cast<uint32_t>(toX + toY + 5));
  if (!check) return;
  const int32_t ownX = own.X;
  const int32_t ownY = own.Y;

  // Must run before the four assignments below, since it needs the old report position and the old
  // target. While FLastWalkX is -1 there is no earlier walk to measure from, and the distance is
  // 0.
  const uint16_t distance = FLastWalkX == -1 ? 0 : ReportDistance(FReportX, FReportY, ownX, ownY);
  FReportX = ownX;
  FReportY = ownY;
  FLastWalkX = toX;
  FLastWalkY = toY;
  std::string report = Code(0x06) + route + U16(distance) + U8(*check);
  // Every fourth report built gets a trailing 02 byte, after the check byte, and the count starts
  // over.
  if (++FReportCount >= 4) {
    FReportCount = 0;
    report += Code(0x02);
  }
  if (own.MapNo != kRaceMap) {
    Queue(report);
    return;
  }

  // The race course: race positions instead of the report.
  Queue(Code(0x9B, 0x2D) + route);
  // Without race state the route above is all that goes out; checkpoints are tested only when the
  // caller passes one.
  if (!race) return;
  const int routeNo = race->Route;
  const int checkpoint = race->Checkpoint;
  const TRaceCheckpoint* at = RaceCheckpointAt(routeNo, checkpoint);
  if (!at) return;
  const TRaceCheckpoint& c = *at;
  if (c.Kind == 0) {
    // The box reaches further right and down than up and left: a finish at (1000, 1000) spans 920
    // to 1242 across and 940 to 1155 down. It is tested against the figure's own position, not the
    // walk's target.
    if (race->FinishOpen && PointInRect(c.X - 80, c.Y - 60, c.X + 242, c.Y + 155, ownX, ownY)) {
      const std::string position = Code(0x9B, 0x2D) + U16(ownX) + U16(ownY) + U16(toX) + U16(toY);
      Queue(position);
      Queue(Code(0x9B, 0x2B));
      // Closing the flag keeps further steps inside the box from reporting the finish again.
      race->FinishOpen = 0;
      AddNotice("已到达终点");
    }
  } else if (c.Kind >= 1 && c.Kind <= 12) {
    if (PointInRect(c.X - 80, c.Y - 60, c.X + 182, c.Y + 128, ownX, ownY)) {
      // Unlike the route queued above, this one starts at the figure's present position, and it
      // goes out ahead of the checkpoint message.
      const std::string position = Code(0x9B, 0x2D) + U16(ownX) + U16(ownY) + U16(toX) + U16(toY);
      Queue(position);
      Queue(Code(0x9B, 0x2C) + U16(checkpoint));
      AddNotice("请前往下一点");
      // The message carries the number just reached and the race state takes the next: at
      // checkpoint 3 the message says 3 and 4 is stored, so the next walk is tested against
      // checkpoint 4.
      race->Checkpoint = static_cast<uint8_t>(checkpoint + 1);
    }
  }
}

// The check sum covers x, y and the serial, but neither map nor dir. CanCheck comes before
// NextSerial so that no serial is used up on a request that cannot go, and the check is then
// dereferenced untested.
void Twb_MsgSender::SendChangeScene(int map, int32_t x, int32_t y, int dir) {
  const std::string fields = U16(map) + U16(x) + U16(y) + U8(dir);
  if (!CanCheck()) return;
  const int32_t serial = NextSerial();
  const auto check = CheckSigned(static_cast<int64_t>(x) + y + serial);
  std::string m = Code(0x08) + U32(serial) + fields + U8(*check);
  // The marker goes out only when more than the interval has passed since the last one; the stamp
  // moves only then, not with each scene change.
  if (wb_NowTime - FSceneStamp > kSceneMarkerInterval) {
    FSceneStamp = wb_NowTime;
    m += Code(0x01);
  }
  Queue(m);
}

// Differs from SendChangeScene in two ways: the serial follows the fields, and y counts twice in
// the sum. With x 10, y 20 and serial 5 the sum is 55, where SendChangeScene has 35.
void Twb_MsgSender::SendRechangeScene(int map, int32_t x, int32_t y, int dir) {
  const std::string fields = U16(map) + U16(x) + U16(y) + U8(dir);
  if (!CanCheck()) return;
  const int32_t serial = NextSerial();
  const auto check = CheckSigned(static_cast<int64_t>(x) + 2 * static_cast<int64_t>(y) + serial);
  Queue(Code(0x5D) + fields + U32(serial) + U8(*check));
}

void Twb_MsgSender::SendSceneEvent(int kind) { Queue(Code(0x12) + U8(kind)); }

void Twb_MsgSender::SendActionAck() { Queue(Code(0x72)); }

// The two pings differ in the sub-code and in the constant added to the serial, 51 here and 49 in
// SendScenePing2; each takes a new serial.
void Twb_MsgSender::SendScenePing1() {
  if (!CanCheck()) return;
  const int32_t serial = NextSerial();
  Queue(Code(0x57, 0x01) + U32(serial) + U8(*CheckSigned(static_cast<int64_t>(serial) + 51)));
}

void Twb_MsgSender::SendScenePing2() {
  if (!CanCheck()) return;
  const int32_t serial = NextSerial();
  Queue(Code(0x57, 0x02) + U32(serial) + U8(*CheckSigned(static_cast<int64_t>(serial) + 49)));
}

void Twb_MsgSender::SendGroupPlace(std::span<const TGroupMember> members) {
  Queue(Code(0x2E) + MemberRecords(members));
}

// The member records come after the check byte and are not part of its sum, which takes value,
// kind and serial only.
void Twb_MsgSender::SendGroupActionMsg(int value, int kind, std::span<const TGroupMember> members) {
  const std::string fields = U16(value) + U8(kind);
  const std::string records = MemberRecords(members);
  if (!CanCheck()) return;
  const int32_t serial = NextSerial();
  const auto check = CheckSigned(static_cast<int64_t>(value) + kind + serial);
  Queue(Code(0x2F) + U32(serial) + fields + U8(*check) + records);
}

void Twb_MsgSender::SendGroupAction(int value, int kind, std::span<const TGroupMember> members) {
  SendGroupActionMsg(value, kind, members);
}

void Twb_MsgSender::SendGroupAction2(int value, int kind, std::span<const TGroupMember> members) {
  SendGroupActionMsg(value, kind, members);
}
