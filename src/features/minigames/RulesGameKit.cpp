/*
 * Puts the texts and pictures of the rules-screen games on a canvas and takes a game off its
 * table. Drawing is skipped while the shared text renderer or picture cache is absent. A caller
 * looks a picture up for its number, then draws by that number; a negative one draws nothing.
 * Leaving sends the hall messages first and then ends the small game.
 */
#include "features/minigames/RulesGameKit.h"

#include <algorithm>
#include <string>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/PlainPic.h"
#include "net/requests/GameHallRequests.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"
#include "text/ChineseType.h"
#include "world/session/SessionContext.h"

namespace rulesgame {

void Text16(Twb_PlainPic& T, int32_t X, int32_t Y, std::string_view Text, uint16_t Colour, int Wrap) {
  if (wb_Chinese) wb_Chinese->DrawTextToPic(X, Y, 1, T, Text, 20, Wrap, 0, Colour, 0);
}

void Text24(Twb_PlainPic& T, int32_t X, int32_t Y, std::string_view Text, uint16_t Colour, int Wrap) {
  if (wb_Chinese) wb_Chinese->DrawLargeTextToPic(X, Y, 1, T, Text, 28, Wrap, 0, Colour, 0);
}

void SecondsLeft(Twb_PlainPic& T, uint32_t Start, uint32_t Total, int32_t Y) {
  // The cap keeps the unsigned subtraction below from wrapping: with Total 60, 75 seconds count as
  // 60 and show 0.
  const uint32_t seconds = std::min((wb_NowTime - Start) / 1000, Total);
  Text24(T, 380, Y, std::to_string(Total - seconds));
}

void RulesScreen(Twb_PlainPic& T, std::string_view Rules) {
  Text16(T, 240, 200, Rules, kYellow, 330);
  Text16(T, 280, 330, "请点选滑鼠开始游戏……", kStartColour);
}

int InterfacePicture(const std::string& KeySimplified, const std::string& Key) {
  if (!wb_CachePicDB) return -1;
  return wb_CachePicDB->GetPictureNo(IsSimplifiedChinese(false) ? KeySimplified : Key);
}

void DrawInterfacePicture(Twb_PlainPic& T, int Picture, int32_t X, int32_t Y) {
  if (wb_CachePicDB && Picture >= 0) wb_CachePicDB->DrawToPlainPic(Picture, T, X, Y, true);
}

void SendLeaveRequests() {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  const uint8_t table = wb_SceneCtrl ? wb_SceneCtrl->FTableNo : 0;
  SendGameHallMsg(*rq, 190, std::string{static_cast<char>(table), '\x03'});
  // Built from single characters, so the zero byte stays in the two-byte message.
  SendGameHallMsg(*rq, 22, std::string{'\x05', '\x00'});
}

void LeaveTable() {
  SendLeaveRequests();
  if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}

}  // namespace rulesgame
