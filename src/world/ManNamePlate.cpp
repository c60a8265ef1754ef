// The name plate over a character: its organisation's honour emblems, titles, the
// sect and organisation lines, the life-skill title, the nickname and the name, in
// colours that tell its standing.
#include <array>
#include <string>
#include <vector>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/SchoolTables.h"
#include "platform/SysUtils.h"
#include "text/Chinese.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/RankUnion.h"
#include "world/RoleSettings.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kOrange = 0xFE04;
constexpr uint8_t kWide = 1;
constexpr int32_t kLine = 18;

const char* const kRankingTitles[3] = {"武林盟主", "武林霸主", "武林少主"};
const char* const kLifeSkills[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                     "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
const char* const kLifeGrades[10] = {"新手", "初学者", "见习生", "学徒", "好手",
                                     "高手", "专家", "名人", "大师", "宗师"};

struct TPlateOffset {
  int32_t X, Y;
};
// Emblem offsets by the number n of honour slots held (index n - 1).
constexpr std::array<TPlateOffset, 8> kFullOffsets = {
    {{-28, -78}, {-5, -78}, {14, -60}, {-50, -60}, {30, -42}, {-71, -42}, {49, -24}, {-90, -24}}};
constexpr std::array<TPlateOffset, 5> kSimpleOffsets = {{{-18, -78}, {-40, -60}, {4, -60}, {-56, -42}, {20, -42}}};
// The emblems' base height above the feet by n (index n - 1).
constexpr std::array<int32_t, 8> kBaseRise = {74, 92, 92, 110, 110, 128, 128, 146};

// The built-in sects' names (10..41).
std::string BuiltInSectName(uint16_t Sect) {
  if (Sect == 41) return "江湖武学";
  return Sect >= 10 && Sect <= 41 ? SchoolName(Sect) : std::string();
}

std::string OrgNameOf(uint16_t OrgId) {
  if (!SessionSlot(&TWorldState::wb_OrgManager) || OrgId == 0) return std::string();
  const Twb_Organization* o = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(SessionSlot(&TWorldState::wb_OrgManager)->IndexOfId(OrgId));
  return o ? o->Name : std::string();
}

// The honour emblems of the organisation: from slot 8 down to slot 1, then (full
// plate only) the ninth slot, each at the offset of the slots still to come. An
// organisation holding more slots than the offset table has places shows none.
void AddEmblems(std::vector<Twb_Man::TPlateItem>& Items, uint16_t OrgId, int32_t Ex, int32_t FootY, bool Simple) {
  if (!SessionSlot(&TWorldState::wb_OrgManager) || OrgId == 0) return;
  const auto& slots = SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots;
  const size_t last = Simple ? 8 : 9;
  int n = 0;
  for (size_t i = 0; i < last; ++i)
    if (slots[i].OrgId == OrgId) ++n;
  const size_t places = Simple ? kSimpleOffsets.size() : kFullOffsets.size();
  if (n == 0 || static_cast<size_t>(n) > places) return;
  const int32_t base = FootY - kBaseRise[static_cast<size_t>(n - 1)];
  const auto put = [&](const Twb_OrgManager::THonourSlot& slot) {
    const TPlateOffset o = Simple ? kSimpleOffsets[static_cast<size_t>(n - 1)] : kFullOffsets[static_cast<size_t>(n - 1)];
    Twb_Man::TPlateItem item;
    item.X = Ex + o.X;
    item.Y = base + o.Y;
    item.Picture = slot.Picture;
    Items.push_back(item);
    --n;
  };
  for (int i = 7; i >= 0; --i)
    if (slots[static_cast<size_t>(i)].OrgId == OrgId) put(slots[static_cast<size_t>(i)]);
  if (!Simple && slots[8].OrgId == OrgId) put(slots[8]);
}

}  // namespace

uint16_t Twb_Man::PlateNameColour() const {
  if (FCrimeMarks >= 1) return rgb565::kRed;
  if (FMorality > 350) return rgb565::kWhite;
  return FMorality >= -350 ? rgb565::kYellow : rgb565::kCyan;
}

std::string Twb_Man::LifeSkillTitle(uint8_t Value) {
  if (Value == 0 || Value > 110) return std::string();
  return std::string(kLifeSkills[(Value - 1) / 10]) + kLifeGrades[(Value - 1) % 10];
}

std::vector<Twb_Man::TPlateItem> Twb_Man::NamePlateItems(int32_t ViewX, int32_t ViewY, bool Simple) const {
  std::vector<TPlateItem> items;
  if (Kind() == 10 || (!Simple && FHideFigure)) return items;
  // The simple plate of a passenger of a carriage with a small id lies in map
  // coordinates: that carriage's view draws on the map picture.
  if (Simple && FOnCartId != 0 && FOnCartId <= 500) ViewX = ViewY = 0;
  const uint16_t orgId = FPlayer ? FPlayer->FOrgId : 0;
  const uint16_t sect = FPlayer ? FPlayer->FSectId : 0;
  const int32_t t = FX - ViewX - 40;
  int32_t off = FY - ViewY - (SessionValue(&TWorldState::wb_LabelsAtFeet) ? 20 : 118);
  const auto line = [&](const std::string& text, uint16_t colour, uint8_t style = 0, int32_t step = kLine) {
    TPlateItem item;
    item.X = t;
    item.Y = off;
    item.Text = text;
    item.Colour = colour;
    item.Style = style;
    items.push_back(item);
    off += step;
  };
  AddEmblems(items, orgId, FX - ViewX, FY - ViewY, Simple);
  if (SessionValue(&TWorldState::wb_GMFlag)) line(IntToStr(FId), rgb565::kYellow);
  if (!Simple) {
    const Twb_PlayerManager* dir = wb_PlayerManager;
    if (dir && FId != 0 && FId == dir->FSelfMadeArtId) line("自创第一人", kOrange, kWide);
    if (dir)
      for (size_t i = 0; i < dir->FRankingIds.size(); ++i)
        if (dir->FRankingIds[i] != 0 && dir->FRankingIds[i] == FId) line(kRankingTitles[i], kOrange, kWide);
    if (dir && dir->FWarGodId != 0 && dir->FWarGodId == FId) line("战神", kOrange, kWide);
    const bool top = orgId != 0 && SessionSlot(&TWorldState::wb_OrgManager) && orgId == SessionSlot(&TWorldState::wb_OrgManager)->FTopOrgId;
    if (top) {
      const int32_t pic = wb_ManManager ? wb_ManManager->FTopOrgPic : -1;
      if (pic < 0) {
        line("天下第一帮", kOrange, kWide);
      } else {
        TPlateItem emblem;
        emblem.X = t;
        emblem.Y = off;
        emblem.Picture = pic;
        items.push_back(emblem);
        off += 20;
      }
      if (const std::string name = OrgNameOf(orgId); !name.empty()) line(name, rgb565::kRed, kWide);
    }
    if (wb_RankUnion && wb_RankUnion->FChampionId != 0 && FPlayer && wb_RankUnion->FChampionId == FPlayer->FId)
      line("群雄之首", rgb565::kYellow, kWide);
    std::string sectLine;
    if (sect > 99) {
      // A player-founded sect: the record's sect name and the rank title in it.
      if (FPlayer && !FPlayer->FSectName.empty()) sectLine = FPlayer->FSectName + " " + FPlayer->FSectRankTitle;
    } else {
      sectLine = BuiltInSectName(sect);
    }
    // The honour rank the character holds follows the sect's name.
    if (!sectLine.empty() && SessionSlot(&TWorldState::wb_FactionManager)) sectLine += SessionSlot(&TWorldState::wb_FactionManager)->GetHonourTitle(FId, GetFigure());
    if (!sectLine.empty()) line(sectLine, rgb565::kGreen);
    if (!top)
      if (const std::string name = OrgNameOf(orgId); !name.empty()) line(name, rgb565::kRed, kWide);
  } else {
    if (const std::string name = BuiltInSectName(sect); !name.empty()) line(name, rgb565::kGreen);
    if (const std::string name = OrgNameOf(orgId); !name.empty()) line(name, rgb565::kRed, kWide);
  }
  if (FLifeSkill != 0 && SessionValue(&TWorldState::wb_ShowLifeSkillTitles))
    if (const std::string title = LifeSkillTitle(FLifeSkill); !title.empty()) line(title, kOrange);
  const uint16_t colour = PlateNameColour();
  line(GetNickname(), colour, 0, 0);
  line(Simple ? GetName() : GetShownName(), colour, 0, 0);
  items.back().Y += kLine;
  if (!Simple && FPlayer) items.back().Outline = FPlayer->FNameMark1 ? 0xA815 : FPlayer->FNameMark2 ? 0x001F : 0;
  return items;
}

namespace {

void DrawPlate(const std::vector<Twb_Man::TPlateItem>& Items) {
  if (!wb_ScreenPic) return;
  for (const Twb_Man::TPlateItem& item : Items) {
    if (item.Picture >= 0) {
      if (wb_CachePicDB) wb_CachePicDB->DrawToPlainPic(item.Picture, *wb_ScreenPic, item.X, item.Y, true);
      continue;
    }
    if (item.Text.empty() || !wb_Chinese) continue;
    if (item.Outline != 0) {
      // The outline: the text in the outline colour one pixel around, then on top.
      static constexpr int kAround[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (const auto& d : kAround)
        wb_Chinese->DrawTextToPic(item.X + d[0], item.Y + d[1], 1, *wb_ScreenPic, item.Text, 15, 200, 0,
                                  item.Outline, item.Style);
    }
    wb_Chinese->DrawTextToPic(item.X, item.Y, 1, *wb_ScreenPic, item.Text, 15, 200, 0, item.Colour, item.Style);
  }
}

}  // namespace

void Twb_Man::DrawNamePlate(int32_t ViewX, int32_t ViewY) { DrawPlate(NamePlateItems(ViewX, ViewY, false)); }

void Twb_Man::DrawNamePlateSimple(int32_t ViewX, int32_t ViewY) { DrawPlate(NamePlateItems(ViewX, ViewY, true)); }
