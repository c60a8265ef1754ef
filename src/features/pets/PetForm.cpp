/*
 * Shows the pet's status and turns clicks into care requests to the server. Each Paint copies the
 * role's values into FPet, steps the figure and then draws, so an answer that changes the role
 * shows up without further calls. The fodder grid has its own list, which changes only when
 * RefillFodder rebuilds it from the bag. Actions that hand over to another window go through
 * Release, which gives up the session slot and may end this window, so no member may be used after
 * it.
 */
#include "features/pets/PetForm.h"

#include <algorithm>
#include <iterator>

#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "features/pets/PetBankForm.h"
#include "features/pets/PetPointForm.h"
#include "features/pets/PetSkillForm.h"
#include "features/pets/PetRules.h"
#include "hud/NoteForm.h"
#include "items/CommandAsks.h"
#include "net/requests/PetsRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PetItemStore.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"
#include "world/WorldState.h"

using namespace pet_rules;

namespace {

constexpr int32_t kColumns = 4, kRows = 3;
constexpr uint16_t kNameColour = 0x07FF, kHintColour = 0xA815;

// The picture key of a button: the simplified form while texts are simplified.
std::string ButtonKey(const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; }

Tcs_Pet* OwnMapPet() {
  Twb_Man* own = OwnMan();
  return own ? own->FPet.get() : nullptr;
}

// FPetOut counts from 1 into FPets; 0 means no pet is out.
bool StatusPetOut(const Twb_Role& r) { return r.FPetOut >= 1 && r.FPetOut <= r.FPets.size(); }

bool PetCarriesItems() {
  return std::any_of(SessionValue(&TWorldState::wb_PetItems).FGridA.begin(), SessionValue(&TWorldState::wb_PetItems).FGridA.end(),
                     [](const TPetItem& e) { return e.Item != 0; });
}

// Empty and overlong names ask again with a new prompt, a dirty word ends with a message, and
// cancelling ends silently. The callback captures nothing, so it does not depend on the status
// window still being open. The new name is not stored here; RefreshPet reads whatever the role
// holds.
void AskRename(const std::string& Prompt) {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskText(Prompt, [](bool Ok, const std::string& Name) {
    if (!Ok) return;
    switch (RenameRule(Name, command_asks::HasDirtyWord(Name))) {
      case TRename::Dirty:
        if (wb_MessageForm) wb_MessageForm->ShowMessage("请输入正确名称");
        return;
      case TRename::Empty: return AskRename("名字不可为空白!请输入新的名字");
      case TRename::TooLong: return AskRename("名称最长五个中文字(十个英文字)!请输入新的名字");
      case TRename::Send:
        GameContext().Send(SendPetRequest8, Name);
        return;
    }
  });
}

}  // namespace

Tcs_PetForm::Tcs_PetForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(135, 58, 535, 421);
  Picture = p.PictureNo("pad001");
  ClosesItself = true;
  // Click is a member function pointer, so one lambda can wire each button to its own action on
  // this window.
  const auto button = [&](const std::string& Key, int32_t X, int32_t Y, int32_t W, int32_t H, void (Tcs_PetForm::*Click)()) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    b->OnPress = [this, Click](TShiftState, int) { (this->*Click)(); };
    return b;
  };
  const bool simplified = IsSimplifiedChinese(false);
  FScold = button(ButtonKey("pad006"), 72, 364, 48, 20, &Tcs_PetForm::Scold);
  FPunish = button(ButtonKey("pad007"), 138, 364, 48, 20, &Tcs_PetForm::Punish);
  FDiscard = button(ButtonKey("pad008"), 205, 364, 48, 20, &Tcs_PetForm::Discard);
  FRename = button(ButtonKey("pad022"), 280, 364, 48, 20, &Tcs_PetForm::Rename);
  FSkills = button(ButtonKey("pad010"), 351, simplified ? 362 : 364, 48, 20, &Tcs_PetForm::Skills);
  FGrowthPoints = button(ButtonKey("pad011"), 419, simplified ? 362 : 364, 48, 20, &Tcs_PetForm::GrowthPoints);
  FStorage = button(ButtonKey("pet002"), 172, 390, 48, 20, &Tcs_PetForm::PetStorage);
  FAway = button(ButtonKey("pet003"), 314, 390, 48, 20, &Tcs_PetForm::AwayRequest);
  FFodderUp = button("pad002", 222, 226, 16, 20, &Tcs_PetForm::FodderUp);
  FFodderDown = button("pad003", 222, 323, 16, 20, &Tcs_PetForm::FodderDown);
  FPageLeft = button("pad004", 269, 322, 21, 18, &Tcs_PetForm::PageLeft);
  FPageRight = button("pad005", 465, 322, 21, 18, &Tcs_PetForm::PageRight);
  FCloseButton = AddCloseButton(this, 463, 36);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FFodderThumb = new Twb_ScrollButton(this);
  FFodderThumb->Orientation = 1;
  FFodderThumb->SetBounds(218, kThumbTop, 10, 10);
  FFodderThumb->Picture = p.PictureNo("scr003");
  // The limits are the same constants the Place and Moved methods calculate with; changing one
  // side alone would make thumb and row disagree.
  FFodderThumb->SetMinPos(kThumbTop);
  FFodderThumb->SetMaxPos(kThumbTop + kThumbTravel);
  FFodderThumb->OnMove = [this] { FodderThumbMoved(); };
  FPageThumb = new Twb_ScrollButton(this);
  FPageThumb->SetBounds(kPageThumbLeft, 320, 10, 10);
  FPageThumb->Picture = p.PictureNo("scr003");
  FPageThumb->SetMinPos(kPageThumbLeft);
  FPageThumb->SetMaxPos(kPageThumbLeft + kPageThumbTravel);
  FPageThumb->OnMove = [this] { PageThumbMoved(); };
  // Sets the scroll state before the slots are made, since they take their top row from it through
  // SlotView.
  ResetState();
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c)
      FSlots[static_cast<size_t>(r * kColumns + c)] = new Tcs_PetItemImage(this, this, 1, c, r, 58, 225);
}

Tcs_PetForm::~Tcs_PetForm() {
  // Freed by another hand than the session's: the session lets go of it.
  ForgetSessionWindow(this, &TPetsState::wb_PetForm);
}

// With FPages at 1 the page buttons have nowhere to go and the page thumb always yields page 1.
void Tcs_PetForm::ResetState() {
  FFacing = 5;
  FLastFrame = wb_NowTime;
  FInterval = 150;
  FFigure = 0;
  FFrame = 0;
  FPage = 1;
  FPages = 1;
  FTopRow = 0;
  FTotalRows = 0;
  FVisibleRows = kRows;
  FFodder.clear();
}

void Tcs_PetForm::Open() {
  RefreshPet();
  RefillFodder();
  SetVisible(true);
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  // Asked last, so the notice comes after the window has been shown.
  if (GameContext().Role() && GameContext().Role()->GetPetMood() < 50) note_form::Notice("Q宝心情不好，无法用心帮你做事", 0);
}

// Unlike Release, this neither clears the session slot nor touches the growth point window.
void Tcs_PetForm::Close() {
  if (!wb_MenuHandler) {
    SetVisible(false);
    return;
  }
  wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

// Rebuilds the list from the used entries of bag section 3, keeping at most kMaxFodder. The list
// order is the slot order, so FeedFromSlot finds the item under the same index.
void Tcs_PetForm::RefillFodder() {
  FFodder.clear();
  if (const Twb_Role* role = GameContext().Role()) {
    const TRoleBagSection& bag = role->Bag(3);
    for (int32_t i = 0; i < UsedOf(bag) && FFodder.size() < kMaxFodder; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      // The bag entry's third byte is what the slot passes on as the tag; fodder has
      // no price to show.
      if (IsFodder(e.Item)) FFodder.push_back({e.Item, e.Value, e.Wear, -1});
    }
  }
  FVisibleRows = kRows;
  // Rounds up to whole rows and adds two spare ones: 9 fodders give (9 + 3) / 4 + 2 = 5 rows, so
  // the grid can scroll by 2. An empty list gives 2 rows, fewer than the 3 visible, and does not
  // scroll.
  FTotalRows = static_cast<int32_t>((FFodder.size() + kColumns - 1) / kColumns) + 2;
  PlaceFodderThumb();
}

// FodderRule decides from the item and the pet's kind which request goes out, if any. The entry is
// not taken off the list here; that waits for the next RefillFodder.
void Tcs_PetForm::FeedFromSlot(int32_t Index) {
  // The index stays whole: an entry past 255 is fed as itself.
  if (Index < 0 || static_cast<size_t>(Index) >= FFodder.size()) return;
  const uint16_t item = FFodder[static_cast<size_t>(Index)].Item;
  const int32_t kind = GameContext().Role() ? GameContext().Role()->GetPetKind() : 0;
  switch (FodderRule(item, kind)) {
    case TFeed::Feed:
      GameContext().Send(SendPetRequest13, item);
      return;
    case TFeed::Request15:
      GameContext().Send(SendPetRequest15, item);
      return;
    case TFeed::Request14:
      GameContext().Send(SendPetRequest14);
      return;
    case TFeed::WrongKind: note_form::Notice("你喂错饲料啦....", 0); return;
    case TFeed::Nothing: return;
  }
}

// If the pet or the role is missing, the last copy stays and goes on being drawn. The figure comes
// from the pet on the map, the values from the role.
void Tcs_PetForm::RefreshPet() {
  const Tcs_Pet* pet = OwnMapPet();
  const Twb_Role* role = GameContext().Role();
  if (!pet || !role) return;
  FFigure = pet->FSprite;
  TPetStatusCopy& c = FPet;
  c.Kind = role->GetPetKind();
  c.Name = role->GetPetName().substr(0, 10);
  c.Learning = role->GetPetLearning();
  c.Stamina = role->GetPetStamina();
  c.Strength = role->GetPetStrength();
  c.Speed = role->GetPetSpeed();
  c.Tameness = role->GetPetTameness();
  c.Growth = role->GetPetGrowth();
  c.Satiety = role->GetPetSatiety();
  c.Fatigue = role->GetPetFatigue();
  c.Mood = role->GetPetMood();
  c.Emotion = role->GetPetEmotion();
  c.Sick = role->GetPetSick();
  c.GrowthPoints = role->GetPetGrowthPoints();
  c.Exp = role->GetPetExp();
  // Skills count from 1 to 6 in the role and from 0 to 5 in the copy.
  for (int k = 0; k < 6; ++k) c.SkillExp[static_cast<size_t>(k)] = role->GetPetSkillExp(k + 1);
}

// ---- The care actions ----

void Tcs_PetForm::Scold() {
  // Only a sickness value of exactly 1 stops the request.
  if (GameContext().Role() && GameContext().Role()->GetPetSick() == 1) return note_form::Notice("生病的Q宝,对你的责骂毫无反应", 0);
  GameContext().Send(SendPetRequest17);
}

void Tcs_PetForm::Punish() {
  if (GameContext().Role() && GameContext().Role()->GetPetSick() == 1) return note_form::Notice("生病的Q宝,对你的处罚毫无反应", 0);
  GameContext().Send(SendPetRequest16);
}

void Tcs_PetForm::Discard() {
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  // Money or items block the discard before the question is even asked.
  if (role->GetPetMoney() != 0 || PetCarriesItems()) return note_form::Notice("目前Q宝还有金钱或物品,无法抛弃", 0);
  // The answer comes later, so the callback reads the role again and finds the window through its
  // slot instead of holding pointers that may have gone stale. Confirming closes the window even
  // when no request could be sent.
  AskConfirm(0, "\n确定要抛弃" + role->GetPetName(), [](bool Ok, int32_t) {
    if (!Ok) return;
    // With no pet out there is nothing to name in the request.
    if (Twb_MsgSender* rq = GameContext().Requests(); GameContext().Role() && StatusPetOut(*GameContext().Role()) && rq)
      SendPetRequest12(*rq, GameContext().Role()->FPetOut);
    if (SessionSlot(&TPetsState::wb_PetForm)) SessionSlot(&TPetsState::wb_PetForm)->Close();
  });
}

void Tcs_PetForm::Rename() { AskRename("请输入新的名字"); }

// Any experience, or any one of the six skills above 0, counts as learned; the loop stops at the
// first it finds.
void Tcs_PetForm::Skills() {
  const Twb_Role* role = GameContext().Role();
  bool learned = role && role->GetPetExp() > 0;
  for (int k = 1; k <= 6 && role && !learned; ++k) learned = role->GetPetSkillExp(k) > 0;
  if (!learned) {
    if (wb_MessageForm) wb_MessageForm->ShowMessage((role ? role->GetPetName() : std::string()) + "未学会任何技能");
    return;
  }
  // This window may no longer exist after Release; the call that follows is static and uses no
  // member.
  Release();
  Twix_PetSkillForm::OpenFromStatus();
}

// The point window is fetched from the session once and kept in FPointForm, and later clicks just
// open it again. Release has to clear that pointer.
void Tcs_PetForm::GrowthPoints() {
  if (!FPointForm) {
    if (!wb_GameSession) return;
    FPointForm = &wb_GameSession->Open(&TPetsState::wb_PetPointForm);
  }
  FPointForm->Open();
}

void Tcs_PetForm::PetStorage() {
  // A storage window already in the slot is left as it is, and this one then stays open.
  if (!OwnMapPet() || SessionSlot(&TPetsState::wb_PetBankForm)) return;
  Tqor_PetBankForm::OpenFromStatus();
  Release();
}

// Starts the outing locally, with the clock at now and no elapsed offset, without waiting for the
// server's answer.
void Tcs_PetForm::AwayRequest() {
  SessionValue(&TWorldState::wb_PetErrandStart) = wb_NowTime;
  if (Tcs_Pet* pet = OwnMapPet()) {
    pet->FOuting = 1;
    pet->FElapsedOffset = 0;
  }
  GameContext().Send(SendPetRequest35);
  Release();
}

// Each pointer and slot is cleared before its window is dismissed, so nothing can reach a window
// on its way out. The point window goes first, while this one still exists to name it.
void Tcs_PetForm::Release() {
  if (Tcs_PetPointForm* points = FPointForm) {
    FPointForm = nullptr;
    ForgetSessionSlot(&TPetsState::wb_PetPointForm, points);
    DismissSessionWindow(points);
  }
  ForgetSessionSlot(&TPetsState::wb_PetForm, this);
  // Last: without a window stack the window is gone at once.
  DismissSessionWindow(this);
}

// ---- The fodder grid and the page selector ----

void Tcs_PetForm::FodderUp() {
  if (FTopRow >= 1) --FTopRow;
  PlaceFodderThumb();
}

void Tcs_PetForm::FodderDown() {
  // With fewer rows than fit, the difference is negative and the top row stays put.
  if (FTopRow < FTotalRows - FVisibleRows) ++FTopRow;
  PlaceFodderThumb();
}

void Tcs_PetForm::PlaceFodderThumb() {
  const int32_t span = FTotalRows - FVisibleRows;
  // While every row fits the thumb stays at the top of its travel.
  FFodderThumb->SetPos(span <= 0 ? kThumbTop : kThumbTop + kThumbTravel * FTopRow / span);
}

// The inverse of PlaceFodderThumb, rounding down: with a span of 2 the first half of the travel is
// row 0, the second half row 1, and only the very end row 2. The max keeps a negative span from
// giving a negative row. The thumb is not placed again, so it stays where it was dragged.
void Tcs_PetForm::FodderThumbMoved() {
  const int32_t span = FTotalRows - FVisibleRows;
  FTopRow = std::max(0, (FFodderThumb->Pos() - kThumbTop) * span / kThumbTravel);
}

void Tcs_PetForm::PageLeft() {
  if (FPage > 1) --FPage;
  PlacePageThumb();
}

void Tcs_PetForm::PageRight() {
  if (FPage < FPages) ++FPage;
  PlacePageThumb();
}

// Pages count from 1, so with 3 pages page 2 sits halfway along the travel. A single page is
// handled apart, as it would divide by zero.
void Tcs_PetForm::PlacePageThumb() {
  FPageThumb->SetPos(FPages <= 1 ? kPageThumbLeft : kPageThumbLeft + kPageThumbTravel * (FPage - 1) / (FPages - 1));
}

void Tcs_PetForm::PageThumbMoved() {
  // Rounds down like the fodder thumb, so the last page needs the full travel.
  FPage = static_cast<uint8_t>((FPageThumb->Pos() - kPageThumbLeft) * (FPages - 1) / kPageThumbTravel + 1);
}

// ---- Drawing ----

void Tcs_PetForm::Paint() {
  // Each step draws over the one before, so the background goes first. The refresh precedes the
  // other two because both read FPet.
  WidgetPaint().DrawPicture(Picture, Left, Top, true);
  RefreshPet();
  AnimateFigure();
  DrawStatus();
}

void Tcs_PetForm::AnimateFigure() {
  if (FFigure <= 0) return;
  FInterval = FrameInterval(FPet.Sick, FPet.Emotion);
  // The frame goes on stepping even when there is no back buffer to draw on; a late call still
  // steps once.
  if (TimePassed(FLastFrame, FInterval)) {
    ++FFrame;
    FLastFrame = wb_NowTime;
    if (FFrame > 7) FFrame = 0;
  }
  TDirectDrawSurface* back = GameBackBuffer();
  if (!wb_MainRole || !back) return;
  const TPoint at = FigureAnchor(FFigure);
  wb_MainRole->DrawNpcSpriteInWindow(Left + at.X, Top + at.Y, nullptr, static_cast<uint32_t>(FFigure), 2, FFacing,
                                     FFrame, *back, TRect{}, 0);
}

void Tcs_PetForm::DrawStatus() {
  IWidgetPaint& p = WidgetPaint();
  const auto text = [&](int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
    p.DrawText(0, Left + X, Top + Y, 1, Text, 12, 12 * static_cast<int>(Text.size()), 0, Colour, 0);
  };
  const std::string& name = FPet.Name;
  // The start moves 7 pixels left per byte, so the name spreads to both sides of x 146: 4 bytes
  // start at 118, 10 bytes at 76.
  p.DrawText(2, Left + 146 - 7 * static_cast<int>(name.size()), Top + 189, 1, name, 24,
             24 * static_cast<int>(name.size()), 0, kNameColour, 0);
  p.DrawText(0, Left + 124, Top + 22, 1, "欲喂食Q宝请在饲料图形上按下滑鼠右键", 12, 420, 0, kHintColour, 0);
  // The name and the feeding hint show on any page, the table of values on the first alone.
  if (FPage != 1) return;
  struct TRow {
    const char* Label;
    std::string Value;
    uint16_t Colour;
  };
  const TPetStatusCopy& c = FPet;
  const TRow rows[] = {
      {"驯服度", std::to_string(c.Tameness), TamenessColour(c.Tameness)},
      {"成长值", std::to_string(c.Growth), kWhite},
      {"饱食度", std::to_string(c.Satiety), SatietyColour(c.Satiety)},
      {"疲劳值", std::to_string(c.Fatigue), FatigueColour(c.Fatigue)},
      {"学习力", std::to_string(c.Learning), kWhite},
      {"力量", std::to_string(c.Strength), kWhite},
      {"体能", std::to_string(c.Stamina), kWhite},
      {"速度", std::to_string(c.Speed), kWhite},
      {"情绪", EmotionText(c.Emotion), EmotionColour(c.Emotion)},
      {"状态", c.Sick == 1 ? "生病" : "正常", c.Sick == 1 ? kRed : kWhite},
      {"成长点数", std::to_string(c.GrowthPoints), kWhite},
  };
  // Counted from 0, the eleventh row. Its label is one character longer than the widest of the
  // others, so its value starts 20 pixels further right. Adding or moving rows means changing this
  // index.
  constexpr size_t kGrowthPointsRow = 10;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const int32_t y = 65 + 20 * static_cast<int32_t>(i);
    text(280, y, rows[i].Label, kYellow);
    // An empty value, such as an emotion without a text, leaves just the label.
    if (!rows[i].Value.empty()) text(i == kGrowthPointsRow ? 360 : 340, y, rows[i].Value, rows[i].Colour);
  }
}

// ---- The fodder slots' owner ----

TPetSlotView Tcs_PetForm::SlotView(uint8_t) const { return {FTopRow, 0, 1}; }

// Ref.Index counts through the whole fodder list here, where the errand window takes it as a row.
TPetSlotEntry Tcs_PetForm::SlotEntry(const TPetSlotRef& Ref) const {
  if (Ref.List != TPetSlotList::Fodder || Ref.Index < 0 || static_cast<size_t>(Ref.Index) >= FFodder.size()) return {};
  return FFodder[static_cast<size_t>(Ref.Index)];
}

// Kind 1 is the kind the constructor gives the fodder slots. The click is reported as handled for
// any kind, fed or not.
bool Tcs_PetForm::SlotRightClicked(uint8_t Kind, int32_t Index) {
  if (Kind == 1) FeedFromSlot(Index);
  return true;
}

// The session's Open supplies the window, and the window's own Open then reloads the pet and the
// fodder, so calling this with the window already up refreshes it.
void OpenPetStatusWindow() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TPetsState::wb_PetForm).Open();
}

// Does nothing while there is no status window, as opening one fills the list anyway.
void RefillPetFodder() {
  if (SessionSlot(&TPetsState::wb_PetForm)) SessionSlot(&TPetsState::wb_PetForm)->RefillFodder();
}
