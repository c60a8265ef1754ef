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
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "platform/Clock.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"
#include "text/LocaleText.h"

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

}  // namespace

TNetGMCommand Twb_MsgSender::SendGM(int64_t id, int kind, TNetGMCommand carried, const std::string& tail) {
  const std::string m = Code(kGMCode) + U32(id) + U8(kind) + tail;
  carried.Target = static_cast<uint32_t>(id);
  carried.Kind = static_cast<uint8_t>(kind);
  Queue(m);
  return carried;
}

TNetGMCommand Twb_MsgSender::SendGMCommand(int64_t id, int kind, const std::string& windowText) {
  // The game-master window's text goes with the plain command, and is carried even
  // when empty.
  return SendGMText(id, kind, windowText);
}

TNetGMCommand Twb_MsgSender::SendGMText(int64_t id, int kind, const std::string& text) {
  return SendGM(id, kind, Carrying({}, {}, text), text);
}

TNetGMCommand Twb_MsgSender::SendGMItemCommand(int64_t id, int kind, int value) {
  return SendGM(id, kind, Carrying(static_cast<uint32_t>(value), {}, {}), U16(value) + Code(0x01));
}

TNetGMCommand Twb_MsgSender::SendGMValue(int64_t id, int kind, int value, int extra) {
  return SendGM(id, kind, Carrying(static_cast<uint32_t>(value), static_cast<uint8_t>(extra), {}),
                U16(value) + U8(extra));
}

TNetGMCommand Twb_MsgSender::SendGMPrison(int64_t id, int kind, int days, int32_t ownId) {
  const TNetGMCommand carried = SendGM(id, kind, Carrying(static_cast<uint32_t>(days), {}, {}), U8(days));
  if (LogsImprisonments(ownId)) WritePrisonLog(id, days);
  return carried;
}

bool Twb_MsgSender::LogsImprisonments(int32_t ownId) {
  return std::find(kPrisonLoggers.begin(), kPrisonLoggers.end(), ownId) != kPrisonLoggers.end();
}

void Twb_MsgSender::WritePrisonLog(int64_t id, int days) {
  // The request is on its way already: a log that cannot be written costs an error
  // line, nothing more. A missing server list leaves the name empty.
  const std::string stamp = LocalDateTimeToStr(Now());
  LoadServerList();
  const std::string address = wb_Commute ? wb_Commute->FirstSocket().Address : std::string();
  const std::string line = ServerNameBeforeAddress(FServerLines, address) + "   ID:" + IntToStr(id) +
                           "    被关时间:" + stamp + "    天数: " + IntToStr(days) + "天";
  const std::string fileName = wb_ProgramFolder + kPrisonLogName;
  try {
    TTextFileWriter log(fileName);
    if (!log.WriteLine(line)) WriteErrorLog("Prison log: cannot write " + fileName);
  } catch (const EStreamError&) {
    WriteErrorLog("Prison log: cannot open " + fileName);
  }
}

void Twb_MsgSender::SendGMHeadquarters(int32_t sceneNo, int32_t seconds) {
  if (sceneNo < kFirstHQScene || sceneNo > kLastHQScene) sceneNo = kDefaultHQScene;
  if (seconds <= 0) seconds = kDefaultHQSeconds;
  Queue(Code(0x95) + U8(sceneNo % 10) + U16(seconds % 65536));
}

void Twb_MsgSender::LoadServerList() {
  FServerLines = ReadServerList(ServerListFileName());
  wb_ServerLineCount = static_cast<int32_t>(FServerLines.size());
}
