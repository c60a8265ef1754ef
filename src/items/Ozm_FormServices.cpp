// The NPC-service lists of the choice dialog: crystallising a weapon, the virtual item
// exchange, moving to another server, the material box, the storage chests, knocking
// crystals, offerings to the guardian deities and the skill choice of the skill
// items. Most picks ask for confirmation and send the request on OK; the lists of
// the dialog are emptied after a request went out.
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "items/CommandAsks.h"
#include "items/ListPopAsks.h"
#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/Commute.h"
#include "net/requests/RequestBytes.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/FeatureWindowLink.h"
#include "world/Role.h"

using namespace listpop;

namespace {

// Added to the entry number to form the prompt's tag and taken off again in the answer: entry 2
// travels as 18.
constexpr int32_t kServerTagBase = 16;
constexpr uint32_t kMigrationConfirm = 8;
constexpr uint16_t kFlower = 37185;
constexpr int32_t kHeldItemLimit = 300;

std::string U8(int64_t v) { return wb_req::U8(v); }

// The list value at line k (from 0); 0 past the end.
int32_t ValueAt(const std::vector<int32_t>& list, int32_t k) {
  // The sign is tested before the cast. Handlers pass row - 1, so row 0 gives k = -1 and the
  // result 0, which several of them read as "no entry".
  return k >= 0 && static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)] : 0;
}
std::string TextAt(const std::vector<std::string>& list, int32_t k) {
  return k >= 0 && static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)] : std::string();
}

// FContext, FServers and FPendingText are left as they are.
void EmptyLists(TOzm_Form& f) {
  f.FRowTexts.clear();
  f.FRowValues.clear();
  f.FRowValues2.clear();
  f.FRowValues3.clear();
}

// Asks "确定选择「name」？" (or Prompt) and runs Sent with the tag on OK; the lists
// are emptied after it.
void ConfirmThen(TOzm_Form& f, int32_t tag, const std::string& prompt, void (*sent)(TOzm_Form&, int32_t)) {
  // The callback holds f by reference, so the dialog must outlive the prompt. Sent is a plain
  // function pointer: the handlers' lambdas cannot capture and must take what they need from the
  // form and the tag.
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(tag, prompt, [&f, sent](bool ok, int32_t t) {
    if (!ok) return;
    // Sent reads the row lists by the tag, so they may be emptied only after it. On Cancel they
    // stay filled.
    sent(f, t);
    EmptyLists(f);
  });
}
std::string ChoicePrompt(const std::string& name) { return "确定选择「" + name + "」？"; }

// The bytes of a skill item's choice after 0x31 0xA2; empty when nothing goes.
std::string SkillChoice(uint16_t item, uint8_t skill, int32_t stage, int32_t grade) {
  // The choice is laid out as skill, mode, grade, item number. The first three items fix the mode
  // themselves; the next four take it from the stage, and a stage outside 1 to 3 sends nothing.
  // The grade counts only in mode 2: item 28300 with skill 7 and grade 4 gives 7, 2, 4 and the
  // item.
  const std::string tail = wb_req::U16(item);
  switch (item) {
    case 28299: return U8(skill) + U8(1) + U8(0) + tail;
    case 28300: return U8(skill) + U8(2) + U8(grade & 0xFF) + tail;
    case 28301: return U8(skill) + U8(3) + U8(0) + tail;
    case 28302:
    case 28303:
    case 28304:
    case 28305:
      if (stage == 1 || stage == 3) return U8(skill) + U8(stage) + U8(0) + tail;
      if (stage == 2) return U8(skill) + U8(2) + U8(grade & 0xFF) + tail;
      return {};
    default: return {};
  }
}

// Here the tag is the row counted from 1, while other senders get row - 1; hence the tag - 1.
void SendDeityRequest(TOzm_Form& f, int32_t tag, const std::string& head) {
  CommuteSend(head + U8(ValueAt(f.FRowValues, tag - 1) & 0xFF));
}

}  // namespace

void TOzm_Form::PickWeaponToCrystallise(int32_t row) {
  // The three value lists run parallel by line and are read when OK arrives, not when the row is
  // picked.
  ConfirmThen(*this, row - 1, ChoicePrompt(TextAt(FRowTexts, row - 1)), [](TOzm_Form& f, int32_t k) {
    CommuteSend(std::string{'\x9B', '\x3E'} + wb_req::U16(ValueAt(f.FRowValues, k)) + wb_req::U16(ValueAt(f.FRowValues2, k)) +
         U8(ValueAt(f.FRowValues3, k) & 0xFF));
  });
}

void TOzm_Form::PickVirtualItem(int32_t row) {
  const auto item = static_cast<uint16_t>(ValueAt(FRowValues, row - 1));
  const Twb_Role* role = wb_Role1;
  // A row outside the list also ends here, since ValueAt gives 0 for it.
  if (!role || item == 0) return;
  const int32_t weight = GetItemRecordIndex(item) ? GetItemRecord(item).Weight : 0;
  // An exact fit passes: load 90 plus weight 10 under a maximum of 100. An item without a record
  // weighs 0.
  if (role->GetLoad() + weight > role->GetMaxLoad()) {
    AddNotice("空间或负重不足", 0);
    return;
  }
  if (role->CountHeldItems(false) >= kHeldItemLimit) {
    AddNotice("空间不足", 0);
    return;
  }
  ConfirmThen(*this, row - 1, "确定购买「" + TextAt(FRowTexts, row - 1) + "」？",
              [](TOzm_Form& f, int32_t k) { CommuteSend(std::string{'\x31', '\x3E'} + wb_req::U16(ValueAt(f.FRowValues, k))); });
}

void TOzm_Form::PickMigrationServer(int32_t row) {
  // The builder keeps the entry of each line (entries without a name get none).
  const int32_t entry = ValueAt(FRowValues, row - 1);
  // Entries count from 1, so the 0 that ValueAt gives for a bad row is refused too.
  if (entry < 1 || static_cast<size_t>(entry) > FServers.size()) return;
  const TServerEntry& e = FServers[static_cast<size_t>(entry - 1)];
  // The comparison uses ServerName; DisplayName serves only for the prompt.
  if (e.ServerName == list_pop::CurrentServerName()) {
    AddNotice("不可「移民」至原伺服器,请重新设定", 0);
    return;
  }
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(entry + kServerTagBase, ChoicePrompt(e.DisplayName), [this](bool ok, int32_t tag) {
    const int32_t k = tag - kServerTagBase;
    // Checked again because the answer comes later and FServers is read afresh by position.
    if (!ok || k < 1 || static_cast<size_t>(k) > FServers.size()) return;
    // The target is stored before the password prompt opens; no request is sent from here. Only
    // the row texts are emptied, so ConfirmThen is not used.
    FPendingText = FServers[static_cast<size_t>(k - 1)].ServerName;
    command_asks::OpenPasswordConfirm(kMigrationConfirm);
    FRowTexts.clear();
  });
}

void TOzm_Form::PickMaterialBoxAction(int32_t row) {
  if (row == 1) BuildQorListPop(0, 21, {});
  if (row == 2) CommuteSend(std::string{'\x31', '\x69'});
}

void TOzm_Form::PickItemToStore(int32_t row) {
  const int32_t k = row - 1;
  const int32_t most = ValueAt(FRowValues2, k);
  const auto item = static_cast<uint16_t>(ValueAt(FRowValues, k));
  if (!wb_TextInputForm) return;
  FContext = k;
  wb_TextInputForm->AskNumber(ChoicePrompt(TextAt(FRowTexts, k)) + "  请输入数量 1.." + Num(most), 999,
                              [this, item, most](bool ok, int32_t n) {
                                // The range test precedes the look at the answer, so a Cancel that
                                // reports 0 shows the notice as well. With a limit of 5, the
                                // numbers 1 to 5 pass.
                                if (n > most || n <= 0) {
                                  AddNotice("请输入正确数字", 0);
                                  return;
                                }
                                if (!ok) return;
                                CommuteSend(std::string{'\x31', '\x6A', '\x00'} + wb_req::U16(item) + wb_req::U16(n));
                                EmptyLists(*this);
                              });
}

void TOzm_Form::PickStorageBoxAction(int32_t row) {
  // Row 1 sends the low byte of FContext, while row 2 hands the whole value to the chest window.
  if (row == 1) CommuteSend(std::string{'\x31', '\x7A'} + U8(FContext & 0xFF));
  if (row == 2) OpenPorterChestWindow(FContext);
}

void TOzm_Form::PickCrystalToStrike(int32_t row) {
  // Stops a row below 1 before the prompt, which would otherwise ask about an empty name.
  if (row <= 0) return;
  ConfirmThen(*this, row - 1, ChoicePrompt(TextAt(FRowTexts, row - 1)), [](TOzm_Form& f, int32_t k) {
    // UseBagItem runs before the row's crystal is sent; FContext supplies its second argument.
    if (wb_Role1) wb_Role1->UseBagItem(3, f.FContext, 0);
    CommuteSend(std::string{'\x31', '\x7D'} + wb_req::U16(ValueAt(f.FRowValues, k)));
  });
}

void TOzm_Form::PickCrystalToStrikeB(int32_t row) {
  if (row <= 0 || !wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(row - 1, ChoicePrompt(TextAt(FRowTexts, row - 1)), [this](bool ok, int32_t k) {
    // Sends nothing: the chosen number and FContext are joined as digits for the next list, so
    // 12345 and 7 become "123457". PickCrystalToStrikeC cuts such a pair after five digits, which
    // works only while the first number has exactly five.
    if (ok) BuildQorListPop(0, 29, Num(ValueAt(FRowValues, k)) + Num(FContext));
  });
}

void TOzm_Form::PickCrystalToStrikeC(int32_t row) {
  if (row <= 0) return;
  ConfirmThen(*this, row - 1, ChoicePrompt(TextAt(FRowTexts, row - 1)), [](TOzm_Form& f, int32_t k) {
    // The crystal's item number (five digits) and the hammer's bag index, written
    // one after the other.
    const std::string both = Num(f.FContext);
    // Five characters or fewer leave no second number, and std::stoi throws on an empty string.
    if (both.size() <= 5) return;
    const int32_t crystal = std::stoi(both.substr(0, 5));
    if (wb_Role1) wb_Role1->UseBagItem(3, std::stoi(both.substr(5)), 0);
    CommuteSend(std::string{'\x31', '\x7E'} + wb_req::U16(crystal) + wb_req::U16(ValueAt(f.FRowValues, k)));
  });
}

void TOzm_Form::PickOffering(int32_t row) {
  const int32_t item = ValueAt(FRowValues, row - 1);
  // 0 stands for a row outside the list. An offering goes out without a question, and the row
  // lists are kept.
  if (item == 0) return;
  CommuteSend(std::string{'\x31', '\x8D'} + wb_req::U16(item) + U8(list_pop::SelectedGuardianSlot() & 0xFF));
}

// The row is ignored: the flower's number is fixed and only the selected guardian's slot varies.
void TOzm_Form::ConfirmFlowerOffering(int32_t) {
  CommuteSend(std::string{'\x31', '\x8E'} + wb_req::U16(kFlower) + U8(list_pop::SelectedGuardianSlot() & 0xFF));
}

void TOzm_Form::PickGuardianToEnshrine(int32_t row) {
  ConfirmThen(*this, row, ChoicePrompt(TextAt(FRowTexts, row - 1)),
              [](TOzm_Form& f, int32_t tag) { SendDeityRequest(f, tag, std::string{'\x31', '\x94', '\x01'}); });
}

void TOzm_Form::PickGuardianToRecall(int32_t row) {
  ConfirmThen(*this, row, ChoicePrompt(TextAt(FRowTexts, row - 1)),
              [](TOzm_Form& f, int32_t tag) { SendDeityRequest(f, tag, std::string{'\x31', '\x94', '\x02'}); });
}

void TOzm_Form::PickGuardianToDismiss(int32_t row) {
  ConfirmThen(*this, row, ChoicePrompt(TextAt(FRowTexts, row - 1)),
              [](TOzm_Form& f, int32_t tag) { SendDeityRequest(f, tag, std::string{'\x31', '\x95'}); });
}

void TOzm_Form::PickLifeSkill(int32_t row) {
  ConfirmThen(*this, row - 1, ChoicePrompt(TextAt(FRowTexts, row - 1)), [](TOzm_Form& f, int32_t k) {
    // FContext holds the skill item; the three lists give the skill, stage and grade of the line.
    const std::string choice = SkillChoice(static_cast<uint16_t>(f.FContext), ValueAt(f.FRowValues, k) & 0xFF,
                                           ValueAt(f.FRowValues2, k), ValueAt(f.FRowValues3, k));
    // An empty choice sends nothing, yet ConfirmThen still empties the lists afterwards.
    if (!choice.empty()) CommuteSend(std::string{'\x31', '\xA2'} + choice);
  });
}
