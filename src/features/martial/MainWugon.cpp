/*
 * Leads the player through the creation of an art, one window per mode: 1 chooses general or
 * combo, 2 the weapon kind, 3 the reference art and name of a general art, 4 the same for two
 * players. Start closes the old window before it makes the next, so values needed later, such as
 * the combo's category and the basic level, wait in wb_CommandForm. Between modes 2 and 3 lies a
 * fight against oneself, for a combo also the search for a partner. HandOver passes the finished
 * choice to StartLightChoice; a window of mode 3 or of the initiator that closes without it sends
 * a cancel.
 */
#include "features/martial/MainWugon.h"

#include <algorithm>
#include <utility>

#include "battle/KFManager.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "engine/util/WireBytes.h"
#include "features/martial/LightForm.h"
#include "features/martial/MartialDraw.h"
#include "features/martial/SelfMadeRules.h"
#include "features/martial/WugonPop.h"
#include "hud/CommandForm.h"
#include "items/CommandAsks.h"
#include "net/requests/MartialRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

// Colours the captions of fields that this player does not fill in.
constexpr uint16_t kGrey = 0x8410;
constexpr int32_t kPartnerCursor = 50;
constexpr size_t kNameBytes = 14;
constexpr int kWeaponLook = 6;
constexpr const char* kInvitePartner = "请邀请合体技对象";
constexpr const char* kBadName = "请正确输入武功名称";

uint32_t OwnId() { return GameContext().Role() ? static_cast<uint32_t>(GameContext().Role()->FId) : 0; }

void Confirm(const std::string& prompt, int32_t tag, Twb_ConfirmForm::TOnConfirm answer) {
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(tag, prompt, std::move(answer));
}

// The name of a character on the map; empty when it is not there.
std::string NameOnMap(uint32_t id) {
  if (!wb_ManManager) return std::string();
  const Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(static_cast<int32_t>(id)));
  return man ? man->GetName() : std::string();
}

Twb_Button* PictureButton(Twb_Form* owner, const char* key, int32_t x, int32_t y, int32_t w, int32_t h) {
  auto* b = new Twb_Button(owner);
  SetButtonPicture(*b, key);
  b->SetBounds(x, y, w, h);
  return b;
}

using martial_draw::Text;

}  // namespace

TOzm_MainWugon::TOzm_MainWugon(uint8_t Mode, int32_t Arg, uint8_t Role) : FMode(Mode), FRole(Role == 2 ? 2 : 1) {
  BuildLayout();
  // Must exist before FillTexts and CollectArts, which both put their rows into it.
  FList = new TOzm_WugonPop(1);
  FList->OnRow = [this](int32_t row) { SelectRow(row); };
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FList);
  FillTexts();
  // Arg depends on the mode: here it is the kind (1 general, 2 combo), in mode 3 the weapon
  // category. Mode 4 ignores it and takes the category from the command form.
  if (FMode == 2 && Arg > 0) FKind = static_cast<int8_t>(Arg);
  if (FMode == 3) {
    FCategory = static_cast<uint8_t>(Arg);
    CollectArts(false, FCategory);
  }
  if (FMode == 4) {
    FConfirmed = false, FPartnerArt = 0, FArtName.clear();
    const int32_t combo = wb_CommandForm ? wb_CommandForm->FCombinedSkillSet : 0;
    CollectArts(false, static_cast<uint8_t>(combo));
  }
}

TOzm_MainWugon::~TOzm_MainWugon() {
  ForgetSessionSlot(&TMartialState::wb_MainWugon, this);
  // The list lives on the stack beside the window, not as its child.
  if (FList) {
    if (wb_MenuHandler) wb_MenuHandler->RemoveForm(FList);
    delete FList;
  }
}

TOzm_MainWugon* TOzm_MainWugon::Start(uint8_t Mode, int32_t Arg, uint8_t Role, const std::string& Data) {
  // A window left hidden by the partner pick would stay allocated and refuse every
  // invitation; a mode-2 window ends without a word to the server.
  if (TOzm_MainWugon* old = SessionSlot(&TMartialState::wb_MainWugon)) old->Close();
  if (!wb_GameSession) return nullptr;
  TOzm_MainWugon* w = &wb_GameSession->OpenNew(&TMartialState::wb_MainWugon, Mode, Arg, Role);
  w->Open(Data);
  return w;
}

bool TOzm_MainWugon::IsInitiator() const { return FMode == 4 && FRole == 1; }

// Creates only the controls that the mode and role use; the others stay null, hence the tests
// before the handlers are set below. The invited player (role 2) gets neither name editor nor
// complete button, so naming and finishing are left to the initiator.
void TOzm_MainWugon::BuildLayout() {
  IWidgetPaint& p = WidgetPaint();
  FFramePic = p.PictureNo("cwugon26");
  const char* complete = IsSimplifiedChinese(false) ? "cwugon12" : "cwugon11";
  auto editor = [this](int32_t x, int32_t y) {
    FNameEditor = new Twb_Editor(this);
    FNameEditor->SetBounds(x, y, 150, 32);
    FNameEditor->SetFontColor(rgb565::kYellow);
    FNameEditor->SetMaxLength(static_cast<int32_t>(kNameBytes));
  };
  auto close = [this](int32_t x, int32_t y) {
    FCloseButton = AddCloseButton(this, x, y);
    FCloseButton->OnPress = [this](TShiftState, int) { CancelClick(); };
  };
  switch (FMode) {
    case 1:
    case 2:
      SetBounds(280, 130, 274, 184);
      Picture = p.PictureNo("cwugon1");
      FArrowButton = PictureButton(this, "ivt005", 213, 86, 17, 20);
      FOkButton = PictureButton(this, "yes001", 67, 135, 48, 20);
      FCancelButton = PictureButton(this, "yes002", 157, 135, 48, 20);
      FCancelButton->OnPress = [this](TShiftState, int) { CancelClick(); };
      break;
    case 3:
      SetBounds(280, 110, 295, 326);
      Picture = p.PictureNo("cwugon2");
      editor(55, 201);
      FArrowButton = PictureButton(this, "ivt005", 223, 127, 17, 20);
      FCompleteButton = PictureButton(this, complete, 102, 259, 90, 25);
      close(264, 15);
      break;
    default:
      SetBounds(190, 90, 520, 361);
      Picture = p.PictureNo("cwugon3");
      FPartnerPic = p.PictureNo("cwugon25");
      FEditPic = p.PictureNo("cwugon16");
      if (FRole == 1) {
        editor(48, 232);
        FArrowButton = PictureButton(this, "ivt005", 213, 164, 17, 20);
        FOkButton = PictureButton(this, "yes001", 113, 275, 48, 20);
        FCompleteButton = PictureButton(this, complete, 92, 305, 90, 25);
        close(488, 17);
      } else {
        FOkButton = PictureButton(this, "yes001", 357, 275, 48, 20);
        FArrowButton = PictureButton(this, "ivt005", 457, 164, 17, 20);
      }
      break;
  }
  if (FOkButton) FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  if (FArrowButton) FArrowButton->OnPress = [this](TShiftState, int) { ShowList(); };
  if (FCompleteButton) FCompleteButton->OnPress = [this](TShiftState, int) { CompleteClick(); };
  SetVisible(true);
}

void TOzm_MainWugon::FillTexts() {
  switch (FMode) {
    case 1:
      FTitle = "选择自创武功分类";
      // The order of the rows is fixed: OkClick turns the row into the kind by adding 1, so row 0
      // is general and row 1 is combo.
      FList->SetRows({"一般武学", "合体技武学"});
      break;
    case 2: {
      FTitle = "自创武功种类设定";
      std::vector<std::string> rows;
      // One row per entry in table order, because SelectRow uses the row as an index into the same
      // table.
      for (const selfmade::TWeaponKind& k : selfmade::kWeaponKinds) rows.emplace_back(k.Label);
      FList->SetRows(std::move(rows));
      break;
    }
    default:
      FTitle = FMode == 3 ? "自创武功设定" : "自创合体技武功设定";
      FCaptionRef = "自创参考武功";
      FCaptionName = "自创武功命名";
      break;
  }
}

// In mode 4 the data begins with the initiator's id and then the partner's, 4 bytes each. Shorter
// data is logged and leaves ids and names as they were, but the window still opens. A name stays
// empty when its character is not on the map.
void TOzm_MainWugon::Open(const std::string& Data) {
  if (FMode == 4 && !Data.empty()) {
    if (Data.size() < 8) {
      WriteErrorLog("combo art window: the two ids need 8 bytes");
    } else {
      FInitiatorId = BytesToU32(std::string_view(Data).substr(0, 4));
      FPartnerId = BytesToU32(std::string_view(Data).substr(4, 4));
      FInitiatorName = NameOnMap(FInitiatorId);
      FPartnerName = NameOnMap(FPartnerId);
    }
  }
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Works in two ways. With Check it only tells whether some art of the category has reached
// kReferenceLevel and leaves the list alone. Without it, ids, levels and rows are filled in the
// same order, so one row number serves all three; arts below the level are listed too, and the
// result only says that there is at least one.
bool TOzm_MainWugon::CollectArts(bool Check, uint8_t Category) {
  if (!GameContext().Role() || !wb_KFManager) return false;
  const std::vector<selfmade::TArtChoice> arts = selfmade::EligibleArts(*GameContext().Role(), *wb_KFManager, Category);
  if (Check)
    return std::any_of(arts.begin(), arts.end(),
                       [](const selfmade::TArtChoice& a) { return a.Level >= selfmade::kReferenceLevel; });
  FArtIds.clear(), FArtLevels.clear();
  std::vector<std::string> rows;
  for (const selfmade::TArtChoice& a : arts) {
    FArtIds.push_back(a.Id);
    FArtLevels.push_back(a.Level);
    rows.push_back(wb_KFManager->GetArtName(a.Id, 0));
  }
  FList->SetRows(std::move(rows));
  FList->FLevels = FArtLevels;
  return !arts.empty();
}

bool TOzm_MainWugon::IsBadName(const std::string& Name) {
  // The stage's filter already lets everything pass on the server groups 3 and 4.
  return command_asks::HasDirtyWord(Name) || selfmade::HasForbiddenNameBytes(Name);
}

// The text is cleared first, so after a refusal nothing counts as chosen: OkClick and the
// completion of mode 3 stop at an empty FChoiceText.
void TOzm_MainWugon::SelectRow(int32_t Row) {
  FChoiceText.clear();
  if (Row < 0 || Row >= static_cast<int32_t>(FList->FRows.size())) return;
  const auto row = static_cast<size_t>(Row);
  if (FMode == 1) FChoice = static_cast<uint8_t>(Row);
  if (FMode == 2) {
    if (row >= selfmade::kWeaponKinds.size() || !GameContext().Role()) return;
    FChoice = selfmade::kWeaponKinds[row].Category;
    const int32_t needed = selfmade::NeededBasicLevel(wb_CommandForm ? wb_CommandForm->FSelfMadeSetNo : 1);
    const std::string refusal = selfmade::WeaponKindRefusal(*GameContext().Role(), FChoice, needed);
    if (!refusal.empty()) return AddNotice(refusal);
    // Kept in the command form because this window is closed before HandOver, in a later window,
    // needs the level.
    if (wb_CommandForm) wb_CommandForm->FSelfMadeBasicLevel = GameContext().Role()->FBasicSkills[FChoice].Level;
  }
  if (FMode == 3 && !FArtLevels.empty() && row < FArtLevels.size() && FArtLevels[row] < selfmade::kReferenceLevel)
    return AddNotice("参考武学等级必须60级以上");
  FChoiceText = FList->FRows[row];
  if (FMode >= 3 && row < FArtIds.size()) {
    FRefArt = FArtIds[row];
    FRefLevel = FArtLevels[row];
    if (FNameEditor && wb_MenuHandler) wb_MenuHandler->SetFocus(FNameEditor);
  }
}

void TOzm_MainWugon::ShowList() {
  // Once the reference art has been sent to the other player it can no longer be changed.
  if (FMode == 4 && FConfirmed) return;
  int32_t x = Left + 44, y = Top + 105;
  if (FMode == 3) x = Left + 55, y = Top + 145;
  if (FMode == 4) x = Left + (FRole == 1 ? 45 : 289), y = Top + 184;
  FList->PopupAt(x, y);
}

void TOzm_MainWugon::OkClick() {
  if (FChoiceText.empty()) return;
  if (FMode == 1) {
    // Start closes this very window, so the value is copied out first and nothing may follow but
    // the return.
    const int32_t kind = FChoice + 1;
    Start(2, kind);
    return;
  }
  if (FMode == 2) {
    if (!CollectArts(true, FChoice)) {
      AddNotice("身上没有符合此种类的武功或等级不足60级");
      return Close();
    }
    // Hidden, not closed: OnChallengeWon still needs this window's FKind and FChoice when the
    // fight is won.
    SetVisible(false);
    FAskedChallenge = true;
    Confirm("自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？", FChoice,
            [](bool ok, int32_t kind) { Twb_CommandForm::SelfChallengeAnswered(ok, kind); });
    return;
  }
  // Mode 3 has no OK button and finishes through CompleteClick. What follows confirms the
  // reference art of a combo.
  if (FMode != 4) return;
  if (IsInitiator() && FNameEditor) {
    // The filter can change the text, so its result is written back and the checks run on what the
    // player will see and send.
    FNameEditor->SetText(FilterChatText(FNameEditor->Text));
    const std::string name = FNameEditor->Text;
    if (name.empty()) return FNameEditor->Clear();
    if (IsBadName(name)) {
      AddNotice(kBadName);
      if (wb_MenuHandler) wb_MenuHandler->SetFocus(FNameEditor);
      return;
    }
    if (wb_KFManager && wb_KFManager->IsArtNameUsed(name)) return;
  }
  if (!FConfirmed)
    Confirm("确定选择参考「" + FChoiceText + "」武功？", 0, [](bool ok, int32_t) {
      if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->OnReferenceConfirm(ok);
    });
}

// Sub-code 7 tells the other player of the choice: his id (4 bytes) and the art (2 bytes), to
// which the initiator adds the name. The name is also kept in FArtName, so the hand-over uses what
// was sent and not later typing. A no sends nothing and leaves the choice open; the window becomes
// modal again either way.
void TOzm_MainWugon::OnReferenceConfirm(bool Ok) {
  if (Ok) {
    if (OwnId() == FInitiatorId) {
      const std::string name = FNameEditor ? FNameEditor->Text : std::string();
      SendWugon(7, IntToBytes(FPartnerId) + WordToBytes(FRefArt) + name);
      FArtName = name;
    } else {
      SendWugon(7, IntToBytes(FInitiatorId) + WordToBytes(FRefArt));
    }
    FConfirmed = true;
  }
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

// A general art goes on in a new mode-3 window. A combo keeps this one, hidden, through the
// partner's search and leaves the category in the command form, where the mode-4 window will read
// it.
void TOzm_MainWugon::OnChallengeWon() {
  FAskedChallenge = false;
  if (FKind == 1) {
    Start(3, FChoice);
    return;
  }
  SetVisible(false);
  if (wb_CommandForm) wb_CommandForm->FCombinedSkillSet = FChoice;
  AskForPartner();
}

void TOzm_MainWugon::AskForPartner() {
  Confirm(kInvitePartner, 0, [](bool ok, int32_t) {
    if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->OnInviteConfirm(ok);
  });
}

void TOzm_MainWugon::OnInviteConfirm(bool Ok) {
  // Close sends no cancel for a mode-2 window, so it is sent here. The category is reset so that
  // it does not stay behind for a combo that was given up.
  if (!Ok) {
    if (wb_CommandForm) wb_CommandForm->FCombinedSkillSet = 0;
    SendWugon(10);
    return Close();
  }
  Twb_Cursor::LoadCursorFile(kPartnerCursor, "cursor\\cur24_02.ani");
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(kPartnerCursor);
  wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
    if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->OnPartnerPicked();
  });
}

// The cursor is reset before any test, so no path leaves the pick cursor on. The target is
// whatever form the mouse is over; the cast gives null for anything but a character. After a miss,
// a grouped character or a wrong weapon the question is asked again, which allows another try.
void TOzm_MainWugon::OnPartnerPicked() {
  if (wb_Cursor) wb_Cursor->Reset();
  auto* man = dynamic_cast<Twb_Man*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  if (!man || !wb_ManManager || wb_ManManager->IndexOfId(man->FId) < 0) return AskForPartner();
  if (wb_ManManager->FOwnMan == man || static_cast<uint32_t>(man->FId) == OwnId()) return;
  if (man->FGroup || man->FGroupId != 0) {
    AddNotice("组队状态不能邀请");
    return AskForPartner();
  }
  // Without a weapon look, item 0 is looked up. The category found must equal the one chosen for
  // the combo.
  const Twb_Man::TLook* weapon = man->EquipLookOf(kWeaponLook);
  const int32_t combo = wb_CommandForm ? wb_CommandForm->FCombinedSkillSet : 0;
  if (selfmade::CategoryOfWeapon(weapon ? weapon->Item : 0) != combo) {
    AddNotice("对方装备武器不符");
    return AskForPartner();
  }
  // The invitation is 5 bytes: the character's id in 4, then the category in 1.
  SendWugon(5, IntToBytes(static_cast<uint32_t>(man->FId)) + static_cast<char>(combo));
  AddNotice("讯息已送出，等待对方回应");
  if (wb_CommandForm) wb_CommandForm->FAskPartnerAgain = 1;
  if (GameContext().Role()) GameContext().Role()->FCombinedInvite = 1;
}

// Takes the other player's art from the first 2 bytes and the art's name from the rest. With
// exactly 2 bytes the name known so far stays; with fewer nothing changes and the result is false.
bool TOzm_MainWugon::SetPartnerChoice(const std::string& Data) {
  if (Data.size() < 2) {
    WriteErrorLog("combo art window: the partner's art needs 2 bytes");
    return false;
  }
  FPartnerArt = WireToU16(Data);
  FPartnerArtText = wb_KFManager ? wb_KFManager->GetArtName(FPartnerArt, 0) : std::string();
  if (Data.size() > 2) FArtName = Data.substr(2);
  return true;
}

void TOzm_MainWugon::CompleteClick() {
  if (FMode == 4) {
    // A combo needs both sides: FConfirmed stands for the own choice, a filled FPartnerArtText for
    // the other player's.
    if (!FConfirmed) return;
    if (FPartnerArtText.empty()) return AddNotice("对方尚未确认");
    return HandOver(2, static_cast<uint8_t>(wb_CommandForm ? wb_CommandForm->FCombinedSkillSet : 0), FPartnerArt);
  }
  if (FMode != 3 || !FNameEditor) return;
  // Tests the raw text, before the filter rewrites it; IsBadName below tests the filtered text
  // again.
  if (command_asks::HasDirtyWord(FNameEditor->Text)) {
    if (wb_MessageForm) wb_MessageForm->ShowMessage("请输入正确名称");
    return;
  }
  FNameEditor->SetText(FilterChatText(FNameEditor->Text));
  if (FChoiceText.empty()) return;
  const std::string name = FNameEditor->Text;
  auto focus = [this] {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FNameEditor);
  };
  if (name.empty() || IsBadName(name)) {
    AddNotice(kBadName);
    return focus();
  }
  if (wb_KFManager && wb_KFManager->IsArtNameUsed(name)) {
    AddNotice("武功名称已经有人命名");
    FNameEditor->Clear();
    return focus();
  }
  HandOver(1, FCategory, 0);
}

void TOzm_MainWugon::HandOver(uint8_t Kind, uint8_t Category, uint16_t PartnerArt) {
  TLightChoice c;
  c.RefArt = FRefArt;
  c.RefLevel = FRefLevel;
  c.BasicLevel = wb_CommandForm ? wb_CommandForm->FSelfMadeBasicLevel : 0;
  // A combo takes the name that was confirmed and falls back on the editor only when there is
  // none; a general art takes the editor's text.
  c.Name = Kind == 2 && !FArtName.empty() ? FArtName : FNameEditor ? FNameEditor->Text : std::string();
  c.Category = Category;
  c.Kind = Kind;
  c.PartnerArt = PartnerArt;
  StartLightChoice(c);
  // Set before Close, which would otherwise send a cancel for the creation just handed over.
  FHandedOver = true;
  Close();
}

// Only mode 3 and the initiator of a combo send the cancel; modes 1 and 2 and the invited player
// close silently. The list is dismissed separately and its pointer emptied, so the destructor
// leaves it alone. The window's own dismissal must stay last.
void TOzm_MainWugon::Close() {
  const bool cancels = FMode == 3 || IsInitiator();
  if (!FHandedOver && cancels) SendWugon(10);
  FHandedOver = true;  // one cancel per window
  FArtIds.clear(), FArtLevels.clear();
  if (FList) DismissForm(std::exchange(FList, nullptr));
  DismissSessionWindow(this, &TMartialState::wb_MainWugon);
}

// ---- Drawing ----

void TOzm_MainWugon::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t x = Left, y = Top;
  p.DrawPicture(Picture, x, y, true);
  auto text = [&](int32_t dx, int32_t dy, const std::string& s, uint16_t colour, int font = 0, int32_t wrap = 200) {
    Text(x + dx, y + dy, s, wrap, 0, colour, font);
  };
  if (FMode <= 2) {
    p.DrawPicture(FFramePic, x + 37, y + 80, true);
    text(72, 40, FTitle, rgb565::kBlue);
    text(47, 89, FChoiceText, rgb565::kYellow);
    return;
  }
  if (FMode == 3) {
    p.DrawPicture(FFramePic, x + 48, y + 121, true);
    p.DrawPicture(FFramePic, x + 48, y + 200, true);
    text(72, 50, FTitle, rgb565::kBlue, martial_draw::kLargeFont);
    text(96, 100, FCaptionRef, rgb565::kBlue);
    text(96, 180, FCaptionName, rgb565::kBlue);
    text(58, 130, FChoiceText, rgb565::kYellow);
    return;
  }
  const bool initiator = FRole == 1;
  if (initiator) {
    p.DrawPicture(FFramePic, x + 38, y + 158, true);
    p.DrawPicture(FFramePic, x + 38, y + 232, true);
    p.DrawPicture(FPartnerPic, x + 357, y + 275, true);
    p.DrawPicture(FEditPic, x + 336, y + 305, true);
  } else {
    p.DrawPicture(FFramePic, x + 282, y + 158, true);
    p.DrawPicture(FPartnerPic, x + 113, y + 275, true);
    p.DrawPicture(FEditPic, x + 92, y + 305, true);
    p.DrawPicture(FEditPic, x + 336, y + 305, true);
  }
  text(150, 35, FTitle, rgb565::kBlue, martial_draw::kLargeFont, 300);
  // Centres a name in 128 pixels, counting 8 per byte: 6 bytes give (128 - 48) / 2 = 40, so the
  // initiator's name starts at 112. The cast keeps the sum signed; above 16 bytes the shift turns
  // negative and the name begins further left.
  auto centred = [&](int32_t from, const std::string& name) {
    text(from + (128 - 8 * static_cast<int32_t>(name.size())) / 2, 102, name, rgb565::kDarkGrey);
  };
  centred(72, FInitiatorName);
  centred(316, FPartnerName);
  text(88, 138, FCaptionRef, initiator ? rgb565::kBlue : kGrey);
  text(333, 138, FCaptionRef, initiator ? kGrey : rgb565::kBlue);
  text(88, 212, FCaptionName, initiator ? rgb565::kBlue : kGrey);
  text(333, 212, FCaptionName, kGrey);
  // The initiator's half is on the left and the partner's on the right, for both players. The
  // initiator's own name field is the editor, so only the copy on the right is drawn; the partner
  // has no editor and gets both.
  if (initiator) {
    text(48, 167, FChoiceText, rgb565::kYellow);
    text(293, 167, FPartnerArtText, rgb565::kYellow);
    text(295, 241, FArtName, rgb565::kYellow);
  } else {
    text(293, 167, FChoiceText, rgb565::kYellow);
    text(48, 167, FPartnerArtText, rgb565::kYellow);
    text(48, 241, FArtName, rgb565::kYellow);
    text(295, 241, FArtName, rgb565::kYellow);
  }
}

// The window that waits for the self-challenge is spared, because that fight is a step of the
// creation and OnChallengeWon continues from it. An open light panel is cancelled as if by its
// button.
void EndSelfMadeArtForBattle() {
  if (TOzm_MainWugon* w = SessionSlot(&TMartialState::wb_MainWugon); w && !w->WaitsForChallenge()) w->Close();
  if (SessionSlot(&TMartialState::wb_LightForm)) SessionSlot(&TMartialState::wb_LightForm)->CancelClick();
}

// Both windows send through here. The sub-codes in use are 4, 9 and 12 for the finish by kind, 5
// for the invitation, 7 for the reference art, 8 for a combo's preview and 10 for the cancel.
void SendWugon(int sub, const std::string& data) {
  GameContext().Send(SendWugonMsg, sub, data);
}
