// The command panel's target actions that do not belong to one command: the public
// enemy question and the fights the server's answers start, the talisman dispels, and
// the auction look-up with its history file.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "hud/CommandCommon.h"
#include "hud/CommandFight.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/OrgRequests.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/TextFile.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// The first two differ only in which dispel is asked for, and both go through Dispel; the third is
// used by SendLookUp alone.
constexpr int kDispelKind = 0x0C, kIceDispelKind = 0x17, kLookUpKind = 0x11;

// Packs the number low byte first: 40386 is 0x9DC2 and becomes the bytes C2 9D. The brace form
// builds the string from two characters, so the length is 2 even when one or both bytes are zero.
std::string Word(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// Item 0 stands for cancelling the last look-up and travels as two zero bytes, not as an empty
// text.
void SendLookUp(uint16_t item) {
  if (wb_MsgSender) SendTypedRequest(*wb_MsgSender, kLookUpKind, 0, 0, Word(item));
}

// The dispels name the character for the server's answer, then ask by its id.
void Dispel(int kind) {
  // The cast gives null for a null pointer as well as for another kind of object, so one test
  // covers a missing menu handler, nothing under the mouse and a target that is no character.
  const Twb_Man* man = dynamic_cast<const Twb_Man*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  if (!man || !wb_CommandForm) return;
  // Set before the request leaves, so that the name is there when the answer comes. A character
  // without FPlayer leaves the earlier name standing.
  if (man->FPlayer) wb_CommandForm->FTargetName = man->FPlayer->GetName();
  if (wb_MsgSender) SendTypedRequest(*wb_MsgSender, kind, man->FId, 0, std::string());
}

// "0" with blanks or control bytes around it cancels the last look-up.
bool CancelsLookUp(std::string_view s) {
  // The bytes are compared as unsigned; as signed chars, the high bytes of Chinese text would be
  // negative and be trimmed like blanks.
  size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
  // " 0 " is reduced to "0" and cancels, "00" does not, and a text of blanks alone shrinks to
  // nothing and does not cancel either.
  return s.substr(a, b - a) == "0";
}

}  // namespace

// Only asks the server; the fight itself begins in StartArrestFight. The checks run from the
// target to the own character, and the first that fails decides the notice.
void Twb_CommandForm::ArrestClick() {
  TObject* under = wb_MenuHandler ? wb_MenuHandler->Hover : nullptr;
  if (!under) return;
  const Twb_Man* man = dynamic_cast<const Twb_Man*>(under);
  if (!man) return note_form::Notice("欲抓拿门派公敌请点选玩家");
  if (command_common::IsInnMap(wb_SceneState ? wb_SceneState->FMapNo : 0)) return note_form::Notice("客栈内无法攻击");
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // Clicking oneself gets the same notice as clicking something that is no player. With no own
  // character this test is false, and the next one ends the call.
  if (man == own) return note_form::Notice("欲抓拿门派公敌请点选玩家");
  if (!own || !own->FPlayer || own->FPlayer->FSectId == 0)
    return note_form::Notice("你目前未加入任何门派，不可使用抓拿公敌指令");
  if (man->FId == -1) return;
  // Kept because the mouse may be over something else by the time the fight starts;
  // StartArrestFight works from this id and not from the hover.
  FArrestTargetId = man->FId;
  if (wb_MsgSender) SendArrestEnemy(*wb_MsgSender, man->FId);
}

void Twb_CommandForm::DispelTalismanClick() { Dispel(kDispelKind); }
void Twb_CommandForm::DispelIceTalismanClick() { Dispel(kIceDispelKind); }

// Looks the character up again by the remembered id and gives up quietly if it cannot be found,
// has no attack target id, or is out of reach.
void Twb_CommandForm::StartArrestFight() {
  if (!wb_ManManager) return;
  const Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(FArrestTargetId));
  if (!man) return;
  const int32_t target = man->GetAttackTargetId();
  if (target == -1 || !wb_ManManager->CanReach(target)) return;
  // The own character is halted before the attack is started. Having no own character here does
  // not prevent the attack.
  if (Twb_Man* own = wb_ManManager->FOwnMan) own->StopMoving();
  if (wb_Cursor) wb_Cursor->Reset();
  StartAttack(target, 7, 0, true, 0, 0);
}

// Unlike the arrest fight, this one takes the NPC under the mouse at the moment of the call, and
// it passes that NPC's FKey along. Codes below 10000 are ignored; 10000 itself is accepted.
void Twb_CommandForm::StartPrisonFight() {
  const Twb_NPC* npc = dynamic_cast<const Twb_NPC*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  if (!npc || npc->FCode < 10000) return;
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->StopMoving();
  StartAttack(npc->FCode, 1, 0, false, 0, npc->FKey);
}

bool ThirdBagSectionHolds(uint16_t item) {
  if (!wb_Role1) return false;
  // The loop bound is the smaller of Used and kEntries, so a count larger than the array cannot
  // lead past its end, and a count of zero or less finds nothing.
  const TRoleBagSection& bag = wb_Role1->FBag3;
  for (int32_t i = 0; i < std::min(bag.Used, TRoleBagSection::kEntries); ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == item) return true;
  return false;
}

bool Twb_CommandForm::HasInvitationCard() {
  constexpr uint16_t kInvitationCard = 40386;
  return ThirdBagSectionHolds(kInvitationCard);
}

// Compares exact bytes, upper and lower case included, and returns the first match when names
// repeat. An empty name could match a record without a name; LookUpItemEntered turns empty text
// away beforehand.
int32_t Twb_CommandForm::FindItemByName(const std::string& name) {
  // The index ItemCount itself is still searched, so the second bound is needed to stay inside the
  // table.
  for (int32_t i = 0; i <= ItemCount && i < static_cast<int32_t>(ItemTable.size()); ++i)
    if (ItemTable[static_cast<size_t>(i)].NameText() == name) return i;
  return -1;
}

// Equality for the history list, ignoring the case of the letters A to Z only.
bool Twb_CommandForm::SameItemName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // The second byte of a double-byte character can have the value of a letter. Folding it would
    // make B0 41 and B0 61 equal although they are two characters.
    if (x >= 0x80) {
      // A double-byte character: both of its bytes as they are.
      if (x != y || i + 1 >= a.size() || a[i + 1] != b[i + 1]) return false;
      // Steps over the second byte, already compared, so that it is not taken for a character of
      // its own.
      ++i;
    } else if (lower(x) != lower(y)) {
      return false;
    }
  }
  return true;
}

void Twb_CommandForm::LookUpItemEntered(bool ok, const std::string& text) {
  if (!ok || text.empty()) return;
  // Tested before the name search, as "0" is a command and not an item name. A cancel leaves
  // FLookUpItemName and the history untouched.
  if (CancelsLookUp(text)) return SendLookUp(0);
  const int32_t index = FindItemByName(text);
  if (index == -1) return note_form::Notice("无此物品");
  const ItemRecord& record = ItemTable[static_cast<size_t>(index)];
  const uint8_t kind = record.Kind;
  if (kind == 4 || kind == 5 || kind == 8 || kind == 9 || kind == 12) return note_form::Notice("所查询的物品是不可拍卖的");
  // Must be set before RememberLookUpItem, which takes the name from this field. The request
  // carries the record's Number, not its index in the table.
  FLookUpItemName = text;
  SendLookUp(record.Number);
  RememberLookUpItem(TOzm_TextInputForm::LookUpFileName());
}

void Twb_CommandForm::RememberLookUpItem(const std::string& fileName) const {
  // All old lines are read into memory first because the file is deleted and written anew below.
  // With A and B stored, a new C gives C, A, B; a name already listed leaves the file as it is,
  // without moving it to the front.
  const std::vector<std::string> lines = TOzm_TextInputForm::ReadLookUpItems(fileName);
  for (const std::string& line : lines)
    if (SameItemName(line, FLookUpItemName)) return;
  try {
    ForceDirectories(ExtractFilePath(fileName));
    DeleteFile(fileName);
    TTextFileWriter file(fileName);
    file.WriteLine(FLookUpItemName);
    for (const std::string& line : lines) file.WriteLine(line);
  } catch (const EStreamError& e) {
    // The history only fills the question's list; the look-up itself went out.
    WriteErrorLog(std::string("RememberLookUpItem: ") + e.what());
  }
}

void Twb_CommandForm::AskLookUpItem() {
  // 9999 is refused and 10000 passes, matching the fee in the question. Nothing is deducted here.
  if (wb_Role1 && wb_Role1->FMoney <= 9999) return note_form::Notice("钱不够");
  // A question already open is replaced by this one.
  if (wb_OzmTextInputForm) wb_OzmTextInputForm->Close();
  auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kLookUpItems);
  wb_OzmTextInputForm = form;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  form->AskText(
      "请输入要查询的拍卖物品名称(若某拍卖频道正在拍卖你要查询的物品，系统会通知你，效用直到下线，费用一万。输入0取消上次查询，"
      "不收费)",
      [](bool ok, const std::string& text) {
        // Captures nothing and finds the panel through the global, so an answer that arrives after
        // the panel is gone is dropped.
        if (wb_CommandForm) wb_CommandForm->LookUpItemEntered(ok, text);
      });
}
