// The picks of the prize, weapon-class, weapon-attribute and paired-art lists: each
// asks in the shared OK/Cancel box and sends an item-craft request (0x31, operation)
// on OK. Weapon and art numbers travel as 16-bit values; a larger one sends nothing.
#include <array>
#include <string>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "items/ListPopAsks.h"
#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/requests/OtherRequests.h"
#include "ui/OKCancelForm.h"
#include "world/OwnRequests.h"
#include "world/PlayerManager.h"

namespace {

constexpr uint8_t kCraft = 0x31;
constexpr uint8_t kBurstCode = 11;

bool Fits16(int64_t v, const char* what) {
  if (v >= 0 && v <= 0xFFFF) return true;
  WriteLog(std::string("weapon choice: ") + what + " " + std::to_string(v) + " does not fit the request");
  return false;
}

void Ask(int32_t tag, const std::string& text, std::function<void(bool, int32_t)> then) {
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(tag, text, std::move(then));
}

// The attribute names of the weapon-attribute list's eleven lines.
constexpr std::array<const char*, 11> kWeaponAttributeNames{"视", "隐", "召", "唤", "爆", "回", "吸", "补", "攻", "防", "反"};
constexpr std::array<uint16_t, 10> kPrizes{11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093};

// The line's text after its two-byte "N." number, empty when the line is not there.
std::string RowAfterNumber(const TOzm_Form& f, int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > f.FRows.size()) return {};
  const std::string& t = f.FRows[static_cast<size_t>(row - 1)].Text;
  return t.size() > 2 ? t.substr(2) : std::string();
}

// Whether the first two weapon-attribute records hold the burst attribute at level 9
// for the equipped weapon, which the tenth point would fix for good.
bool BurstAtLastChange() {
  const uint16_t itemNo = list_pop::EquippedWeaponItemNo();
  if (itemNo < 15901 || itemNo > 15906) return false;
  const uint32_t weapon = list_pop::EquippedWeaponId();
  const std::vector<TUiWeaponRecord> records = list_pop::WeaponAttributeRecords();
  for (size_t i = 0; i < records.size() && i < 2; ++i) {
    if (records[i].Id != weapon) continue;
    for (size_t s = 0; s < 2; ++s)
      if (records[i].Codes[s] == kBurstCode && records[i].Levels[s] == 9) return true;
  }
  return false;
}

}  // namespace

// ---- Prizes ----
void TOzm_Form::PickPrizeOfTen(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > kPrizes.size()) return;
  Ask(row + 30, "\n确定选择「" + listpop::ItemName(kPrizes[static_cast<size_t>(row - 1)]) + "」", [](bool ok, int32_t tag) {
    if (!ok) return;
    const int32_t choice = tag - 30;
    // The players the server announced (47/9) get a second prize with the first: the
    // pair goes out from that list.
    if (wb_PlayerManager && wb_PlayerManager->InListB(OwnFigureId())) {
      BuildQorListPop(0, 4, std::to_string(choice));
      return;
    }
    SendRaw(ByteString({kCraft, 0x32, choice}));
  });
}

void TOzm_Form::PickPrizeOfTwo(int32_t row) {
  if (row < 1 || row > 2) return;
  const int32_t first = FContext;
  Ask(row + 30, "\n确定选择「" + listpop::ItemName(static_cast<uint16_t>(58590 + row)) + "」", [first](bool ok, int32_t tag) {
    if (!ok) return;
    if (first < 1 || first > 10) {
      WriteLog("prize choice: first prize " + std::to_string(first) + " outside 1..10");
      return;
    }
    SendRaw(ByteString({kCraft, 0x32, first}));
    SendRaw(ByteString({kCraft, 0x34, tag - 30}));
  });
}

void TOzm_Form::PickPrizeOfTwoB(int32_t row) {
  if (row < 1 || row > 2) return;
  Ask(row + 30, "\n确定选择「" + listpop::ItemName(static_cast<uint16_t>(58590 + row)) + "」", [](bool ok, int32_t tag) {
    if (!ok) return;
    SendRaw(ByteString({kCraft, 0x32}));
    SendRaw(ByteString({kCraft, 0x34, tag - 30}));
  });
}

// ---- Weapon class and attributes ----
void TOzm_Form::PickWeaponClass(int32_t row) {
  if (row < 1 || row > 6) return;
  Ask(row, "确定选择" + RowAfterNumber(*this, row) + "？", [](bool ok, int32_t tag) {
    if (ok) SendRaw(ByteString({kCraft, 0x35, tag}));
  });
}

namespace {

void SetAttribute(int32_t line, int64_t weapon) {
  const int code = line <= 4 ? line : line + 6;
  if (code == kBurstCode) {
    // The burst attribute is set together with its art: the art list sends both.
    BuildQorListPop(0, 7, std::to_string(weapon));
    return;
  }
  if (Fits16(weapon, "weapon")) SendRaw(ByteString({kCraft, 0x36, code}) + WordToBytes(static_cast<uint16_t>(weapon)));
}

}  // namespace

void TOzm_Form::PickWeaponAttribute(int32_t row) {
  if (row < 1 || row > 11) return;
  const int64_t weapon = FContext;
  Ask(row, std::string("确定选择「") + kWeaponAttributeNames[static_cast<size_t>(row - 1)] + "」？", [weapon](bool ok, int32_t line) {
    if (!ok) return;
    if (line == 5 && BurstAtLastChange()) {
      Ask(line, "投第10点后将无法更换「爆」属性武功！", [weapon](bool again, int32_t l) {
        if (again) SetAttribute(l, weapon);
      });
      return;
    }
    SetAttribute(line, weapon);
  });
}

void TOzm_Form::PickBurstArt(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRowValues.size()) return;
  const int64_t weapon = FContext;
  const int64_t art = FRowValues[static_cast<size_t>(row - 1)];
  Ask(row - 1, "确定选择「" + RowAfterNumber(*this, row) + "」？", [weapon, art](bool ok, int32_t) {
    if (!ok || !Fits16(weapon, "weapon") || !Fits16(art, "art")) return;
    SendRaw(ByteString({kCraft, 0x36, kBurstCode}) + WordToBytes(static_cast<uint16_t>(weapon)));
    SendRaw(ByteString({kCraft, 0x38}) + WordToBytes(static_cast<uint16_t>(art)) + WordToBytes(static_cast<uint16_t>(weapon)));
  });
}

void TOzm_Form::PickBurstArtB(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRowValues.size()) return;
  const int64_t weapon = FContext;
  const int64_t art = FRowValues[static_cast<size_t>(row - 1)];
  Ask(row - 1, "确定选择「" + RowAfterNumber(*this, row) + "」？", [weapon, art](bool ok, int32_t) {
    if (!ok || !Fits16(weapon, "weapon") || !Fits16(art, "art")) return;
    SendRaw(ByteString({kCraft, 0x74}) + WordToBytes(static_cast<uint16_t>(art)) + WordToBytes(static_cast<uint16_t>(weapon)));
  });
}

void TOzm_Form::PickAttributeToForget(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRowValues.size() || static_cast<size_t>(row) > FRowTexts.size()) return;
  const int64_t code = FRowValues[static_cast<size_t>(row - 1)];
  Ask(row - 1, "确定选择「" + FRowTexts[static_cast<size_t>(row - 1)] + "」？", [code](bool ok, int32_t) {
    if (!ok) return;
    const int64_t serial = list_pop::EquippedWeaponId();
    if (Fits16(serial, "weapon serial") && Fits16(code, "attribute")) SendRaw(ByteString({kCraft, 0x76}) + WordToBytes(static_cast<uint16_t>(serial)) + WordToBytes(static_cast<uint16_t>(code)));
  });
}
