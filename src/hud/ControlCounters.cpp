// The event counters the control panel draws during contests, scripted battles and
// seasonal events, and the remaining-enemies line.
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/FrameClock.h"
#include "hud/ControlForm.h"
#include "platform/SysUtils.h"
#include "text/GlyphRender.h"
#include "ui/Button.h"
#include "ui/WidgetPaint.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

namespace {

constexpr int kCounterLineHeight = 15, kCounterWrap = 400;

// Indexed by FRemainKind - 1, so the order is tied to the kinds 1 to 4.
const char* const kRemainKinds[4] = {"盗贼", "妖物", "黄金猪", "鬼怪"};
const char* const kThresholds[4] = {"0", "1260", "900", "540"};
// The character puzzle's 20 sayings of eight characters; its slots uncover them.
const char* const kPuzzles[20][8] = {
    {"一", "分", "耕", "耘", "一", "分", "收", "获"}, {"千", "里", "之", "行", "始", "于", "足", "下"},
    {"山", "外", "有", "山", "天", "外", "有", "天"}, {"百", "闻", "不", "如", "一", "见", "为", "真"},
    {"十", "年", "磨", "剑", "一", "朝", "出", "鞘"}, {"江", "湖", "儿", "女", "快", "意", "恩", "仇"},
    {"海", "纳", "百", "川", "有", "容", "乃", "大"}, {"学", "如", "逆", "水", "行", "舟", "不", "进"},
    {"路", "遥", "知", "马", "力", "日", "久", "见"}, {"春", "风", "得", "意", "马", "蹄", "轻", "疾"},
    {"笑", "傲", "江", "湖", "侠", "骨", "柔", "情"}, {"风", "雨", "同", "舟", "患", "难", "与", "共"},
    {"刀", "光", "剑", "影", "侠", "客", "行", "踪"}, {"明", "月", "清", "风", "不", "用", "钱", "买"},
    {"水", "滴", "石", "穿", "绳", "锯", "木", "断"}, {"一", "言", "既", "出", "驷", "马", "难", "追"},
    {"天", "下", "英", "雄", "谁", "敌", "手", "乎"}, {"花", "开", "富", "贵", "竹", "报", "平", "安"},
    {"青", "山", "不", "改", "绿", "水", "长", "流"}, {"龙", "腾", "虎", "跃", "万", "象", "更", "新"}};

// Passes 0 as the first argument of DrawText where Large passes 2, and can switch the shadow off.
// The positions given to both are fixed ones and do not follow the panel.
void Small(int x, int y, const std::string& s, uint16_t colour = rgb565::kYellow, bool outlined = true) {
  WidgetPaint().DrawText(0, x, y, 1, s, kCounterLineHeight, kCounterWrap, 0, colour, outlined ? tsShadow : tsPlain);
}

void Large(int x, int y, const std::string& s, uint16_t colour) {
  WidgetPaint().DrawText(2, x, y, 1, s, kCounterLineHeight, kCounterWrap, 0, colour, tsPlain);
}

// The 64-bit parameter takes signed and unsigned 32-bit counters alike without changing their
// value.
std::string Decimal(int64_t v) { return std::to_string(v); }

}  // namespace

// Kind 3 with a count of 7 gives "剩余黄金猪：7". Any kind outside 1 to 4 gives an empty text, which
// also keeps the table index in range.
std::string Twb_ControlForm::RemainText() const {
  if (FRemainKind < 1 || FRemainKind > 4) return std::string();
  return std::string("剩余") + kRemainKinds[FRemainKind - 1] + "：" + Decimal(FRemainCount);
}

// True only while the remaining-enemies kind is 4 and the scene is on one of the listed maps; 3306
// is not among them.
bool Twb_ControlForm::InArenaEventMap() const {
  if (FRemainKind != 4 || !wb_SceneState) return false;
  switch (wb_SceneState->FMapNo) {
    case 3301: case 3302: case 3303: case 3304: case 3305: case 3307: return true;
    default: return false;
  }
}

void Twb_ControlForm::PaintRemainLine() {
  // This line moves with the panel, unlike the counters below. At the constructor's place of 0,
  // 600 the offsets 570 and -60 lead to 570, 540.
  const int x0 = Left, y0 = Top;
  // The ghost event's line stays whether or not the server asked to show it.
  if (FRemainKind == 4) {
    WidgetPaint().DrawText(2, x0 + 570, y0 - 60, 1, RemainText(), kCounterLineHeight, 200, 0, rgb565::kOrange, tsPlain);
    // With wb_GMFlag set, the NPC manager's own count appears 20 pixels under the line, next to
    // the number in FRemainCount.
    if (SessionValue(&TWorldState::wb_GMFlag) != 0 && wb_NPCManager)
      WidgetPaint().DrawText(2, x0 + 570, y0 - 40, 1, Decimal(wb_NPCManager->FCount), kCounterLineHeight, 200, 0, rgb565::kOrange,
                             tsPlain);
  } else if (FRemainShown && FRemainKind >= 1 && FRemainKind <= 3) {
    // FLogStep 0 is the step in which CycleSecondLog shows the second log, so the line is then
    // drawn 40 pixels higher; with the log hidden it comes down to -60.
    WidgetPaint().DrawText(2, x0 + 570, y0 + (FLogStep == 0 ? -100 : -60), 1, RemainText(), kCounterLineHeight, 200, 0,
                           rgb565::kOrange, tsPlain);
  }
}

// Picks the counter by battle kind and, for kinds 5 and 14, by the map of the fight. It is more
// than drawing: on map 1713300 it also ends the banner and the second countdown when their time is
// up, so they are cleared only while this is being called.
void Twb_ControlForm::DrawEventCounters() {
  const TFightState* state = wb_FightState;
  if (!state) return;
  const TDZ_Fight* fight = wb_DZ_Fight;
  // Without a fight the map is 0, which matches none of the map branches. Kinds that do not look
  // at the map must test the fight pointer themselves.
  const int32_t map = fight ? fight->FMapId : 0;
  // Read once, so that all timers in one call are measured against the same moment.
  const uint32_t now = wb_NowTime;
  switch (state->FBattleKind) {
    case 5:
      if (map >= 9606 && map <= 9613 && wb_Role1) Small(700, 14, "人斩值:" + Decimal(wb_Role1->FPKValue));
      break;
    case 14:
      if (map == 211200) {
        Large(460, 14, "累积击杀的NPC数量:" + Decimal(FKillCounter), rgb565::kOrange);
      } else if (map == 211400) {
        // The mask keeps the index between 0 and 3; an index of 5 would show entry 1, "1260".
        Large(460, 14, "累积分数:" + Decimal(FScore) + " " + "≥" + kThresholds[FThresholdIndex & 3], rgb565::kOrange);
        if (FPuzzleShown && FPuzzleNo >= 1 && FPuzzleNo <= 20)
          for (int j = 1; j <= 8; ++j) {
            // A character appears only when its slot has State 1 and both A and B are set. Its
            // place depends on j alone, from x 200 to x 480, so covered characters leave gaps and
            // the others do not close up.
            const TPanelPuzzleSlot& s = FPuzzleSlots[static_cast<size_t>(j - 1)];
            if (s.State == 1 && s.A != 0 && s.B != 0) Large(160 + 40 * j, 160, kPuzzles[FPuzzleNo - 1][j - 1], rgb565::kOrange);
          }
        // The countdown just stops showing after 12 s; nothing is changed.
        if (!FCountdownDone) {
          // Whole seconds elapsed since the start, so the number climbs instead of falling: 3500
          // ms shows 3, and 12 stays up until 12999 ms.
          const uint32_t s = (now - FCountdownStart) / 1000;
          if (s <= 12) Large(430, 240, Decimal(s), rgb565::kRed);
        }
      } else if (map == 251200 || map == 251301) {
        Small(580, 14, "击杀数量:" + Decimal(fight ? fight->FKillCount : 0), rgb565::kRed, false);
      } else if (map == 1713300) {
        if (!FBannerText.empty()) {
          // Computed in 64 bits so that start plus duration cannot wrap. A banner of 5 seconds
          // started at 20000 is drawn up to 24999 and cleared at 25000.
          if (static_cast<int64_t>(now) < static_cast<int64_t>(FBannerStart) + 1000 * static_cast<int64_t>(FBannerDuration)) {
            Large(255, 14, FBannerText, rgb565::kOrange);
          } else {
            // Text, duration and start are cleared together; the empty text then skips this branch
            // until a new banner is set.
            FBannerText.clear();
            FBannerDuration = 0;
            FBannerStart = 0;
          }
        }
        // Both conditions are needed, since a start of 0 means that no countdown is running.
        if (FCountdown2State == 2 && FCountdown2Start != 0) {
          const uint32_t s = (now - FCountdown2Start) / 1000;
          // Shows 0 to 10 and ends at 11000 ms. Unlike the countdown on map 211400, it resets its
          // state and empties its records.
          if (s > 10) {
            FCountdown2Start = 0;
            FCountdown2State = 0;
            FCountdown2Records.fill(TPanelPuzzleSlot{});
          } else {
            Large(430, 240, Decimal(s), rgb565::kRed);
          }
        }
      } else if (map == 1713400) {
        Large(260, 14, "成功护送:" + Decimal(fight ? fight->FEscortedCount : 0) + "位村民逃离", rgb565::kOrange);
        Small(580, 14, "「被杀死村民数量」:" + Decimal(fight ? fight->FVillagersKilled : 0), rgb565::kRed, false);
      } else if (map == 1736404) {
        // FItemCount has no fixed meaning: it counts defeated enemies here, torches on map 1736603
        // and remaining trees in kind 29.
        Small(700, 14, "歼敌数:" + Decimal(fight ? fight->FItemCount : 0));
      } else if (map == 1736603) {
        // The 30 is only part of the text; the count is neither limited to it nor compared with
        // it.
        Small(634, 14, "目前捡取火把:" + Decimal(fight ? fight->FItemCount : 0) + "/30");
      }
      break;
    case 23:
    case 31:
      // The three scores are placed by index, so the order of FFactionScores must agree with the
      // names written here.
      if (fight) {
        Small(120, 14, std::string("沧浪孤舟") + ":" + Decimal(fight->FFactionScores[0]));
        Small(350, 14, std::string("日月神教") + ":" + Decimal(fight->FFactionScores[1]), rgb565::kOrange);
        Small(580, 14, std::string("五毒教") + ":" + Decimal(fight->FFactionScores[2]), 0x07FF);
      }
      break;
    case 26: {
      struct TPlace {
        int X[3];
        int Y;
      };
      // Row 0 is at the top left, row 1 to its right and row 2 beneath row 0. The loop below runs
      // over FPlayerRows, which must therefore not grow past three without new places here.
      static const TPlace kRows[3] = {{{10, 156, 246}, 6}, {{420, 566, 656}, 6}, {{10, 156, 246}, 22}};
      for (size_t i = 0; i < FPlayerRows.size(); ++i) {
        const TPanelPlayerRow& r = FPlayerRows[i];
        // An unused row is skipped but keeps its place, so the other players do not move.
        if (r.Id <= 0) continue;
        Small(kRows[i].X[0], kRows[i].Y, r.Name);
        Small(kRows[i].X[1], kRows[i].Y, "等级:" + Decimal(r.Level));
        Small(kRows[i].X[2], kRows[i].Y, "熟练度:" + Decimal(r.Proficiency));
      }
      break;
    }
    // The fallback of -160 is the switch's top as built, giving y 390. With the second log hidden
    // the switch sits at -52, and the text drops to 498.
    case 29:
      // Beside the mail-mode switch, wherever the second log put it.
      Large(596, (FBirdModeSwitch ? FBirdModeSwitch->Top : -160) + 550, "剩余圣诞树:" + Decimal(fight ? fight->FItemCount : 0),
            rgb565::kOrange);
      break;
    default:
      break;
  }
}
