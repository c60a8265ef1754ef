// The lists the command panel shows in the choice dialog: the own light overlays (one
// may be deleted), the running pills and timed effects with their time left, and the
// point exchange's prizes.
#include <array>
#include <string>

#include "engine/effects/EffectManager.h"
#include "engine/effects/EffectOperator.h"
#include "engine/pictures/Rgb565.h"
#include "engine/tables/EffectRecord.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/Role_SyncInfo.h"
#include "engine/util/StopWatch.h"
#include "hud/CommandForm.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "platform/Clock.h"
#include "ui/OKCancelForm.h"
#include "world/FlashPicManager.h"
#include "world/KTime.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SingleFlashPicDraw.h"

namespace {

constexpr listpop::TLook kLightLook{"add010", 290, 85, 260, 300};
constexpr listpop::TLook kEffectLook{"add011", 290, 85, 290, 300};
constexpr listpop::TLook kPrizeLook{"lote02", 250, 80, 263, 312};
// The prize list's column heads; every prize line is made as long.
const std::string kPrizeHeader = "奖品" + std::string(12, ' ') + "所需点数";

// The record of a light place that counts: drawable, with a record behind its picture.
const TFlashPicRecord* ShownLight(const TSingleFlashPicDraw* place) {
  if (!place || !place->CanDraw() || !SessionSlot(&TWorldState::wb_FlashPicManager)) return nullptr;
  const TSingleFlashPicMem* strip = SessionSlot(&TWorldState::wb_FlashPicManager)->Strip(place->GetPicture());
  return strip ? &strip->FRecord : nullptr;
}

// The own figure's three light places, in order.
std::array<const TSingleFlashPicDraw*, 3> OwnLights() {
  const Twb_Man* own = OwnMan();
  if (!own) return {};
  return {own->FFlash1.get(), own->FFlash2.get(), own->FFlash3.get()};
}

// The pills whose timers the effect list shows, by timer.
struct TPillLine {
  size_t Timer;
  const char* Name;
};
constexpr TPillLine kPills[] = {{1, "煞气不减丹"}, {2, "练功丹"}, {3, "内力不减丹"}};

}  // namespace

// ---- Lights ----

void Twb_CommandForm::FillLightList() {
  listpop::Build("light list", [this](TOzm_Form& f) {
    listpop::Begin(f, kLightLook, "显示光影信息", true, 15, rgb565::kCyan, rgb565::kWhite);
    listpop::SubTitle(f, "光影名称", rgb565::kYellow, 64);
    f.FOnChoose = [](int32_t index) {
      if (wb_CommandForm) wb_CommandForm->LightListChosen(index);
    };
    FLightIds.fill(0);
    size_t next = 1;
    for (const TSingleFlashPicDraw* place : OwnLights()) {
      const TFlashPicRecord* light = ShownLight(place);
      if (!light || next >= FLightIds.size()) continue;
      f.AddOption(light->DisplayNameText() + "  " + place->RemainingText());
      FLightIds[next++] = light->Key;
    }
    f.ShowList(2);
  });
}

void Twb_CommandForm::LightListChosen(int32_t index) {
  if (index < 1 || index > 3) return;
  const int32_t id = FLightIds[static_cast<size_t>(index)];
  if (id == 0) return;
  // The light may have run out since the list was made.
  for (const TSingleFlashPicDraw* place : OwnLights()) {
    const TFlashPicRecord* light = ShownLight(place);
    if (!light || light->Key != id) continue;
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(id, "是否要删除光影[" + light->DisplayNameText() + "]", &LightDeleteConfirmed);
    return;
  }
}

void Twb_CommandForm::LightDeleteConfirmed(bool ok, int32_t tag) {
  if (!ok) return;
  // The same request as a light running out: 9F 3A 03 and the id.
  SendOverlayExpired(tag);
  if (wb_OzmForm) wb_OzmForm->CloseList();
}

// ---- Pills and timed effects ----

std::string Twb_CommandForm::TimedLine(const std::string& name, int64_t millisecondsLeft) {
  if (name.size() > 20) return std::string();
  std::string line = name;
  if (line.size() < 15) line.append(16 - line.size(), ' ');
  return line + DurationTextFull(millisecondsLeft, false);
}

void Twb_CommandForm::AddTimedLine(const std::string& name, int64_t millisecondsLeft) {
  const std::string line = TimedLine(name, millisecondsLeft);
  if (!line.empty() && wb_OzmForm) wb_OzmForm->AddOption(line);
}

void Twb_CommandForm::FillEffectList() {
  listpop::Build("effect list", [](TOzm_Form& f) {
    listpop::Begin(f, kEffectLook, "效果", true, 25, rgb565::kCyan, rgb565::kWhite);
    listpop::SubTitle(f, "效果名称", rgb565::kYellow, 30);
    listpop::FootTitle(f, "剩余时间", rgb565::kYellow, 157);
    if (wb_Role1) {
      const TDateTime now = Now();
      for (const TPillLine& pill : kPills) {
        const KTime* timer = wb_Role1->FEffectTimers[pill.Timer].get();
        if (!timer || !timer->FRunning) continue;
        const auto elapsed = static_cast<int64_t>((now - timer->FEffectStart) * 86'400.0);
        if (elapsed >= timer->FDuration) continue;
        AddTimedLine(pill.Name, (timer->FDuration - elapsed) * 1000);
      }
    }
    if (wb_EffectManager) {
      for (int32_t slot = 1; slot <= wb_EffectManager->SlotCount(); ++slot) {
        const TEffectOperator* effect = wb_EffectManager->SlotAt(slot);
        if (!effect || !effect->IsActive() || !effect->GetDefinition()) continue;
        AddTimedLine(effect->GetDefinition()->NameText(), effect->GetState().Remaining);
      }
    }
    f.ShowList(2);
  });
}

// ---- The point exchange's prizes ----

std::string Twb_CommandForm::PrizeLine(const std::string& name, int32_t points) {
  const std::string number = std::to_string(points);
  const size_t length = name.size() + number.size();
  const size_t gap = length < kPrizeHeader.size() ? kPrizeHeader.size() - length : 0;
  return name + std::string(gap, ' ') + number;
}

void Twb_CommandForm::ShowPointExchangeList() {
  listpop::Build("point exchange list", [](TOzm_Form& f) {
    listpop::Begin(f, kPrizeLook, "娱乐币兑换", true, 32, 0x0575, rgb565::kBlue);
    f.FTitleTop = 18;
    listpop::SubTitle(f, kPrizeHeader, rgb565::kBlue, 32);
    f.FCloseOnChoose = true;
    f.FOnChoose = [&f](int32_t row) { f.PickExchangeItem(row); };
    for (const ExchangeEntry& prize : ExchangeList)
      f.AddOption(PrizeLine(GetItemRecord(prize.ItemNo).NameText(), prize.PointCost));
    f.ShowList(2);
    f.SetLineHeight(21);
  });
}
