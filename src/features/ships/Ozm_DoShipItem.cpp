/*
 * Lets the captain pick a ship part and ask the server to have it made, by himself or by a hired
 * player. Open copies the usable parts into FParts, and the paging, hit test, selection and
 * drawing all work on indexes into that list. OnMakeClick sends the request at once, while hiring
 * runs through two prompts in turn, OnHireClick to OnWorkerName to OnWorkerWage, before it reaches
 * the same SendMake. While the window is open some controls of the warehouse strip are hidden, and
 * Close brings them back.
 */
#include "features/ships/Ozm_DoShipItem.h"

#include <array>

#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/ShipyardKit.h"
#include "items/Ozm_TextInputForm.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "hud/DlgButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"

namespace ship_workshop {

constexpr uint16_t kLabelColour = 2016, kValueColour = 0xFFFF, kRowColour = 0xFFE0, kLitColour = 2047, kLitCell = 31;
constexpr int32_t kListX = 55, kListY = 80, kListPitch = 22, kNoPart = 0, kWorkPart = 66;
constexpr uint8_t kMakeRequest = 2;

// Gives the workshop the focus and the modal state again after a prompt ends without a request. It
// goes through the session slot, so it does nothing once the slot is empty.
void WorkshopTakesModal() {
  if (!wb_MenuHandler || !SessionSlot(&TShipsState::wb_DoShipItem)) return;
  wb_MenuHandler->SetFocus(SessionSlot(&TShipsState::wb_DoShipItem));
  wb_MenuHandler->SetModal(1, SessionSlot(&TShipsState::wb_DoShipItem));
}

}  // namespace ship_workshop

TOzm_DoShipItem::TOzm_DoShipItem() {
  SetBounds(200, 25, 399, 507);
  const bool simplified = IsSimplifiedChinese(false);
  const auto button = [&](int32_t X, int32_t Y, int32_t W, int32_t H, const char* Key, auto Action) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    // Action is a pointer to a member function, copied into the handler because the lambda
    // outlives this call.
    b->OnPress = [this, Action](TShiftState, int) { (this->*Action)(); };
    return b;
  };
  FMakeButton = button(115, 387, 64, 28, simplified ? "seaf34s" : "seaf34", &TOzm_DoShipItem::OnMakeClick);
  FHireButton = button(225, 387, 64, 28, simplified ? "seaf35s" : "seaf35", &TOzm_DoShipItem::OnHireClick);
  FPrevButton = button(51, 423, 39, 37, "seaf15", &TOzm_DoShipItem::PageUp);
  FNextButton = button(310, 423, 39, 37, "seaf16", &TOzm_DoShipItem::PageDown);
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(317, 5, 23, 23);
  SetButtonPicture(*FCloseButton, "seaf20");
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TOzm_DoShipItem::~TOzm_DoShipItem() {
  ForgetSessionWindow(this, &TShipsState::wb_DoShipItem);
}

void TOzm_DoShipItem::Open(const TShipItemTable& Parts) {
  using namespace ship_workshop;
  FParts.clear();
  for (const TShipItem& item : Parts.Items())
    if (item.Code != kNoPart && item.Code != kWorkPart && item.Durability != 0) FParts.push_back(item);
  // An empty list gives -1, which keeps the row loops in PartAt and Draw from running.
  FLastIndex = static_cast<int32_t>(FParts.size()) - 1;
  FFirstShown = 0;
  FSelected = -1;
  ShowWarehouseControls(false);
  SetVisible(true);
  WorkshopTakesModal();
}

void TOzm_DoShipItem::ShowWarehouseControls(bool Shown) {
  TOzm_BuildStock* stock = SessionSlot(&TShipsState::wb_BuildStock);
  // The strip may be absent, and each control is tested before use. No field of this window is
  // read here, which matters because Close calls this after dismissing the window.
  if (!stock) return;
  if (stock->FChatEditor) stock->FChatEditor->SetVisible(Shown);
  if (stock->FChannelButton) stock->FChannelButton->SetVisible(Shown);
  if (stock->FFiveRightButton) stock->FFiveRightButton->SetVisible(Shown);
  // A class-1 ship has no four-part row to page.
  const TOzm_BuildShip* ship = BuildShip();
  if (stock->FFourRightButton) stock->FFourRightButton->SetVisible(Shown && !(ship && ship->FShipClass == 1));
}

void TOzm_DoShipItem::Close() {
  if (TOzm_BuildShip* ship = BuildShip()) {
    // Undoes the FMaking set in OpenShipWorkshop and the preview started by MouseDown, so the
    // construction screen leaves its making state.
    ship->FMaking = false;
    ship->FPreviewKey.clear();
  }
  DismissSessionWindow(this, &TShipsState::wb_DoShipItem);
  ShowWarehouseControls(true);
}

// Null when nothing is selected. The pointer leads into FParts, so it must not be kept across a
// call to Open, which refills the list.
const TShipItem* TOzm_DoShipItem::Selected() const {
  return FSelected >= 0 && FSelected < static_cast<int32_t>(FParts.size()) ? &FParts[static_cast<size_t>(FSelected)]
                                                                            : nullptr;
}

bool TOzm_DoShipItem::HasMaterials() const {
  const TShipItem* part = Selected();
  return part && ShipPartMaterialsCarried(*part);
}

bool TOzm_DoShipItem::HasSkills() const {
  const TShipItem* part = Selected();
  return part && ShipPartSkillsReached(*part);
}

void TOzm_DoShipItem::SendMake(int32_t MakerId, int32_t Wage) {
  const TShipItem* part = Selected();
  const TOzm_BuildShip* ship = BuildShip();
  if (!part || !ship) return;
  // The fields go out in a fixed order: maker id, ship index as one byte, part code as one byte,
  // wage. Ship index 2 and part code 10 put the bytes 02 0A between the two numbers.
  SendShipyardRequest(ship_workshop::kMakeRequest, ShipyardLe32(MakerId) + std::string(1, static_cast<char>(ship->FShipIndex)) +
                                                       std::string(1, static_cast<char>(part->Code)) + ShipyardLe32(Wage));
}

void TOzm_DoShipItem::OnMakeClick() {
  const TOzm_BuildShip* ship = BuildShip();
  // A captain whose FCaptainBuilderSlot is not 0 cannot start a part himself; hiring is not held
  // back by this test.
  if (!Selected() || (ship && ship->FCaptainBuilderSlot != 0)) return;
  if (!HasMaterials() || !HasSkills()) return;
  // The captain is his own maker here, so the wage is 0.
  SendMake(GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FId) : 0, 0);
  Close();
}

void TOzm_DoShipItem::OnHireClick() {
  const TShipItem* part = Selected();
  if (!part) return;
  std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
  if (!wb_ManManager || wb_ManManager->CollectNearbyIds(ids) == 0) return ShipyardNotice("码头附近无人可邀请");
  // One prompt of this kind at a time: a press while it is still open is ignored.
  if (wb_OzmTextInputForm) return;
  auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kNearbyPlayers);
  wb_OzmTextInputForm = form;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  form->AskText("请选择要帮你做「" + part->Name + "」物件的人？", [](bool Ok, const std::string& Name) {
    if (SessionSlot(&TShipsState::wb_DoShipItem)) SessionSlot(&TShipsState::wb_DoShipItem)->OnWorkerName(Ok, Name);
  });
  // The name is picked from the players standing near, not typed.
  if (form->Editor) form->Editor->Editable = 0;
}

void TOzm_DoShipItem::OnWorkerName(bool Ok, const std::string& Name) {
  if (!Ok || Name.empty() || !wb_TextInputForm) return ship_workshop::WorkshopTakesModal();
  // Kept in the window because the wage callback brings back only the number.
  FWorkerName = Name;
  wb_TextInputForm->AskNumber("请输入你愿意付给" + Name + "多少薪水？", 0, [](bool Ok, int32_t Wage) {
    if (SessionSlot(&TShipsState::wb_DoShipItem)) SessionSlot(&TShipsState::wb_DoShipItem)->OnWorkerWage(Ok, Wage);
  });
}

void TOzm_DoShipItem::OnWorkerWage(bool Ok, int32_t Wage) {
  // Cancelling the wage closes the whole workshop, whereas cancelling the name returns to the part
  // list.
  if (!Ok) return Close();
  // A wage that is no number offers nothing; the captain may hire again.
  if (Wage < 0) return ship_workshop::WorkshopTakesModal();
  // The name is turned into a player only now, after both prompts. If he can no longer be found,
  // nothing is sent and the list takes over again.
  const int32_t index = wb_PlayerManager ? wb_PlayerManager->IndexOfName(FWorkerName) : -1;
  const Twb_Player* worker = wb_PlayerManager ? wb_PlayerManager->GetByIndex(index) : nullptr;
  if (!worker) return ship_workshop::WorkshopTakesModal();
  SendMake(worker->FId, Wage);
  Close();
}

void TOzm_DoShipItem::PageUp() {
  // Open starts at 0 and both paging methods move by whole pages, so FFirstShown stays a multiple
  // of kPageRows. PartAt and Draw rely on that when they take i % kPageRows as the row on screen.
  if (FFirstShown >= 1) FFirstShown -= kPageRows;
}

void TOzm_DoShipItem::PageDown() {
  // Moves on only if the last row of this page lies before the last part, so a page is never
  // empty.
  if (FFirstShown + kPageRows - 1 < FLastIndex) FFirstShown += kPageRows;
}

int32_t TOzm_DoShipItem::PartAt(int32_t X, int32_t Y) const {
  using namespace ship_workshop;
  int32_t found = -1;
  for (int32_t i = FFirstShown; i < FFirstShown + kPageRows && i <= FLastIndex; ++i) {
    // The x and y used here must match those in Draw, or clicks would land beside the names. Rows
    // are 22 pixels apart and 16 high, so at most one can match.
    const int32_t x = Left + kListX, y = Top + kListY + kListPitch * (i % kPageRows);
    const int32_t width = 8 * static_cast<int32_t>(FParts[static_cast<size_t>(i)].Name.size());
    if (X >= x && X <= x + width && Y >= y && Y <= y + 16) found = i;
  }
  return found;
}

void TOzm_DoShipItem::MouseDown(TShiftState, int X, int Y) {
  const int32_t part = PartAt(X, Y);
  if (part < 0) return;
  FSelected = part;
  if (TOzm_BuildShip* ship = BuildShip()) ship->ShowMakePreview(FParts[static_cast<size_t>(part)].Code);
}

void TOzm_DoShipItem::Paint() {
  using namespace ship_workshop;
  const TShipItem* part = Selected();
  if (!part) return;
  IWidgetPaint& p = WidgetPaint();
  const auto label = [&](int32_t Y, const std::string& Text) {
    p.DrawText(0, Left + 160, Top + Y, 1, Text, 18, 96, 0, kLabelColour, 0);
  };
  const auto value = [&](int32_t X, int32_t Y, const std::string& Text, int32_t Wrap) {
    p.DrawText(0, Left + X, Top + Y, 1, Text, 18, Wrap, 0, kValueColour, 0);
  };
  label(208, "耐久度：");
  value(224, 208, std::to_string(part->Durability), 96);
  label(228, "需要材料：");
  // r is the height used so far below 228, 20 for each line drawn. Two materials and one skill put
  // the skill label at 268, the power at 288 and the capacity at 308.
  int32_t r = 0;
  for (const TShipMaterial& m : part->Materials) {
    if (m.ItemNo == 0) continue;
    value(240, 228 + r, ShipyardItemName(m.ItemNo) + "x" + std::to_string(m.Count), 160);
    r += 20;
  }
  // The first entry decides for the whole block: if it is 0, later skills are not shown either.
  if (part->Skills[0].Skill != 0) {
    label(228 + r, "需要技能：");
    for (const TShipSkillNeed& s : part->Skills) {
      if (s.Skill == 0) continue;
      value(240, 228 + r, ShipLifeSkillName(s.Skill) + " " + std::to_string(s.Level) + " 级", 160);
      r += 20;
    }
  }
  if (part->Power != 0) {
    label(228 + r, "影响动力：");
    value(240, 228 + r, std::to_string(part->Power), 96);
    r += 20;
  }
  if (part->Capacity != 0) {
    label(228 + r, "置入量：");
    value(224, 228 + r, std::to_string(part->Capacity), 96);
  }
}

void TOzm_DoShipItem::Draw(Twb_MenuHandler& Handler) {
  using namespace ship_workshop;
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  const int32_t hovered = PartAt(Handler.MouseX, Handler.MouseY);
  for (int32_t i = FFirstShown; i < FFirstShown + kPageRows && i <= FLastIndex; ++i) {
    const bool lit = i == hovered || i == FSelected;
    p.DrawText(0, Left + kListX, Top + kListY + kListPitch * (i % kPageRows), 1, FParts[static_cast<size_t>(i)].Name, 18, 160,
               lit ? kLitCell : 0, lit ? kLitColour : kRowColour, 0);
  }
  HoverIfInside(Handler);
  DrawChildren(Handler);
}

void OpenShipWorkshop() {
  TOzm_BuildShip* ship = BuildShip();
  // A second call while the workshop is open changes nothing, so the selection and page are kept.
  if (!ship || !wb_GameSession || SessionSlot(&TShipsState::wb_DoShipItem)) return;
  ship->FMaking = true;
  wb_GameSession->Open(&TShipsState::wb_DoShipItem).Open(ship->Parts());
}
