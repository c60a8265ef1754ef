/*
 * Runs an alchemy order from the explanation window to the last product. The order itself (grade,
 * treasure, count) is kept in the session's high-level skill, while the running product's clock
 * and its keep-going mark belong to the furnace window, so a window made anew can take the order
 * up again. SelectGrade and OnCountEntered check and store an order, and StartRefining sends one
 * product's request. From there the server's messages drive it through the functions at the end:
 * one starts the clock, another asks for the next product. Tick watches the clock from Draw.
 */
#include "features/houses/GoldStoveForm.h"

#include <array>

#include "engine/tables/Fep_ComPos.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "features/houses/AlchemyRules.h"
#include "features/houses/ServiceRoomsState.h"
#include "features/houses/ServiceWindowKit.h"
#include "hud/NoteForm.h"
#include "items/Ozm_Form.h"
#include "net/requests/HousesRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"
#include "world/WorldState.h"

using service_rooms::BringModal;
using service_rooms::EndWindow;
using service_rooms::MadeWindow;

namespace {

constexpr uint16_t kStoveText = 31;
constexpr int32_t kStoveRefineCursor = 89;
constexpr const char* kStoveCursorFile = "cursor\\Cur64_02.ani";

// The pictures with lettering have a second version for Simplified Chinese, named with an "s" at
// the end: "gstove4" becomes "gstove4s".
std::string StoveKey(const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; }

uint8_t StoveAlchemyKind() {
  const TServiceRoomsState* s = ServiceRoomsState();
  // A session without this state reads as kind 0, the same as a character without alchemy: Confirm
  // then refuses to open the furnace.
  return s ? s->AlchemyKind : 0;
}

bool StoveServant() { return SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FServant != 0; }

// The practice switch lets alchemists of level 20 or less refine without materials.
bool StovePracticeFree() {
  const TServiceRoomsState* s = ServiceRoomsState();
  return s && s->PracticeSwitch != 0 && GameContext().Role() && GameContext().Role()->FAlchemyLevel <= 20;
}

bool StovePrivileged() {
  const TServiceRoomsState* s = ServiceRoomsState();
  if (s && s->AlchemyPrivilege != 0) return true;
  if (!GameContext().Role()) return false;
  for (const TRoleEquipSlot& e : GameContext().Role()->FEquip)
    if (e.Item == alchemy::kPrivilegeRing) return true;
  return false;
}

// Takes back the refining cursor that StartRefining sets.
void StoveCursorOff() {
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(0);
  wb_Cursor->SetActionMode(0);
}

const std::array<const char*, alchemy::kGrades> kStoveGradeNames{
    "第一级虚拟宝物", "第二级虚拟宝物", "第三级虚拟宝物", "第四级虚拟宝物", "第五级虚拟宝物", "第六级虚拟宝物"};

}  // namespace

// ---- The explanation ----

Twix_ExplainForm::Twix_ExplainForm() {
  SetBounds(240, 30, 317, 449);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("lote04");
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(126, 392, 48, 20);
  SetButtonPicture(*FOkButton, StoveKey("flw002"));
  FOkButton->OnPress = [this](TShiftState, int) { Confirm(); };
}

Twix_ExplainForm::~Twix_ExplainForm() {
  ForgetSessionWindow(this, &THousesState::wb_ExplainForm);
}

void Twix_ExplainForm::Confirm() {
  if (StoveAlchemyKind() != 0) OpenGoldStove();
  else note_form::Notice("无炼金术技能 无法使用此工具");
  EndWindow(this, SessionSlotRef(&THousesState::wb_ExplainForm));
}

void Twix_ExplainForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(1, Left + 69, Top + 25, 1, "炼金炉使用说明", 20, 300, 0, kStoveText, 0);
  static constexpr std::array<const char*, 3> kParagraphs{
      "1.想要学习炼金术，必须要到四座城的出生点附近找炼金术士并向其学习炼金术。",
      "2.炼金术分为炼丹药与炼器具两种，两种都能炼制出虚拟宝物，但是一个人只能选择其中一种修炼。",
      "3.由于炼制宝物不易，所以每炼制一次需要耗时游戏时间半个时辰，且每次炼制除了有机会炼制出宝物以外还能让熟练度有所增加。"};
  // The paragraphs start 95 pixels apart, at 80, 175 and 270 below the window's top; a longer text
  // has to fit that step.
  for (size_t k = 0; k < kParagraphs.size(); ++k)
    p.DrawText(0, Left + 34, Top + 80 + 95 * static_cast<int>(k), 1, kParagraphs[k], 25, 240, 0, kStoveText, 0);
}

// ---- The furnace ----

std::string Twix_GoldStoveForm::KindText(uint8_t Kind) {
  if (Kind == 1) return "<<炼工具>> ";
  if (Kind == 2) return "<<炼丹>> ";
  return std::string();
}

// FChosenTreasure has to be filled here, because GoldStoveNextProduct calls StartRefining without
// a grade being picked in this window. FProgressStart begins at 0, so the bar stays empty until
// CycleStarted.
Twix_GoldStoveForm::Twix_GoldStoveForm() {
  SetBounds(280, 120, 236, 312);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("lote02");
  FKindText = KindText(StoveAlchemyKind());
  // A furnace opened again goes on with the order the controller kept.
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) FChosenTreasure = SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineTreasure;
  FRefineButton = new Twb_Button(this);
  FRefineButton->SetBounds(82, 292, 90, 40);
  SetButtonPicture(*FRefineButton, StoveKey("gstove4"));
  FRefineButton->OnPress = [this](TShiftState, int) { OpenRefineList(); };
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(232, 0, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

Twix_GoldStoveForm::~Twix_GoldStoveForm() {
  // The recipes were read for this furnace's life.
  FreeComPos();
  ForgetSessionWindow(this, &THousesState::wb_GoldStoveForm);
}

void Twix_GoldStoveForm::Open() { BringModal(this); }

void Twix_GoldStoveForm::Close() { EndWindow(this, SessionSlotRef(&THousesState::wb_GoldStoveForm)); }

void Twix_GoldStoveForm::OpenRefineList() {
  TOzm_Form* f = wb_OzmForm;
  // The dialog is shared: while it is up, its callbacks and options belong to whoever opened it
  // and must not be replaced.
  if (!f || f->FShown) return;
  f->SetBounds(280, 120, 238, 210);
  f->FPicKey = "add005";
  f->FTitle = "炼金术" + FKindText;
  f->FOnHover = [this](int32_t Option) {
    IWidgetPaint& p = WidgetPaint();
    const int x = Left + 175, y = Top + 38 + 31 * Option;
    p.DrawPicture(p.PictureNo("add004"), x, y, true);
    // Hover counts options from 0, so the third line arrives as 2, draws its panel at Top + 100
    // and stands for grade 3.
    const uint16_t treasure = alchemy::TreasureOf(StoveAlchemyKind(), Option + 1);
    if (treasure == 0) return;
    const CraftRecipe& r = EnsureComPos().Record(EnsureComPos().RecipeOf(treasure));
    // Stops at the first count of 0, the same end of the list that MaterialLimit uses.
    for (int k = 0; k < 5 && r.Materials[k].Count > 0; ++k) {
      const std::string line = GetItemRecord(r.Materials[k].Item).NameText() + "x" + std::to_string(r.Materials[k].Count);
      p.DrawText(0, x + 10, y + 10 + 20 * (k + 1), 1, line, 20, 10 * static_cast<int>(line.size()), 0, kStoveText, 0);
    }
  };
  // Unlike the hover, the chosen row goes on unchanged, as SelectGrade takes grades from 1.
  f->FOnChoose = [this](int32_t Row) { SelectGrade(Row); };
  for (const char* name : kStoveGradeNames) f->AddOption(name);
  f->ShowList(1);
  f->SetLineHeight(28);
  f->SetTextTop(40);
}

void Twix_GoldStoveForm::SelectGrade(int Grade) {
  Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
  Twb_Role* role = GameContext().Role();
  // The range is checked here because RequiredLevel answers 0 for a grade outside 1..6, which
  // would let the level test pass.
  if (!skill || !role || Grade < 1 || Grade > alchemy::kGrades) return;
  skill->FRefineGrade = static_cast<uint8_t>(Grade);
  const uint8_t kind = StoveAlchemyKind();
  if (const char* refusal = alchemy::GradeRefusal(Grade, role->FAlchemyLevel, StoveServant(), kind, role->FMoney)) {
    note_form::Notice(refusal);
    return;
  }
  FChosenTreasure = alchemy::TreasureOf(kind, Grade);
  skill->FRefineTreasure = FChosenTreasure;
  const TFep_ComPos& recipes = EnsureComPos();
  const uint16_t recipe = recipes.RecipeOf(FChosenTreasure);
  // A treasure the recipe table does not make cannot be asked for.
  if (recipe == 0) {
    note_form::Notice("原料不够");
    return;
  }
  // For practice or a servant just the first material is counted, and the limit can then never
  // come back Short.
  const bool onlyFirst = StovePracticeFree() || StoveServant();
  if (!onlyFirst && StovePrivileged()) {
    // The privileged skip both the material count and the prompt. FMaxCount must be set before the
    // call, since OnCountEntered compares the count of 144 with it.
    FMaxCount = alchemy::kWholeOrder;
    OnCountEntered(true, std::to_string(alchemy::kWholeOrder));
    return;
  }
  const alchemy::TMaterialLimit limit = alchemy::MaterialLimit(
      recipes.Record(recipe), [role](uint16_t Item) { return role->CountBagItem(Item); }, onlyFirst);
  if (limit.Short) {
    note_form::Notice("原料不够");
    return;
  }
  FMaxCount = limit.Most;
  std::string prompt;
  // No number is named where the carried materials set no limit: with a servant, or in practice
  // with none of the first material.
  if (StoveServant() || (StovePracticeFree() && FMaxCount == 0))
    prompt = "你要系统自动帮你合成吗？";
  else
    prompt = "目前身上有" + std::to_string(FMaxCount) + "份原料可以合成「" + GetItemRecord(FChosenTreasure).NameText() +
             "」，你要系统自动帮你合成吗？";
  if (wb_TextInputForm)
    wb_TextInputForm->AskText(prompt, [](bool Ok, const std::string& Text) {
      if (SessionSlot(&THousesState::wb_GoldStoveForm)) SessionSlot(&THousesState::wb_GoldStoveForm)->OnCountEntered(Ok, Text);
    });
}

void Twix_GoldStoveForm::OnCountEntered(bool Ok, const std::string& Text) {
  int32_t typed = 0;
  if (!alchemy::ParseCount(Text, typed)) {
    note_form::Notice("请输入正确数字");
    return;
  }
  if (!Ok || !SessionSlot(&TWorldState::wb_HighLevelSkill)) return;
  // A servant's order is the whole 144 whatever number was typed, though the text must still be a
  // number.
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount = StoveServant() ? alchemy::kWholeOrder : typed;
  // Practice and servant orders are not held to the carried materials. For the others FMaxCount
  // itself still passes: with 12 possible, 12 goes through and 13 is refused.
  if (!StovePracticeFree() && !StoveServant() && SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount > FMaxCount) {
    note_form::Notice("超过可合成数量数量");
    return;
  }
  StartRefining();
}

// Runs for the first product and again for each next one, so the load is checked anew every time.
// The load must be below the maximum; a load equal to it already counts as too much.
void Twix_GoldStoveForm::StartRefining() {
  if (!GameContext().Role()) return;
  if (GameContext().Role()->GetLoad() < GameContext().Role()->GetMaxLoad()) {
    // The request names the recipe alone; the number of products stays in FRefineCount.
    if (Twb_MsgSender* rq = GameContext().Requests()) SendGoldStoveStart(*rq, EnsureComPos().RecipeOf(FChosenTreasure));
    if (wb_Cursor) wb_Cursor->UseCursorFile(1, kStoveRefineCursor, kStoveCursorFile);
    return;
  }
  note_form::Notice("负重超载,无法合成");
  // Too much load ends the whole order, not just this product: with the count at 0, Tick has
  // nothing left to keep going.
  ResetProgress();
  StoveCursorOff();
}

void Twix_GoldStoveForm::ResetProgress() {
  FProgressStart = 0;
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount = 0;
}

void Twix_GoldStoveForm::CycleStarted() { FProgressStart = wb_NowTime; }

void Twix_GoldStoveForm::Tick() {
  if (FProgressStart == 0 || !SessionSlot(&TWorldState::wb_HighLevelSkill) || SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount == 0) return;
  // The wait is 300000 on the clock, or 1000 with the game master flag set.
  if (wb_NowTime - FProgressStart < alchemy::KeepGoingInterval(SessionValue(&TWorldState::wb_GMFlag) != 0)) return;
  // The mark allows one request for a product: it is cleared on sending and set again by
  // GoldStoveNextProduct.
  if (FKeepGoing) {
    GameContext().Send(SendGoldStoveContinue);
    FKeepGoing = 0;
  }
  // The clock restarts even when nothing was sent, so the progress bar begins again from empty.
  FProgressStart = wb_NowTime;
}

void Twix_GoldStoveForm::Draw(Twb_MenuHandler& Handler) {
  // Comes before the visibility test so that a hidden furnace still keeps its product going.
  Tick();
  if (!Visible) return;
  const int mx = Handler.MouseX - Left, my = Handler.MouseY - Top;
  // This is the area of the full level bar: 230 by 26 pixels from 17, 196.
  FLevelLineShown = mx >= 17 && mx <= 247 && my >= 196 && my <= 222;
  if (!FLevelLineShown) FHoverOffset = 0;
  else if (FHoverOffset < 25) FHoverOffset = static_cast<uint8_t>(FHoverOffset + 3);
  Twb_Form::Draw(Handler);
}

void Twix_GoldStoveForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("gstove"), Left + BorderWidth, Top + BorderWidth, true);
  p.DrawPicture(p.PictureNo("gstove1"), Left + 11, Top + 190, true);
  const int32_t level = GameContext().Role() ? GameContext().Role()->FAlchemyLevel : 0;
  if (const int32_t w = LevelBarWidth(level); w > 0)
    p.DrawPictureRect(p.PictureNo("gstove2"), Left + 17, Top + 196, TRect{0, 0, w, 26}, true);
  p.DrawPicture(p.PictureNo("life05"), Left + 11, Top + 260, true);
  if (FProgressStart != 0) {
    // The division by 1500 comes first and drops the remainder, so the bar moves in steps. Half of
    // the 300000 wait gives 100 and then 110 pixels; the full wait gives 200 and then 220.
    const int32_t w = static_cast<int32_t>((wb_NowTime - FProgressStart) / 1500 * 110 / 100);
    if (w > 0) p.DrawPictureRect(p.PictureNo("life06"), Left + 22, Top + 266, TRect{0, 0, w, 26}, true);
  }
  if (FLevelLineShown && GameContext().Role()) {
    // Read again at each showing, so the line names the kind the character follows now and not the
    // one from when the window was made.
    FKindText = KindText(StoveAlchemyKind());
    const std::string line = FKindText + "Lv:" + std::to_string(GameContext().Role()->FAlchemyLevel) +
                             " Exp:" + std::to_string(GameContext().Role()->FAlchemyExp);
    // Centred on 132, the middle of the level bar (17 + 230 / 2), reckoning 8 pixels a byte: a
    // line of 20 bytes starts 80 to the left, at 52.
    p.DrawText(0, Left + 132 - static_cast<int>(line.size()) * 4, Top + 210 + FHoverOffset, 1, line, 20, 210, 0,
               kStoveText, 0);
  }
}

// ---- The furnace's openers and the handlers' ends ----

void OpenFurnaceExplanation() { BringModal(&MadeWindow(SessionSlotRef(&THousesState::wb_ExplainForm))); }

Twix_GoldStoveForm& OpenGoldStove() {
  Twix_GoldStoveForm& f = MadeWindow(SessionSlotRef(&THousesState::wb_GoldStoveForm));
  f.Open();
  return f;
}

void GoldStoveCycleStarted() {
  if (SessionSlot(&THousesState::wb_GoldStoveForm)) SessionSlot(&THousesState::wb_GoldStoveForm)->CycleStarted();
}

void GoldStoveNextProduct() {
  if (Twix_GoldStoveForm* f = SessionSlot(&THousesState::wb_GoldStoveForm)) {
    // Set before the next request, so the new product may ask once more to keep going.
    f->FKeepGoing = 1;
    f->StartRefining();
  }
}

// Clears what ResetProgress clears, but written out, because the count has to go to 0 even when no
// furnace window is open.
void GoldStoveServantLeft() {
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount = 0;
  if (SessionSlot(&THousesState::wb_GoldStoveForm)) SessionSlot(&THousesState::wb_GoldStoveForm)->FProgressStart = 0;
  StoveCursorOff();
}

void CloseGoldStove() {
  // The count in the skill is not touched here; this closes the window without calling the order
  // off.
  if (Twix_GoldStoveForm* f = SessionSlot(&THousesState::wb_GoldStoveForm)) f->Close();
}

bool HideGoldStoveForGameHall() {
  Twix_GoldStoveForm* f = SessionSlot(&THousesState::wb_GoldStoveForm);
  if (!f) return false;
  // The window is hidden, not ended, so its clock and keep-going mark last. The answer is true for
  // an existing furnace even if it was hidden before.
  if (wb_MenuHandler) wb_MenuHandler->HideLater(f);
  else f->SetVisible(false);
  return true;
}
