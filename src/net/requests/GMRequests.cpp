// The game-master requests (code 's'), the headquarters request of the game-master
// key, the server list and the local log of imprisonments.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "engine/util/ServerList.h"
#include "net/Commute.h"
#include "net/requests/GMRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "platform/Clock.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"
#include "text/LocaleText.h"

using namespace wb_req;

int32_t wb_ServerLineCount = 0;

namespace {

constexpr int kGMCode = 0x73;
// The game masters whose imprisonments are logged.
constexpr std::array<int32_t, 9> kPrisonLoggers = {100, 127, 130, 145, 151, 311, 312, 324, 329};
constexpr const char* kPrisonLogName = "QOR_GM_Prison.txt";

// The headquarters scenes the request accepts, and the defaults.
constexpr int32_t kFirstHQScene = 9601, kLastHQScene = 9613, kDefaultHQScene = 9602;
constexpr int32_t kDefaultHQSeconds = 300;

// What a command carries besides its id and kind.
TNetGMCommand Carrying(std::optional<uint32_t> value, std::optional<uint8_t> kind2, std::optional<std::string> text) {
  TNetGMCommand c;
  c.Value = value;
  c.Kind2 = kind2;
  c.Text = std::move(text);
  return c;
}

// 's', u32 id, the kind byte, then Tail; returns Carried with id and kind filled in.
TNetGMCommand SendGM(Twb_MsgSender& s, int64_t id, int kind, TNetGMCommand carried, const std::string& tail) {
  const std::string m = Code(kGMCode) + U32(id) + U8(kind) + tail;
  carried.Target = static_cast<uint32_t>(id);
  carried.Kind = static_cast<uint8_t>(kind);
  s.Queue(m);
  return carried;
}

bool LogsImprisonments(int32_t ownId) {
  return std::find(kPrisonLoggers.begin(), kPrisonLoggers.end(), ownId) != kPrisonLoggers.end();
}

void WritePrisonLog(Twb_MsgSender& s, int64_t id, int days) {
  // The request is on its way already: a log that cannot be written costs an error
  // line, nothing more. A missing server list leaves the name empty.
  const std::string stamp = LocalDateTimeToStr(Now());
  LoadServerList(s);
  const std::string address = wb_Commute ? wb_Commute->FirstSocket().Address : std::string();
  const std::string line = ServerNameBeforeAddress(s.FServerLines, address) + "   ID:" + IntToStr(id) +
                           "    被关时间:" + stamp + "    天数: " + IntToStr(days) + "天";
  const std::string fileName = wb_ProgramFolder + kPrisonLogName;
  try {
    TTextFileWriter log(fileName);
    if (!log.WriteLine(line)) WriteErrorLog("Prison log: cannot write " + fileName);
  } catch (const EStreamError&) {
    WriteErrorLog("Prison log: cannot open " + fileName);
  }
}

}  // namespace

TNetGMCommand SendGMCommand(Twb_MsgSender& s, int64_t id, int kind, const std::string& windowText) {
  // The game-master window's text goes with the plain command, and is carried even
  // when empty.
  return SendGMText(s, id, kind, windowText);
}

TNetGMCommand SendGMText(Twb_MsgSender& s, int64_t id, int kind, const std::string& text) {
  return SendGM(s, id, kind, Carrying({}, {}, text), text);
}

TNetGMCommand SendGMItemCommand(Twb_MsgSender& s, int64_t id, int kind, int value) {
  return SendGM(s, id, kind, Carrying(static_cast<uint32_t>(value), {}, {}), U16(value) + Code(0x01));
}

TNetGMCommand SendGMValue(Twb_MsgSender& s, int64_t id, int kind, int value, int extra) {
  return SendGM(s, id, kind, Carrying(static_cast<uint32_t>(value), static_cast<uint8_t>(extra), {}),
                U16(value) + U8(extra));
}

TNetGMCommand SendGMPrison(Twb_MsgSender& s, int64_t id, int kind, int days, int32_t ownId) {
  const TNetGMCommand carried = SendGM(s, id, kind, Carrying(static_cast<uint32_t>(days), {}, {}), U8(days));
  if (LogsImprisonments(ownId)) WritePrisonLog(s, id, days);
  return carried;
}

void SendGMHeadquarters(Twb_MsgSender& s, int32_t sceneNo, int32_t seconds) {
  if (sceneNo < kFirstHQScene || sceneNo > kLastHQScene) sceneNo = kDefaultHQScene;
  if (seconds <= 0) seconds = kDefaultHQSeconds;
  s.Queue(Code(0x95) + U8(sceneNo % 10) + U16(seconds % 65536));
}

void LoadServerList(Twb_MsgSender& s) {
  s.FServerLines = ReadServerList(ServerListFileName());
  wb_ServerLineCount = static_cast<int32_t>(s.FServerLines.size());
}
