/*
 * Shows a pet's values and sends its naming, feeding and discarding to the server.
 * OnLittleGhostWindow makes the window if needed and hands each value to a setter, which stores
 * what Paint later reads. Using the pet's item opens the window, or asks for a name while there is
 * none. The dialog callbacks look the window up in the session instead of holding a pointer, since
 * it may have closed before the answer comes.
 */
#include "features/pets/B_DevilForm.h"

#include <algorithm>

#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/PetsRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ItemGrid.h"
#include "world/MainRole.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace {

constexpr uint16_t kGhostTextColour = 2113;
constexpr uint8_t kGhostName = 0x28, kGhostDiscard = 0x29, kGhostRename = 0x2A, kGhostFeed = 0x2B;
constexpr int kGhostPoisonSkill = 8;
constexpr uint32_t kGhostFrameMs = 150;

void GhostSendCode(uint8_t Sub) {
  GameContext().Send(SendGhostCode, Sub);
}

// Simplified Chinese has its own button pictures, named with a trailing s: pad008 becomes pad008s.
std::string GhostKey(const char* Key) { return IsSimplifiedChinese(false) ? std::string(Key) + "s" : Key; }

}  // namespace

TB_DevilForm::TB_DevilForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 50, 500, 379);
  Picture = p.PictureNo("sghost01");
  ClosesItself = true;
  FGrid = new TB_ItemGrid(this);
  FGrid->SetBounds(45, 105, 232, 168);
  FGrid->SetGrid(5, 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) FGrid->Cell(r, c) = TRect{50 + 40 * c, 110 + 40 * r, 32, 32};
  FGrid->OnMouseDown = [this](int32_t i) { FeedItem(i); };
  FScroll = new TOzm_ScrollBar(this);
  FScroll->TrackPicture = -1;
  FScroll->SetUpButtonPicture("Scr001");
  FScroll->SetDownButtonPicture("Scr002");
  FScroll->SetThumbPicture("Scr003");
  FScroll->SetBounds(251, 105, 28, 168);
  FScroll->SetUpButtonBounds(254, 109, 20, 20);
  FScroll->SetDownButtonBounds(254, 248, 20, 20);
  FScroll->SetThumbBounds(251, 133, 24, 20);
  FScroll->Thumb->SetMaxPos(225);
  FScroll->PageRows = 4;
  FScroll->RowCount = 1;
  FScroll->SetVisible(true);
  FCloseButton = AddCloseButton(this, 474, 10);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FDiscardButton = new Twb_Button(this);
  FDiscardButton->SetBounds(70, 315, 48, 20);
  SetButtonPicture(*FDiscardButton, GhostKey("pad008"));
  FDiscardButton->OnPress = [this](TShiftState, int) { AskDiscard(); };
  FRenameButton = new Twb_Button(this);
  FRenameButton->SetBounds(195, 315, 48, 20);
  SetButtonPicture(*FRenameButton, GhostKey("pad022"));
  FRenameButton->OnPress = [this](TShiftState, int) { AskName(); };
}

TB_DevilForm::~TB_DevilForm() {
  ForgetSessionWindow(this, &TPetsState::wb_DevilForm);
}

TB_DevilForm* TB_DevilForm::EnsureOpen() {
  // Hidden at once, so that a value arriving from the server does not put a window in the player's
  // way.
  if (!SessionSlot(&TPetsState::wb_DevilForm) && wb_GameSession) wb_GameSession->Open(&TPetsState::wb_DevilForm).SetVisible(false);
  return SessionSlot(&TPetsState::wb_DevilForm);
}

void TB_DevilForm::UseGhostItem() {
  TB_DevilForm* form = SessionSlot(&TPetsState::wb_DevilForm);
  if (form && !form->FUnnamed) return form->Open();
  // Level 19 is refused and 20 passes; a missing role is refused too. A named pet has already been
  // opened above, whatever the level.
  if (!GameContext().Role() || GameContext().Role()->FBasicSkills[kGhostPoisonSkill].Level < 20) {
    note_form::Notice("基毒等级未达二十级，不能饲养小鬼");
    return;
  }
  if (TB_DevilForm* made = EnsureOpen()) made->AskName();
}

int32_t TB_DevilForm::HungerWidth(uint8_t Hunger) {
  // Rounded to the nearest pixel, halves to the even one; a hunger past the full bar
  // draws the full bar.
  const int32_t n = std::min(Hunger, kMaxHunger) * kHungerBarWidth;
  // Hunger 12 gives 2004 / 24, which is 83 with 12 left over. That is an exact half and 83 is odd,
  // so the bar becomes 84 wide. Hunger 1 gives 6 with 23 left over and is rounded up to 7.
  int32_t q = n / kMaxHunger;
  const int32_t twice = 2 * (n % kMaxHunger);
  if (twice > kMaxHunger || (twice == kMaxHunger && q % 2 == 1)) ++q;
  return q;
}

void TB_DevilForm::SetGrowth(uint16_t V) {
  FHasData = true;
  FFrame = 0;
  FFrameTime = wb_NowTime;
  // The division drops the remainder: 143 is still 23 and the first stage, 144 is 24 and the
  // second.
  const int g = V / 6;
  if (g <= 23) {
    FStage = 0;
    FStageText = "魂胎期";
    FAttackText = "特殊攻击:无";
    FSkillText = "特殊技能:无";
  } else if (g <= 71) {
    FStage = 1;
    FStageText = "成长期";
    FAttackText = "特殊攻击:小鬼噬人";
    FSkillText = "特殊技能:无";
  } else if (g <= 100) {
    // The skill text is left alone here, because a mature pet's skill comes from SetSkill; the two
    // earlier stages reset it to none.
    FStage = 2;
    FStageText = "成熟期";
    FAttackText = "特殊攻击:小鬼噬人";
  } else {
    // From 606 on, stage, texts and sprite stay as they were; only the animation has restarted.
    return;
  }
  FSprite = kSprites[FStage];
}

void TB_DevilForm::SetHP(int32_t V) {
  FHasData = true;
  FHP = V;
  // Zero hit points close the window without a notice or a request, unlike zero hunger.
  if (V == 0) Close();
}

void TB_DevilForm::SetMaxHP(int32_t V) {
  FHasData = true;
  FMaxHP = V;
}

void TB_DevilForm::SetHunger(uint8_t V) {
  FHasData = true;
  FHungerWidth = HungerWidth(V);
  FHunger = V;
  if (V == 0) {
    note_form::Notice("饥饿度已达零，小鬼死亡");
    GhostSendCode(kGhostDiscard);
    Close();
    return;
  }
  // The warning comes with every message that carries 1 to 6, not just when the value first drops
  // that low.
  if (V <= 6) note_form::Notice(FName + "说：" + "我饿扁了，快给我东西吃");
}

void TB_DevilForm::SetSkill(uint8_t V) {
  FHasData = true;
  FSkill = V;
  switch (V) {
    case 1: FSkillText = "特殊技能:万毒燎原"; break;
    case 2: FSkillText = "特殊技能:恶鬼噬人"; break;
    case 3: FSkillText = "特殊技能:疯鬼缠身"; break;
    // An unknown skill is stored, but the text shown stays.
    default: break;
  }
}

void TB_DevilForm::SetExperience(int32_t V) {
  FHasData = true;
  FExperience = V;
}

void TB_DevilForm::SetName(const std::string& V) {
  FHasData = true;
  // The cut copy is used for the layout in Paint and in the hunger warning; the full text is what
  // the window displays.
  FName = V.substr(0, kMaxNameBytes);
  FNameShown = V;
  // From here on NameEntered sends a rename, and using the item opens the window instead of asking
  // for a name.
  FUnnamed = false;
  // A name that arrives before the player has asked for one gives no notice.
  if (FNamePending) note_form::Notice("设定小鬼名字成功");
}

void TB_DevilForm::Open() {
  SetVisible(true);
  // Refilled at each opening, since bag and growth stage may have changed while the window was
  // hidden.
  FillFoodGrid();
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TB_DevilForm::Close() {
  // With the slot cleared first, a message that arrives before the window is freed makes a new one
  // through EnsureOpen instead of filling this one.
  ForgetSessionSlot(&TPetsState::wb_DevilForm, this);
  // Freed by the stack's queue: the click or message that closes it is still running.
  FreeFormLater(this);
}

void TB_DevilForm::AskName() {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskText("请输入小鬼的名称(最大五个中文字或十个英文字)", [](bool ok, const std::string& text) {
    if (SessionSlot(&TPetsState::wb_DevilForm)) SessionSlot(&TPetsState::wb_DevilForm)->NameEntered(ok, text);
  });
}

void TB_DevilForm::NameEntered(bool Ok, const std::string& Text) {
  // Dropped first, so a cancelled or refused entry does not leave an earlier request marked as
  // waiting.
  FNamePending = false;
  bool valid = false;
  if (Ok && Text.empty()) note_form::Notice("请输入文字");
  else if (Ok && Text.size() > kMaxNameBytes) note_form::Notice("文字长度超出限制");
  else valid = Ok;
  if (valid) {
    // FUnnamed changes only when the server's name arrives, so a second try before that still goes
    // out as a first naming.
    GameContext().Send(SendGhostText, FUnnamed ? kGhostName : kGhostRename, Text);
    FNamePending = true;
    return;
  }
  // Without a name there is nothing to show, so cancelling or a bad text closes the window. A
  // named pet keeps its window and its old name.
  if (FUnnamed) Close();
}

void TB_DevilForm::AskDiscard() {
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(0, "确定要丢弃小鬼？", [](bool ok, int32_t) {
    if (!ok) return;
    // The request goes out even if the window has gone while the question was open.
    GhostSendCode(kGhostDiscard);
    if (SessionSlot(&TPetsState::wb_DevilForm)) SessionSlot(&TPetsState::wb_DevilForm)->Close();
  });
}

void TB_DevilForm::FillFoodGrid() {
  FGrid->Clear();
  if (const Twb_Role* role = GameContext().Role()) {
    const TRoleBagSection& bag = role->Bag(3);
    const int32_t used = UsedOf(bag);
    for (int32_t i = 0; i < used; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      // The grid keeps the bag's wear value as its tag; FeedItem needs it to find the same bag
      // entry again.
      if (e.Item == Fodder()) FGrid->AddItem({e.Item, e.Value, e.Wear});
    }
  }
  // Twelve items give 3 rows, and so do ten, the last one empty. The count is at least 1 even for
  // an empty grid.
  FScroll->RowCount = FGrid->Count() / 5 + 1;
}

void TB_DevilForm::FeedItem(int32_t Index) {
  // A copy, because the cell is deleted below after its values have been sent. An empty cell has
  // item number 0.
  const TB_GridEntry e = FGrid->GetItem(Index);
  if (e.ItemNo == 0 || !GameContext().Role()) return;
  // Only an entry in the normal state is fed; one the item bar holds stays where it
  // is (its cell too), so nothing leaves the bag that the server is not told about.
  if (!GameContext().Role()->RemoveBagItem(e.ItemNo, e.Value, 0, e.Tag)) return;
  GameContext().Send(SendGhostMove, kGhostFeed, e.ItemNo, e.Value, e.Tag);
  FGrid->DeleteItem(Index);
  FScroll->RowCount = FGrid->Count() / 5 + 1;
}

void TB_DevilForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const auto text = [&](int32_t X, int32_t Y, const std::string& S) {
    p.DrawText(0, Left + X, Top + Y, 1, S, 12, 0, 0, kGhostTextColour, 0);
  };
  p.DrawPicture(p.PictureNo("market03"), Left + 45, Top + 105, true);
  p.DrawPicture(p.PictureNo("sghost03"), Left + 106, Top + 36, true);
  p.DrawPicture(p.PictureNo("sghost03"), Left + 303, Top + 200, true);
  p.DrawPicture(p.PictureNo("sghost02"), Left + 325, Top + 40, true);
  // The bar is cut from the left of its picture, not scaled.
  if (FHungerWidth > 0) p.DrawPictureRect(p.PictureNo("sghost04"), Left + 110, Top + 40, TRect{0, 0, FHungerWidth, 22}, true);
  // Centred in 80 pixels at 8 per byte: six bytes take 48 and start at 350 + 16 = 366. FName has
  // at most ten bytes, so the margin never becomes negative.
  text(350 + (80 - 8 * static_cast<int32_t>(FName.size())) / 2, 210, FNameShown);
  text(45, 40, "饥饿度:");
  text(365, 173, FStageText);
  text(325, 260, FAttackText);
  text(325, 285, FSkillText);
  text(325, 310, "HP:" + std::to_string(FHP) + "/" + std::to_string(FMaxHP));
  text(325, 335, "经验值:" + std::to_string(FExperience));
}

void TB_DevilForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The scroll bar counts rows from 0 and the grid from 1. The clamp keeps the number within a
  // byte, and it is set before the base class draws.
  FGrid->ScrollRow = static_cast<uint8_t>(std::clamp(FScroll->FirstRow + 1, 1, 255));
  Twb_Form::Draw(handler);
  if (TimePassed(FFrameTime, kGhostFrameMs)) {
    // Eight frames, 0 to 7, of at least 150 ms each: one round takes about 1.2 seconds.
    FFrame = FFrame >= 7 ? 0 : FFrame + 1;
    FFrameTime = wb_NowTime;
  }
  TDirectDrawSurface* back = GameBackBuffer();
  // Drawn after the form, so the pet lies over the window picture. The position is fixed and does
  // not follow Left and Top.
  if (wb_MainRole && back) wb_MainRole->DrawNpcSpriteInWindow(540, 220, nullptr, FSprite, 1, 4, FFrame, *back, TRect{}, 0);
}

// 183/50: one value of the pet, chosen by its first byte; 51: the name. The first
// of either makes the window, hidden.
void TPetsState::OnLittleGhostWindow(TSessionContext&, TPayloadReader& r) {
  TB_DevilForm* made = TB_DevilForm::EnsureOpen();
  if (!made) return;
  TB_DevilForm& window = *made;
  if (r.CurrentSubCode() == 51) return window.SetName(r.Rest());
  // A setter may close the window when hit points or hunger reach zero, so each case returns
  // straight from it and the window is not used again. Unknown selectors are ignored.
  switch (r.U8("the value selector")) {
    case 1: return window.SetGrowth(r.U16("the growth"));
    case 2: return window.SetHP(r.I32("the hit points"));
    case 3: return window.SetHunger(r.U8("the hunger"));
    case 4: return window.SetSkill(r.U8("the special skill"));
    case 5: return window.SetExperience(r.I32("the experience"));
    case 6: return window.SetMaxHP(r.I32("the maximum hit points"));
    default: return;
  }
}
