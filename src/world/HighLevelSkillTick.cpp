// The controller's frame step: the porter's storing, repeated practice, the
// in-use reminder, the end requests of the elemental pills and the timed item
// effects. With every timer idle it only compares stored times.
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "net/requests/BankRequests.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/ServiceRequests.h"
#include "platform/Clock.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Runs once per frame over independent timers that hold the frame time of their last start or
// action; for most, 0 means idle. Each due timer sends its request and is stamped again or
// cleared. The practice step comes before the cursor reset, so a practice that stops in this pass
// also loses its cursor and work state in it. Elemental pills stay listed and their end request is
// repeated, while item effects are cleared first and send theirs at most once.
constexpr uint32_t kPorterInterval = 5'000;
constexpr uint16_t kPorterAmount = 50;
constexpr uint32_t kPracticeInterval = 8'000;
constexpr uint32_t kReminderInterval = 600'000;
constexpr uint32_t kPillDuration = 1'200'000;
// An end request the server leaves unanswered goes out again after this long.
constexpr uint32_t kPillResend = 5'000;

// One row per effect, in the index order that FEffects and EffectNotice also use; a row moved here
// alone would end one effect with another's text and duration.
struct TTimedEffect {
  const char* EndText;  // null: ends silently
  uint32_t Duration;
  bool EndRequest;
};

// Effect 12 ends by the wall clock instead of its duration.
constexpr TTimedEffect kTimedEffects[Twix_HighLevelSkill::kEffectCount] = {
    {"自修加倍丹药效结束", 7'200'000, true},   {"海洋之心药效结束", 600'000, true},
    {"圣洁之心药效结束", 600'000, true},       {"热血之心药效结束", 600'000, true},
    {"涌泉之心药效结束", 600'000, true},       {"正露丸药效结束", 180'000, true},
    {"战斗狼烟药效结束", 1'800'000, true},     {"朝阳无极丹药效结束", 1'800'000, true},
    {"烈阳乾坤丹药效结束", 900'000, true},     {"炽阳扭转丹药效结束", 300'000, true},
    {"幸运之星药效结束", 7'200'000, true},     {"无敌幸运之星药效结束", 43'200'000, true},
    {"自修加倍丹(大)药效结束", 0, false},      {nullptr, 600'000, false},
    {nullptr, 600'000, false},                 {nullptr, 1'200'000, false},
    {nullptr, 1'200'000, false}};
constexpr size_t kWallClockEffect = 12;

// Strictly greater: an interval of 8000 has not passed at exactly 8000. The pill and effect checks
// in Tick, by contrast, act as soon as the full duration is reached.
bool Passed(uint32_t Stamp, uint32_t Interval) { return wb_NowTime - Stamp > Interval; }

}  // namespace

void Twix_HighLevelSkill::Tick() {
  const uint32_t now = wb_NowTime;

  if (FPorterTime != 0 && Passed(FPorterTime, kPorterInterval)) {
    FPorterTime = now;
    for (const TPorterItem& p : FPorterItems) {
      // Only whole lots of 50 are stored, one per item and pass. If 120 are free and each request
      // takes its lot, two passes leave 20, which stay in the bag.
      if (p.Item == 0 || !wb_Role1 || wb_Role1->CountFreeBagItem(p.Item) < kPorterAmount) continue;
      if (wb_MsgSender) {
        if (FPorterMode == 1)
          SendBankItem(*wb_MsgSender, 0, p.Item, p.Value, p.Tag, kPorterAmount);
        else
          SendPorterStore(*wb_MsgSender, p.Item, p.Value, p.Tag, kPorterAmount, true);
      }
      AddNotice("脚夫正在帮你存放东西", 0);
    }
  }

  if (FPracticeTime != 0) {
    // An interval of 0 means the stored item is not a third-tier one, and mode 2 then falls to the
    // basic branch.
    const uint32_t thirdTier = FPracticeMode == 2 ? ThirdTierInterval(FPracticeItem) : 0;
    if (thirdTier != 0) {
      if (Passed(FPracticeTime, thirdTier) && CanRepeatThirdTier(FPracticeItem)) {
        if (wb_MsgSender) SendServiceCode58(*wb_MsgSender, std::string(1, static_cast<char>(FPracticeItem & 0xFF)));
        FPracticeTime = now;
      }
    } else if (FPracticeMode == 2) {
      if (Passed(FPracticeTime, kPracticeInterval)) {
        if (wb_MsgSender) SendServiceCode30(*wb_MsgSender, std::string(1, static_cast<char>(FPracticeSkillIndex)));
        FPracticeTime = now;
        FPracticeItem = 0;
      }
    } else if (Passed(FPracticeTime, kPracticeInterval)) {
      if (FPracticeMode == 0)
        PracticeWithBook(FPracticeBook);
      else
        PracticePlain();
      // The call above may have stopped the practice by setting the timer to 0; stamping it
      // regardless would start the repeat again.
      if (FPracticeTime != 0) FPracticeTime = now;
    }
  }

  if (FPracticeTime == 0 && wb_Cursor && wb_Cursor->Kind == kPracticeCursor) {
    wb_Cursor->SetKind(0);
    wb_Cursor->SetActionMode(0);
    if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->FWorkState = 0;
  }

  if (FLifeItemStart != 0 && Passed(FLifeItemStart, kReminderInterval)) {
    FLifeItemStart = now;
    AddNotice(FLifeItemName + " 使用中", 0);
  }

  for (size_t i = 0; i < FElementPills.size(); ++i) {
    // The entry is the pill's start time. Both values are unsigned 32-bit, so the difference stays
    // right when the clock wraps past zero.
    const uint32_t started = static_cast<uint32_t>(FElementPills[i]);
    if (started == 0 || now - started < kPillDuration) continue;
    // Nothing here clears the pill, so the request repeats while the entry stays set. A pill
    // started at 1000 is first reported at 1201000 and, if still listed, again from 1206000.
    if (FPillEndSent[i] != 0 && now - FPillEndSent[i] < kPillResend) continue;
    FPillEndSent[i] = now;
    if (wb_MsgSender) SendServiceCode4A(*wb_MsgSender, std::string{static_cast<char>(i + 1), 0x02});
  }

  for (size_t j = 0; j < FEffects.size(); ++j) {
    TEffectRecord& e = FEffects[j];
    // Active is both flag and start time: 0 means no effect, and any other value is the moment
    // from which the duration counts.
    if (e.Active == 0) continue;
    const TTimedEffect& row = kTimedEffects[j];
    if (j == kWallClockEffect) {
      // This effect's table duration is 0 and would end it at once, so it must branch off before
      // the general comparison.
      if (Now() <= FDoublePillExpiry) continue;
      FDoublePillExpiry = 0;
    } else if (now - static_cast<uint32_t>(e.Active) < row.Duration) {
      continue;
    }
    // Cleared before the request goes out, so the effect cannot end a second time in the next
    // frame.
    e = {};
    if (row.EndRequest && wb_MsgSender)
      SendServiceCode50(*wb_MsgSender, std::string{static_cast<char>(j + 1), 0x02, 0, 0, 0, 0, 0});
    if (row.EndText) AddNotice(row.EndText, 0);
  }
}
