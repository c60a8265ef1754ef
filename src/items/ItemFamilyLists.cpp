// The items that open a list in the shared choice dialog or a list pop-up. Each list
// is built from the bag as it is when the item is used; the row's pick goes to the
// dialog's handler for that list.
#include <set>
#include <string>

#include "engine/tables/BookTable.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemUse.h"
#include "items/ItemUseChecks.h"
#include "items/ItemUsePrompts.h"
#include "items/Ozm_Form.h"
#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "items/WeaponAttributeText.h"
#include "ui/WidgetPaint.h"
#include "world/FeatureWindowLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

using namespace itemkit;
using listpop::Begin;
using listpop::ItemName;
using listpop::TLook;

namespace {

constexpr uint16_t kBlue = listpop::kBlue, kDark = listpop::kDark;

// One list may hold at most this many rows, whatever the bag holds.
constexpr size_t kMaxRows = 300;

// The dialog's looks of these lists: its picture and place (width and height are the
// picture's).
constexpr TLook kWeapons{"child02", 280, 120, 290, 340};
constexpr TLook kWugon{"cwugon2", 280, 140, 295, 326};
constexpr TLook kAdd007{"add007", 302, 228, 254, 300};
constexpr TLook kAdd005{"add005", 280, 120, 238, 130};
constexpr TLook kAdd009{"add009", 300, 200, 194, 133};
constexpr TLook kAdd001{"add001", 300, 200, 194, 195};


// The rows of one bag section that pass a test: the item's name, its number, value and
// tag in the dialog's parallel arrays.
template <typename Test>
void AddEntries(TOzm_Form& f, int Section, Test&& test) {
  // Without a role nothing is added, so the lists that do not test the role themselves still open,
  // with no rows.
  if (!wb_Role1) return;
  const TRoleBagSection& bag = wb_Role1->Bag(Section);
  // Both bounds matter: Used says how many entries are filled, and kEntries keeps the index inside
  // the array even if Used were larger.
  for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i) {
    // The cap counts rows already in the dialog, not rows of this section. A list filled by four
    // calls therefore stops at 300 in total, and later sections get what is left.
    if (f.FRowValues.size() >= kMaxRows) return;
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    // The test runs last, on filled entries only and only while there is room, so a test that
    // keeps state (item 58535) never records an entry that gets no row.
    if (e.Item == 0 || !test(e)) continue;
    // One option and three pushes per entry keep the arrays in step: row k has its name, number,
    // value and tag at the same index. Skipping one push would shift every later row.
    f.AddOption(ItemName(e.Item));
    f.FRowValues.push_back(e.Item);
    f.FRowValues2.push_back(e.Value);
    f.FRowValues3.push_back(e.Wear);
  }
}

// The table index decides first: for a number the item table does not know it is 0, and the
// record's fields are then not consulted.
bool Socketed(uint16_t Item) {
  const ItemRecord& r = GetItemRecord(Item);
  return GetItemRecordIndex(Item) != 0 && r.HandlingClass == 11 && r.LevelValue != 0;
}

// The weapons 37159-37161 strengthen: three of every twenty numbers from 34361 in
// section 1, eight of every twenty from 34481 in section 2.
bool StrengthenedFirst(uint16_t Item) { return Item >= 34361 && Item <= 34463 && (Item - 34361) % 20 < 3; }
// Counted from 34481, offsets 0 to 7 of each twenty pass: 34488 (7) does, 34489 (8) does not,
// 34501 (20, remainder 0) does again. The upper end 34888 is offset 407, remainder 7, the last
// number of its group.
bool StrengthenedSecond(uint16_t Item) { return Item >= 34481 && Item <= 34888 && (Item - 34481) % 20 < 8; }

// The tag must have reached a threshold that depends on the number: 5 in the four listed spans, 3
// in 57001-57499. With a tag of 4, book 57001 is listed and 57701 is not.
bool RestorableBook(const TRoleBagEntry& e) {
  const uint16_t i = e.Item;
  if (In(i, {{33553, 33557}, {33624, 33635}, {33788, 33813}, {57701, 57900}})) return e.Wear >= 5;
  return i >= 57001 && i <= 57499 && e.Wear >= 3;
}

bool AncientWeapon(uint16_t Item) {
  return In(Item, {{18120, 18124}, {11180, 11184}, {14095, 14099}, {12181, 12185}, {15119, 15123}, {13105, 13109}});
}

// The order is part of the meaning: these rows carry no values, so the pick handler gets nothing
// but the position of the chosen name.
const char* const kProfessions[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿", "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};

// The four resources the owl looks for; their names are the game's own content.
const char* const kOwlOrders[] = {"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"};

// Called last, once the rows and handlers are set, because it also shows the list.
void ShowWugonList(TOzm_Form& f) {
  f.SetLineHeight(20);
  f.SetTextTop(58);
  f.ShowList(2);
}

// Answers Done, so the use counts as handled, and leaves the bag window as it is.
TFamilyResult RefusedInBattle() {
  Notice("战斗中不能使用此物品");
  return kDone;
}

}  // namespace

// Takes the item by number, fills the one shared dialog and hangs the pick and hover handlers on
// it. The handlers run after this function has returned; their captured reference stays good
// because it names the dialog object, not a local.
TPartResult UseChoiceListItem(const TItemUse& u) {
  const uint16_t item = u.Item;
  TOzm_Form* dialog = wb_OzmForm;
  if (In(item, {{37159, 37161}})) {
    if (!dialog) return kDone;
    TOzm_Form& f = Begin(*dialog, kWeapons, "请选择武器装备", false, 50, kBlue, kDark);
    f.SetTextTop(31);
    f.FContext = item;
    // Each of the three items looks at its own four bits of the weapon's value: 37159 shifts by 4,
    // 37160 by 8, 37161 by 12. With a value of 0x0300, 37160 reads 3 and lists the weapon, while
    // 37159 reads 0 and leaves it out.
    const int shift = 4 * (item - 37158);
    const auto fits = [shift](const TRoleBagEntry& e) { return ((e.Value >> shift) & 0xF) != 0; };
    AddEntries(f, 1, [&](const TRoleBagEntry& e) { return (StrengthenedFirst(e.Item) || Socketed(e.Item)) && fits(e); });
    AddEntries(f, 2, [&](const TRoleBagEntry& e) { return (StrengthenedSecond(e.Item) || Socketed(e.Item)) && fits(e); });
    f.FOnChoose = [&f](int32_t row) { f.PickEnchantTarget(row); };
    f.FOnHover = [&f](int32_t index) { f.ShowHoveredItem(index); };
    f.ShowList(2);
    Hide(u);
    return kDone;
  }
  if (In(item, {{37395, 37401}})) {
    if (!dialog) return kDone;
    TOzm_Form& f = Begin(*dialog, kWugon, "请选择武器装备", false, 0, kBlue, kDark);
    // Maps the seven items to hole classes 1 to 7: 37395 wants class 1, 37401 class 7. Only
    // equipment of exactly that class is listed.
    const int wanted = item - 37394;
    const auto take = [wanted](const TRoleBagEntry& e) {
      // The call needs this variable, but only the returned class is used here.
      int limit = 0;
      return GetEquipHoleClass(e.Item, limit) == wanted;
    };
    for (int s = 1; s <= 4; ++s) AddEntries(f, s, take);
    f.FOnChoose = [&f](int32_t row) { f.PickSwapEquipment(row); };
    f.FOnHover = [&f](int32_t index) { f.ShowHoveredItem(index); };
    ShowWugonList(f);
    Hide(u);
    return kDone;
  }
  if (item == 37402 || item == 58513) {
    if (!dialog) return kDone;
    TOzm_Form& f = Begin(*dialog, kWugon, "请选择要加洞装备", false, 0, kBlue, kDark);
    // The two items share look and hover but not the choice: 37402 lists everything with a hole
    // class from sections 1 to 4, 58513 only socketed items of section 1, and each has its own
    // pick handler.
    if (item == 37402) {
      const auto take = [](const TRoleBagEntry& e) {
        int limit = 0;
        return GetEquipHoleClass(e.Item, limit) != 0;
      };
      for (int s = 1; s <= 4; ++s) AddEntries(f, s, take);
      f.FOnChoose = [&f](int32_t row) { f.PickHoleClassEquipment(row); };
    } else {
      AddEntries(f, 1, [](const TRoleBagEntry& e) { return Socketed(e.Item); });
      f.FOnChoose = [&f](int32_t row) { f.PickHoleEquipment(row); };
    }
    f.FOnHover = [&f](int32_t index) { f.DrawHoleInfo(index); };
    // The picture number is kept in the dialog and looked up only while it is not yet positive, so
    // later uses skip the search.
    if (f.FHoverPicture <= 0) f.FHoverPicture = WidgetPaint().PictureNo("add004");
    ShowWugonList(f);
    Hide(u);
    return kDone;
  }
  if (In(item, {{37407, 37417}, {37419, 37419}, {37512, 37515}})) {
    if (dialog) dialog->ShowEquipmentPicker(item);
    Hide(u);
    return kDone;
  }
  if (item == 58520) {
    // The twenty manuals are counted by the window family before this list.
    if (!dialog) return kNext;
    RememberItem(u);
    TOzm_Form& f = Begin(*dialog, kWugon, "选 择 欲 合 定 的 宝 典", false, 0, kBlue, kDark);
    // These rows come from the table of manuals, not from the bag, so they have a number but no
    // value or tag; the pick handler cannot count on the other two arrays.
    for (const TManualRow& r : Manuals()) {
      f.AddOption(ItemName(r.Manual));
      f.FRowValues.push_back(r.Manual);
    }
    f.FOnChoose = [&f](int32_t row) { f.PickManualToBind(row); };
    ShowWugonList(f);
    // Unlike the other lists, this one answers Next after opening and leaves the bag window alone.
    return kNext;
  }
  if (item == 58522) {
    if (InBattle()) return RefusedInBattle();
    if (!dialog) return kDone;
    RememberItem(u);
    TOzm_Form& f = Begin(*dialog, kWugon, "选择欲还原的宝典或秘本", false, 0, kBlue, kDark);
    AddEntries(f, 3, RestorableBook);
    f.FOnChoose = [&f](int32_t row) { f.PickBookToRestore(row); };
    ShowWugonList(f);
    Hide(u);
    return kDone;
  }
  if (item == 58535) {
    if (InBattle()) return RefusedInBattle();
    if (!dialog || !wb_Role1) return kDone;
    TOzm_Form& f = Begin(*dialog, kWugon, "请选择加倍原料", false, 0, kBlue, kDark);
    std::set<uint16_t> seen;
    // Lists each material once, however many entries hold it; the row carries the value and tag of
    // the first one found. The insert stands last so that only items passing the other tests are
    // remembered, and 200 different numbers end the list before the general row cap does.
    AddEntries(f, 4, [&seen](const TRoleBagEntry& e) {
      return seen.size() < 200 && GetItemRecordIndex(e.Item) != 0 && GetItemRecord(e.Item).Kind == 34 &&
             seen.insert(e.Item).second;
    });
    f.FOnChoose = [&f](int32_t row) { itemprompts::PickDoubling(f, row); };
    ShowWugonList(f);
    Hide(u);
    return kDone;
  }
  if (item == 37300) {
    if (InBattle() || !dialog) return kDone;
    TOzm_Form& f = Begin(*dialog, kAdd007, ItemName(37300), true, 0, 1397, 31);
    AddEntries(f, 1, [](const TRoleBagEntry& e) { return GetSpecialItemKind(e.Item) == 2; });
    f.FItemTips = true;
    // Runs after the rows are in, since it copies them. It stops at the shorter of the two arrays,
    // so rows beyond the tip array get no tip.
    for (size_t k = 0; k < f.FRowValues.size() && k < f.FTipItems.size(); ++k)
      f.FTipItems[k] = {static_cast<int16_t>(f.FRowValues[k]), static_cast<uint16_t>(f.FRowValues2[k]),
                        static_cast<uint8_t>(f.FRowValues3[k])};
    f.FOnChoose = [&f](int32_t row) { itemprompts::PickGift(f, row); };
    // The clock is read inside the handler, so each hover gets the time of that moment and not the
    // time the list was opened.
    f.FOnHover = [&f](int32_t index) { itemprompts::NoteGiftHover(f, index, wb_NowTime); };
    f.SetLineHeight(20);
    f.SetTextTop(18);
    f.ShowList(2);
    return kDone;
  }
  if (item == 44097) {
    const TRoleEquipSlot* weapon = wb_Role1 ? &wb_Role1->FEquip[5] : nullptr;
    // The weapon must be worn in equipment slot 5; one lying in the bag does not count. This is
    // tested before the dialog, so the notice appears even without one.
    if (!weapon || !AncientWeapon(weapon->Item)) {
      Notice("尚未装备上古武器");
      return kDone;
    }
    if (!dialog) return kDone;
    TOzm_Form& f = Begin(*dialog, kAdd005, "上古武器属性", false, 0, kBlue, kDark);
    const auto& records = AttrWeaponTables().Weapons;
    for (size_t k = 0; k < records.size(); ++k) {
      if (records[k].Item != weapon->Item) continue;
      // The text function counts weapons from 1, the array from 0: the record at index 0 is asked
      // for as weapon 1. Each weapon gives two rows, and the search ends at the first match.
      f.AddOption(GetWeaponAttributeText2(static_cast<int>(k + 1), 1));
      f.AddOption(GetWeaponAttributeText2(static_cast<int>(k + 1), 2));
      break;
    }
    // The dialog stays open after a pick.
    f.FCloseOnChoose = false;
    f.FOnChoose = [&f](int32_t choice) { itemprompts::PickWeaponAttribute(f, choice); };
    f.SetLineHeight(39);
    f.SetTextTop(76);
    f.ShowList(1);
    return kDone;
  }
  if (item == 48024 || item == 48028) {
    if (InBattle()) return RefusedInBattle();
    if (!dialog) return kDone;
    RememberItem(u);
    TOzm_Form& f = Begin(*dialog, kAdd009, "请选择要装订的书类", false, 25, 31, 2113);
    f.AddOption("1.秘本");
    f.AddOption("2.宝典");
    f.FOnChoose = [&f](int32_t kind) { f.PickBookKind(kind); };
    f.SetTextTop(56);
    f.SetLineHeight(30);
    f.ShowList(1);
    Hide(u);
    return kDone;
  }
  if (item == 48033) {
    if (!dialog) return kDone;
    TOzm_Form& f = Begin(*dialog, kWugon, "职业种类", false, 0, kBlue, kDark);
    for (const char* name : kProfessions) f.AddOption(name);
    // The rows are only names, so the bag slot of the used item is kept here for the pick handler.
    f.FContext = u.Index;
    f.FOnChoose = [&f](int32_t profession) { f.PickProfession(profession); };
    ShowWugonList(f);
    Hide(u);
    return kDone;
  }
  if (item == 58384) {
    if (!dialog) return kDone;
    TOzm_Form& f = Begin(*dialog, kAdd001, "寻找资源", false, 15, kBlue, kDark);
    for (const char* name : kOwlOrders) f.AddOption(name);
    f.FOnChoose = [&f](int32_t option) { f.PickOwlOrder(option); };
    f.SetLineHeight(26);
    f.SetTextTop(58);
    f.ShowList(1);
    return kDone;
  }
  // An empty answer means the number is not taken here, which differs from the Next that item
  // 58520 gives after doing its work.
  return std::nullopt;
}

TPartResult UseListPopItem(const TItemUse& u) {
  const uint16_t item = u.Item;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // Without an own figure the map is 0, which passes the map test of item 58276.
  const uint16_t map = own ? static_cast<uint16_t>(own->GetMapNo()) : 0;
  // Shared ending of most rows below: build the list of this kind, hide the bag unless told not
  // to, answer Done. The data is the item number for some kinds and the bag slot for others, so
  // the two strings must not be swapped.
  const auto qor = [&u](uint8_t kind, const std::string& data, bool hide = true) {
    BuildQorListPop(0, kind, data);
    if (hide) Hide(u);
    return kDone;
  };
  const std::string number = std::to_string(item), index = std::to_string(u.Index);
  // Seven items in a row map to kinds 37 to 43: 28299 gives 37, 28305 gives 43.
  if (In(item, {{28299, 28305}})) return qor(static_cast<uint8_t>(37 + item - 28299), number);
  if (item == 37136 || item == 37137) return qor(item == 37136 ? 27 : 28, index);
  if (item == 37116) {
    if (InBattle() || !WeaponInFirstTable(20)) {
      Notice("请先装备上古武器");
      return kDone;
    }
    return qor(24, "", false);
  }
  if (In(item, {{37122, 37124}})) {
    if (InBattle()) return RefusedInBattle();
    return qor(25, number);
  }
  if (item == 37509) {
    StartSpecialBoxItem(u.Index);
    return qor(44, "");
  }
  if (item == 58521) {
    if (InBattle()) return RefusedInBattle();
    return qor(2, index);
  }
  if (item == 63011) return qor(10, "");
  // Tag and bag slot travel in one text, tag first: tag 3 in slot 12 becomes "3@12".
  if (item == 63036) return qor(11, std::to_string(u.Tag) + "@" + index);
  if (item == 63534) {
    if (own && own->FGroupId != 0) {
      Notice("组队状态下不可使用此物品");
      return kDone;
    }
    return qor(17, "");
  }
  if (item == 37284 || item == 37338) {
    if (TOzm_Form* dialog = wb_OzmForm) {
      if (item == 37284) itemprompts::ListDeityDevotion(*dialog);
      else itemprompts::ListDeityLevel(*dialog);
    }
    Hide(u);
    return kDone;
  }
  if (item == 58276) {
    if (InBattle()) return RefusedInBattle();
    if (map == 1744 || map == 1755) {
      Notice("特殊场景不能使用此物品");
      return kDone;
    }
    BuildOzmListPop(255, 121, "");
    Hide(u);
    return kDone;
  }
  if (item == 58414) {
    if (InBattle()) return kNext;
    BuildOzmListPop(255, 110, "");
    // This row goes through UseEntry after opening its list, where its neighbours only hide the
    // bag.
    UseEntry(u, true);
    return kDone;
  }
  if (item == 58099) {
    const uint16_t sect = wb_Role1 ? wb_Role1->GetSectId() : 0;
    // Sect 19, no sect (0) and numbers from 100 up pass; 1 to 18 and 20 to 99 are refused. A
    // missing role counts as 0 here and is stopped by the skill test that follows.
    if (sect != 19 && sect != 0 && sect < 100) {
      Notice("你不是恒山派");
      return kDone;
    }
    if (!wb_Role1 || wb_Role1->FBasicSkills[9].Level < 80) {
      Notice("基本医术必须80级以上");
      return kDone;
    }
    BuildOzmListPop(255, 102, "");
    Hide(u);
    return kDone;
  }
  return std::nullopt;
}
