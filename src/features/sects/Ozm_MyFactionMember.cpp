/*
 * Builds one modal window from a sect status reply and paints it in one of two layouts. Open
 * parses the payload once and turns it into ready text rows, dates and marks; painting, hover and
 * clicks then work from those. In mode 1 an answered name changes an id in FIds and its text in
 * FDutyRows together, and nothing leaves the window until SaveDuties. Clicks and hover share the
 * same hit tests, which depend on the pixel positions used in Paint and on the first row of the
 * scroll bars.
 */
#include "features/sects/Ozm_MyFactionMember.h"

#include "engine/util/FileLog.h"
#include "engine/util/StrUtils.h"
#include "features/orgs/OrgWindowParts.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SectsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/FeatureHelpers.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/FactionManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/sects/SectsState.h"

namespace {

using note_form::Notice;

// 16-bit colours with five bits of red, six of green and five of blue: 0xFFE0 is full red plus
// full green, hence yellow.
constexpr uint16_t kStatusYellow = 0xFFE0, kStatusWhite = 0xFFFF, kStatusCyan = 0x07FF, kStatusRed = 0xF800,
                   kStatusGreen = 0x07E0, kStatusPink = 0xF81F;

// A Back of 0 counts as no background and flips the fourth argument to 1, so black can't be
// requested as a background through this helper.
void StatusText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, uint16_t Back = 0) {
  WidgetPaint().DrawText(0, X, Y, Back ? 0 : 1, Text, 15, 0, Back, Colour, 0);
}

TOzm_ScrollBar* StatusBar(Twb_GrBasic* Window, int32_t X, int32_t Top, int32_t Height, int32_t Rows) {
  auto* bar = new TOzm_ScrollBar(Window);
  bar->SetBounds(X, Top, 25, Height);
  bar->SetUpButtonPicture("scr001");
  bar->SetUpButtonBounds(static_cast<uint16_t>(X + 4), static_cast<uint16_t>(Top - 1), 18, 20);
  bar->SetDownButtonPicture("scr002");
  bar->SetDownButtonBounds(static_cast<uint16_t>(X + 4), 338, 18, 20);
  bar->SetThumbPicture("scr003");
  bar->SetThumbBounds(static_cast<uint16_t>(X), static_cast<uint16_t>(Top + 22), 24, 20);
  bar->Thumb->SetMaxPos(313);
  bar->SetBackPicture("vscrBG1");
  bar->TrackPicture = -1;
  bar->PageRows = Rows;
  bar->SetVisible(true);
  return bar;
}

// Only out_of_range is caught, so a bad count leaves one empty field while the rest of the window
// still opens.
std::string CalendarOrEmpty(uint32_t Count) {
  try {
    return GameCalendarText(Count);
  } catch (const std::out_of_range&) {
    // A count past the calendar's years shows nothing rather than a wrong date.
    return {};
  }
}

// Null covers a missing manager and an empty name as well as a failed lookup; the callers answer
// all of them with the same "not online" notice.
const Twb_Player* KnownByName(const std::string& Name) {
  if (!wb_PlayerManager || Name.empty()) return nullptr;
  return wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(Name));
}

// Counts bytes. The size test is needed because substr throws when From lies past the end: From 12
// in a 10-byte row gives an empty string here. A Count reaching past the end is simply clipped.
std::string RowPart(const std::string& Row, size_t From, size_t Count) {
  return Row.size() > From ? Row.substr(From, Count) : std::string();
}

}  // namespace

// Makes only what both modes share. The mode isn't known yet, so the duty buttons, the scroll bars
// and the feature box are left to Open.
TOzm_MyFactionMember::TOzm_MyFactionMember() {
  SetBounds(kLeft, kTop, 750, 408);
  Picture = OrgPicture("teach01", false);
  FPanels = OrgPicture("teach07", false);
  FFrames = OrgPicture("myteam06", false);
  OrgButton<Twb_CloseButton>(this, "cls002", false, 702, 25, 16, 16, [this] { Close(); });
  ClosesItself = true;
  SetVisible(false);
}

TOzm_MyFactionMember::~TOzm_MyFactionMember() {
  ForgetSessionWindow(this, &TSectsState::wb_MyFactionMember);
}

// Meant for one call per window, as each call creates another set of buttons and bars. The widgets
// come first because the counts are set on the bars further down, and the window is shown last,
// when all rows are ready.
void TOzm_MyFactionMember::Open(uint8_t Mode, const std::string& Payload) {
  // Every value except 1 becomes the status view.
  FMode = Mode == 1 ? 1 : 2;
  if (FMode == 1) {
    OrgButton<Twb_Button>(this, "Buy002", false, 628, 60, 56, 30, [this] { SaveDuties(); });
    OrgButton<Twb_Button>(this, "Buy003", false, 628, 100, 56, 30, [this] { CancelDuties(); });
    FDutyBar = StatusBar(this, 345, 162, 206, kDutyRows);
    FMemberBar = StatusBar(this, 655, 162, 206, kDutyRows);
  } else {
    // FDutyBar stays null in this mode, so code reaching for it has to test FMode first.
    FMemberBar = StatusBar(this, 655, 63, 358, kStatusRows);
    FFeatureBox = OrgPicture("amuse22", false);
  }
  FReply = ReadSectStatusReply(Payload);
  // A reply with fewer members than announced is logged and still shown with those that arrived.
  if (FReply.Members.size() < FReply.DeclaredMembers)
    WriteLog("sect status: " + std::to_string(FReply.DeclaredMembers) + " members announced, " +
             std::to_string(FReply.Members.size()) + " arrived");
  BuildDutyRows();
  FMemberRows.clear();
  for (const TSectMemberEntry& m : FReply.Members) FMemberRows.push_back(SectMemberRow(m));
  if (FMode == 1) {
    FDutyBar->SetCount(kDutyRows);
    FMemberBar->SetCount(static_cast<int32_t>(FMemberRows.size()));
    // The reply gives the holders' names; their ids come from the local faction record.
    LoadDutyIds();
  } else {
    // The index layout of this list is relied on by MouseDown, Paint and Draw: 0 is a heading, 1
    // to 8 are the duty rows, 9 is the second heading and members start at 10. Adding a row here
    // means changing the tests there.
    FList = {"    指令    负责人员"};
    FList.insert(FList.end(), FDutyRows.begin(), FDutyRows.end());
    FList.push_back(std::string(10, ' ') + "门派人员清单");
    FList.insert(FList.end(), FMemberRows.begin(), FMemberRows.end());
    FMemberBar->SetCount(static_cast<int32_t>(FList.size()));
  }
  FPaymentDay = CalendarOrEmpty(FReply.Block.PaymentDay);
  // Mode 1 drops everything up to and including the year sign and keeps what follows. Text without
  // the sign, such as the empty string for a count outside the calendar, stays as it is.
  if (FMode == 1)
    if (const size_t year = FPaymentDay.find("年"); year != std::string::npos) FPaymentDay = FPaymentDay.substr(year + std::string("年").size());
  FFoundingDate = CalendarOrEmpty(FReply.Block.FoundingDate);
  for (size_t f = 0; f < kSectFeatures; ++f) FMarks[f] = SectFeatureMark(FReply.Block.Features[f]);
  ShowOrgWindowModal(this);
}

// Takes the names from the reply, which edits never touch, so calling it again discards the edited
// rows. The clear keeps a second call from appending eight more.
void TOzm_MyFactionMember::BuildDutyRows() {
  FDutyRows.clear();
  for (int32_t row = 0; row < kDutyRows; ++row)
    FDutyRows.push_back(SectDutyRow(row, FReply.Holders[static_cast<size_t>(row)]));
}

// Without a role the sect number is 0; if no faction is found, all eight ids become 0, the same
// value OnDutyName stores for a cleared row.
void TOzm_MyFactionMember::LoadDutyIds() {
  const uint16_t sect = GameContext().Role() ? GameContext().Role()->GetSectId() : 0;
  const Twb_Faction* f = SessionSects() ? SessionSects()->Find(sect) : nullptr;
  FIds = f ? f->OfficerIds : std::array<int32_t, 8>{};
}

// SaveDuties and TalkTo call this as their last step; keep it so, since the window is being
// dismissed and its members shouldn't be used afterwards.
void TOzm_MyFactionMember::Close() {
  ReleaseOrgModal(this);
  DismissSessionWindow(this);
  ForgetSessionSlot(&TSectsState::wb_MyFactionMember, this);
}

// Sends all eight ids, changed or not, and closes without waiting for an answer.
void TOzm_MyFactionMember::SaveDuties() {
  const uint16_t sect = GameContext().Role() ? GameContext().Role()->GetSectId() : 0;
  // The local record is updated at once, so LoadDutyIds finds the new ids when the window is next
  // opened.
  if (Twb_Faction* f = SessionSects() ? SessionSects()->Find(sect) : nullptr) f->OfficerIds = FIds;
  GameContext().Send(SendSectDuties, FIds);
  Notice("权责分配设定完成");
  Close();
}

// Undoes the edits but leaves the window open.
void TOzm_MyFactionMember::CancelDuties() {
  LoadDutyIds();
  // The rows show the holders as they came with the ids.
  BuildDutyRows();
}

// Refuses to start while another text input dialog exists, because the global slot holds a single
// one.
void TOzm_MyFactionMember::AskDutyHolder(int32_t Row) {
  if (Row < 0 || Row >= kDutyRows || wb_OzmTextInputForm) return;
  auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kNoList);
  wb_OzmTextInputForm = form;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  // Two neighbouring rows share a duty: rows 0 and 1 give duty 1, row 5 gives 5 / 2 + 1 = 3, and
  // rows 6 and 7 give duty 4.
  form->AskText(std::string("请输入指令「") + SectDutyName(Row / 2 + 1) + "」的负责人员(清除此栏位请输入空白)",
                // The window may be gone by the answer (the world left): the answer finds it anew.
                [Row](bool Ok, const std::string& Name) {
                  if (SessionSlot(&TSectsState::wb_MyFactionMember)) SessionSlot(&TSectsState::wb_MyFactionMember)->OnDutyName(Row, Ok, Name);
                });
  // Offers full members only, in line with OnDutyName, which passes any other member to the
  // refusal check as a trainee.
  for (const TSectMemberEntry& m : FReply.Members)
    if (m.Formal == 1) form->Entries.push_back(m.Name);
  if (form->Pop) form->Pop->SetItemCount(static_cast<int32_t>(form->Entries.size()));
  // The present holder is put into the editor as the starting text; a vacant row leaves the editor
  // untouched.
  if (const std::string holder = SectDutyRowHolder(FDutyRows[static_cast<size_t>(Row)]); !holder.empty())
    form->Editor->SetText(holder);
}

// Applies the answer for one row. Each refusal returns before FDutyRows or FIds is written, so the
// earlier holder stays in place.
void TOzm_MyFactionMember::OnDutyName(int32_t Row, bool Ok, const std::string& Name) {
  // Done before the tests below so that the window becomes modal again after a cancelled or
  // refused answer too.
  if (wb_MenuHandler && SessionSlot(&TSectsState::wb_MyFactionMember) == this) wb_MenuHandler->SetModal(1, this);
  if (!Ok || Row < 0 || Row >= kDutyRows) return;
  const auto slot = static_cast<size_t>(Row);
  const std::string name = FilterChatText(Name);
  // Tested after filtering, so input that filters down to nothing also clears the row.
  if (name.empty()) {
    FDutyRows[slot] = SectDutyRow(Row, std::string());
    FIds[slot] = 0;
    return;
  }
  // The holder's id comes from the player manager, so a listed member it can't find is refused as
  // well.
  const Twb_Player* p = KnownByName(name);
  if (!p) return Notice("此人不在线上");
  // Compares with the found player's own name instead of the typed text. Someone absent from the
  // member list isn't marked as a trainee; the refusal check gets his id and decides.
  bool trainee = false;
  for (const TSectMemberEntry& m : FReply.Members)
    if (m.Name == p->GetName() && m.Formal != 1) trainee = true;
  if (const std::string refusal = SectDutyRefusal(FIds, Row, p->FId, trainee); !refusal.empty()) return Notice(refusal);
  // Text and id must change together: the text is what the master sees, the id is what SaveDuties
  // sends.
  FDutyRows[slot] = SectDutyRow(Row, name);
  FIds[slot] = p->FId;
}

// When nobody is found the window stays open, so another name can be clicked.
void TOzm_MyFactionMember::TalkTo(const std::string& Name) {
  const Twb_Player* p = KnownByName(FilterChatText(Name));
  if (!p) return Notice("此人不在线上");
  if (wb_ControlForm) wb_ControlForm->SetTalkTarget(p->FId);
  Close();
}

int32_t TOzm_MyFactionMember::DutyRowAt(int32_t X, int32_t Y) const {
  if (FMode != 1) return -1;
  const int32_t x = X - Left, y = Y - Top;
  for (int32_t k = 0; k < kDutyRows; ++k)
    if (x >= 171 && x <= 299 && y >= 190 + 20 * k && y <= 206 + 20 * k) {
      const int32_t row = k + FDutyBar->FirstRow;
      return row < kDutyRows ? row : -1;
    }
  return -1;
}

// The same line grid as the duty list, further right. With FirstRow 5, the third line (k = 2) is
// member 7; a line below the last member gives -1.
int32_t TOzm_MyFactionMember::MemberRowAt(int32_t X, int32_t Y) const {
  if (FMode != 1) return -1;
  const int32_t x = X - Left, y = Y - Top;
  for (int32_t k = 0; k < kDutyRows; ++k)
    if (x >= 390 && x <= 518 && y >= 190 + 20 * k && y <= 206 + 20 * k) {
      const int32_t row = k + FMemberBar->FirstRow;
      return row < static_cast<int32_t>(FMemberRows.size()) ? row : -1;
    }
  return -1;
}

int32_t TOzm_MyFactionMember::StatusRowAt(int32_t X, int32_t Y) const {
  if (FMode != 2) return -1;
  const int32_t x = X - Left, y = Y - Top;
  for (int32_t k = 0; k < kStatusRows; ++k)
    if (x >= 390 && x <= 600 && y >= 87 + 20 * k && y <= 103 + 20 * k) {
      const int32_t row = k + FMemberBar->FirstRow;
      return row < static_cast<int32_t>(FList.size()) ? row : -1;
    }
  return -1;
}

void TOzm_MyFactionMember::MouseDown(TShiftState, int X, int Y) {
  if (FMode == 1) {
    if (const int32_t row = DutyRowAt(X, Y); row >= 0) return AskDutyHolder(row);
    if (const int32_t row = MemberRowAt(X, Y); row >= 0) return TalkTo(RowPart(FMemberRows[static_cast<size_t>(row)], 0, 16));
    return;
  }
  const int32_t row = StatusRowAt(X, Y);
  // Drops a miss (-1) and the two headings at 0 and 9.
  if (row <= 0 || row == 9) return;
  const std::string& text = FList[static_cast<size_t>(row)];
  // A duty row holds the duty in its first 12 bytes and the holder in the next 16; a member row
  // starts with the 16-byte name. Row 8 is the last read the first way, row 10 the first read the
  // second way. RowPart returns a copy, so the name doesn't depend on FList while TalkTo closes
  // the window.
  TalkTo(row <= kDutyRows ? RowPart(text, 12, 16) : RowPart(text, 0, 16));
}

// The mode 1 layout returns early; everything after it belongs to the status view. The list
// positions here must match the hit tests and the hover drawing in Draw.
void TOzm_MyFactionMember::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TSectStatusBlock& b = FReply.Block;
  DrawOrgPicture(Picture, Left, Top);
  if (FMode == 1) {
    DrawOrgPicture(FPanels, Left + 66, Top + 154);
    DrawOrgPicture(FPanels, Left + 376, Top + 154);
    for (int32_t y : {50, 75, 100, 125}) {
      p.DrawPictureRect(FFrames, Left + 160, Top + y, TRect{0, 0, 150, 24}, true);
      p.DrawPictureRect(FFrames, Left + 465, Top + y, TRect{0, 0, 150, 24}, true);
    }
    const std::pair<const char*, std::pair<int32_t, int32_t>> labels[] = {
        {"门派名称", {77, 55}},   {"门派掌门", {77, 80}},       {"门派金钱", {77, 105}}, {"门派支出", {77, 130}},
        {"门派付款日", {331, 55}}, {"未分配门派点数", {331, 80}}, {"技能次数", {331, 105}}, {"技能值累计", {475, 105}},
        {"门派人数", {331, 130}}, {"罢免票数", {485, 130}},     {"指令", {91, 164}},     {"负责人员", {203, 164}},
        {"门派人员清单", {460, 164}}};
    for (const auto& [text, at] : labels) StatusText(Left + at.first, Top + at.second, text, kStatusYellow);
    const std::pair<std::string, std::pair<int32_t, int32_t>> values[] = {
        {b.SectName, {165, 55}},
        {b.MasterName, {165, 80}},
        {std::to_string(b.Money), {165, 105}},
        {std::to_string(b.Expenses), {165, 130}},
        {FPaymentDay, {470, 55}},
        {std::to_string(b.Points), {470, 80}},
        {std::to_string(b.SkillCount), {419, 105}},
        {std::to_string(b.SkillValue), {582, 105}},
        {std::to_string(b.Members), {419, 130}},
        {std::to_string(b.DeposeVotes), {574, 130}}};
    for (const auto& [text, at] : values) StatusText(Left + at.first, Top + at.second, text, kStatusWhite);
    for (int32_t k = 0; k < kDutyRows; ++k) {
      const int32_t row = k + FDutyBar->FirstRow;
      if (row >= kDutyRows) break;
      const std::string& text = FDutyRows[static_cast<size_t>(row)];
      // Splits the row at byte 12 so the duty and its holder get their own colour and column; the
      // holder's column starts at 171, where DutyRowAt begins.
      StatusText(Left + 75, Top + 190 + 20 * k, RowPart(text, 0, 12), kStatusCyan);
      StatusText(Left + 171, Top + 190 + 20 * k, RowPart(text, 12, 16), kStatusWhite);
    }
    for (int32_t k = 0; k < kDutyRows; ++k) {
      const auto row = static_cast<size_t>(k + FMemberBar->FirstRow);
      if (row >= FMemberRows.size()) break;
      StatusText(Left + 390, Top + 190 + 20 * k, FMemberRows[row], kStatusWhite);
    }
    return;
  }
  p.DrawPictureRect(FPanels, Left + 376, Top + 55, TRect{0, 0, 306, 170}, true);
  // Continues the panel where the first piece ends: 55 + 170 = 225. Source rows 70 to 208 add 138
  // pixels, down to 363.
  p.DrawPictureRect(FPanels, Left + 376, Top + 225, TRect{0, 70, 306, 208}, true);
  StatusText(Left + 67, Top + 45, "门派基本状况", kStatusYellow);
  StatusText(Left + 67, Top + 210, "门派特色", kStatusYellow);
  const std::pair<const char*, std::pair<int32_t, int32_t>> labels[] = {
      {"门派名称：", {55, 68}},   {"开山祖师：", {55, 86}},       {"门派掌门：", {55, 105}},   {"并派票数：", {224, 105}},
      {"门派金钱：", {55, 125}},  {"门派支出：", {224, 125}},     {"门派人数：", {55, 145}},   {"罢免票数：", {224, 145}},
      {"门派付款日：", {55, 165}}, {"创派日期：", {55, 185}},      {"未分配门派点数：", {55, 235}}, {"技能值累计：", {55, 255}},
      {"技能次数：", {55, 275}}};
  for (const auto& [text, at] : labels) StatusText(Left + at.first, Top + at.second, text, kStatusCyan);
  const std::pair<std::string, std::pair<int32_t, int32_t>> values[] = {
      {b.SectName, {135, 68}},
      {b.FounderName, {135, 86}},
      {b.MasterName, {135, 105}},
      {std::to_string(b.MergeVotes), {304, 105}},
      {std::to_string(b.Money), {135, 125}},
      {std::to_string(b.Expenses), {304, 125}},
      {std::to_string(b.Members), {135, 145}},
      {std::to_string(b.DeposeVotes), {304, 145}},
      {FPaymentDay, {151, 165}},
      {FFoundingDate, {151, 185}},
      {std::to_string(b.Points), {183, 235}},
      {std::to_string(b.SkillValue), {151, 255}},
      {std::to_string(b.SkillCount), {135, 275}}};
  for (const auto& [text, at] : values) StatusText(Left + at.first, Top + at.second, text, kStatusWhite);
  p.DrawPictureRect(FFeatureBox, Left + 210, Top + 256, TRect{0, 0, 150, 108}, true);
  // A 10-pixel strip from further right in the picture closes the box at 360, where the 150-pixel
  // piece ends.
  p.DrawPictureRect(FFeatureBox, Left + 360, Top + 256, TRect{250, 0, 260, 108}, true);
  // Names count from 1, marks and values from 0. Five features fill a column: feature 7 goes to x
  // 290 and, with 6 % 5 = 1, to y 283.
  for (size_t f = 1; f <= kSectFeatures; ++f) {
    const std::string text = SectFeatureName(f) + FMarks[f - 1] + std::to_string(b.Features[f - 1]);
    StatusText(Left + (f <= 5 ? 220 : 290), Top + 263 + 20 * static_cast<int32_t>((f - 1) % 5), text, kStatusPink);
  }
  for (int32_t k = 0; k < kStatusRows; ++k) {
    const auto row = static_cast<size_t>(k + FMemberBar->FirstRow);
    if (row >= FList.size()) break;
    // Rows up to 8, the first heading and the duties, are yellow; the second heading and the
    // members are white.
    StatusText(Left + 390, Top + 87 + 20 * k, FList[row], row <= 8 ? kStatusYellow : kStatusWhite);
  }
}

// Repaints the row under the mouse over the finished window, in the same place but with a
// background. Each hit test gives -1 outside its own mode, so the chain needs no mode test.
void TOzm_MyFactionMember::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Twb_Form::Draw(Handler);
  const int32_t mx = Handler.MouseX, my = Handler.MouseY;
  if (const int32_t row = DutyRowAt(mx, my); row >= 0) {
    // Takes off the scroll offset DutyRowAt added, to get back to the line on screen.
    const int32_t k = row - FDutyBar->FirstRow;
    StatusText(Left + 171, Top + 190 + 20 * k, RowPart(FDutyRows[static_cast<size_t>(row)], 12, 16), kStatusRed, kStatusGreen);
  } else if (const int32_t member = MemberRowAt(mx, my); member >= 0) {
    const int32_t k = member - FMemberBar->FirstRow;
    StatusText(Left + 390, Top + 190 + 20 * k, FMemberRows[static_cast<size_t>(member)], kStatusRed, kStatusGreen);
  } else if (const int32_t any = StatusRowAt(mx, my); any > 0 && any != 9) {
    const int32_t k = any - FMemberBar->FirstRow;
    StatusText(Left + 390, Top + 87 + 20 * k, FList[static_cast<size_t>(any)], kStatusRed, kStatusGreen);
  }
}
