// What the main frame draws over the widgets while a battle runs: the command panel
// (its buttons with their tooltips, the kill list of the kill-count maps, an open
// command's sub-menu) and the talk window of the battle's talk sequence.
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Rgb565.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/Ranges.h"
#include "engine/util/StrUtils.h"
#include "battle/KFManager.h"
#include "battle/MoveTiming.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"
#include "text/ChineseType.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

using dz_sheets::kTalkWin2;

namespace {

constexpr int32_t kUnusable = 31;
// The talk window's figures: the guard a player summons, and how a figure stands in
// the portrait square (facing the viewer, standing).
constexpr int32_t kSummonedGuard = 38520;
constexpr int kTalkDirection = 4, kTalkSpriteAction = 2;
// Picture slots (DZ_Pictures.cpp).
constexpr int kTable2 = 1, kTable4 = 13, kTable7 = 23, kTable8 = 34, kTable9 = 35, kTable10 = 40, kKBut28 = 41, kCwugon29 = 42, kTable30s = 43, kM9_004 = 71;

// Without a scene controller the map counts as 0, so the kill list and its two extra buttons stay
// off.
bool KillCountScene() {
  const int32_t map = wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
  return map == 1750 || map == 1751;
}

// Blanks on both sides up to 14 bytes.
std::string Padded(const char* Caption) {
  const std::string text = Caption;
  // The blanks are split evenly and the division drops an odd one: an 8-byte caption gets 3 on
  // each side and fills 14 bytes, a 9-byte one gets 2 and ends at 13. A caption of 14 bytes or
  // more passes unchanged. The guard also keeps the unsigned subtraction from wrapping.
  const size_t side = text.size() < 14 ? (14 - text.size()) / 2 : 0;
  return std::string(side, ' ') + text + std::string(side, ' ');
}

}  // namespace

// Maps a command code to its picture slot, cell size and offset within the sheet. Where the two
// scripts have separate art, only the offset differs, so a button keeps its size and place in
// either script.
TDZ::TButtonCell TDZ::CommandButtonCell(int32_t Code) {
  const bool simplified = IsSimplifiedChinese(false);
  // Sheet offset for codes laid out in code order, 48 apart: code 3 starts at 96. Codes 6 and 8
  // use it only for traditional script; their simplified cells lie at 720 and 672.
  const int32_t standard = (Code - 1) * 48;
  const auto pick = [simplified](int32_t Simplified, int32_t Traditional) {
    return simplified ? Simplified : Traditional;
  };
  switch (Code) {
    case 6: return {kTable2, 48, 50, pick(720, standard), 0};
    case 8: return {kTable2, 48, 50, pick(672, standard), 0};
    case 15: return {kTable4, 48, 50, pick(48, 0), 1};
    case 16: return {kTable4, 48, 50, pick(144, 96), 1};
    case 17: return {kTable7, 48, 50, pick(48, 0), 1};
    case 18: return {kTable7, 48, 50, pick(144, 96), 1};
    case 19: return {kTable7, 48, 50, pick(240, 192), 1};
    case 20: return {kTable8, 48, 50, pick(48, 0), 1};
    case 21: return {kTable9, 48, 50, pick(48, 0), 1};
    case 27: return {kTable10, 48, 50, pick(48, 0), 1};
    case 28: return {kKBut28, 48, 50, pick(48, 0), 1};
    case 29: return {kCwugon29, 48, 50, pick(48, 0), 1};
    // These four share one sheet of narrower cells, 40 apart: code 30 starts at 0 and code 33 at
    // 120.
    case 30: case 31: case 32: case 33: return {kTable30s, 40, 42, Code * 40 - 1200, 1};
    case 34: return {kM9_004, 48, 50, 48, 1};
    default: return {kTable2, 48, 50, standard, 0};
  }
}

// Settles pending requests to open the panel before drawing, so a panel opened here already shows
// in the same frame. The two draw calls exclude each other through the command level: the buttons
// need level 1, the sub-menu level 2.
void TDZ::DrawPanels() {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  if (IsRoleBattleFlagSet() && f->FOwnControl == 0) return;
  // The request waits across frames until the action is ready, and is cleared only then, so it
  // opens the panel once.
  if (f->FOpenOnReady != 0 && f->IsActionReady()) {
    f->FCtrlHeld = 0;
    f->FCmdState.Level = 1;
    f->FOpenOnReady = 0;
  }
  // The own unit standing ready with nothing chosen asks for the panel (its standing
  // work, or a reset of the command state): the command buttons open for the turn.
  if (f->FPanelDirty != 0) {
    // Cleared before the conditions are tested, so a request that arrives at the wrong moment is
    // dropped and does not open the panel later.
    f->FPanelDirty = 0;
    TableStructure& s = f->FCmdState;
    if (f->IsActionReady() && s.Enabled == 0 && s.Selection[0] == 0 && f->FStage != 6 && f->FPanelHidden == 0) {
      s.Level = 1;
      s.Enabled = 1;
    }
  }
  DrawCommandButtons();
  DrawSubMenu();
}

void TDZ::DrawCommandButtons() {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || f->FBattleKind == 19 || f->FCmdState.Level != 1) return;
  if (f->FPanelHide1 != 0 || f->FPanelHide2 != 0 || f->FPanelHideValue != 0) return;
  const bool killMap = KillCountScene();
  // Command 28's button position anchors everything drawn for the kill list, including its
  // heading, rows and total.
  const TableStructure& kill = f->FCommands[28];
  if (killMap) {
    if (f->FKillListShown != 0) OverlayCell(kCwugon29, 0, 0, 0, kill.ButtonY + 20, kill.ButtonX, 48, 50, 1, 0);
    OverlayCell(kKBut28, 0, 0, 0, kill.ButtonY, kill.ButtonX, 48, 50, 1, 0);
  }
  const uint8_t selected = f->FCmdState.Selection[0];
  // Row picks the button's look from its sheet: 0 under the mouse, 1 at rest, 2 for the selected
  // command.
  const auto button = [&](int32_t Code, int32_t Row) {
    const TableStructure& c = f->FCommands[Code];
    const TButtonCell cell = CommandButtonCell(Code);
    OverlayCell(cell.Slot, Row, 0, 0, c.ButtonY, c.ButtonX, cell.Height, cell.Width, cell.OriginY, cell.OriginX);
  };
  // Restarts the timer only on the first frame a button is hovered or selected; restarting it
  // every frame would keep the elapsed time from ever reaching the tooltip delay. The resting
  // branch below clears the flag and so arms it again.
  const auto startTimer = [f](TableStructure& c) {
    if (c.ButtonAnimated != 0) return;
    if (TGTime* timer = f->CommandTimer(c)) timer->Restart();
    c.ButtonAnimated = 1;
  };
  for (int32_t code = 1; code <= 34; ++code) {
    TableStructure& c = f->FCommands[code];
    if (c.Enabled == 0) continue;
    // Hover is tested before selection, so a selected button under the mouse shows the hover look.
    // Both states share the timer flag, so moving onto a button that is already selected does not
    // start the tooltip delay afresh.
    if (f->FCmdState.HoverCommand == code) {
      startTimer(c);
      button(code, 0);
      const TGTime* timer = f->CommandTimer(c);
      if (timer && timer->ElapsedMs() > 500 && f->FTooltipOff == 0) {
        const std::string name = c.Name.Str();
        // Length in bytes. Each byte moves the tooltip 2 pixels left, so a longer name spreads to
        // both sides of the button: with 8 bytes, the usual offset of 15 becomes -1.
        const int32_t n = static_cast<int32_t>(name.size());
        if (Within(code, 22, 25) || code == 28)
          Tooltip(c.ButtonX + 15 - 2 * n, c.ButtonY - 15, rgb565::kWhite, 0x0540, 100, name);
        else if (code == 26)
          Tooltip(c.ButtonX + 40 - 2 * n, c.ButtonY + 30, 0, rgb565::kYellow, 220, name);
        else
          Tooltip(c.ButtonX + 15 - 2 * n, c.ButtonY + 48, 0, rgb565::kYellow, 100, name);
      }
    } else if (code == selected) {
      startTimer(c);
      button(code, 2);
    } else {
      button(code, 1);
      c.ButtonAnimated = 0;
    }
  }
  if (!killMap || f->FKillListShown == 0) return;
  const int32_t x = kill.ButtonX, y = kill.ButtonY;
  PanelText(2, x + 50, rgb565::kOrange, 150, "玩家名称:", y + 30);
  PanelText(2, x + 140, rgb565::kOrange, 150, "人斩:", y + 30);
  int32_t lines = 0;
  for (const TDZ_Fight::TKillEntry& e : f->FKillList) {
    if (e.Name.empty()) continue;
    // The row number advances only for named entries, so empty ones leave no gap: the third name
    // shown stands at y + 100, wherever it sits in the list.
    const int32_t ly = y + 60 + 20 * lines++;
    PanelText(2, x + 10, 21, 150, CutGbk(e.Name, 34), ly);
    PanelText(2, x + 153, rgb565::kRed, 150, std::to_string(e.Count), ly);
  }
  PanelText(2, x + 40, rgb565::kRed, 150, "战利金:" + std::to_string(f->FSpoils) + "金", y + 236);
}

void TDZ::Tooltip(int32_t X, int32_t Y, int32_t Colour, int32_t Back, int32_t Width, const std::string& Text) {
  // An installed sink receives the text in place of the screen, and the back colour and width are
  // not passed on to it.
  if (FOverlaySink) return FOverlaySink(Text, X, Y, Colour);
  Twb_Chinese* text = wb_Chinese;
  TDirectDrawSurface* back = GameBackBuffer();
  if (text && back) text->DrawText(X, Y, 0, *back, Text, 15, Width, Back, Colour, 0);
}

void TDZ::DrawSubMenu() {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || f->FCmdState.Level != 2 || f->FPanelHide1 != 0 || f->FPanelHide2 != 0) return;
  const uint8_t d = f->FCmdState.Selection[0];
  // Selection 0 means no command is chosen; the upper bound keeps the index inside the command
  // table.
  if (d < 1 || d >= TDZ_Fight::kCommands) return;
  const TableStructure& c = f->FCommands[d];
  const int32_t hovered = f->EntryUnderMouse();
  f->FCmdState.HoverEntry = static_cast<uint8_t>(hovered);
  // Flips the list to the left of a button near the right edge: at ButtonX 640 only 160 pixels
  // remain, so the list starts at 490. At 630 exactly 170 remain and it is not moved. The next
  // line does the same for height.
  f->FCmdState.ListX = 800 - c.ButtonX < 170 ? -150 : 0;
  f->FCmdState.ListY = 480 - c.ButtonY < 220 ? -200 : 0;
  const int32_t left = c.ButtonX + f->FCmdState.ListX, top = c.ButtonY + f->FCmdState.ListY;
  OverlayCell(kTalkWin2, 0, 0, 0, top, left, 227, 178, 0, 0);

  static const char* const inner[] = {"内力逼毒", "内力冲穴", "传内力", "内力攻击", "吸取内力", "化去内力"};
  static const char* const mercenary[] = {"主动攻击", "弱点攻击", "台柱攻击", "回避攻击", "完全防御",
                                          "保护雇主", "退后防御", "走为上策", "玩家控制", "取消"};
  // Both the own character and the first player unit must carry this id; otherwise each entry of
  // command 17 past the sixth reads as cancel.
  const bool extra = TDZ_Fight::OwnCharacterId() == kExtraCaptionId && f->FPlayers[0].Id == kExtraCaptionId;
  const int32_t count = std::min<int32_t>(c.EntryCount, 16);
  for (int32_t i = 1; i <= count; ++i) {
    std::string text;
    bool usable = true;
    if (d == 17) {
      if (i <= 6)
        text = Padded(inner[i - 1]);
      else if (extra)
        text = Padded(i == 7 ? "菩提结界" : i == 8 ? "大地之力" : "取消");
      else
        text = Padded("取消");
      // The lock bars entries 1 and 3 to 6; entry 2 and those after 6 stay usable.
      if (f->FInnerLock != 0 && (i == 1 || Within(i, 3, 6))) usable = false;
    } else if (d == 21) {
      // The table holds ten captions, so a longer entry list gives blank rows instead of reading
      // past its end.
      text = i <= 10 ? Padded(mercenary[i - 1]) : std::string();
    } else if (const TSC_KFManager* arts = wb_KFManager) {
      text = arts->GetArtName(c.Entries[i].ArtId, 0);
    } else {
      text = c.Entries[i].Name.Str();
    }
    // Centres the text on left + 85 at 4 pixels a byte for each half: a 14-byte caption starts at
    // left + 29. This is why the captions are padded to a common length.
    const int32_t x = left + 85 - 4 * static_cast<int32_t>(text.size());
    const int32_t y = top + 15 + 20 * (i - 1);
    if (!usable)
      PanelText(2, x, kUnusable, 15, text, y);
    else if (i == hovered)
      PanelText(3, x, rgb565::kWhite, 15, text, y);
    else
      PanelText(2, x, rgb565::kYellow, 15, text, y);
  }
}

void TDZ::DrawTalkWindow() {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f || FTalkShown == 0) return;
  const uint8_t kind = f->FBattleKind;
  if (kind != 3 && kind != 6 && kind != 9 && kind != 18 && kind != 32) return;
  // Past the table there is nothing to say.
  if (f->FTalkIndex >= f->FTalkTable.size()) return;
  const TDZ_Fight::TTalkLine& line = f->FTalkTable[f->FTalkIndex];
  TDirectDrawSurface* back = GameBackBuffer();
  Twb_CachePicDB* pictures = wb_CachePicDB;
  // The sink gets the key even when no picture number was found; on the screen path a negative
  // number draws nothing.
  const auto picture = [&](const std::string& Key, int Number, int32_t X, int32_t Y) {
    if (FOverlaySink) return FOverlaySink(Key, X, Y, 0);
    if (pictures && back && Number >= 0) pictures->DrawPicture(Number, *back, X, Y, true);
  };
  picture("TalkWin1", pictures ? pictures->GetPictureNo("TalkWin1") : -1, 0, 460);
  // A figure stands in the portrait square, its feet at (60, 570).
  const TRect square{0, 470, 120, 590};
  constexpr int32_t kFigureX = 60, kFigureY = 570;
  const auto ownFigure = [&] {
    if (FOverlaySink) return FOverlaySink("own figure", kFigureX, kFigureY, 0);
    Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    if (!own || !wb_MainRole || !back) return;
    uint16_t looks[3];
    own->FigureLooks(looks);
    wb_MainRole->DrawRoleInWindow(kFigureX, kFigureY, nullptr, own->DrawnFigure(), own->FigureAction(), kTalkDirection,
                                  0, looks, *back, square, 0, false);
  };
  const auto npcSprite = [&](uint16_t Code) {
    if (FOverlaySink) return FOverlaySink("sprite " + std::to_string(Code), kFigureX, kFigureY, 0);
    if (wb_MainRole && back)
      wb_MainRole->DrawNpcSpriteInWindow(kFigureX, kFigureY, nullptr, Code, kTalkSpriteAction, kTalkDirection, 0, *back,
                                         square, 0);
  };

  // The range test comes before the narrowing cast, which would otherwise turn speaker 65537 into
  // record code 1. A speaker out of range gets index 0 and is shown as the own character.
  const int index = Within(line.Speaker, 1, 65535) ? FindNpcRecord(static_cast<uint16_t>(line.Speaker)) : 0;
  const Twb_Role* role = wb_Role1;
  const std::string ownName = f->FPlayers[0].Name.Str();
  std::string name;
  if (index > 0 && line.Text != 50475) {
    const NpcRecord& npc = NpcTable[static_cast<size_t>(index)];
    if (line.Speaker == kSummonedGuard) {
      // The summoned guard wears the own character's figure.
      name = ownName;
      ownFigure();
    } else {
      name = npc.NameText();
      // Portrait number 0 means the record has no portrait picture, so its sprite stands in the
      // square instead.
      if (npc.PortraitNo != 0) {
        const std::string key = "f" + std::to_string(npc.PortraitNo);
        picture(key, pictures ? pictures->GetPictureNo(key) : -1, 0, 400);
      } else {
        npcSprite(npc.Word25);
      }
    }
  } else {
    name = ownName;
    const int sex = role && role->FSex == 2 ? 1 : 0;
    // Face values above 127 are folded down by 127, so 130 becomes 3; the clamp below then limits
    // the result to 1 to 16. Without a role, face 1 is used.
    const int face = role ? (role->FFaceLook > 127 ? role->FFaceLook - 127 : role->FFaceLook) : 1;
    picture("portrait", pictures ? pictures->GetPortraitPicture(sex, 3, std::clamp(face, 1, 16)) : -1, 0, 400);
  }
  const std::string said = wb_EventPack ? wb_EventPack->GetText(line.Text) : std::string();
  // The cut applies after the colon is added, so a name that fills the 21 bytes loses its colon.
  const std::string head = CutGbk(name + ":", 21);
  PanelText(2, 220, rgb565::kYellow, 22, head, 500);
  // Counts the name's bytes without the colon, if it survived the cut, to place the speech at 10
  // pixels a byte: a 6-byte name puts it at 280. The size test guards back(), which must not be
  // called on an empty string.
  const int32_t nameBytes = static_cast<int32_t>(head.size()) - (head.size() > 0 && head.back() == ':' ? 1 : 0);
  PanelText(2, 220 + 10 * nameBytes, rgb565::kYellow, 22, said, 500);
}
