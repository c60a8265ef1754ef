/*
 * Turns a click on a ship class into an order sent to the server. Fill builds the names and their
 * offsets, which ClassAt and Draw share, so the clickable areas match the drawn text. FChosen is
 * the class being ordered and FPreviewed the one whose details Paint shows; the mouse moves the
 * preview only while nothing is chosen. A click checks the player's means and opens the name
 * prompt, whose answer returns through OnShipName, which sends the order and closes the window.
 */
#include "features/ships/Ozm_DoNewBoat.h"

#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/ShipyardKit.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "features/ships/ShipsState.h"

namespace new_ship {

constexpr uint16_t kRowColour = 21, kLitColour = 2047, kLabelColour = 0xFFE0, kValueColour = 0xFFFF;
constexpr uint16_t kTableCell = 0xFC00, kTitleColour = 2016;
constexpr int32_t kStripWidth = 170, kStripHeight = 105, kNameBytes = 16;
constexpr uint8_t kOrder = 1;

}  // namespace new_ship

TOzm_DoNewBoat::TOzm_DoNewBoat() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(180, 100, 489, 331);
  Picture = p.PictureNo("seaf09");
  FStrip = p.PictureNo("seaf36");
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(463, 3, 23, 23);
  SetButtonPicture(*FCloseButton, "seaf08");
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TOzm_DoNewBoat::~TOzm_DoNewBoat() {
  ForgetSessionWindow(this, &TShipsState::wb_DoNewBoat);
}

void TOzm_DoNewBoat::Fill() {
  FNames.clear();
  FOffsets.clear();
  for (int32_t c = 1; c <= kBuildableShipClasses; ++c) {
    FNames.push_back(ShipClassName(c));
    // Text width is counted as 8 pixels per byte, so a 6-byte name starts at (200 - 48) / 2 = 76.
    // FNames and FOffsets must keep the same length, since ClassAt and Draw index both with one
    // counter.
    FOffsets.push_back((200 - 8 * static_cast<int32_t>(FNames.back().size())) / 2);
  }
  FChosen = FPreviewed = -1;
  SetVisible(true);
  TakeModal();
}

void TOzm_DoNewBoat::TakeModal() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

bool TOzm_DoNewBoat::CheckRequirements(int32_t Class) {
  const TShipClassRequirement* need = ShipClassRequirement(Class);
  if (!need) return false;
  // The requirement counts money in units of 10,000: a value of 5 asks for 50,000.
  if (ShipyardMoney() < need->Money * 10'000) {
    ShipyardNotice("钱不够");
    return false;
  }
  for (const auto& m : need->Materials) {
    // Item 0 marks an unused material entry.
    if (m.Item == 0 || ShipyardCarries(m.Item, m.Count)) continue;
    ShipyardNotice(ShipyardItemName(m.Item) + "数量不够");
    return false;
  }
  if (ShipyardSkillLevel(10) < need->Fishing) {
    ShipyardNotice("捕鱼技能等级不足");
    return false;
  }
  if (ShipyardSkillLevel(2) < need->Craftsman) {
    ShipyardNotice("工匠技能等级不足");
    return false;
  }
  return true;
}

int32_t TOzm_DoNewBoat::ClassAt(int32_t X, int32_t Y) const {
  for (size_t i = 0; i < FNames.size(); ++i) {
    // With Top at 100 the third row (i = 2) covers y 242 to 258, both ends included, and returns
    // class 3. The pitch of 26 leaves a gap between rows that hits no class.
    const int32_t x = Left + FOffsets[i], y = Top + kFirstRow + kRowPitch * static_cast<int32_t>(i);
    const int32_t width = 8 * static_cast<int32_t>(FNames[i].size());
    if (X >= x && X <= x + width && Y >= y && Y <= y + 16) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

void TOzm_DoNewBoat::MouseDown(TShiftState, int X, int Y) {
  const int32_t c = ClassAt(X, Y);
  if (c == 0) return;
  FChosen = c;
  if (!CheckRequirements(c)) {
    // Dropping the choice lets the preview follow the mouse again, because Draw tests FChosen.
    FChosen = -1;
    return;
  }
  FPreviewed = c;
  Twb_TextInputForm* prompt = wb_TextInputForm;
  if (!prompt) return;
  // The answer comes through a callback that looks the window up in its session slot instead of
  // capturing a pointer. If the slot is empty by then, the answer is dropped.
  prompt->AskText("请为你的「" + ShipClassName(c) + "」命名", [](bool Ok, const std::string& Text) {
    if (SessionSlot(&TShipsState::wb_DoNewBoat)) SessionSlot(&TShipsState::wb_DoNewBoat)->OnShipName(Ok, Text);
  });
  if (prompt->Editor) prompt->Editor->SetMaxLength(new_ship::kNameBytes);
}

void TOzm_DoNewBoat::OnShipName(bool Ok, const std::string& Text) {
  if (!Ok) {
    FChosen = -1;
    return TakeModal();
  }
  // An empty or refused name keeps the class chosen; the window takes the keys back
  // so that the player can name it again or close it.
  if (Text.empty()) return TakeModal();
  if (!ShipyardNameIsValid(Text)) {
    ShipyardNotice("请输入适当的文字");
    return TakeModal();
  }
  const int32_t chosen = FChosen;
  SetShipyardArg(chosen);
  // The payload is one class byte followed by the bytes of the name, with no length or terminator
  // added here: class 3 named "Abc" gives 03 41 62 63.
  SendShipyardRequest(new_ship::kOrder, std::string(1, static_cast<char>(chosen)) + Text);
  Close();
  EnsureBuildShip();
}

void TOzm_DoNewBoat::Close() {
  // With the names gone, ClassAt finds no row and Draw lists nothing.
  FNames.clear();
  FOffsets.clear();
  DismissSessionWindow(this, &TShipsState::wb_DoNewBoat);
}

void TOzm_DoNewBoat::Paint() {
  using namespace new_ship;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const TShipClassRequirement* need = ShipClassRequirement(FPreviewed);
  if (!need) return;
  const int32_t frame = FPreviewed - 1;
  // The class pictures lie side by side in the strip: class 3 is frame 2, cut from x 340 to 510.
  p.DrawPictureRect(FStrip, Left + 150, Top + 85, TRect{frame * kStripWidth, 0, (frame + 1) * kStripWidth, kStripHeight},
                    true);
  const auto label = [&](int32_t X, int32_t Y, const std::string& Text) {
    p.DrawText(0, Left + X, Top + Y, 1, Text, 18, 256, kTableCell, kLabelColour, 0);
  };
  const auto value = [&](int32_t X, int32_t Y, const std::string& Text) {
    p.DrawText(0, Left + X, Top + Y, 1, Text, 18, 256, kTableCell, kValueColour, 0);
  };
  const auto material = [&](int k) {
    return ShipyardItemName(need->Materials[k].Item) + " " + std::to_string(need->Materials[k].Count);
  };
  p.DrawText(0, Left + 220, Top + 57, 1, "【所需材料与技能等级】", 18, 256, 0, kTitleColour, 0);
  label(185, 183, "金钱：");
  value(233, 183, std::to_string(need->Money) + "万");
  label(185, 203, "木材：");
  value(233, 203, material(0));
  if (need->Materials[1].Count != 0) value(233, 223, material(1));
  if (need->Materials[2].Count != 0) {
    label(185, 253, "铁：");
    value(217, 253, material(2));
  }
  label(335, 92, "捕鱼：");
  value(383, 92, std::to_string(need->Fishing) + " 级");
  // The durability line takes the craftsman's place at 112 when no craftsman level is needed,
  // otherwise it sits below it at 132. The passenger line follows 20 pixels lower.
  const int32_t r = need->Craftsman != 0 ? 132 : 112;
  if (need->Craftsman != 0) {
    label(335, 112, "工匠：");
    value(383, 112, std::to_string(need->Craftsman) + " 级");
  }
  label(335, r, "船耐久度：");
  value(415, r, std::to_string(need->Durability));
  label(335, r + 20, "限乘人数：");
  value(415, r + 20, std::to_string(need->Passengers) + "人");
}

void TOzm_DoNewBoat::Draw(Twb_MenuHandler& Handler) {
  using namespace new_ship;
  if (!Visible) return;
  const int32_t hovered = ClassAt(Handler.MouseX, Handler.MouseY);
  // This has to come before Paint, which reads FPreviewed; the other way round the details would
  // lag one draw behind the mouse.
  if (FChosen < 1) FPreviewed = hovered > 0 ? hovered : -1;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  for (size_t i = 0; i < FNames.size(); ++i) {
    const int32_t c = static_cast<int32_t>(i) + 1;
    const bool lit = c == hovered || c == FChosen;
    p.DrawText(0, Left + FOffsets[i], Top + kFirstRow + kRowPitch * static_cast<int32_t>(i), 1, FNames[i], 18, 256,
               lit ? kRowColour : 0, lit ? kLitColour : kRowColour, 0);
  }
  HoverIfInside(Handler);
  DrawChildren(Handler);
}

void OpenNewShipWindow() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TShipsState::wb_DoNewBoat).Fill();
}
