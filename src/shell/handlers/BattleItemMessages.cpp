#include "shell/handlers/BattleItemMessages.h"

#include <string>

#include "engine/util/FileLog.h"
#include "battle/BattleUnitItems.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/stage/StageContext.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// A trailing piece shorter than a record is a fault of the sender: it is logged and
// left unread.
void DropPartialRecord(const TPayloadReader& r, size_t RecordSize) {
  if (r.Left() > 0 && r.Left() < RecordSize)
    WriteErrorLog(Format("Message %d/%d: a trailing partial record of %d bytes dropped", r.Code(), r.CurrentSubCode(),
                         static_cast<int>(r.Left())));
}

TWornPiece ReadPiece(TPayloadReader& r) {
  TWornPiece p;
  p.Item = r.U16("the item");
  p.Value = r.U16("the value");
  p.Tag = r.U8("the tag");
  return p;
}

}  // namespace

void OnUnitEffectNumbers(TStageContext&, TPayloadReader& r) {
  constexpr size_t kRecord = 9;
  // Each record takes effect as it is read: a negative id or value ends the message
  // with the records before it applied.
  while (r.Has(kRecord)) {
    TUnitEffectRecord rec;
    rec.Kind = r.U8("the effect kind");
    rec.UnitId = r.NonNegative32("the unit id");
    rec.Value = r.NonNegative32("the value");
    HandleItemMessage189({&rec, 1});
  }
  DropPartialRecord(r, kRecord);
}

void OnCharacterStateFlags(TStageContext& Stage, TPayloadReader& r) {
  constexpr size_t kRecord = 6;
  while (r.Has(kRecord)) {
    const int32_t id = r.I32("the character");
    const uint8_t kind = r.U8("the kind");
    const uint8_t value = r.U8("the value");
    Twb_ManManager* mans = wb_ManManager;
    Twb_Man* man = mans ? mans->GetByIndex(mans->IndexOfId(id)) : nullptr;
    if (!man) continue;  // not on this map
    const uint8_t flag = value == 1 ? 1 : 0;
    const bool own = id == Stage.OwnId();
    if (kind == 1 || kind == 2) {
      man->FStateFlags[kind] = flag;
    } else if (kind == 3) {
      // The own character's mark is the battle's: only the unit follows it.
      if (!own) man->FStateFlags[kind] = flag;
      SyncBattleUnitMark(id, value);
    } else if (kind >= 4 && kind <= 10) {
      man->FStateFlags[kind] = flag;
      if (!own) SyncBattleUnitFlag(id, value, static_cast<uint8_t>(kind + 17));
    }
  }
  DropPartialRecord(r, kRecord);
}

void OnUnitItemMarksAged(TStageContext&, TPayloadReader&) { AgeBattleUnitMarks(); }

void OnFirearmReplacedMessage(TStageContext&, TPayloadReader& r) {
  const TWornPiece old = ReadPiece(r);
  const TWornPiece now = ReadPiece(r);
  OnFirearmReplaced(old, now);
}

void OnKiteReplacedMessage(TStageContext&, TPayloadReader& r) {
  // A single 0 byte: no kite follows the spent one.
  if (r.Left() == 1) {
    if (r.U8("the no-kite byte") != 0) r.Fail("the new kite", "a single byte other than 0");
    OnKiteReplaced({});
    return;
  }
  OnKiteReplaced(ReadPiece(r));
}
