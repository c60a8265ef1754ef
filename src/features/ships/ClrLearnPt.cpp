/*
 * Runs one conversion from the used item to the server request. EnsureOpen puts a converter in the
 * session's slot and CheckItems either closes it at once or asks for confirmation. The answer
 * comes back through the slot to OnConfirm, which closes the converter whichever way the player
 * chose.
 */
#include "features/ships/ClrLearnPt.h"

#include "engine/util/GameNotice.h"
#include "features/orgs/OrgWindowParts.h"
#include "features/ships/Sea_Build.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"

namespace {
constexpr const char* kConvertTag = "ClrLearnPt";
}  // namespace

TClrLearnPt::TClrLearnPt() { SetVisible(false); }

TClrLearnPt::~TClrLearnPt() {
  ForgetSessionSlot(&TShipsState::wb_ClrLearnPt, this);
}

void TClrLearnPt::EnsureOpen(uint16_t Value, uint8_t Wear) {
  if (SessionSlot(&TShipsState::wb_ClrLearnPt) || !wb_GameSession) return;
  TClrLearnPt& converter = wb_GameSession->Open(&TShipsState::wb_ClrLearnPt);
  converter.FUsedValue = Value;
  converter.FUsedWear = Wear;
  // This must stay the last step, since the check may close the converter. The used value and wear
  // are stored before it because the answer needs them later.
  converter.CheckItems();
}

void TClrLearnPt::CheckItems() {
  FCounts.fill(0);
  if (const Twb_Role* role = GameContext().Role()) {
    // The whole used part of the section: emptied entries may lie between held ones.
    const TRoleBagSection& bag = role->Bag(3);
    for (int32_t i = 0; i < UsedOf(bag); ++i)
      for (size_t k = 0; k < kAllowing.size(); ++k)
        if (bag.Entries[static_cast<size_t>(i)].Item == kAllowing[k]) ++FCounts[k];
  }
  const bool holds = FCounts[0] > 0 || FCounts[1] > 0 || FCounts[2] > 0;
  if (!holds || !wb_OKCancelForm) {
    if (!holds) AddNotice("未持有该道具", 0);
    return Close();
  }
  // The answer comes in a later frame; the converter waits for it.
  wb_OKCancelForm->ConfirmText(kConvertTag, "确定要转换?", [](bool Ok, const std::string& Tag) {
    // The converter is looked up again instead of captured, so an answer that arrives after it has
    // left the slot is dropped.
    if (TClrLearnPt* converter = SessionSlot(&TShipsState::wb_ClrLearnPt)) converter->OnConfirm(Ok, Tag);
  });
}

void TClrLearnPt::OnConfirm(bool Ok, const std::string&) {
  if (FClosed) return;
  if (Ok) {
    SendLearnedPointConversion();
    AddNotice("开始转换", 0);
    FConverted = 1;
    if (Twb_Role* role = GameContext().Role()) role->RemoveBagItem(kConverter, FUsedValue, 0, FUsedWear);
  } else {
    AddNotice("取消转换", 0);
  }
  Close();
}

void TClrLearnPt::Close() {
  // The flag makes a second close do nothing and lets OnConfirm ignore a late answer.
  if (FClosed) return;
  FClosed = true;
  DismissSessionWindow(this, &TShipsState::wb_ClrLearnPt);
}
