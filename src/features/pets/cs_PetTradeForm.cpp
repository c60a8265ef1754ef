#include "features/pets/cs_PetTradeForm.h"

#include <stdexcept>

#include "engine/tables/ItemTable.h"
#include "net/requests/PetsRequests.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "world/session/GameSession.h"

namespace {

std::string Le16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

std::string ItemLine(const TPetTradeItem& e) {
  return GetItemRecordIndex(e.Item) ? GetItemRecord(e.Item).NameText() : "#" + std::to_string(e.Item);
}

}  // namespace

Tcs_PetTradeForm::Tcs_PetTradeForm() : Tcs_PetLinesForm("Q宝交易", 150, 50, 420) {}

Tcs_PetTradeForm::~Tcs_PetTradeForm() {
  if (wb_PetTradeForm == this) wb_PetTradeForm = nullptr;
  // Freed by another hand than the session's: the session lets go of it.
  if (wb_GameSession) wb_GameSession->Release(this);
}

Tcs_PetTradeForm& Tcs_PetTradeForm::Ensure() {
  if (!wb_GameSession) throw std::logic_error("Tcs_PetTradeForm outside the world");
  return wb_GameSession->Open(wb_PetTradeForm);
}

void Tcs_PetTradeForm::ResetTrade() {
  FOffer = TPetTradeOffer{};
  FEmotion = 0;
  FOwnItems.clear();
  FOtherItems.clear();
  FMoney = 0;
  FPartnerConfirmed = 0;
}

void Tcs_PetTradeForm::OpenSide(uint8_t Side) {
  ResetTrade();
  FSide = Side;
  FTrading = 1;
  Refresh();
  ShowModal();
}

void Tcs_PetTradeForm::OfferOwnPet() {
  const Twb_Role* role = wb_Role1;
  if (!role || role->GetPetKind() <= 0 || !wb_MsgSender) return;
  const auto kind = static_cast<uint16_t>(role->GetPetKind());
  const uint8_t stack = GetItemRecordIndex(kind) ? GetItemRecord(kind).FullValue : 0;
  SendPetTradeOffer(*wb_MsgSender, 1, Le16(kind) + Le16(0) + std::string(1, static_cast<char>(stack)) + '\x01');
}

void Tcs_PetTradeForm::SetPetOffer(const TPetTradeOffer& Offer, const std::string& OwnerName,
                                   const std::string& OtherName) {
  FOffer = Offer;
  const uint8_t m = Offer.Mood;
  if (m <= 100) FEmotion = m < 25 ? 3 : m < 50 ? 4 : m <= 75 ? 0 : 2;
  FOwnerName = OwnerName;
  FOtherName = OtherName;
  Refresh();
}

void Tcs_PetTradeForm::AddOwnItem(const TPetTradeItem& E) {
  if (FOwnItems.size() >= kMaxItems) return;
  FOwnItems.push_back(E);
  Refresh();
}

void Tcs_PetTradeForm::AddOtherItem(const TPetTradeItem& E) {
  if (FOtherItems.size() >= kMaxItems) return;
  FOtherItems.push_back(E);
  Refresh();
}

void Tcs_PetTradeForm::SetMoney(uint32_t Money) {
  FMoney = Money;
  Refresh();
}

void Tcs_PetTradeForm::CompleteTrade() {
  if (Twb_Role* role = wb_Role1) {
    if (FSide == 1) role->FMoney += FMoney;
    for (const TPetTradeItem& e : FOtherItems) role->AddBagItem(e.Item, e.Value, 0, e.Tag);
  }
  ResetTrade();
}

void Tcs_PetTradeForm::CancelTrade() {
  ResetTrade();
  FTrading = 0;
  Refresh();
}

void Tcs_PetTradeForm::CloseWindow() { HideWindow(); }

void Tcs_PetTradeForm::CloseClicked() {
  if (wb_MsgSender) SendPetTradeCommand(*wb_MsgSender, 0);
}

void Tcs_PetTradeForm::Refresh() {
  std::vector<std::string> lines;
  lines.push_back(FOwnerName + " -> " + FOtherName);
  if (FOffer.Species) {
    lines.push_back("驯服" + std::to_string(FOffer.Tameness) + " 成长" + std::to_string(FOffer.Growth) + " 饱食" +
                    std::to_string(FOffer.Satiety) + " 疲劳" + std::to_string(FOffer.Fatigue));
    lines.push_back("学习" + std::to_string(FOffer.Learning) + " 力量" + std::to_string(FOffer.Strength) + " 体力" +
                    std::to_string(FOffer.Stamina) + " 速度" + std::to_string(FOffer.Speed) + " 情绪" +
                    std::to_string(FOffer.Mood) + (FOffer.Sick ? " 生病" : " 健康"));
  }
  lines.push_back("金额 " + std::to_string(FMoney) + (FPartnerConfirmed ? "  对方已确认" : ""));
  for (const TPetTradeItem& e : FOwnItems)
    if (lines.size() < kLines) lines.push_back("我方: " + ItemLine(e));
  for (const TPetTradeItem& e : FOtherItems)
    if (lines.size() < kLines) lines.push_back("对方: " + ItemLine(e));
  ShowLines(lines);
}

bool PetTradeRunning() { return wb_PetTradeForm && wb_PetTradeForm->FTrading; }

bool TakePetTradeEnd() {
  if (!PetTradeRunning()) return false;
  wb_PetTradeForm->FTrading = 0;
  return true;
}
