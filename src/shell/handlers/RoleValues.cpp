// The own character's value lists: attributes (123), skills and martial-art records
// (118), status effects and martial-art slots (114); and the check of the server file
// on entering the game.
#include <string>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "net/PayloadReader.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "engine/util/NotBuilt.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"

namespace {

void OnRoleSlots52(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint8_t code = r.U8("an attribute code");
    const int64_t value = r.Value5("an attribute value");
    // A value that does not fit its attribute loses that entry only: the entries are
    // independent, and the ones after it still hold.
    if (wb_Role1 && !wb_Role1->SetAttribute(code, value))
      WriteErrorLog(Format("code 123: %lld does not fit attribute %d; the entry is skipped",
                           static_cast<long long>(value), code));
  }
}

void OnRoleSlots54(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint8_t kind = r.U8("a skill kind");
    const uint8_t index = r.U8("a skill index");
    const uint8_t field = r.U8("a skill field");
    const int64_t value = r.Value5("a skill value");
    if (wb_Role1 && !wb_Role1->SetSkillValue(kind, index, field, value))
      r.Fail("a skill value", Format("kind %d index %d field %d refuses %lld", kind, index, field,
                                     static_cast<long long>(value)));
  }
}

void OnRoleSlots53(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint8_t kind = r.U8("a slot kind");
    const uint8_t index = r.U8("a slot index");
    const int64_t value = r.Value5("a slot value");
    if (wb_Role1 && !wb_Role1->SetStatusOrArtSlot(kind, index, value))
      r.Fail("a slot value", Format("kind %d index %d refuses %lld", kind, index, static_cast<long long>(value)));
  }
}

}  // namespace

void TStageContext::CheckServerIni() {
  const std::string name = wb_ProgramFolder + "server.ini";
  try {
    TFileStream probe(name, fmOpenRead);
  } catch (const std::exception& e) {
    // Nothing on this path reads the file; its absence is worth a line, not the game.
    WriteErrorLog("cannot open " + name + ": " + e.what());
  }
}

void RegisterRoleValueHandlers(TDispatch& d) {
  d.Add(114, "OnRoleSlots53", OnRoleSlots53);
  d.Add(118, "OnRoleSlots54", OnRoleSlots54);
  d.Add(123, "OnRoleSlots52", OnRoleSlots52);
}
