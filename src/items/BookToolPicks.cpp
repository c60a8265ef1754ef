// The picks of the item-use lists for books, advanced-skill prospecting, the
// profession tool kit, the owl, an item's exchange components, the porter's storage
// and the inlay choice. The used bag entry waits in the command panel's pending item.
//
// Lines are checked against the dialog's rows and row arrays before use (logged).
#include <array>
#include <string>

#include "engine/tables/BookTable.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/OtherRequests.h"
#include "world/CommandState.h"
#include "world/FeatureWindowLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

constexpr uint16_t kWugonTitle = 2113, kWugonRows = 31;
// Least counts of section-3 entries: fragments for kind 1, fragments for kind 2, and copies of the
// base book for kind 2.
constexpr int kSecretFragments = 20, kManualFragments = 15, kBaseCopies = 5;
// Stands as the tag of a tool picked from the kit, where a real bag entry would supply its own.
constexpr uint8_t kToolTag = 60;

// The used bag entry as the requests carry it: item, value, tag.
std::string UsedEntry() {
  // Without a command state the entry is sent as zeros in the same layout, so the fields of a
  // request keep their places.
  if (!wb_CommandState) return WordToBytes(0) + WordToBytes(0) + '\0';
  return WordToBytes(wb_CommandState->FPendingItemNo) + WordToBytes(wb_CommandState->FPendingItemValue) +
         static_cast<char>(wb_CommandState->FPendingItemTag);
}

std::string NameOf(uint16_t item) {
  // An item without a record gives an empty name; the list builders still add its line, so lines
  // and row values stay in step.
  return GetItemRecordIndex(item) != 0 ? GetItemRecord(item).NameText() : std::string();
}

// The row value of a line (from 1); false (logged) when the line lies outside them.
bool RowValue(const TOzm_Form& f, int32_t row, int32_t& value, const char* what) {
  if (row < 1 || static_cast<size_t>(row) > f.FRowValues.size()) {
    WriteLog(std::string(what) + ": line " + std::to_string(row) + " outside its " +
             std::to_string(f.FRowValues.size()) + " rows");
    return false;
  }
  value = f.FRowValues[static_cast<size_t>(row - 1)];
  return true;
}

// Section-3 entries that pass a test.
template <typename Test>
int CountSection3(Test&& test) {
  if (!wb_Role1) return 0;
  const TRoleBagSection& bag = wb_Role1->Bag(3);
  int n = 0;
  // Bounded by the array size as well as by Used, so a Used above kEntries can't read past the
  // section.
  for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i) {
    const uint16_t item = bag.Entries[static_cast<size_t>(i)].Item;
    // Counts entries, not what an entry holds: one matching entry adds 1 whatever its value.
    if (item != 0 && test(item)) ++n;
  }
  return n;
}
int Fragments() {
  // Integer division makes a fragment any item from 56000 to 56999.
  return CountSection3([](uint16_t item) { return item / 1000 == 56; });
}

void WugonList(TOzm_Form& f, const std::string& title) {
  f.FPicKey = "cwugon2";
  f.FTitle = title;
  f.FTitleColor = kWugonTitle;
  f.FTitleTop = 42;
  f.FRowColor = kWugonRows;
}

struct TProspectBase {
  uint16_t Tools[3];
  uint16_t Base;
};
constexpr TProspectBase kProspectBases[] = {
    {{45201, 45256, 45308}, 59000}, {{45202, 45257, 45309}, 59033}, {{45203, 45258, 45310}, 59066},
    {{45206, 45261, 45313}, 59300}, {{45207, 45262, 45314}, 59333}, {{45208, 45263, 45315}, 59366},
    {{45210, 45265, 45317}, 59500}, {{45221, 45276, 45328}, 59600}, {{45222, 45277, 45329}, 59633},
    {{45223, 45278, 45330}, 59666},
};

// The two tools of each profession (0: none).
constexpr std::array<std::array<const char*, 2>, 11> kTools{{{"斧头", "烧炭炉"},
                                                            {"锯子", "刨刀"},
                                                            {"纺纱", "织布"},
                                                            {"针线包", nullptr},
                                                            {"烤炉", nullptr},
                                                            {"十字镐", "采砂器"},
                                                            {"打铁锤", nullptr},
                                                            {"打铁锤", nullptr},
                                                            {"锄头", nullptr},
                                                            {"钓竿", "渔网"},
                                                            {"锅子", "蒸笼"}}};

// For tools that tell the server at once and then let the player pick a target. The two halves are
// guarded apart, so a missing sender doesn't stop the targeting.
void SendAndCraft(uint16_t tool) {
  if (wb_MsgSender) SendItemCommand(*wb_MsgSender, tool, 0, kToolTag);
  if (wb_Role1) wb_Role1->BeginCraftTargeting(tool, 0, kToolTag);
}
void WorkTargeting(uint16_t tool) {
  if (wb_Role1) wb_Role1->BeginWorkTargeting(tool, 0, kToolTag);
}
// Records the tool on the role without sending or opening anything; PickTool does both itself for
// the tools that work through a window.
void CraftTool(uint16_t tool) {
  if (!wb_Role1) return;
  wb_Role1->FCraftTool = tool;
  wb_Role1->FCraftToolValue = 0;
  wb_Role1->FCraftToolWear = kToolTag;
}

}  // namespace

// ---- Book binding ----
void TOzm_Form::PickBookKind(int32_t kind) {
  if (kind != 1 && kind != 2) return;
  SetBounds(280, 140, 295, 326);
  WugonList(*this, kind == 1 ? "选 择 欲 合 定 的 秘 本" : "选 择 欲 合 定 的 宝 典");
  // PickBindBook reads the kind back from here, since its own argument is just the line.
  FContext = kind;
  if (kind == 1) {
    for (uint16_t book : SecretBooks()) {
      // Name and number are added as a pair, so line n is FRowValues[n - 1]. Skipping one of the
      // two would make later lines pick the wrong book.
      AddOption(NameOf(book));
      FRowValues.push_back(book);
    }
  } else {
    for (const TManualRow& r : Manuals()) {
      AddOption(NameOf(r.Manual));
      FRowValues.push_back(r.Manual);
    }
  }
  FOnChoose = [this](int32_t row) { PickBindBook(row); };
  SetLineHeight(20);
  SetTextTop(58);
  ShowList(2);
}

void TOzm_Form::PickBindBook(int32_t row) {
  int32_t book = 0;
  // Zero is no book, so it ends the pick as quietly as a line outside the list, which RowValue has
  // already logged.
  if (!RowValue(*this, row, book, "book binding") || book == 0) return;
  const int32_t kind = FContext;
  const uint16_t item = static_cast<uint16_t>(book);
  if (kind == 1) {
    // An excluded book ends here without a notice, even with enough fragments.
    if (IsExcludedSecretBook(item)) return;
    if (Fragments() < kSecretFragments) {
      AddNotice("你身上要有20本以上的残章才能换秘本", 0);
      return;
    }
  } else if (kind == 2) {
    // Each manual is made from one base book; zero means it has none and can't be bound.
    const uint16_t base = GetManualBaseBook(item);
    if (base == 0) {
      AddNotice("无法合成此宝典", 0);
      return;
    }
    if (Fragments() < kManualFragments) {
      AddNotice("你身上要有15本以上的残章加相关秘本5本", 0);
      return;
    }
    // The base copies are tested after the fragments, so a player short of both sees the fragment
    // notice. With 15 fragments and 4 copies this notice appears; a fifth copy lets the request
    // go.
    if (CountSection3([base](uint16_t i) { return i == base; }) < kBaseCopies) {
      AddNotice("需要5本以上的[" + NameOf(base) + "],才可以制作!", 0);
      return;
    }
  } else {
    return;
  }
  // Nothing is taken from the bag here; the counts above just decide whether the request is sent.
  SendRaw(ByteString({0xA3, 0x13}) + static_cast<char>(kind) + WordToBytes(item) + WordToBytes(0));
}

void TOzm_Form::PickManualToBind(int32_t row) {
  int32_t manual = 0;
  if (!RowValue(*this, row, manual, "manual binding") || manual == 0) return;
  if (GetManualBaseBook(static_cast<uint16_t>(manual)) == 0) {
    AddNotice("无法合成此宝典", 0);
    return;
  }
  // Unlike the request in PickBindBook, this one names the bag entry that was used, taken from the
  // pending item at the moment of the pick.
  SendRaw(ByteString({0x9E, 0x53}) + WordToBytes(static_cast<uint16_t>(manual)) + UsedEntry());
}

void TOzm_Form::PickBookToRestore(int32_t row) {
  int32_t book = 0;
  if (!RowValue(*this, row, book, "book restore")) return;
  SendRaw(ByteString({0x9E, 0x54}) + WordToBytes(static_cast<uint16_t>(book)) + UsedEntry());
}

// ---- Prospecting ----
void TOzm_Form::PickProspectResource(int32_t row) {
  // Tool 0 matches no row of the table, so without a command state the pick falls through to the
  // bare request at the end.
  const uint16_t tool = wb_CommandState ? wb_CommandState->FPendingItemNo : 0;
  for (const TProspectBase& b : kProspectBases) {
    if (tool != b.Tools[0] && tool != b.Tools[1] && tool != b.Tools[2]) continue;
    // Keeps base plus line within 16 bits: for base 59000 the last line accepted is 6535, giving
    // 65535. A larger one would wrap to an unrelated number in the cast.
    if (row < 1 || row > 0xFFFF - b.Base) {
      WriteLog("prospecting: line " + std::to_string(row) + " gives no resource number");
      return;
    }
    SendRaw(ByteString({0xA0, 0x01}) + UsedEntry() + WordToBytes(static_cast<uint16_t>(b.Base + row)));
    return;
  }
  // Reached when the pending item is none of the listed tools; the request then carries neither
  // entry nor resource.
  SendRaw(ByteString({0xA0, 0x01}));
}

// The restore list's line: the entry, its recipe, and the line kept for the answer.
void TOzm_Form::PickRestoreItem(int32_t row) {
  Twix_HighLevelSkill* skills = SessionSlot(&TWorldState::wb_HighLevelSkill);
  if (!skills || row < 1 || static_cast<size_t>(row) > skills->FRestoreList.size()) return;
  skills->FRestorePicked = row - 1;
  const Twix_HighLevelSkill::TRestoreRow& r = skills->FRestoreList[static_cast<size_t>(row - 1)];
  SendRaw(ByteString({0xA0, 0x08}) + WordToBytes(r.Item) + WordToBytes(r.Value) + static_cast<char>(r.Tag) +
          WordToBytes(r.Recipe));
}

// ---- The profession tool kit ----
void TOzm_Form::PickProfession(int32_t profession) {
  if (profession < 1 || profession > static_cast<int32_t>(kTools.size())) return;
  // FContext still holds the value this list was opened with, which UseBagItem needs. It's
  // overwritten with the profession further down, so this call must stay ahead of that.
  if (wb_Role1) wb_Role1->UseBagItem(3, FContext, 0);
  SetBounds(300, 200, 194, 133);
  FPicKey = "add009";
  FTitle = "工具种类";
  FTitleColor = 31;
  FRowColor = 2113;
  FRowLeft = 25;
  FContext = profession;
  const auto& tools = kTools[static_cast<size_t>(profession - 1)];
  AddOption(std::string("1.") + tools[0]);
  // A null second tool leaves the profession with a single line.
  if (tools[1]) AddOption(std::string("2.") + tools[1]);
  FOnChoose = [this](int32_t choice) { PickTool(choice); };
  SetTextTop(56);
  SetLineHeight(30);
  ShowList(1);
}

// Turns profession and line into a tool number and the way that tool starts. Some tools go
// straight to targeting, some send a command first, some open a window, and the idle ones are
// merely logged.
void TOzm_Form::PickTool(int32_t choice) {
  const int32_t profession = FContext;
  const auto idle = [](const char* tool) { WriteLog(std::string("tool kit: ") + tool + " starts no work"); };
  const bool first = choice == 1;
  if (choice != 1 && choice != 2) return;
  switch (profession) {
    case 1: first ? WorkTargeting(45010) : idle("烧炭炉"); break;
    case 2:
      if (first) {
        // The tool is recorded before the window opens, so it's already on the role when the
        // window comes up.
        CraftTool(45011);
        OpenCraftRecipeWindow(45011);
        if (wb_MsgSender) SendItemCommand(*wb_MsgSender, 45011, 0, kToolTag);
      } else {
        SendAndCraft(45012);
      }
      break;
    case 3: first ? idle("纺纱") : SendAndCraft(45009); break;
    case 4:
      if (!first) return;
      CraftTool(45006);
      OpenCraftClassWindow(45006);
      if (wb_MsgSender) SendItemCommand(*wb_MsgSender, 45006, 0, kToolTag);
      break;
    case 5:
      if (first) idle("烤炉");
      break;
    case 6: first ? WorkTargeting(45007) : idle("采砂器"); break;
    // Both professions use the same tool, so they share one branch; a second choice does nothing.
    case 7:
    case 8:
      if (first) SendAndCraft(45013);
      break;
    case 9:
      if (first) WorkTargeting(45014);
      break;
    // Both choices lead to targeting: the first with 45001, the second with 45002.
    case 10: WorkTargeting(first ? 45001 : 45002); break;
    case 11: SendAndCraft(first ? 45003 : 45004); break;
    default: break;
  }
}

// ---- The owl ----
void TOzm_Form::PickOwlOrder(int32_t option) {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (option < 1 || option > 4 || !own) return;
  // Options 1 to 3 send the owl out and need it at home; option 4 calls it back and needs it
  // outside. FOwlAtHome isn't changed here, so the notice speaks ahead of any answer.
  if (option <= 3) {
    if (own->FOwlAtHome == 0) {
      AddNotice("你的枭已经在外面罗", 0);
      return;
    }
    AddNotice("枭出去罗", 0);
  } else {
    if (own->FOwlAtHome == 1) {
      AddNotice("你的枭又没有出去", 0);
      return;
    }
    AddNotice("枭回来罗", 0);
  }
  // The order is remembered before it's sent; without the skill state the request still goes out.
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FOwlOrder = static_cast<uint8_t>(option);
  SendRaw(ByteString({0x9E, 0x33}) + static_cast<char>(option));
}

// ---- Exchange components ----
void TOzm_Form::ListComponents(uint8_t mode, uint16_t item) {
  // Kept for PickComponent, whose request needs the item beside the line.
  FComponentItem = item;
  if (GetItemRecordIndex(item) != 0) {
    const ItemRecord& r = GetItemRecord(item);
    for (size_t i = 0; i < 15; ++i) {
      const uint16_t part = r.SlotValues[i];
      // The first empty slot ends the list, so line n stands for slot n - 1. Slots of A, B, 0, C
      // would give two lines and leave C out.
      if (part == 0) break;
      AddOption(NameOf(part) + "x" + std::to_string(r.Unread502[i]));
    }
  }
  ShowList(mode);
}

void TOzm_Form::PickComponent(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRows.size()) {
    WriteLog("exchange components: line " + std::to_string(row) + " outside the list");
    return;
  }
  // The line goes out counted from 1, as the list shows it.
  SendRaw(ByteString({0xA2, 0x33}) + WordToBytes(FComponentItem) + static_cast<char>(row));
}

// ---- Storage and inlay ----
void TOzm_Form::PickStorage(int32_t choice) {
  if (!SessionSlot(&TWorldState::wb_HighLevelSkill) || (choice != 1 && choice != 2)) return;
  // Choice 2 needs a strong box; choice 1 opens without one.
  if (choice == 2 && !SessionSlot(&TWorldState::wb_HighLevelSkill)->FHasStrongBox) {
    AddNotice("你没有保险箱", 0);
    return;
  }
  // The mode is set before the storage window opens, so it's in place when that window comes up.
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FPorterMode = static_cast<uint8_t>(choice);
  OpenStrongBoxStorageWindow(1);
}

void TOzm_Form::PickInlay(int32_t choice) {
  if (choice != 1 && choice != 2) return;
  OpenInlayWindowOf(choice == 1 ? 3 : 4);
}
