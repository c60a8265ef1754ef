// The service family (9E): land plots and houses, the porter, express, advanced
// skills, servants, wishes, item services and the headquarters war entry.
#include "engine/util/GameNotice.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/ServiceRequests.h"

using namespace wb_req;

WB_SERVICE_REQUESTS(WB_REQUEST_DEFINE)
WB_SERVICE_SUBCODED(WB_SUBCODED_DEFINE)

void SendCancelPorter(Twb_MsgSender& s) {
  s.Queue(Code(0x9E, 0x26));
  AddNotice("脚夫功能已取消", 0);
}

void SendAuthoriseMsg(Twb_MsgSender& s, int kind, const std::string& data) {
  if (kind != 1 && kind != 2) return;
  s.Queue(Code(0x9E, 0x2B) + U8(kind) + data);
}

void SendHQWarRequest(Twb_MsgSender& s, int ch, const std::string& data, bool warTime) {
  if (ch == 'F') {
    // No entry while a headquarters war is on.
    if (warTime) {
      AddNotice("不是总坛组织人员或开战时间无法进入", 0);
      return;
    }
    s.Queue(Code(0x9E, 0x46));
  } else if (ch == 'G') {
    s.Queue(Code(0x9E, 0x47) + data);
  }
}
