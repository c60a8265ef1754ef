/*
 * Shows the guardian god of the selected slot and runs the seven buttons of its window. The slot
 * and its record are asked for through list_pop on each use and not kept here, so Paint and the
 * actions see the current values. An action passes ActionSlot, makes its own checks, sends a
 * request or opens another window, and then closes this one. A refused action leaves the window
 * open. No action changes the record itself.
 */
#include "features/guardians/Qor_God_Angel.h"

#include "engine/pictures/Rgb565.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "items/ListPopAsks.h"
#include "items/ListPops.h"
#include "net/Commute.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/guardians/GuardiansState.h"

namespace {

constexpr uint16_t kOfferings[] = {44093, 44091};
// The limit itself is refused: 8 flowers still allow an offering, 9 do not.
constexpr uint8_t kFlowerLimit = 9;
// Piety of exactly 80 is enough; 79 is refused.
constexpr uint8_t kPietyForPower = 80;
constexpr uint32_t kFrameStepMs = 150;
// Each frame lasts more than 150 ms, so one round of the seven takes over a second.
constexpr int32_t kFrames = 7;
constexpr int32_t kGodBarWidth = 152;

}  // namespace

namespace guardian {

std::string KindName(uint8_t Kind) {
  static constexpr const char* kNames[] = {"二郎神", "水  神", "哪  咤", "雷震子", "花  神", "土地公"};
  // Kinds count from 1 and the table from 0. KindSprite uses the same kind order, so a new kind
  // needs an entry in both tables and a wider range in CurrentGuardian.
  return Kind >= 1 && Kind <= 6 ? kNames[Kind - 1] : std::string();
}

uint32_t KindSprite(uint8_t Kind) {
  static constexpr uint32_t kSprites[] = {10786, 10789, 10792, 10787, 10785, 10793};
  return Kind >= 1 && Kind <= 6 ? kSprites[Kind - 1] : 0;
}

std::string EffectName(size_t Effect) {
  static constexpr const char* kNames[] = {"增加物理攻击力", "增加物理防御力", "增加反击率",
                                           "增加爆击率",     "提高合成率",     "合成物品变２倍"};
  // Effects are numbered from 1 here, while the record's Points count from 0.
  return Effect >= 1 && Effect <= kEffects ? kNames[Effect - 1] : std::string();
}

std::string EffectValue(size_t Effect, int32_t Points) {
  // Per point: attack and defence in plain units, the rates in tenths of a percent.
  static constexpr int32_t kPerPoint[] = {7, 11, 4, 4, 3, 3};
  if (Effect < 1 || Effect > kEffects) return {};
  const int32_t v = Points * kPerPoint[Effect - 1];
  if (Effect <= 2) return std::to_string(v);
  if (v == 0) return "0%";
  // Rates are kept in tenths to avoid fractions: 13 points of effect 5 make 39, shown as "3.9%".
  // Effects 1 and 2 return earlier as plain numbers, so 5 points of effect 1 show "35".
  return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
}

// Tells whether there is a god to paint. Slot is written even when the result is false, and Record
// may be filled by then, so callers must go by the result.
bool CurrentGuardian(int& Slot, TUiGuardianSlot& Record) {
  Slot = list_pop::SelectedGuardianSlot();
  if (Slot != 1 && Slot != 2) return false;
  if (!list_pop::GuardianSlot(Slot, Record)) return false;
  return Record.Deity >= 1 && Record.Deity <= 6;
}

void Line(int32_t x, int32_t y, const std::string& text, uint16_t fore, uint16_t back, int font) {
  // A back colour of 0 also selects draw mode 1, and another colour selects mode 0; black can
  // therefore not be combined with mode 0 through this helper.
  WidgetPaint().DrawText(font, x, y, back == 0 ? 1 : 0, text, 18, 250, back, fore, 0);
}

}  // namespace guardian

TQor_God_Angel::TQor_God_Angel() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(250, 60, 445, 410);
  SetBorderWidth(8);
  Picture = p.PictureNo("m9_005");
  FBarPicture = p.PictureNo("Life07");
  FCloseButton = AddCloseButton(this, 415, 5);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  const bool simplified = IsSimplifiedChinese(false);
  struct TAction {
    int32_t Left, Top, Width;
    const char* Picture;
    void (TQor_God_Angel::*Run)();
  };
  // The loop below runs over FActionButtons and indexes this table, so the table needs a row for
  // each button.
  const TAction actions[] = {
      {30, 280, 77, "m9_006", &TQor_God_Angel::OfferItem},
      {110, 280, 77, "m9_007", &TQor_God_Angel::OfferFlowers},
      {30, 312, 77, "m9_008", &TQor_God_Angel::Summon},
      {110, 312, 77, simplified ? "m9_010" : "m9_009", &TQor_God_Angel::Dismiss},
      {30, 344, 77, simplified ? "m9_012" : "m9_011", &TQor_God_Angel::Possess},
      {110, 344, 77, "m9_013", &TQor_God_Angel::Release},
      {332, 282, 50, simplified ? "m9_015" : "m9_014", &TQor_God_Angel::OpenPoints}};
  for (size_t i = 0; i < FActionButtons.size(); ++i) {
    auto* b = new Twb_Button(this);
    b->SetBounds(actions[i].Left, actions[i].Top, actions[i].Width, 29);
    SetButtonPicture(*b, actions[i].Picture);
    b->Visible = true;
    // The method pointer is copied into the handler because the table is local and gone when the
    // button is pressed.
    b->OnPress = [this, run = actions[i].Run](TShiftState, int) { (this->*run)(); };
    FActionButtons[i] = b;
  }
}

TQor_God_Angel::~TQor_God_Angel() {
  ForgetSessionWindow(this, &TGuardiansState::wb_God_Angel);
}

TQor_God_Angel* TQor_God_Angel::Open() {
  if (!SessionSlot(&TGuardiansState::wb_God_Angel)) {
    // Null comes back only from here, when there is no session. Otherwise an existing window is
    // reused and takes focus and modality again.
    if (!wb_GameSession) return nullptr;
    wb_GameSession->Open(&TGuardiansState::wb_God_Angel);
  }
  SessionSlot(&TGuardiansState::wb_God_Angel)->SetVisible(true);
  SessionSlot(&TGuardiansState::wb_God_Angel)->Show();
  return SessionSlot(&TGuardiansState::wb_God_Angel);
}

bool TQor_God_Angel::ActionSlot(int& Slot, TUiGuardianSlot& Record) const {
  Slot = list_pop::SelectedGuardianSlot();
  // Slots 253 and 254 show no god, nor do the kinds 249..254; a slot the stage does
  // not keep has nothing to act on either.
  if (Slot != 1 && Slot != 2) return false;
  if (!list_pop::GuardianSlot(Slot, Record)) return false;
  // This range differs from CurrentGuardian's 1 to 6: a kind outside 249 to 254 passes, 0
  // included.
  return Record.Deity < 249 || Record.Deity > 254;
}

void TQor_God_Angel::Send(const std::string& Request) {
  // Without a connection the request is dropped silently, and the calling action still closes the
  // window.
  if (wb_Commute) wb_Commute->SendMsg(Request);
}

void TQor_God_Angel::OfferItem() {
  int slot = 0;
  TUiGuardianSlot g;
  if (!ActionSlot(slot, g)) return;
  const Twb_Role* role = GameContext().Role();
  bool any = false;
  // One piece of either item is enough. A missing role counts as an empty bag and leads to the
  // notice.
  for (uint16_t item : kOfferings) any = any || (role && role->CountBagItem(item) > 0);
  if (!any) return AddNotice("无物品可供奉");
  BuildQorListPop(0, 32, "");
  Close();
}

void TQor_God_Angel::OfferFlowers() {
  int slot = 0;
  TUiGuardianSlot g;
  if (!ActionSlot(slot, g)) return;
  // The offering limit is tested before the bag, so its notice wins when both would refuse.
  if (g.Flowers >= kFlowerLimit) return AddNotice("已超过供奉次数");
  if (!GameContext().Role() || GameContext().Role()->CountBagItem(guardian::kItemBase) <= 0) return AddNotice("无物品可供花");
  BuildQorListPop(0, 33, "");
  Close();
}

void TQor_God_Angel::Summon() {
  int slot = 0;
  TUiGuardianSlot g;
  if (!ActionSlot(slot, g)) return;
  const Twb_Man* own = OwnMan();
  // Zero means that no guardian follows. If the own figure is missing this test is passed over and
  // the request goes out, while Dismiss refuses in that case.
  if (own && own->FGuardianFollower != 0) return AddNotice("已有守护神跟随中");
  // Three bytes: 0x31, the sub-code and the slot, so slot 2 sends 31 8F 02. Dismiss and Possess
  // differ only in the sub-code.
  Send(std::string{'\x31', '\x8F', static_cast<char>(slot)});
  Close();
}

void TQor_God_Angel::Dismiss() {
  int slot = 0;
  TUiGuardianSlot g;
  if (!ActionSlot(slot, g)) return;
  const Twb_Man* own = OwnMan();
  // The follower is compared by god kind, not by slot.
  if (!own || g.Deity != own->FGuardianFollower) return AddNotice("非跟随之守护神");
  Send(std::string{'\x31', '\x90', static_cast<char>(slot)});
  Close();
}

void TQor_God_Angel::Possess() {
  int slot = 0;
  TUiGuardianSlot g;
  if (!ActionSlot(slot, g)) return;
  if (g.Piety < kPietyForPower) return AddNotice("虔诚度不足，神力附体失败。");
  // A possession already recorded ends the action without a notice.
  if (g.Possession != 0) return;
  Send(std::string{'\x31', '\x91', static_cast<char>(slot)});
  Close();
}

void TQor_God_Angel::Release() {
  int slot = 0;
  TUiGuardianSlot g;
  if (!ActionSlot(slot, g)) return;
  const Twb_Man* own = OwnMan();
  if (!own || g.Deity != own->FGuardianPower || g.Possession == 0) return;
  // This request carries no slot. The test above is what ties it to the selected guardian, whose
  // kind must match the own figure's FGuardianPower.
  Send(std::string{'\x31', '\x92'});
  Close();
}

void TQor_God_Angel::OpenPoints() {
  int slot = 0;
  TUiGuardianSlot g;
  // Only a gate here: the slot and the record are not passed on to the point window.
  if (!ActionSlot(slot, g)) return;
  TQor_God_Angel_Point::Open();
  Close();
}

void TQor_God_Angel::Show() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TQor_God_Angel::Close() {
  // The slot is released before the form is dismissed, so the next Open makes a new window instead
  // of reusing this one.
  ForgetSessionSlot(&TGuardiansState::wb_God_Angel, this);
  DismissForm(this);
}

// 50 gives 76 pixels and 100 the full 152. The byte is widened to int before the multiplication,
// so the product cannot overflow.
int32_t TQor_God_Angel::ExperienceBarWidth(uint8_t Experience) { return Experience * kGodBarWidth / 100; }

void TQor_God_Angel::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  int slot = 0;
  TUiGuardianSlot g;
  // The background is already drawn, so without a valid guardian the window stays empty but
  // visible.
  if (!guardian::CurrentGuardian(slot, g)) return;
  // The texts stand at fixed screen places that match the window's own.
  guardian::Line(483, 120, "效果", 0, rgb565::kGreen, guardian::kLarge);
  guardian::Line(590, 120, "影响", 0, rgb565::kGreen, guardian::kLarge);
  for (size_t i = 1; i <= guardian::kEffects; ++i) {
    // Effects 1 to 6 land at y 164 to 284.
    const int32_t y = 140 + 24 * static_cast<int32_t>(i);
    guardian::Line(483, y, guardian::EffectName(i), rgb565::kWhite, rgb565::kRed);
    guardian::Line(610, y, guardian::EffectValue(i, g.Points[i - 1]), rgb565::kWhite, rgb565::kRed);
  }
  guardian::Line(483, 356, "经验值", rgb565::kWhite, rgb565::kRed);
  guardian::Line(535, 356, std::to_string(g.Experience) + "/100", rgb565::kWhite, rgb565::kRed);
  guardian::Line(483, 395, "虔诚度", rgb565::kWhite, rgb565::kRed);
  guardian::Line(586, 395, std::to_string(g.Piety) + "/100", rgb565::kWhite, rgb565::kRed);
  if (g.Experience != 0) {
    const TRect bar{0, 0, ExperienceBarWidth(g.Experience), 33};
    p.DrawPictureRect(FBarPicture, 485, 330, bar, true);
    // The second copy, two pixels lower, makes the bar taller than the strip alone.
    p.DrawPictureRect(FBarPicture, 485, 332, bar, true);
  }
  // At most one frame is advanced per paint, so after a long pause the animation goes on from
  // where it stood instead of skipping ahead.
  if (wb_NowTime - FFrameTime > kFrameStepMs) {
    FFrame = (FFrame + 1) % kFrames;
    FFrameTime = wb_NowTime;
  }
  // Without a back buffer or a main role the sprite is left out, but the name and level are still
  // written. Kind 6 is placed 30 pixels lower than the others.
  if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole)
    wb_MainRole->DrawNpcSpriteInWindow(380, g.Deity == 6 ? 275 : 245, nullptr, guardian::KindSprite(g.Deity), 1, 4,
                                       FFrame, *back, TRect{}, 0);
  guardian::Line(306, 313, guardian::KindName(g.Deity), guardian::kGold, 0, guardian::kLarge);
  guardian::Line(416, 313, std::to_string(g.Level), guardian::kGold, 0, guardian::kLarge);
}

void TQor_God_Angel::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Focus and modality are taken again on each drawn frame. An action that opens another window
  // must therefore close this one, or the next Draw would take the focus back.
  Show();
  Twb_Form::Draw(handler);
}
