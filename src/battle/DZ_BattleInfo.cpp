// The information layer over the whole battle screen: the own unit's effect
// indicators, the staff read-out of battle counters, the practice match's countdown,
// and the top line that tells how the battle ends for the player (the seconds left,
// how to leave, the result board, the war's end countdown, the spectator's hint).
#include <algorithm>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/Ranges.h"
#include "scene/SceneCtrl.h"
#include "world/Role.h"

using dz_sheets::kChip2;

namespace {

// Picture slots (DZ_Pictures.cpp): the first effect sheet is slot 55; digit n's sheet
// is slot 70 - n; "Twelve12" is 65.
constexpr int kTable5a = 16, kTable6a = 17, kTwelve12 = 65, kFirstEffectSheet = 55;

}  // namespace

// Runs once per draw and works from the fight's current state. The indicators, read-out and
// practice countdown are tested independently, so several can show together. The last part splits
// on spectating, and the two sides never both draw.
void TDZ::DrawBattleInfo() {
  Trace("DrawBattleInfo");
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  const auto text = [this](int32_t X, int32_t Y, int32_t Colour, const std::string& T) { InfoText(X, Y, Colour, T); };
  // A blinking text shows while the "Chip2" counter mod 9 is 5 or less.
  const TMyImage* chip = Picture(kChip2);
  // Without the picture the counter counts as 0, so the text stays lit instead of vanishing.
  const bool blinkOn = (chip ? chip->FAnimCounter : 0) % 9 <= 5;
  const int32_t mx = f->FMouseX, my = f->FMouseY;
  const bool overLeave = Within(mx, 301, 499) && Within(my, 6, 21);
  const auto highlight = [this] { OverlayCell(kTable5a, 0, 0, 0, 1, 290, 22, 226, 0, 0); };

  // 1. The own unit's effect indicators.
  if (f->FOwnEffectCode != 0 && f->FOwnEffectMode == 0) {
    OverlayCell(kTwelve12, 0, 0, 0, 140, 670, 30, 96, 0, 0);
    // Digit 0 takes slot 70 and digit 15 takes slot 55. A larger digit leaves the banner without a
    // number.
    if (f->FOwnEffectDigit <= 15) OverlayCell(70 - f->FOwnEffectDigit, 0, 0, 0, 140, 770, 30, 20, 0, 0);
  } else if (f->FOwnEffectCode != 0 && f->FOwnEffectMode == 1) {
    // Integer division drops the last two digits: 412500 to 412599 give k = 1 and slot 55, 414000
    // to 414099 give k = 16 and slot 70. Codes outside that span draw nothing.
    const int32_t k = f->FOwnEffectCode / 100 - 4124;
    if (Within(k, 1, 16)) OverlayCell(kFirstEffectSheet + k - 1, 0, FClock.Twelve13, 0, 100, 560, 120, 240, 0, 0);
  }
  // Values 1 to 10 map to slots 61 to 70. This test stands apart from the chain above, so both
  // effects can show in one frame.
  if (Within(f->FOwnEffectSecond, 1, 10))
    OverlayCell(kFirstEffectSheet + f->FOwnEffectSecond + 5, 0, FClock.Twelve14, 0, 100, 610, 120, 240, 0, 0);

  // 2. The staff read-out.
  const uint8_t kind = f->FBattleKind;
  if (Within(kind, 13, 15) && IdsShown() && f->FPlayers[0].Id == kReadOutId) {
    const auto n = [](int32_t V) { return std::to_string(V); };
    text(20, 30, rgb565::kWhite, "总人数:" + n(f->FUnitCount));
    text(20, 50, rgb565::kRed, "(mx,my):" + n(mx) + "," + n(my));
    text(20, 70, rgb565::kYellow, "(j,i):" + n(f->FCursorY) + "," + n(f->FCursorX));
    text(20, 90, rgb565::kWhite, std::string("思考人:") + BoolText(f->FAiThinking != 0));
    text(20, 110, rgb565::kWhite, "玩家数:" + n(f->FPlayerCount));
    text(20, 130, rgb565::kWhite, "Npc 数:" + n(f->FNpcCount));
    text(20, 150, rgb565::kWhite, "阵营数:" + n(f->FMaxSide));
    text(20, 170, rgb565::kWhite, "(gx,gy):" + n(f->FViewX) + "," + n(f->FViewY));
  }

  // 3. The practice match's countdown.
  if (f->FJumpText.IsShowing()) {
    if (overLeave) highlight();
    std::string line;
    f->FJumpText.GetText(line);
    if (blinkOn) text(300, 5, rgb565::kWhite, line);
  }

  // 5. The end of the battle.
  const uint16_t code = f->FEndCode;
  const bool spectating = f->FStage == 6 && code == 0;
  if (!spectating) {
    // With no timer t stays 0, which holds back everything below that waits for t > 1000.
    const int64_t t = f->FTimers[0] ? f->FTimers[0]->ElapsedMs() : 0;
    // Codes 0, 6, 33 and those from 1000 up fail this test. The other branch tests the codes
    // again, so kind 14 with a matching code shows neither text.
    if ((Within(code, 1, 5) || Within(code, 7, 32) || Within(code, 34, 999)) && kind != 14) {
      std::string prefix = "   ", tail;
      if (code % 100 == 11 || code % 100 == 22) {
        int64_t seconds = (15'000 - t) / 1000;
        // Division truncates toward zero: t = 4200 gives 10, t = 15500 still gives 0, and only
        // from t = 16000 is the result negative. The end request therefore goes out a second after
        // the nominal 15.
        if (seconds < 0) {
          f->FCheckEnd = 1;
          f->SendEndRequest();
          seconds = 0;
        }
        prefix.clear();
        tail = std::to_string(seconds) + " 秒";
      }
      if (code % 100 == 22 && t > 1000 && kind != 11 && kind != 13 && kind != 15 && kind != 17) {
        // The second cell starts at 280, where the first ends (206 + 74). Both must precede the
        // three lines of text that lie over them.
        OverlayCell(kTable6a, 0, 0, 0, 206, 306, 74, 188, 0, 0);
        OverlayCell(kTable6a, 0, 0, 0, 280, 306, 70, 188, 38, 0);
        const Twb_Role* role = wb_Role1;
        const int32_t learn = role ? role->FLearnPoints : 0;
        const uint64_t exp = role ? role->GetCombatExperience() : 0;
        text(335, 230, rgb565::kYellow, "得到学点: " + std::to_string(learn - f->FEntryLearnPoints));
        text(335, 250, rgb565::kYellow, "累积学点: " + std::to_string(learn));
        text(335, 270, rgb565::kYellow,
             "得到实战经验: " + std::to_string(static_cast<uint32_t>(exp - f->FEntryCombatExp)));
      }
      if (t > 1000) {
        if (overLeave) highlight();
        if (blinkOn) {
          if (overLeave)
            text(300, 5, rgb565::kBlue, prefix + "点选滑鼠左键离开战场 " + tail);
          else
            text(300, 5, rgb565::kWhite, prefix + "按键盘任何键离开战场 " + tail);
        }
      }
    } else if (!(Within(code, 1, 5) || Within(code, 7, 32) || Within(code, 34, 999)) && f->FWarEnd != 0) {
      static const char* const wars[6] = {"光明顶总坛战再过 ", "总坛攻防战再过 ",   "武林大会擂台战再过 ",
                                          " 门派竞技再过 ",    "岚霄玩家大对决再过 ", "跨伺服器擂台战再过 "};
      // At t = 6300 kind 13 shows 8 seconds, while a kind with the shorter limit shows 5. The
      // clamp keeps a late frame at 0.
      const int64_t limit = kind == 11 || kind == 13 || kind == 15 ? 15'000 : 12'000;
      const int64_t seconds = std::max<int64_t>(0, (limit - t) / 1000);
      if (blinkOn) {
        if (f->FHolyBeast == 0) {
          // The table has six names, so a war type above 5 must not index it and draws no line.
          if (f->FWarType <= 5) text(300, 5, rgb565::kWhite, wars[f->FWarType] + std::to_string(seconds) + " 秒即将结束");
        } else {
          text(300, 5, rgb565::kWhite, "圣兽毁灭,总坛攻防战结束 " + std::to_string(seconds) + " 秒");
        }
      }
    }
    // Only a spectator, at stage 6 with end code 0, gets past this point.
    return;
  }

  // 6. The spectator.
  const int32_t map = wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
  // On these maps the label replaces the leaving hints, wherever the mouse is.
  if (Within(map, 17011, 17090)) {
    text(300, 5, rgb565::kWhite, "观战");
  } else if (Within(mx, 316, 452) && Within(my, 6, 21)) {
    highlight();
    text(300, 5, rgb565::kBlue, " 点选滑鼠左键离开战场");
  } else {
    text(300, 5, rgb565::kWhite, "  按<F11> 键结束观战 ");
  }
}
