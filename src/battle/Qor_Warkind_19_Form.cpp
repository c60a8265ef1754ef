// The war field HUD's squads and slots as the battle uses them, and the hero table.
#include "battle/Qor_Warkind_19_Form.h"

#include "engine/tables/RecordFile.h"
#include "engine/util/EngineLog.h"
#include "platform/Paths.h"

namespace {

// Squad numbers start at 1 and the array at 0, so users of this test subtract 1 after it; 0 counts
// as no squad.
bool IsSquad(int Squad) { return Squad >= 1 && Squad <= Tqor_Warkind_19_Form::kSquads; }

}  // namespace

void Tqor_Warkind_19_Form::SelectSquad(int Squad) {
  // An invalid number keeps the earlier selection. The test runs before the narrowing cast, so 257
  // cannot turn into squad 1.
  if (IsSquad(Squad)) FSelectedSquad = static_cast<uint8_t>(Squad);
}

// Writes to the selected squad, so SelectSquad has to come first; with no valid selection or an
// index outside 1..4 the value is dropped.
void Tqor_Warkind_19_Form::SetSquadSetting(int Index, uint8_t Value) {
  if (!IsSquad(FSelectedSquad) || Index < 1 || Index > 4) return;
  FSquads[static_cast<size_t>(FSelectedSquad - 1)].Settings[static_cast<size_t>(Index - 1)] = Value;
}

int Tqor_Warkind_19_Form::SquadLedBy(int32_t Id) const {
  // Keeps a squad whose LeaderId is 0 from being reported as led by someone.
  if (Id == 0) return 0;
  for (int n = 0; n < kSquads; ++n)
    if (FSquads[static_cast<size_t>(n)].LeaderId == Id) return n + 1;
  return 0;
}

const TWarFieldSquad* Tqor_Warkind_19_Form::SelectedSquad() const {
  return IsSquad(FSelectedSquad) ? &FSquads[static_cast<size_t>(FSelectedSquad - 1)] : nullptr;
}

const TWarFieldSkillSlot* Tqor_Warkind_19_Form::SelectedSlot() const {
  return FSelectedSlot >= 1 && FSelectedSlot <= kSlots ? &FSlots[static_cast<size_t>(FSelectedSlot - 1)] : nullptr;
}

const TWarFieldWeapon* Tqor_Warkind_19_Form::SelectedWeapon() const {
  const TWarFieldSquad* squad = SelectedSquad();
  // SelectedSlot serves here as the range check that makes the index below valid.
  if (!squad || !SelectedSlot()) return nullptr;
  return &squad->Weapons[static_cast<size_t>(FSelectedSlot - 1)];
}

// Each row holds a type byte and six 16-bit choices, low byte first: bytes 0x34, 0x12 give 0x1234.
// That reads 13 bytes, so kWarFieldHeroRow must not be smaller.
bool ParseWarFieldHeroes(const std::string& Bytes, std::array<TWarFieldHero, 14>& Table) {
  if (Bytes.size() < Table.size() * kWarFieldHeroRow) return false;
  // Without the cast a signed char of 0x80 or more would turn negative and spoil the combined
  // value.
  const auto byte = [&](size_t At) { return static_cast<uint8_t>(Bytes[At]); };
  for (size_t h = 0; h < Table.size(); ++h) {
    const size_t at = h * kWarFieldHeroRow;
    Table[h].Type = byte(at);
    for (size_t c = 0; c < 6; ++c)
      Table[h].Choices[c] = static_cast<uint16_t>(byte(at + 1 + 2 * c) | byte(at + 2 + 2 * c) << 8);
  }
  return true;
}

bool LoadWarFieldHeroes(const std::string& FileName) {
  std::string bytes(wb_WarFieldHeroes.size() * kWarFieldHeroRow, '\0');
  const TRecordRead r =
      ReadRecordBlock(FileName, bytes.data(), kWarFieldHeroRow, static_cast<int>(wb_WarFieldHeroes.size()));
  LogRecordRead(FileName, r, kWarFieldHeroRow);
  // Rows go to a local buffer first, so a short read leaves the shared table as it was.
  if (r.Records < static_cast<int>(wb_WarFieldHeroes.size())) {
    if (!r.OpenFailed)
      EngineLogError(ShownPath(FileName) + ": " + std::to_string(r.Records) + " of the 14 hero rows; the table is kept");
    return false;
  }
  return ParseWarFieldHeroes(bytes, wb_WarFieldHeroes);
}

// Heroes count from 1 to 14; callers must expect null for other numbers.
const TWarFieldHero* WarFieldHero(int Hero) {
  return Hero >= 1 && Hero <= static_cast<int>(wb_WarFieldHeroes.size()) ? &wb_WarFieldHeroes[static_cast<size_t>(Hero - 1)]
                                                                          : nullptr;
}
