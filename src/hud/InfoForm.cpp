/*
 * Builds and fills the player's character sheet, a window of numbered pages. The constructor makes
 * the labels of each page once and keeps pointers to those that change; Refresh copies wb_Role1
 * into them and works out which pages can be reached. PageForward and PageBack move FPage by those
 * results, and ShowPage switches the labels and the controls of page 4. Paint draws each frame
 * what is not a label: titles, the weapon block and the resistances.
 */
#include "hud/InfoForm.h"

#include <algorithm>
#include <initializer_list>

#include "battle/DZ_Fight.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Rgb565.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/NotBuilt.h"
#include "hud/RandomPath.h"
#include "items/ItemInfoReads.h"
#include "items/ListPops.h"
#include "net/requests/OtherRequests.h"
#include "platform/SysUtils.h"
#include "ui/AddButton.h"
#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/WidgetPaint.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"

using namespace infosheet;

namespace {
// The order is that of the role's life skills and third-tier skills, which are read with the same
// index; reordering the names would label the wrong values.
constexpr const char* kLifeSkills[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                         "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
// The index is that of FBasicSkills. Refresh also relies on entry 7 for the pet's bonus.
constexpr const char* kBasicSkills[15] = {"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                          "基本内功", "基本刺术", "基本身法", "基本毒术", "基本医术",
                                          "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};

struct TSectSkill {
  int32_t Sect;
  const char* Name;
};
constexpr TSectSkill kSectSkills[] = {{10, "佛法"}, {11, "侠义"}, {12, "断恶"}, {13, "博学"}, {14, "三圣"},
                                      {15, "儒风"}, {19, "慈悲"}, {21, "奇门"}, {22, "教义"}, {23, "养生"},
                                      {25, "清心"}, {26, "乞讨"}, {27, "尚武"}, {32, "威吓"}, {33, "谄媚"},
                                      {36, "定性"}};

// A sect without an entry gives an empty name, and its skill label is then blank.
std::string SectSkillName(int32_t sect) {
  for (const TSectSkill& s : kSectSkills)
    if (s.Sect == sect) return s.Name;
  return {};
}

void SetColour(Twb_FixedLabel* l, uint16_t c) {
  if (l) l->SetFontColor(c);
}
}  // namespace

Twb_InfoForm::Twb_InfoForm() {
  // The frame comes first: it is given the label store and the paging buttons that the rest of the
  // class uses without a null check.
  MakeSheetFrame(*this, kPages, FPageLabels, FStatePictures, FVitalLabels, FBackButton, FForwardButton,
                 FCloseButton, {[this] { PageBack(); }, [this] { PageForward(); }, [this] { OnCloseClick(); }});
  FScrollBar = new TOzm_ScrollBar(this);
  FScrollBar->SetBounds(420, 166, 25, 170);
  FScrollBar->RowCount = 5;
  FScrollBar->FirstRow = 0;
  FScrollBar->Visible = false;
  // Buttons count from 1 because the tag is also the resistance's index in OnGiveBackClick; entry
  // 0 of the array is not filled here. They stand 20 pixels apart, from y 167 to 247.
  for (int32_t i = 1; i <= 5; ++i) {
    auto* b = new Twb_AddButton(this);
    b->SetBounds(400, 147 + 20 * i, 11, 11);
    SetButtonPicture(*b, "lottery3");
    b->Tag = i;
    b->OnPress = [this](int32_t tag, int) { OnGiveBackClick(tag); };
    b->Visible = false;
    wb_InfoDeductButtons[static_cast<size_t>(i)] = b;
  }
  // A child of the sheet like the buttons above: freed with it.
  auto* weapon = new Twb_AddButton(this);
  weapon->SetBounds(348, 290, 15, 15);
  SetButtonPicture(*weapon, "cwugon22");
  // A placeholder: PaintWeaponBlock stores the held weapon's instance id here before it shows the
  // button.
  weapon->Tag = 1;
  weapon->OnPress = [this](int32_t tag, int) { OnWeaponPointClick(tag); };
  weapon->Visible = false;
  wb_InfoWeaponButton = weapon;

  // Page 1: the rows both sheets share, then strengths, aura, points and experience.
  MakeAttributeRows(FPageLabels, FAttributes);
  struct TRow {
    const char* Caption;
    int32_t Y, W, VX, VW;
  };
  // These rows take entries 11 to 15 of FAttributes, and Refresh writes its values in this same
  // order.
  static constexpr TRow kMore[5] = {{"武器强度", 255, 64, 300, 96}, {"防具强度", 272, 64, 300, 96},
                                    {"煞气", 289, 32, 267, 64},     {"学习点数", 306, 64, 307, 80},
                                    {"实战经验", 323, 64, 307, 80}};
  for (size_t i = 0; i < 5; ++i) {
    AddLabel(1, 217, kMore[i].Y, kMore[i].W, kMore[i].Caption, rgb565::kYellow);
    FAttributes[11 + i] = AddLabel(1, kMore[i].VX, kMore[i].Y, kMore[i].VW, "0", rgb565::kWhite);
  }

  // Page 2.
  const char* const relations[12] = {"配偶", "师承", "门派", "门派位阶", "门派技能", "等级",
                                     "组织", "组织位阶", "组织头衔", "PK值", "江湖历练", "善恶度"};
  // The row number is the index in FRelations, so the captions must keep their order. Row 5, the
  // level of the sect skill, is indented and shares its line at y 221 with the proficiency added
  // below.
  for (int32_t k = 0; k < 12; ++k) {
    const int32_t y = 136 + 17 * k;
    AddLabel(2, k == 5 ? 233 : 217, y, k == 5 ? 32 : 64, relations[k], rgb565::kYellow);
    if (k == 4)
      FRelations[4] = AddLabel(2, 289, y, 64, "", rgb565::kWhite);
    else if (k == 5)
      FRelations[5] = AddLabel(2, 265, y, 32, "0", rgb565::kWhite, 2);
    else
      FRelations[static_cast<size_t>(k)] = AddLabel(2, 287, y, 128, "", rgb565::kWhite);
  }
  // A second pointer to the label of row 4, not a label of its own.
  FSectSkillCaption = FRelations[4];
  AddLabel(2, 305, 221, 64, "熟练度", rgb565::kYellow);
  FSectSkillExp = AddLabel(2, 353, 221, 72, "0", rgb565::kWhite, 2);

  // Page 3.
  const char* const partner[5] = {"配合度", "默契值", "合体对象", "自宫", "娱乐币"};
  for (int32_t k = 0; k < 12; ++k) {
    const int32_t y = 136 + 17 * k;
    if (k < 5) {
      AddLabel(3, 217, y, 80, partner[k], rgb565::kYellow);
      FPartner[static_cast<size_t>(k)] = AddLabel(3, 309, y, 128, "", rgb565::kWhite);
    }
  }

  // Page 5.
  AddLabel(5, 217, 136, 64, "一般技能", rgb565::kYellow);
  AddLabel(5, 297, 136, 32, "等级", rgb565::kYellow);
  AddLabel(5, 363, 136, 48, "熟练度", rgb565::kYellow);
  for (int32_t r = 1; r <= 11; ++r) {
    const int32_t y = 136 + 17 * r;
    AddLabel(5, 233, y, 32, kLifeSkills[r - 1], rgb565::kYellow);
    FLifeRows[static_cast<size_t>(r - 1)] = {AddLabel(5, 293, y, 32, "", rgb565::kWhite, 2),
                                             AddLabel(5, 335, y, 88, "", rgb565::kWhite, 2)};
  }

  // Pages 6 and 7.
  AddLabel(6, 217, 136, 192, "进阶技能", rgb565::kYellow);
  AddLabel(6, 329, 136, 32, "等级", rgb565::kYellow);
  AddLabel(6, 383, 136, 48, "熟练度", rgb565::kYellow);
  AddLabel(7, 217, 136, 64, "进阶技能", rgb565::kYellow);
  AddLabel(7, 297, 136, 32, "等级", rgb565::kYellow);
  AddLabel(7, 363, 136, 48, "熟练度", rgb565::kYellow);
  // The rows of both pages are made whatever the role has learned; FAdvancedMode later decides
  // which of the two pages the paging stops at.
  for (int32_t r = 1; r <= 11; ++r) {
    const int32_t y = 136 + 17 * r;
    FAdvRows[static_cast<size_t>(r - 1)] = {AddLabel(6, 217, y, 192, "", rgb565::kYellow),
                                            AddLabel(6, 323, y, 32, "", rgb565::kWhite, 2),
                                            AddLabel(6, 332, y, 88, "", rgb565::kWhite, 2)};
    FAdvRows2[static_cast<size_t>(r - 1)] = {AddLabel(7, 217, y, 64, "", rgb565::kYellow),
                                             AddLabel(7, 293, y, 32, "", rgb565::kWhite, 2),
                                             AddLabel(7, 335, y, 88, "", rgb565::kWhite, 2)};
  }

  // Pages 8 and 9.
  AddLabel(8, 297, 136, 32, "等级", rgb565::kYellow);
  AddLabel(8, 363, 136, 48, "熟练度", rgb565::kYellow);
  AddLabel(9, 297, 136, 64, "等级", rgb565::kYellow);
  AddLabel(9, 363, 136, 64, "熟练度", rgb565::kYellow);
  // Seventeen rows over two pages: 0 to 10 fill page 8, 11 to 16 start again at y 153 on page 9
  // and end at 238, just above the status heading at 255. Rows 15 and 16, reading and trading, are
  // not in FBasicSkills and have their own role fields.
  for (int32_t i = 0; i < 17; ++i) {
    const int32_t page = i < 11 ? 8 : 9;
    const int32_t y = 153 + 17 * (i < 11 ? i : i - 11);
    const char* name = i < 15 ? kBasicSkills[i] : i == 15 ? "读书识字" : "交易之道";
    AddLabel(page, 217, y, 64, name, rgb565::kYellow);
    FBasicRows[static_cast<size_t>(i)] = {AddLabel(page, 293, y, 32, "", rgb565::kWhite, 2),
                                          AddLabel(page, 335, y, 88, "", rgb565::kWhite, 2)};
  }
  AddLabel(9, 217, 255, 208, "-----------状态-----------", rgb565::kYellow);
  for (int32_t j = 0; j < 4; ++j) FStatusLines[static_cast<size_t>(j)] = AddLabel(9, 217, 272 + 17 * j, 224, "", rgb565::kYellow);

  // Page 10.
  AddLabel(10, 217, 136, 320, "三阶技能", rgb565::kYellow);
  AddLabel(10, 297, 136, 32, "等级", rgb565::kYellow);
  AddLabel(10, 363, 136, 48, "熟练度", rgb565::kYellow);
  for (int32_t n = 0; n < 11; ++n) {
    const int32_t y = 153 + 17 * n;
    FThirdRows[static_cast<size_t>(n)] = {AddLabel(10, 234, y, 192, "", rgb565::kYellow),
                                          AddLabel(10, 297, y, 32, "", rgb565::kWhite, 2),
                                          AddLabel(10, 332, y, 88, "", rgb565::kWhite, 2)};
  }

  // Paint dereferences the walker without a check, so it has to exist before the first frame.
  FWalker = std::make_unique<Twb_RandomPath>();
  FWalker->FSpeed = 0.004f;
  FWalker->Restart();
}

// Defined here, where Twb_RandomPath is a complete type, as the owning pointer needs that to
// delete it.
Twb_InfoForm::~Twb_InfoForm() = default;

// Kind 1 is the evil aura, 3 the PK value and 4 the good-evil value, as Refresh passes them; other
// kinds break nothing. The limits differ in whether the bound itself counts: an aura of 2000
// breaks the rule of sect 10 but not that of sect 25, which starts at 2001.
bool Twb_InfoForm::BreaksSectRule(int32_t sect, int32_t kind, int64_t v) {
  switch (sect) {
    case 10: return kind == 1 ? v >= 2000 : kind == 3 ? v >= 3 : kind == 4 && v < -299;
    case 11: return kind == 4 && v < -99;
    case 12: return kind == 4 && v < -299;
    case 15: return kind == 3 ? v > 1 : kind == 4 && v < -299;
    case 19: return kind == 1 ? v > 3000 : kind == 3 ? v > 1 : kind == 4 && v < 0;
    case 23: return kind == 3 ? v > 10 : kind == 4 && v < -299;
    case 25: return kind == 1 ? v > 2000 : kind == 3 ? v > 3 : kind == 4 && v < -299;
    default: return false;
  }
}

bool Twb_InfoForm::HasThirdTierSkills() const {
  if (!wb_Role1) return false;
  for (const TRoleLifeSkill& s : wb_Role1->FThirdTierSkills)
    if (s.Level != 0) return true;
  return false;
}

// Fills the labels of hidden pages too, so turning a page needs no new read of the role. Without a
// role the sheet keeps its old texts.
void Twb_InfoForm::Refresh() {
  Twb_Role* role = wb_Role1;
  if (!role) return;
  Twb_Man* own = OwnMan();
  const Twb_Player* player = own ? own->FPlayer : nullptr;
  FillVitals(FVitalLabels, *role);

  // Page 1.
  FillAttributeRows(FAttributes, *role);
  const int64_t more[4] = {role->FWeaponStrength, role->FArmourStrength, role->FEvilAura, role->FLearnPoints};
  for (size_t i = 0; i < 4; ++i) SetText(FAttributes[11 + i], Num(more[i]));
  SetText(FAttributes[15], IntToStr(static_cast<int64_t>(role->GetCombatExperience())));

  // Spouse and master.
  SetText(FRelations[0], role->FSpouseId != 0 ? role->FSpouseName : "无");
  const int32_t s = role->GetSectId();
  // Sects 1 to 99 have an NPC as master, looked up in the NPC table; without a sect or from 100 up
  // the master is another player. An NPC number with no record (index 0) shows a blank, not the
  // word for none.
  if (s >= 1 && s <= 99) {
    const int index = role->FMasterNpc != 0 ? FindNpcRecord(static_cast<uint16_t>(role->FMasterNpc)) : 0;
    SetText(FRelations[1], role->FMasterNpc == 0 ? "无" : index != 0 ? NpcTable[static_cast<size_t>(index)].NameText() : "");
  } else {
    SetText(FRelations[1], role->FMasterPlayerId != 0 ? role->FMasterPlayerName : "无");
  }

  // Sect.
  if (s == 0) {
    SetText(FRelations[2], "无");
    SetText(FRelations[3], "无");
    SetText(FRelations[4], "无");
  } else if (const Twb_Faction* f = SessionSlot(&TWorldState::wb_FactionManager) ? SessionSlot(&TWorldState::wb_FactionManager)->Find(static_cast<uint16_t>(s)) : nullptr) {
    std::string name = f->Name;
    if (!name.empty() && role->FLifelongDisciple) name = (name + "(终身弟子)").substr(0, 30);
    SetText(FRelations[2], name.empty() ? "无" : name);
    SetText(FRelations[3], RankText(f->GradeOfMember(static_cast<int32_t>(role->FId))));
    // Above sect 100 the title from the own player's record replaces the grade just written;
    // without that record the grade stays.
    if (s > 100 && player) SetText(FRelations[3], player->GetSectRankTitle());
    SetText(FRelations[4], SectSkillName(s));
  }
  SetText(FRelations[5], Num(role->FSectSkill));
  SetText(FSectSkillExp, Num(role->FSectSkillExp));

  // Rule-bound colours.
  auto rule = [s](int32_t kind, int64_t v) { return s != 0 && BreaksSectRule(s, kind, v) ? rgb565::kRed : rgb565::kWhite; };
  SetColour(FAttributes[13], rule(1, role->FEvilAura));
  SetColour(FRelations[9], rule(3, role->FPKValue));
  SetColour(FRelations[11], rule(4, role->FGoodEvil));
  SetColour(FRelations[0], rgb565::kWhite);
  SetText(FRelations[9], Num(role->FPKValue));
  SetText(FRelations[10], Num(role->FJianghuExp));
  SetText(FRelations[11], Num(role->FGoodEvil));

  // Organisation.
  FillOrganisation(*role, FRelations[6], FRelations[7], FRelations[8]);

  // Page 3.
  SetText(FPartner[0], Num(role->FCooperation));
  SetText(FPartner[1], Num(role->FTacit));
  const std::string partner = Trim(role->FPartnerName);
  SetText(FPartner[2], partner.empty() ? "无" : partner);
  SetText(FPartner[3], role->FCastrated == 1 ? "有" : "无");
  SetText(FPartner[4], Num(role->FPlayCoins));

  // Pages 5, 8 and 9.
  for (size_t i = 0; i < 11; ++i) {
    SetText(FLifeRows[i][0], Num(role->FLifeSkills[i].Level));
    SetText(FLifeRows[i][1], Num(role->FLifeSkills[i].Exp));
  }
  for (size_t i = 0; i < 15; ++i) {
    SetText(FBasicRows[i][0], Num(role->FBasicSkills[i].Level));
    SetText(FBasicRows[i][1], Num(role->FBasicSkills[i].Exp));
  }
  SetText(FBasicRows[15][0], Num(role->FReadingLevel));
  SetText(FBasicRows[15][1], Num(role->FReadingExp));
  SetText(FBasicRows[16][0], Num(role->FTradingLevel));
  SetText(FBasicRows[16][1], Num(role->FTradingExp));
  Twb_FixedLabel* footwork = FBasicRows[7][0];
  SetColour(footwork, rgb565::kWhite);
  // FPetOut counts from 1 and 0 means no pet is out, hence the range check before the index is
  // lowered by one. The +3 is added to the caption that the loop above has just rewritten; without
  // that rewrite it would pile up with each refresh.
  if (role->FPetOut >= 1 && role->FPetOut <= role->FPets.size() && role->FPets[role->FPetOut - 1u].Species == 52008) {
    SetColour(footwork, rgb565::kYellow);
    SetText(footwork, footwork->Caption + "+3");
  }

  // Has to run before FillStatusLines, which turns these codes into text.
  FStatusCodes = StatusCodes(*role, FAntidoteText1, FAntidoteText2);

  // Used records decide the advanced pages: none gives mode 0 and no page, 1 to 11 give mode 1 and
  // page 6, 12 or more give mode 2 with page 7 as well.
  int32_t used = 0;
  for (const TRolePracticeRecord& r : role->FPracticeRecords)
    if (r.Skill != 0) ++used;
  FAdvancedMode = used > 11 ? 2 : used >= 1 ? 1 : 0;
  if (FAdvancedMode >= 1) FillAdvancedSkills();
  if (FAdvancedMode == 2) FillAdvancedSkills2();

  // FillStatusLines writes as many lines as there are states, so a line left from the last refresh
  // would otherwise stay.
  for (Twb_FixedLabel* l : FStatusLines) SetText(l, "");
  for (auto& row : FThirdRows) SetText(row[0], "");

  FHasThirdTier = HasThirdTierSkills() ? 1 : 0;
  // Page 10 can be reached once a third-tier skill has a level. In that case the status lines of
  // page 9 are left blank, as one of the two fills runs and not both.
  FLastPage = FHasThirdTier ? 10 : 9;
  if (FLastPage == 10)
    FillThirdTierSkills();
  else
    FillStatusLines();

  // The last page may have changed with the role, so both buttons are set again from the current
  // page.
  FBackButton->SetVisible(FPage != 0);
  FForwardButton->SetVisible(FPage != FLastPage);
  ShowPage();
}

void Twb_InfoForm::FillStatusLines() {
  // An empty list shows the word for none on the first line. The role is read without a check
  // below, which holds because Refresh returns early without one.
  if (FStatusCodes.empty()) {
    SetText(FStatusLines[0], "无");
    return;
  }
  // Four lines: the entries after the fourth are left out, in the list's priority.
  for (size_t j = 0; j < FStatusCodes.size() && j < FStatusLines.size(); ++j)
    SetText(FStatusLines[j], StatusText(*wb_Role1, FStatusCodes[j], FAntidoteText1, FAntidoteText2));
}

namespace {
void FillAdvancedRow(const std::array<Twb_FixedLabel*, 3>& row, const TRolePracticeRecord& r) {
  SetText(row[0], AdvancedSkillName(r.Kind, r.Skill));
  // A record with neither level nor experience keeps its name but shows no numbers. Otherwise the
  // last column is a percentage worked out from both values, not the raw experience.
  if (r.Value16 == 0 && r.Value32 == 0) {
    SetText(row[1], "");
    SetText(row[2], "");
    return;
  }
  SetText(row[1], Num(r.Value16));
  SetText(row[2], Num(AdvancedSkillPercent(r.Value16, static_cast<int32_t>(r.Value32))) + " %");
}
}  // namespace

void Twb_InfoForm::FillAdvancedSkills() {
  for (size_t i = 0; i < 11; ++i) FillAdvancedRow(FAdvRows[i], wb_Role1->FPracticeRecords[i]);
}

void Twb_InfoForm::FillAdvancedSkills2() {
  for (size_t i = 0; i < 11; ++i) {
    // The first page took records 0 to 10, so row 0 here is record 11 and row 4 is record 15; the
    // six rows below are cleared.
    if (i < 5) {
      FillAdvancedRow(FAdvRows2[i], wb_Role1->FPracticeRecords[11 + i]);
    } else {
      for (Twb_FixedLabel* l : FAdvRows2[i]) SetText(l, "");
    }
  }
}

void Twb_InfoForm::FillThirdTierSkills() {
  for (size_t i = 0; i < 11; ++i) {
    const TRoleLifeSkill& s = wb_Role1->FThirdTierSkills[i];
    // Skills without a level are skipped and their row stays empty; the others keep the row of
    // their index and do not move up.
    if (s.Level == 0) continue;
    SetText(FThirdRows[i][0], kLifeSkills[i]);
    SetText(FThirdRows[i][1], Num(s.Level));
    SetText(FThirdRows[i][2], Num(s.Exp));
  }
}

void Twb_InfoForm::ShowPage() {
  if (FPage < 0 || FPage >= kPages) return;
  FPageLabels.Show(FPage);
  // The scroll bar and the five buttons are not page labels, so Show does not reach them and they
  // are switched here.
  FScrollBar->SetVisible(FPage == 4);
  for (int32_t i = 1; i <= 5; ++i)
    if (Twb_AddButton* b = wb_InfoDeductButtons[static_cast<size_t>(i)]) b->SetVisible(FPage == 4);
}

void Twb_InfoForm::PageForward() {
  ++FPage;
  // In mode 0 a step from page 5 lands on 6 and is moved on to 8; in mode 1 a step from 6 lands on
  // 7 and is moved to 8. The skip comes before the limit, which then holds the page at 9 or 10.
  if (FAdvancedMode == 0 && FPage == 6) FPage = 8;
  if (FAdvancedMode == 1 && FPage == 7) FPage = 8;
  FPage = std::min(FPage, FLastPage);
  FBackButton->SetVisible(true);
  if (FPage == FLastPage) FForwardButton->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm::PageBack() {
  --FPage;
  // The mirror of PageForward: from page 8 the step lands on 7, which becomes 5 in mode 0 and 6 in
  // mode 1. Mode 2 stops at both pages.
  if (FAdvancedMode == 0 && FPage == 7) FPage = 5;
  if (FAdvancedMode == 1 && FPage == 7) FPage = 6;
  FPage = std::max(FPage, 0);
  FForwardButton->SetVisible(true);
  if (FPage == 0) FBackButton->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm::OnCloseClick() {
  // During a fight closing the sheet also resets the command state; without a fight there is
  // nothing to do.
  if (TDZ_Fight* fight = wb_DZ_Fight) fight->ResetCommandState();
}

void Twb_InfoForm::Paint() {
  PaintSheetBase(*this, FStatePictures, *FWalker);
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  IWidgetPaint& p = WidgetPaint();
  // Hidden at the start of each frame and shown again by PaintWeaponBlock when its conditions
  // hold, so the button goes away by itself when the page turns, the weapon is changed or its
  // points run out.
  wb_InfoWeaponButton->SetVisible(false);
  if (FPage == 3) PaintWeaponBlock();
  if (FPage == 4) PaintResistances();
  const std::string title = OfficialTitle(role->FOfficialRank);
  if (!title.empty()) p.DrawText(2, Left + 78, Top + 72, 1, "官衔:" + title, 20, 192, 0, rgb565::kWhite, 0);
  p.DrawText(1, Left + 78, Top + 370, 1, "学识点数:" + Num(role->FKnowledgePoints), 20, 192, 0, rgb565::kWhite, 0);
}

void Twb_InfoForm::PaintWeaponBlock() {
  const Twb_Role* role = wb_Role1;
  int32_t o = 0;
  if (role->GetSectId() == 0) {
    o = 17;
    wb_InfoWeaponButton->SetBounds(348, 307, 15, 15);
  }
  const TRoleEquipSlot& weapon = role->FEquip[5];
  // The block belongs to items 15901 to 15906 in equipment slot 5; any other weapon leaves page 3
  // without it.
  if (weapon.Item < 15901 || weapon.Item > 15906) return;
  // The attribute weapons' proficiency and points live in the weapon records that the
  // server sends; the first record of the held weapon's id counts.
  TItemInfoWeapon w;
  bool found = false;
  // The slot's Value is matched with the record's instance id, not with the item number. The loop
  // stops at the first match, which keeps that record in w; a further read could overwrite it.
  for (int i = 1; i <= 4 && !found; ++i) found = item_info::NamedWeapon(i, w) && w.InstanceId == weapon.Value;
  if (!found) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(1, 368, 302 + o, 1, "熟练值", 30, 200, 0, rgb565::kYellow, 0);
  p.DrawText(1, 368, 319 + o, 1, "属性点", 30, 200, 0, rgb565::kYellow, 0);
  p.DrawText(1, 458, 302 + o, 1, Num(w.Proficiency), 30, 200, 0, rgb565::kWhite, 0);
  p.DrawText(1, 458, 319 + o, 1, Num(w.Points), 30, 200, 0, rgb565::kWhite, 0);
  if (w.Points > 0) {
    wb_InfoWeaponButton->SetVisible(true);
    // The click handler gets the Tag as its weapon id, so it is renewed whenever the button is
    // shown.
    wb_InfoWeaponButton->Tag = w.InstanceId;
  }
}

void Twb_InfoForm::PaintResistances() {
  const Twb_Role* role = wb_Role1;
  FScrollBar->SetVisible(true);
  for (int32_t i = 1; i <= 5; ++i)
    if (Twb_AddButton* b = wb_InfoDeductButtons[static_cast<size_t>(i)]) b->SetVisible(true);
  // Page 4 is neither the first nor the last page, the last being 9 or 10, so both directions are
  // open.
  FBackButton->SetVisible(true);
  FForwardButton->SetVisible(true);
  PaintUniquePoints(*role, 506);
}

void Twb_InfoForm::OnGiveBackClick(int32_t i) {
  // The index must be 1 to 5 and the resistance not zero, as with no points there is nothing to
  // give back and no question is asked.
  if (!wb_Role1 || i < 1 || i > 5 || wb_Role1->FResistances[static_cast<size_t>(i)] == 0 || !wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(i, std::string("确定扣除「") + UniqueSkillName(i) + "」" + "属性" + "的点数",
                           [](bool ok, int32_t tag) {
                             if (ok && wb_MsgSender) SendGiveBackResistance(*wb_MsgSender, tag);
                           });
}

void Twb_InfoForm::OnWeaponPointClick(int32_t weaponId) { BuildQorListPop(0, 6, IntToStr(weaponId)); }

void Twb_InfoForm::Draw(Twb_MenuHandler& handler) { DrawSheet(*this, handler); }
