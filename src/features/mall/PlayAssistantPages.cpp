// The play assistant's move-map, craft, switch and study pages.
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/tables/Fep_ComPos.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/PlugIn_Common.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/mall/PlayAssistantWidgets.h"
#include "net/requests/CardsRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/PlugInMove.h"
#include "text/LocaleText.h"
#include "ui/CheckBox.h"
#include "ui/DropList.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/TabStrip.h"
#include "ui/TreeList.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {
// The headquarters craft list; the first eleven are listed but never crafted.
const std::vector<uint16_t> kCraftItems{49053, 49054, 49055, 49056, 49057, 49058, 49059, 49060, 49061,
                                        49062, 49063, 49009, 49010, 49011, 49012, 49013, 49014, 49015,
                                        49016, 49017, 49018, 49019, 49020, 49021, 49022, 49025, 49026,
                                        49064, 49065, 49066, 49067, 49068, 49069, 49070};
constexpr uint16_t kFirstListedOnly = 49053, kLastListedOnly = 49063;
// 木材, 石头, 钢铁, 炭火 in the order of PlugInMaterialNames.
const std::array<uint16_t, 4> kMaterialItems{37155, 37152, 37154, 37153};
// The organisation position a craft may ask for that a member without a seat passes.
constexpr int32_t kSeatlessPosition = 5;
constexpr int kFastWalkOn = 12, kFastWalkOff = 13;



}  // namespace

// ---- Move-map list ----

void TForm3::BuildMovePage() {
  // Keeps the tree and the three value labels in members because TreeView1DblClick, TreeUnlockTick
  // and ShowOwnPlace use them later. The place table is loaded last, when the tree exists to
  // receive it; a failed load or an empty table leaves the tree empty and the rest of the page
  // usable.
  Twb_Panel* page = TabSheet2;
  TreeView1 = new Twb_TreeList(page);
  TreeView1->SetBounds(16, 24, 321, 337);
  TreeView1->Indent = 19;
  TreeView1->OnDblClick = [this] { TreeView1DblClick(); };
  AssistantLabel(page, 350, 24, "目前场景:");
  Label22 = AssistantLabel(page, 430, 24, "");
  AssistantLabel(page, 350, 48, "X轴:");
  Label25 = AssistantLabel(page, 430, 48, "");
  AssistantLabel(page, 350, 72, "Y轴:");
  Label27 = AssistantLabel(page, 430, 72, "");
  AssistantEdit(page, 350, 100, 180, LocalText("地点说明"), false);
  new TPlugInButton(page, 350, 126, 100, LocalText("记录此地点"));
  AssistantLabel(page, 350, 160, "场景:");
  AssistantEdit(page, 400, 158, 80, "0", false);
  AssistantLabel(page, 350, 184, "X轴:");
  AssistantEdit(page, 400, 182, 80, "0", false);
  AssistantLabel(page, 350, 208, "Y轴:");
  AssistantEdit(page, 400, 206, 80, "0", false);
  auto* fly = new TPlugInButton(page, 350, 236, 80, LocalText("直接飞"));
  fly->SetEnabled(false);
  auto* move = new TPlugInButton(page, 440, 236, 80, LocalText("移动"));
  move->SetVisible(false);
  if (FMoveTable->Load(wb_DataFolder + "dat\\PlugIn_MoveMap.dat") && !FMoveTable->Records.empty()) BuildMoveTree();
}

// Can be called before the page is built or before the player's own figure exists; it then leaves
// the labels unchanged.
void TForm3::ShowOwnPlace() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || !Label22 || !Label25 || !Label27) return;
  // The panel's coordinates line reads the same position.
  Label22->SetCaption(std::to_string(own->GetMapNo()));
  Label25->SetCaption(std::to_string(own->FX));
  Label27->SetCaption(std::to_string(own->FY));
}

// Adds one node per record in table order, so a node's number equals its record's index.
// TreeView1DblClick depends on that when it looks up the selected record: skipping or sorting
// records here would send the player to another place.
void TForm3::BuildMoveTree() {
  int32_t heading = 0;
  for (size_t i = 0; i < FMoveTable->Records.size(); ++i) {
    MoveMapRecord& r = FMoveTable->Records[i];
    r.Index = static_cast<int32_t>(i);
    // Name[0] holds the length and the characters start at Name[1]; no terminating zero is relied
    // on.
    const std::string name(reinterpret_cast<const char*>(r.Name + 1), r.Name[0]);
    if (r.IsGroup != 0) {
      TreeView1->Add(-1, name);
      // Later places hang under this node until the next heading: with headings at records 0 and
      // 5, records 1 to 4 go under node 0 and record 6 under node 5.
      heading = static_cast<int32_t>(i);
    } else {
      // Before the first heading the place is a top node of its own.
      TreeView1->Add(heading < static_cast<int32_t>(i) ? heading : -1, name);
    }
  }
}

// Asks for a move to the selected place. Headings, an empty selection and a locked tree are
// ignored.
void TForm3::TreeView1DblClick() {
  const int32_t i = TreeView1->Selected();
  if (i < 0 || i >= static_cast<int32_t>(FMoveTable->Records.size())) return;
  const MoveMapRecord& r = FMoveTable->Records[static_cast<size_t>(i)];
  // The tree is locked (disabled) for a while after each move asked for.
  if (r.IsGroup != 0 || !TreeView1->Enabled) return;
  // Start of the lock that TreeUnlockTick measures.
  FTreeMark = wb_NowTime;
  // BuildMoveTree stores each record's own position in Index, so a mismatch means the record does
  // not belong to this node, and no move is asked for.
  if (r.Index != i) return;
  // Locked before the send, so the wait applies even when the request is dropped for an
  // out-of-range number.
  TreeView1->SetEnabled(false);
  try {
    SendPlugInMove(i, static_cast<uint32_t>(r.Target1), static_cast<uint32_t>(r.Target2),
                   static_cast<uint32_t>(r.Target3));
  } catch (const std::out_of_range&) {
    // A map number past 16 bits is not sent.
  }
}

// Must be called regularly: the double-click disables the tree, and this opens it again on the
// first call at least kTreeLockMs after FTreeMark.
void TForm3::TreeUnlockTick() {
  if (!TreeView1->Enabled && static_cast<int32_t>(wb_NowTime - FTreeMark) >= static_cast<int32_t>(kTreeLockMs))
    TreeView1->SetEnabled(true);
}

// ---- Headquarters craft and donations ----

void TForm3::BuildCraftPage() {
  // Lays out the craft group and the two donation groups, then connects them. The tick box, item
  // list and speed field made here are what AutoCraftTick reads, and the two count labels are
  // written by OnCraftAnswer and OnCraftFailed.
  Twb_Panel* page = ts1;
  grp1 = new Twb_Panel(page, 48, 16, 449, 145, LocalText("总坛合成物品"));
  chk1 = AssistantCheck(grp1, 16, 52, "开始自动合成", 100);
  cbb1 = new Twb_DropList(grp1);
  cbb1->SetBounds(117, 51, 130, 18);
  // One entry per item in array order, since AutoCraftTick uses the list's index directly as an
  // index into kCraftItems.
  for (uint16_t item : kCraftItems) cbb1->AddItem(LocalText(KnownItemName(item)));
  cbb1->SetItemIndex(0);
  AssistantLabel(grp1, 255, 53, "合成速度：");
  edt1 = AssistantEdit(grp1, 321, 51, 60, "", true);
  AssistantLabel(grp1, 385, 53, "毫秒");
  lbl10 = AssistantLabel(grp1, 88, 92, "成功：0");
  lbl11 = AssistantLabel(grp1, 211, 92, "失败：0");
  grp2 = new Twb_Panel(page, 63, 208, 169, 113, LocalText("捐物资"));
  cbb2 = new Twb_DropList(grp2);
  cbb2->SetBounds(16, 24, 90, 18);
  for (const char* name : PlugInMaterialNames) cbb2->AddItem(LocalText(name));
  cbb2->SetItemIndex(0);
  lbl12 = AssistantLabel(grp2, 110, 26, "数量");
  Edit16 = AssistantEdit(grp2, 16, 64, 60, "", true);
  btn1 = new TPlugInButton(grp2, 90, 62, 50, LocalText("捐"));
  grp3 = new Twb_Panel(page, 300, 210, 169, 113, LocalText("捐钱给组织"));
  btn2 = new TPlugInButton(grp3, 16, 30, 60, LocalText("捐钱"));
  btn3 = new TPlugInButton(grp3, 90, 30, 60, LocalText("领钱"));
  edt2 = AssistantEdit(grp3, 16, 70, 120, "", true);
  // Unticking ends the automatic craft for good: later answers leave the page alone.
  chk1->OnChange = [this] {
    if (!chk1->Checked) FCraftItem = 0;
  };
  // The list handlers are attached after the lists are filled, so the initial selections run
  // neither cbb1Change nor ShowMaterialCount.
  cbb1->OnChange = [this] { cbb1Change(); };
  cbb2->OnChange = [this] { ShowMaterialCount(); };
  btn1->OnClick = [this] { btn1Click(); };
  btn2->OnClick = [this] { btn2Click(); };
  btn3->OnClick = [this] { btn3Click(); };
}

// Called repeatedly; crafts at most once per typed interval. A craft goes out when the box is
// ticked, the speed is high enough and the chosen item is not one of the listed-only ones.
void TForm3::AutoCraftTick() {
  const int32_t typed = EditValue(edt1);
  // The minimum merely paces the checks here. A typed value below it still crafts nothing, because
  // the test further down uses the value as typed.
  const int32_t speed = typed < kMinCraftSpeed ? kMinCraftSpeed : typed;
  if (static_cast<int64_t>(wb_NowTime - FCraftMark) < speed) return;
  // Renewed before the remaining checks, so an interval in which nothing can be crafted counts as
  // used, and the next check comes a full interval later.
  FCraftMark = wb_NowTime;
  if (!chk1->Checked || edt1->Text.empty() || typed < kMinCraftSpeed) return;
  const int32_t at = cbb1->ItemIndex();
  if (at < 0) return;
  const uint16_t item = kCraftItems[static_cast<size_t>(at)];
  // The box stays ticked for these items, and no request is sent.
  if (item >= kFirstListedOnly && item <= kLastListedOnly) return;
  FCraftItem = item;
  CraftChosenItem();
}

// Turns FCraftItem into a recipe, checks the organisation rank and sends the request. With no item
// set it unticks the box instead.
void TForm3::CraftChosenItem() {
  if (FCraftItem == 0) {
    chk1->SetChecked(false);
    return;
  }
  const TFep_ComPos& recipes = EnsureComPos();
  const uint16_t recipe = recipes.RecipeOf(static_cast<uint16_t>(FCraftItem));
  // Recipe 0 means the table has none for this item, so nothing is sent.
  if (recipe == 0) return;
  const uint16_t required = recipes.Record(recipe).OrgRank;
  // A requirement of 0 lets everyone pass and skips the rank check.
  if (required != 0) {
    // A smaller number is a higher position, and -1 stands for no seat or no organisation manager.
    // With a requirement of 3, position 2 passes while 4 and -1 are refused; with a requirement of
    // 5, -1 passes as well.
    const int32_t own = SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() : -1;
    if ((own == -1 && required < kSeatlessPosition) || (own != -1 && own > required)) {
      AddNotice("组织位阶不够", 0);
      return;
    }
  }
  GameContext().Send(SendAssistantCraft, 3, recipe);
}

// Maps the list position to an item number, so cbb2 must be filled in the order of kMaterialItems.
// Returns 0 when nothing is selected, which the callers treat as no material.
uint16_t TForm3::SelectedMaterialNumber() const {
  const int32_t at = cbb2->ItemIndex();
  return at >= 0 && at < static_cast<int32_t>(kMaterialItems.size()) ? kMaterialItems[static_cast<size_t>(at)] : 0;
}

// Shows 0 when no material is selected or there is no role, so an old count does not stay on the
// label.
void TForm3::ShowMaterialCount() {
  const uint16_t material = SelectedMaterialNumber();
  ShowCount(lbl12, material && GameContext().Role() ? GameContext().Role()->CountBagItem(material) : 0);
}

// Donates the material piece by piece, up to the typed quantity or the number held, whichever is
// smaller. An empty field, a quantity of 0 or less, or an empty stock does nothing.
void TForm3::btn1Click() {
  if (Edit16->Text.empty()) return;
  const int32_t qty = EditValue(Edit16);
  const uint16_t material = SelectedMaterialNumber();
  if (qty <= 0 || material == 0 || !GameContext().Role()) return;
  // Read once, before the loop. The label then counts down from this number instead of counting
  // the bag again: holding 5 and giving 3 shows 4, 3 and 2.
  const int32_t held = GameContext().Role()->CountBagItem(material);
  if (held <= 0) return;
  for (int32_t i = 0; i < held && i < qty; ++i) {
    GameContext().Role()->UseFirstBagItem(1, material);
    ShowCount(lbl12, held - i - 1);
  }
}

// Hands the typed amount to the organisation manager; an empty field or a session without a
// manager does nothing. btn3Click follows the same path for withdrawing.
void TForm3::btn2Click() {
  if (!edt2->Text.empty() && SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->OnDonateEntered(true, EditValue(edt2));
}

void TForm3::btn3Click() {
  if (!edt2->Text.empty() && SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->OnWithdrawEntered(true, EditValue(edt2));
}

// Choosing another item stops the automatic craft and restarts both counts, so the numbers shown
// belong to one item. The labels are reset together with the counters, because the answer handlers
// rewrite a label only when its counter changes.
void TForm3::cbb1Change() {
  chk1->SetChecked(false);
  lbl10->SetCaption(LocalText("成功：0"));
  lbl11->SetCaption(LocalText("失败：0"));
  FCraftSuccess = FCraftFailure = 0;
}

// Applies a craft answer to the page. While FCraftItem is 0 no automatic craft is running, so
// answers to crafts started elsewhere do not alter the counts.
void TForm3::OnCraftAnswer(uint8_t result) {
  if (FCraftItem == 0) return;
  switch (result) {
    // These four results end the automatic craft by unticking the box; 104 counts as a success.
    // Any other result changes nothing, and the next interval tries again.
    case 41:
    case 68:
    case 105:
    case 106: chk1->SetChecked(false); break;
    case 104:
      ++FCraftSuccess;
      lbl10->SetCaption(LocalText("成功：") + std::to_string(FCraftSuccess));
      break;
    default: break;
  }
}

// Failures arrive through this separate call, not as a result code in OnCraftAnswer, and leave the
// box ticked.
void TForm3::OnCraftFailed() {
  if (FCraftItem == 0) return;
  ++FCraftFailure;
  lbl11->SetCaption(LocalText("失败：") + std::to_string(FCraftFailure));
}

// ---- Switch and study pages ----

void TForm3::BuildSwitchPages() {
  // Builds the switch page and the study page. Controls that other methods need are kept in
  // members; the rest live as children of their panels. Within a group, y runs down the column, so
  // adding a caption moves everything below it.
  Twb_Panel* fight = TabSheet3;
  auto* encounter = new Twb_Panel(fight, 8, 8, 170, 190, LocalText("遇敌功能"));
  const char* modes[] = {"正常遇敌", "原地遇敌", "一步遇敌", "不遇敌", "快速遇敌"};
  int32_t y = 20;
  for (const char* mode : modes) {
    auto* radio = new Twb_RadioButton(encounter);
    radio->SetBounds(10, y, 140, 16);
    radio->SetCaption(LocalText(mode));
    y += 22;
  }
  // After five modes of 22 pixels y is 130, so these two boxes sit at 130 and 152.
  AssistantCheck(encounter, 10, y, "战斗逃离", 140);
  AssistantCheck(encounter, 10, y + 22, "被P逃离", 140);
  auto* general = new Twb_Panel(fight, 186, 8, 170, 340, LocalText("普通功能"));
  const char* switches[] = {"快速修炼", "快速聚气", "快速行走",   "瞬移(不断线)", "Npc点穴", "GM看世界", "总坛特攻穿透",
                            "战斗快退", "穿跃",     "PK休息",     "隐形",         "海上防追杀", "自动修内"};
  y = 20;
  // The loop runs over GeneralSwitches and indexes the captions with the same i, so switches needs
  // at least as many entries as that array.
  for (size_t i = 0; i < GeneralSwitches.size(); ++i) {
    GeneralSwitches[i] = AssistantCheck(general, 10, y, switches[i], 150);
    y += 22;
  }
  // CheckBox14 is the third general switch under a second name. Reordering the captions without
  // changing this index would tie SendFastWalk to another switch.
  CheckBox14 = GeneralSwitches[2];
  CheckBox14->OnChange = [this] { SendFastWalk(); };
  Button6 = new TPlugInButton(general, 10, y + 4, 90, LocalText("清除设定"));
  Button6->OnClick = [this] { Button6Click(); };
  auto* special = new Twb_Panel(fight, 364, 8, 180, 340, LocalText("特殊功能"));
  const char* specials[] = {"快速出招", "战斗瞬移A(移动不卡画面)", "战斗瞬移B", "Npc防追杀", "无敌烙跑",
                            "流血无效", "混乱无效",               "封穴无效",  "麻痹无效"};
  y = 20;
  for (const char* s : specials) {
    AssistantCheck(special, 10, y, s, 165);
    y += 22;
  }
  AssistantLabel(special, 10, y, "战斗移动速度调整");
  AssistantLabel(special, 10, y + 20, "数值越高移动速度越快");
  ComboBox8 = new Twb_DropList(special);
  ComboBox8->SetBounds(10, y + 42, 120, 18);
  auto* quick = new Twb_Panel(fight, 8, 206, 170, 142, LocalText("快出调整"));
  for (size_t i = 0; i < QuickRadios.size(); ++i) {
    auto* radio = new Twb_RadioButton(quick);
    radio->SetBounds(10 + 31 * static_cast<int32_t>(i), 20, 30, 16);
    radio->SetCaption(std::to_string(i + 1));
    QuickRadios[i] = radio;
  }
  ComboBox9 = new Twb_DropList(quick);
  ComboBox9->SetBounds(10, 44, 70, 18);
  ComboBox10 = new Twb_DropList(quick);
  ComboBox10->SetBounds(90, 44, 70, 18);
  Label33 = AssistantLabel(quick, 10, 72, "快速调整项内，数值越低，速度越\r快，请自行配合电脑速度微调");

  Twb_Panel* study = TabSheet5;
  auto* games = new Twb_Panel(study, 8, 8, 250, 200, LocalText("小游戏过关"));
  const char* gameNames[] = {"拼图", "抓麻雀", "骑神雕", "找错误", "比快刀", "气功打鱼", "下楼梯", "点穴",
                             "接人", "刺苍蝇", "比内力", "切纸",   "闪身",   "抓毒物",   "刺字",   "杀刺客"};
  for (size_t i = 0; i < std::size(gameNames); ++i) {
    // Two columns, filled row by row: i = 5 goes to column 1, row 2, at left 125 and top 62.
    Twb_CheckBox* box = AssistantCheck(games, 10 + static_cast<int32_t>(i % 2) * 115, 20 + static_cast<int32_t>(i / 2) * 21,
                                  gameNames[i], 110);
    box->SetEnabled(false);
  }
  auto* selfStudy = new Twb_Panel(study, 266, 8, 280, 130, LocalText("武功自修（可单人自修玉女心经）"));
  CheckBox51 = AssistantCheck(selfStudy, 10, 22, "自修中..", 90);
  ComboBox16 = new Twb_DropList(selfStudy);
  ComboBox16->SetBounds(105, 20, 160, 18);
  ComboBox16->OnChange = [this] {
    FillStudyArts();
    CheckBox51->SetChecked(false);
  };
  AssistantCheck(selfStudy, 10, 50, "没学点时，自动吃大,中,小记忆\r天书（满）", 260);
  AssistantCheck(selfStudy, 10, 80, "每一小时自动雇佣书童", 200);
  auto* quiz = new Twb_Panel(study, 8, 216, 250, 90, LocalText("猜谜"));
  AssistantLabel(quiz, 10, 20, "请在猜谜前,先勾选,即可自\r动答题")->SetEnabled(false);
  AssistantCheck(quiz, 10, 60, "答对题数：0", 150)->SetEnabled(false);
  auto* trade = new Twb_Panel(study, 266, 146, 280, 70, LocalText("交易之道"));
  AssistantCheck(trade, 10, 22, "练习交易之道", 120)->SetEnabled(false);
  AssistantEdit(trade, 135, 20, 60, "", true)->SetEnabled(false);
  AssistantLabel(trade, 10, 44, "预设5000毫秒=5秒")->SetEnabled(false);
  // Skill-book study: shown, and disabled like the other study controls.
  auto* books = new Twb_Panel(study, 266, 224, 280, 120, LocalText("研读进阶技能书"));
  Label51 = AssistantLabel(books, 10, 18, "使用前，先选择好系与要研究的技\r能，再点选开始(可配合自修或其\r他情况使用)");
  ComboBox14 = new Twb_DropList(books);
  ComboBox14->SetBounds(10, 68, 125, 18);
  ComboBox15 = new Twb_DropList(books);
  ComboBox15->SetBounds(145, 68, 125, 18);
  CheckBox54 = AssistantCheck(books, 10, 94, "开始研读进阶技能书", 200);
  for (Twb_GrBasic* w : std::initializer_list<Twb_GrBasic*>{Label51, ComboBox14, ComboBox15, CheckBox54}) w->SetEnabled(false);
}

// CheckBox14 is cleared too, as it is one of the general switches.
void TForm3::Button6Click() {
  for (Twb_CheckBox* box : GeneralSwitches) box->SetChecked(false);
}

// Reads the box itself, so one handler serves ticking and unticking. Without a request sender
// nothing goes out.
void TForm3::SendFastWalk() {
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendUseForce(*rq, CheckBox14->Checked ? kFastWalkOn : kFastWalkOff, 0);
}

// Lists the role's martial arts by name. Clearing comes first, so a missing role or art manager
// leaves an empty list with no selection rather than the old names.
void TForm3::FillStudyArts() {
  ComboBox16->Items.clear();
  ComboBox16->SetItemIndex(-1);
  if (!GameContext().Role() || !wb_KFManager) return;
  // Records with art number 0 are passed over, so a position in this list need not equal the
  // position in FArts.
  for (const TRoleArtRecord& art : GameContext().Role()->FArts)
    if (art.ArtNo != 0) ComboBox16->AddItem(LocalText(wb_KFManager->GetArtName(art.ArtNo, 0)));
  ComboBox16->SetItemIndex(0);
}
