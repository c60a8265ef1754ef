// The places of the two money buttons of the game stage (point mall and month card),
// which the player may drag about: kept per character in a small file.
#include <algorithm>
#include <cstring>

#include "battle/DZ.h"
#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "shell/stage/StageContext.h"
#include "ui/DragButton.h"

namespace {
constexpr int64_t kRecordSize = 8;
constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;

int32_t Within(int32_t value, int32_t limit) { return std::clamp(value, 0, std::max(0, limit)); }
}  // namespace

std::string TStageContext::MoneyButtonFileName() const {
  const std::string base = wb_DZ && !wb_DZ->FDataDir.empty() ? wb_DZ->FDataDir : wb_DataFolder;
  return base + "prlfile\\MoneyBtn" + std::to_string(FRoleId) + ".prl";
}

void TStageContext::LoadMoneyButtons() {
  const std::string name = MoneyButtonFileName();
  const bool existed = FileExists(name);
  if (existed) {
    try {
      TFileStream file(name, fmOpenRead | fmShareDenyNone);
      uint8_t record[kRecordSize];
      // Whole records only; a third one and whatever follows are not read.
      for (Twb_DragButton* button : wb_MoneyButtons) {
        if (file.Read(record, kRecordSize) != kRecordSize) break;
        if (!button) continue;
        const auto left = static_cast<int32_t>(BytesToU32(std::string_view(reinterpret_cast<char*>(record), 4)));
        const auto top = static_cast<int32_t>(BytesToU32(std::string_view(reinterpret_cast<char*>(record) + 4, 4)));
        // A place off the screen would leave the button out of reach.
        button->SetLeft(Within(left, kScreenWidth - button->Width));
        button->SetTop(Within(top, kScreenHeight - button->Height));
      }
    } catch (const EStreamError& e) {
      WriteErrorLog("money buttons: " + std::string(e.what()));
    }
  }
  if (!existed) SaveMoneyButtons();
}

void TStageContext::SaveMoneyButtons() {
  std::string bytes;
  for (const Twb_DragButton* button : wb_MoneyButtons) {
    const int32_t left = button ? button->Left : 0, top = button ? button->Top : 0;
    bytes += IntToBytes(static_cast<uint32_t>(left)) + IntToBytes(static_cast<uint32_t>(top));
  }
  if (!WriteWholeFile(MoneyButtonFileName(), bytes)) WriteErrorLog("money buttons: their places are not kept");
}
