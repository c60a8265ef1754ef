/*
 * Shows the recipes that a crafting code allows and the requirements of the selected one.
 * OpenForSkill has crafting::BuildRecipeList turn the code into rows, then keeps the result items
 * in FRecipeItems beside the texts in the list box, so one index serves both. The list box works
 * through the IRecipeListOwner methods, and ShowRecipeDetails copies the chosen record into
 * FRecipe and writes its lines. The recipe table must exist while records are looked up; Cancel
 * and the destructor both release it.
 */
#include "features/crafting/Fep_ComChooseForm2.h"

#include <utility>

#include "engine/tables/ItemTable.h"
#include "features/crafting/CraftChecks.h"
#include "features/crafting/RecipeListBuilder.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/crafting/CraftingState.h"

namespace {

// The simplified-character set has its own button pictures.
std::string CraftButtonKey(const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; }

Twb_Button* CraftButton(TFep_ComChooseForm2* Owner, int X, int Y, int W, const std::string& Key) {
  auto* b = new Twb_Button(Owner);
  b->SetBounds(X, Y, W, 20);
  SetButtonPicture(*b, Key);
  return b;
}

// The life skills in their order; the advanced and third tiers prefix their names.
constexpr const char* kCraftLifeSkills[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                              "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};

// The last digit of Code is dropped before the base is taken off: 190060 with base 19000 gives
// index 6, 炼铁. An index outside the eleven names shows the bare code instead.
std::string CraftLifeSkill(int32_t Code, int32_t Base, const char* Prefix) {
  const int32_t k = Code / 10 - Base;
  if (k < 0 || k > 10) return std::to_string(Code);
  return std::string(Prefix) + kCraftLifeSkills[k];
}

// A skill requirement's name and the separator before its level. Codes without a name
// of their own show the code.
std::pair<std::string, std::string> CraftSkillName(int32_t Code) {
  switch (Code) {
    case 1905: return {"恒山医术", " "};
    case 1906: return {"慈悲疗法", " "};
    case 100081: return {"基本毒术", " "};
    case 100091: return {"基本医术", " "};
    default: break;
  }
  if (Code >= 190000 && Code <= 199999) return {CraftLifeSkill(Code, 19000, ""), " "};
  if (Code >= 200000 && Code <= 209999) return {CraftLifeSkill(Code, 20000, "进阶"), " "};
  // This range and the next two share the prefix 进阶, so the mark before the level tells them
  // apart: code 210063 at level 3 reads 进阶炼铁(日)3.
  if (Code >= 210000 && Code <= 219999) return {CraftLifeSkill(Code, 21000, "进阶"), "(日)"};
  if (Code >= 220000 && Code <= 229999) return {CraftLifeSkill(Code, 22000, "进阶"), "(月)"};
  if (Code >= 230000 && Code <= 239999) return {CraftLifeSkill(Code, 23000, "进阶"), "(星)"};
  if (Code >= 240000 && Code <= 249999) return {CraftLifeSkill(Code, 24000, "进阶"), " "};
  // There is no upper bound here; a code such as 260000 gives index 1000, which CraftLifeSkill
  // shows as a number.
  if (Code >= 250000) return {CraftLifeSkill(Code, 25000, "三阶"), " "};
  return {std::to_string(Code), " "};
}

// The headquarters recipes name resources, not items.
std::string CraftResourceName(uint16_t Code) {
  switch (Code) {
    case 36001: return "金钱";
    case 44007: return "石头";
    case 44014: return "钢铁";
    case 44156: return "木材";
    case 44157: return "炭火";
    default: return std::to_string(Code);
  }
}

// Ten columns, the width of 需要原料: with its colon and space when a Chinese character takes two, so
// further lines align under the first.
const std::string kCraftIndent(10, ' ');

}  // namespace

// A record without a result gives no lines, which is how an item without a recipe ends up with an
// empty box.
std::vector<std::string> RecipeRequirementLines(const CraftRecipe& R) {
  std::vector<std::string> lines;
  if (R.ResultItem == 0) return lines;
  lines.push_back(std::to_string(R.Level) + " 级");
  const bool headquarters = R.ResultItem >= 49001 && R.ResultItem <= 49499;
  // The first material with a count of 0 ends the list, so filled slots must come first in the
  // record. The skills below follow the same rule with a level of 0.
  for (int k = 0; k < 5 && R.Materials[k].Count != 0; ++k) {
    const TCraftMaterial& m = R.Materials[k];
    const std::string name = headquarters ? CraftResourceName(m.Item) : KnownItemName(m.Item);
    lines.push_back((k == 0 ? "需要原料: " : kCraftIndent) + name + "x" + std::to_string(m.Count));
  }
  for (int k = 0; k < 2 && R.Skills[k].Level != 0; ++k) {
    const auto [name, separator] = CraftSkillName(R.Skills[k].Code);
    lines.push_back((k == 0 ? "需要技能: " : kCraftIndent) + name + separator + std::to_string(R.Skills[k].Level));
  }
  if (R.Facility != 0 && R.OrgRank != 0) lines.push_back("组织位阶: " + std::to_string(R.OrgRank));
  return lines;
}

TFep_ComChooseForm2::TFep_ComChooseForm2() {
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("Get003");
  SetBounds(290, 64, 411, 368);
  FRecipeList = new TFep_ListBox3(this);
  FRecipeList->Owner = this;
  FRecipeList->SetAutoSize(false);
  FRecipeList->SetBounds(40, 44, 180, 260);
  FRecipeList->SetRowHeight(18);
  FRequirements = new TFep_ListBox4(this);
  FRequirements->SetAutoSize(false);
  FRequirements->SetBounds(180, 154, 200, 150);
  FRequirements->SetRowHeight(18);
  FCraftButton = CraftButton(this, 96, 327, 48, CraftButtonKey("ivt003"));
  FCraftButton->OnPress = [this](TShiftState, int) { Craft(); };
  FAutoCraftButton = CraftButton(this, 178, 327, 48, CraftButtonKey("ato001"));
  FAutoCraftButton->OnPress = [this](TShiftState, int) { AutoCraft(); };
  FCancelButton = CraftButton(this, 260, 327, 48, CraftButtonKey("ivt004"));
  FCancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
  FPageUpButton = CraftButton(this, 357, 43, 17, "Scr001");
  FPageUpButton->OnPress = [this](TShiftState, int) { PageUp(); };
  FPageDownButton = CraftButton(this, 357, 305, 17, "Scr002");
  FPageDownButton->OnPress = [this](TShiftState, int) { PageDown(); };
  if (!wb_ComPos) EnsureComPos();
}

// The window may go without Cancel, for instance after a craft, so the table is released here too.
TFep_ComChooseForm2::~TFep_ComChooseForm2() {
  ForgetSessionWindow(this, &TCraftingState::wb_ComChooseForm2);
  FreeComPos();
}

// The code is kept in 16 bits, so callers must pass a value up to 65535.
void TFep_ComChooseForm2::OpenForSkill(int32_t Code) {
  FOpeningCode = static_cast<uint16_t>(Code);
  BuildRecipeList(FOpeningCode);
  FRowBytes.fill(0);
  // Rows are filled from the front without gaps, so the first 0 item marks the end of the list.
  for (size_t i = 0; i < FRecipeItems.size() && FRecipeItems[i] != 0; ++i) FRowBytes[i] = ItemStackByte(FRecipeItems[i]);
}

void TFep_ComChooseForm2::BuildRecipeList(uint16_t Code) {
  // Modal at once; the window itself shows from the next frame, as its openers queue it
  // (taking the focus here would show it before the frame is over).
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
  // Everything tied to the previous list is cleared first, so a reopened window cannot keep a
  // selection or record from another code.
  FRecipeItems.fill(0);
  FRecipeList->Clear();
  FRecipeList->Selected = -1;
  FPage = 0;
  FShownIndex = 255;
  FSelectedItem = 0;
  FSelectedRecipe = 0;
  FRecipe = CraftRecipe{};
  FRequirements->Clear();
  // The current cursor file goes in as the fallback, so a code without a cursor of its own keeps
  // the one already set.
  const TRecipeList list = crafting::BuildRecipeList(Code, EnsureComPos(), FWorkCursorFile);
  // FRecipeItems has kRecipeRows entries, so the builder's kMaxRows must not exceed that number.
  for (size_t i = 0; i < list.Rows.size(); ++i) {
    FRecipeItems[i] = list.Rows[i].Item;
    FRecipeList->AddItem(list.Rows[i].Text);
  }
  FWorkCursorFile = list.CursorFile;
  FMaterialsWaived = list.MaterialsWaived;
  // A negative ShownSkill leaves FToolKind alone, which preserves the 8 set by the class window
  // for weapon tools.
  if (list.ShownSkill >= 0 && GameContext().Role()) GameContext().Role()->FToolKind = static_cast<uint8_t>(list.ShownSkill);
}

void TFep_ComChooseForm2::ShowRecipeDetails(uint16_t Item) {
  FSelectedItem = Item;
  FSelectedRecipe = wb_ComPos ? wb_ComPos->RecipeOf(Item) : 0;
  // A nonzero recipe number implies that wb_ComPos is not null, so the table is read only after
  // that test. The record is copied, and FRecipe stays valid once the table is freed.
  FRecipe = FSelectedRecipe != 0 ? wb_ComPos->Record(FSelectedRecipe) : CraftRecipe{};
  FRequirements->Clear();
  for (const std::string& line : RecipeRequirementLines(FRecipe)) FRequirements->AddItem(line);
}

// Notes the row and item without loading the record; FRecipe and the requirement lines change
// through ShowRecipe.
void TFep_ComChooseForm2::SetCurrentRecipe(int32_t Row, uint16_t Item) {
  FShownIndex = Row;
  FSelectedItem = Item;
}

uint16_t TFep_ComChooseForm2::RecipeItemNo(int32_t Row) const {
  return Row >= 0 && Row < kRecipeRows ? FRecipeItems[static_cast<size_t>(Row)] : 0;
}

// Despite its name this returns the row's description byte from the item table, not a number of
// recipes.
uint8_t TFep_ComChooseForm2::RecipeCount(int32_t Row) const {
  return Row >= 0 && Row < kRecipeRows ? FRowBytes[static_cast<size_t>(Row)] : 0;
}

// Pages count from 0, and a full last page must not open an empty one: 14 rows give 0, 15 give 1
// and 28 still give 1.
int32_t TFep_ComChooseForm2::LastPage() const {
  const auto n = static_cast<int32_t>(FRecipeList->Items.size());
  if (n == 0) return 0;
  return n % kRowsPerPage != 0 ? n / kRowsPerPage : n / kRowsPerPage - 1;
}

void TFep_ComChooseForm2::PageDown() {
  if (FPage >= LastPage()) return;
  ++FPage;
  // Selected counts within the page, so keeping it would point at a different recipe after the
  // turn.
  FRecipeList->Selected = -1;
}

void TFep_ComChooseForm2::PageUp() {
  if (FPage <= 0) return;
  FRecipeList->Selected = -1;
  --FPage;
}

// The role's tool kind and the running flag of wb_HighLevelSkill are cleared as well, so neither
// outlasts the crafting visit.
void TFep_ComChooseForm2::Cancel() {
  FreeComPos();
  if (GameContext().Role()) {
    if (wb_Cursor && wb_Cursor->ShortcutSlot != 255) GameContext().Role()->BindShortcutItem(wb_Cursor->ShortcutSlot);
    GameContext().Role()->FToolKind = 0;
  }
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning = 0;
  Leave();
}

void TFep_ComChooseForm2::Leave() {
  DismissSessionWindow(this, &TCraftingState::wb_ComChooseForm2);
}

void TFep_ComChooseForm2::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TFep_ComChooseForm2::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // The requirements show only for a selected row that is in the list.
  const int32_t index = FPage * kRowsPerPage + FRecipeList->Selected;
  FRequirements->SetVisible(FRecipeList->Selected >= 0 && index < static_cast<int32_t>(FRecipeList->Items.size()));
  Paint();
  // Transparent parts of the picture do not take the mouse. Hover is set before the children are
  // drawn, so a child under the mouse can still claim it.
  if (WidgetPaint().IsOpaqueAt(Picture, Handler.MouseX - Left, Handler.MouseY - Top)) Handler.Hover = this;
  DrawChildren(Handler);
}

void OpenComChooseForm2(int32_t Code) {
  if (!OpenSessionWindow(&TCraftingState::wb_ComChooseForm2)) return;
  SessionSlot(&TCraftingState::wb_ComChooseForm2)->OpenForSkill(Code);
  if (wb_MenuHandler) wb_MenuHandler->ShowLater(SessionSlot(&TCraftingState::wb_ComChooseForm2));
}
