/*
 * Keeps the state of one dialogue and draws it frame by frame as a paged talk or as a question
 * with replies. The setters fill in speaker, caption, pages and replies, then a Show call fixes
 * the page count, raises FResetPending and takes the modal hold. The next Paint consumes that flag
 * and picks the first page. From there PlayerSpeaks decides for every page which portrait, name,
 * text place and page button apply. NextPageClick or a press on a reply ends the dialogue, and
 * both release the modal hold and end the scene effect.
 */
#include "hud/TalkForm.h"
#include "hud/HudState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Rgb565.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/BackBuffer.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/Role.h"

namespace {

constexpr int32_t kBoxLeft = 100, kBoxTop = 100, kBoxWidth = 591, kBoxHeight = 339;
// Text columns and rows, against the box's corner.
constexpr int32_t kNameTop = 211, kNameCentre = 102;
// Screen positions are these offsets plus the box's corner, so the NPC's text starts at (100 +
// 205, 100 + 48) = (305, 148).
constexpr int32_t kNpcTextX = 205, kNpcTextY = 48;
constexpr int32_t kTextWrap = 335, kTextLine = 20, kNameWrap = 200, kReplyLine = 17;
constexpr int32_t kReplyX = 205, kReplyTop = 230, kReplyRight = 520, kReplyGap = 2, kReplyTextX = 18;
// Where a reply rectangle starts before the first reply is laid out.
constexpr int32_t kBuiltReplyTop = 228, kBuiltReplyRight = 400, kBuiltReplyStep = 17, kBuiltReplyHeight = 17;
// The portrait square and the figure's base point in it.
constexpr int32_t kPortraitX = 50, kPortraitY = 58, kPortraitSize = 120, kFigureX = 110, kFigureY = 158;
// The figure stands still, facing the player: frame 0, direction 5, action 2.
constexpr int kFigureFrame = 0, kFigureDirection = 5, kFigureAction = 2;

// The limit counts bytes, not characters: a text of 300 bytes keeps its first 250.
std::string FirstBytes(const std::string& Text) { return Text.substr(0, Twb_TalkForm::kPageBytes); }

// The x of a name centred under the portrait.
int32_t NameX(int32_t Left, const std::string& Name) {
  // 3.4 is half of the 6.8 pixels reckoned for a byte. A 10-byte name starts 34 pixels left of the
  // centre line, at Left + 68; a 7-byte name gives 23.8, cut to 23.
  return Left + kNameCentre - static_cast<int32_t>(std::trunc(3.4 * static_cast<double>(Name.size())));
}

void Text(int32_t X, int32_t Y, const std::string& S, int32_t Line, int32_t Wrap, uint16_t Colour) {
  WidgetPaint().DrawText(0, X, Y, 1, S, Line, Wrap, 0, Colour, 0);
}

bool Inside(const TRect& R, int32_t X, int32_t Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

const NpcRecord* NpcRecordOf(int32_t NpcId) {
  // The range is checked before the cast to 16 bits; without it an id of 65537 would wrap to 1 and
  // find another NPC's record. Index 0 of the table counts as not found.
  if (NpcId <= 0 || NpcId > 0xFFFF) return nullptr;
  const int index = FindNpcRecord(static_cast<uint16_t>(NpcId));
  return index > 0 && index < NpcTableSize ? &NpcTable[static_cast<size_t>(index)] : nullptr;
}

int32_t PortraitPicture(uint16_t PortraitNo) {
  // Number 12 asks for picture "s12". Number 0 means no portrait, and Paint then falls back to the
  // figure.
  return PortraitNo > 0 ? WidgetPaint().PictureNo("s" + std::to_string(PortraitNo)) : Twb_TalkForm::kNoPicture;
}

}  // namespace

Twb_TalkForm::Twb_TalkForm() {
  SetBounds(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
  Picture = WidgetPaint().PictureNo("tlk002");
  // The rectangles need a place even before a reply is set, because DrawPageText puts the player's
  // own text at the corner of rectangle 0. As built that is (305, 328).
  for (int32_t i = 0; i < kReplyLimit; ++i) {
    const int32_t top = Top + kBuiltReplyTop + kBuiltReplyStep * i;
    FReplyRects[static_cast<size_t>(i)] = TRect{Left + kReplyX, top, Left + kBuiltReplyRight, top + kBuiltReplyHeight};
  }
  FReplyColours.fill(rgb565::kWhite);
  FCaptionY = Top + kNameTop;
  const int32_t arrow = WidgetPaint().PictureNo("arr202");
  // Both buttons share one picture and one handler; ShowButtonOf shows the one on the speaker's
  // side and hides the other.
  for (Twb_Button** b : {&FUpperPageButton, &FLowerPageButton}) {
    *b = new Twb_Button(this);
    (*b)->Picture = arrow;
    (*b)->OnPress = [this](TShiftState, int) { NextPageClick(); };
  }
  // The upper button beside the NPC's text, the lower one beside the player's.
  FUpperPageButton->SetBounds(490, 190, 36, 20);
  FLowerPageButton->SetBounds(490, 300, 36, 20);
  SetTalkBox(this);
}

Twb_TalkForm::~Twb_TalkForm() {
  // The link is cleared only while it still points here, so a box that has registered since keeps
  // its place.
  if (&TalkBox() == this) SetTalkBox(nullptr);
  ForgetSessionSlot(&THudState::wb_TalkForm, this);
}

// ---- Building ----

void Twb_TalkForm::ClearReplies() {
  // FReplyCount keeps its old value. That does no harm because drawing, colouring and clicking of
  // replies all ask FHasReplies first.
  for (std::string& r : FReplies) r.clear();
  FCaption.clear();
  // Only the pages of the last dialogue are emptied, so this loop has to run before the count is
  // set to 0.
  for (int32_t i = 0; i < std::min(FPageCount, kPageLimit); ++i) FPages[static_cast<size_t>(i)].clear();
  FPageCount = 0;
  FHasReplies = false;
}

void Twb_TalkForm::SetCaption(const std::string& Text) {
  FCaption = Text;
  // The position is worked out here from the box's present corner, not at drawing time, so a
  // caption set before a move of the box would stay at the old place.
  FCaptionY = Top + kNameTop;
  FCaptionX = NameX(Left, Text);
}

void Twb_TalkForm::SetMessage(const std::string& Text) { FPages[0] = FirstBytes(Text); }

void Twb_TalkForm::SetSpeaker(TObject* Obj) {
  FSpeaker = Obj;
  if (!Obj) {
    // Both values are replaced in every branch, so nothing of the previous speaker shows through.
    FPortrait = FFigure = kNoPicture;
  } else if (const auto* npc = dynamic_cast<const Twb_NPC*>(Obj)) {
    FPortrait = PortraitPicture(npc->FRecord.PortraitNo);
    FFigure = npc->GetFigure();
  } else {
    // Paint and DrawSpeakerName test for this value and then use the player's portrait and name,
    // whoever's page it is.
    FPortrait = FFigure = kNotNpc;
  }
}

void Twb_TalkForm::SetSpeakerById(int32_t NpcId) {
  const NpcRecord* r = NpcRecordOf(NpcId);
  FPortrait = r ? PortraitPicture(r->PortraitNo) : kNoPicture;
  FFigure = r ? r->Word25 : kNoPicture;
}

void Twb_TalkForm::SetReply(int32_t Index, const std::string& Text) {
  if (Index < 0 || Index >= kReplyLimit) return;
  const auto i = static_cast<size_t>(Index);
  const auto bytes = static_cast<int32_t>(Text.size());
  // Each begun 40 bytes adds 15 pixels: 40 bytes give 15, 41 give 30. An empty reply gets height
  // 0, so no click can hit it.
  const int32_t height = 15 * ((bytes + 39) / 40);
  // Each reply hangs under the one before, which is why they must be set in ascending order. With
  // the box at 100, reply 0 starts at 330; if it has 45 bytes it ends at 360 and reply 1 starts at
  // 362.
  const int32_t top = Index == 0 ? Top + kReplyTop : FReplyRects[i - 1].Bottom + kReplyGap;
  FReplyRects[i] = TRect{Left + kReplyX, top, Left + kReplyRight, top + height};
  FReplies[i] = Text;
  // The last call decides the count: setting reply 1 after reply 3 would cut the list to two.
  FReplyCount = Index + 1;
  FHasReplies = true;
}

void Twb_TalkForm::SetReplies(int32_t Count, const std::vector<std::string>& Texts) {
  // The smallest of the asked count, the limit and the texts given wins, so no text is read past
  // the end of the vector.
  const int32_t n = std::min<int32_t>(std::min(Count, kReplyLimit), static_cast<int32_t>(Texts.size()));
  for (int32_t i = 0; i < n; ++i) SetReply(i, Texts[static_cast<size_t>(i)]);
}

// ---- Showing ----

void Twb_TalkForm::ShowWithCallback(std::function<void(int32_t)> OnReply) {
  // FPageIndex still belongs to the previous dialogue here; the pending reset puts it right at the
  // next Paint.
  FResetPending = true;
  // A question has exactly one page, so page 0 is also the last page, which is the condition for
  // showing the replies.
  FPageCount = 1;
  FOnReply = std::move(OnReply);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetModal(1, this);
  wb_MenuHandler->SetFocus(this);
}

void Twb_TalkForm::ShowPages(int32_t Count, const std::vector<std::string>& Texts) {
  FResetPending = true;
  // A negative count becomes 0. A talk without pages still shows a page button, and pressing it
  // closes the box at once.
  FPageCount = std::clamp<int32_t>(std::min(Count, static_cast<int32_t>(Texts.size())), 0, kPageLimit);
  FPageIndex = 0;
  for (int32_t i = 0; i < FPageCount; ++i) FPages[static_cast<size_t>(i)] = FirstBytes(Texts[static_cast<size_t>(i)]);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowLater(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twb_TalkForm::ShowNpcSequence(int32_t Count, const std::vector<int32_t>& NpcIds,
                                   const std::vector<std::string>& Texts) {
  FResetPending = true;
  // An empty id list is treated as starting with the player, whose id is 0.
  const int32_t first = NpcIds.empty() ? 0 : NpcIds.front();
  SetSpeakerById(first);
  FPageCount = std::clamp<int32_t>(std::min(Count, static_cast<int32_t>(Texts.size())), 0, kPageLimit);
  FSequenceIds = NpcIds;
  FSequenceTexts = Texts;
  // Id 0 has no record, so the caption stays as it was; on the player's pages DrawSpeakerName does
  // not use it.
  if (const NpcRecord* r = NpcRecordOf(first)) SetCaption(r->NameText());
  for (int32_t i = 0; i < FPageCount; ++i) FPages[static_cast<size_t>(i)] = FirstBytes(Texts[static_cast<size_t>(i)]);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowLater(this);
  wb_MenuHandler->SetModal(1, this);
}

bool Twb_TalkForm::ShowTalk(TObject* Speaker, const std::string& Caption, const std::vector<std::string>& Pages) {
  // Clearing comes first, since it empties the caption and pages that the following calls fill.
  ClearReplies();
  SetSpeaker(Speaker);
  SetCaption(Caption);
  ShowPages(static_cast<int32_t>(Pages.size()), Pages);
  return true;
}

bool Twb_TalkForm::AskQuestion(TObject* Speaker, const std::string& Caption, const std::string* Message,
                               const std::vector<std::string>& Replies, std::function<void(int32_t)> OnReply) {
  // The text the box holds may stay the question; clearing would empty it.
  const std::string kept = Page(0);
  ClearReplies();
  SetCaption(Caption);
  SetMessage(Message ? *Message : kept);
  SetSpeaker(Speaker);
  SetReplies(static_cast<int32_t>(Replies.size()), Replies);
  ShowWithCallback(std::move(OnReply));
  return true;
}

// ---- Pages ----

const std::string& Twb_TalkForm::Page(int32_t Index) const {
  static const std::string kNone;
  // The function returns a reference, so an index out of range needs a lasting empty string to
  // refer to.
  return Index >= 0 && Index < kPageLimit ? FPages[static_cast<size_t>(Index)] : kNone;
}

bool Twb_TalkForm::PlayerSpeaks() const {
  if (FSequenceMode) {
    // A page past the id list is the player's.
    const bool listed = FPageIndex >= 0 && static_cast<size_t>(FPageIndex) < FSequenceIds.size();
    // Sequence mode goes by the id list alone: with ids {7, 0}, page 0 is the NPC's, page 1 the
    // player's, and page 2, past the list, the player's too.
    return !listed || FSequenceIds[static_cast<size_t>(FPageIndex)] == 0;
  }
  // A question is put by the other side, whatever the page number.
  if (FHasReplies) return false;
  // Turns alternate and the player has the even pages. A talk the NPC begins therefore leaves page
  // 0 empty, and skipping that page hands the first turn to page 1.
  return FPageIndex % 2 == 0;
}

void Twb_TalkForm::ShowButtonOf(bool Player) {
  FLowerPageButton->SetVisible(Player);
  FUpperPageButton->SetVisible(!Player);
}

void Twb_TalkForm::GoToFirstPage() {
  // Leading empty pages are passed over: {"", "Hello"} opens on index 1 with the NPC speaking. The
  // search stops at the last page even if that one is empty.
  FPageIndex = 0;
  while (Page(FPageIndex).empty() && FPageIndex < FPageCount - 1) ++FPageIndex;
  // The replies take the place of a page button here; a button would let the player leave the
  // question unanswered.
  if (OnLastPage() && FHasReplies) {
    FUpperPageButton->SetVisible(false);
    FLowerPageButton->SetVisible(false);
  } else {
    ShowButtonOf(PlayerSpeaks());
  }
}

void Twb_TalkForm::NextPageClick() {
  if (FPageIndex >= FPageCount - 1) {
    Close();
    return;
  }
  // Empty pages in between are skipped, and if the rest is empty the talk ends. With {"a", "", ""}
  // the search stops at index 2, finds it empty and closes the box.
  int32_t next = FPageIndex + 1;
  while (next < FPageCount - 1 && Page(next).empty()) ++next;
  if (Page(next).empty()) {
    Close();
    return;
  }
  FPageIndex = next;
  if (FSequenceMode) {
    const bool listed = static_cast<size_t>(FPageIndex) < FSequenceIds.size();
    const int32_t id = listed ? FSequenceIds[static_cast<size_t>(FPageIndex)] : 0;
    if (id == 0) {
      ShowButtonOf(true);
    } else {
      // The speaker is replaced only on an NPC's turn; on the player's turns Paint and
      // DrawSpeakerName ignore the stored portrait and caption.
      SetSpeakerById(id);
      ShowButtonOf(false);
      if (const NpcRecord* r = NpcRecordOf(id)) SetCaption(r->NameText());
    }
    return;
  }
  ShowButtonOf(PlayerSpeaks());
}

namespace {
// The effect that opened the box is done: the next one may run, map events trigger.
void EndTalkEffect() {
  if (wb_EventPack) wb_EventPack->FTalkShown = 0;
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}
}  // namespace

void Twb_TalkForm::Close() {
  if (wb_MenuHandler) {
    wb_MenuHandler->HideLater(this);
    wb_MenuHandler->SetModal(0, nullptr);
  }
  EndTalkEffect();
  // Left set, the flag would make the next ordinary talk choose its speakers from the old id list.
  FSequenceMode = false;
}

void Twb_TalkForm::MouseDown(TShiftState, int X, int Y) {
  if (!FHasReplies) return;
  // A press beside the replies leaves -1 here, and the question stays open and modal.
  FSelectedReply = -1;
  for (int32_t i = 0; i < std::min(FReplyCount, kReplyLimit); ++i)
    if (Inside(FReplyRects[static_cast<size_t>(i)], X, Y)) FSelectedReply = i;
  if (FSelectedReply < 0) return;
  // The modal hold is released before the answer handler runs, so a window that the handler makes
  // modal is not released again here.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
  // The answer handler still finds the opening effect at the head of the queue.
  if (FOnReply) FOnReply(FSelectedReply);
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
  EndTalkEffect();
}

// ---- Drawing ----

void Twb_TalkForm::OwnPortraitKey(int32_t BaseFigure, int32_t Sex, int32_t Face, int32_t& Group, int32_t& Look) {
  // Merchants show their trade's portrait, everyone else their face.
  const int32_t b = BaseFigure;
  // Group 4 holds the looks 1, 3 and 5 to 10. Both number ranges meet there: 13 - 8 and 140 - 135
  // each give look 5, 18 and 145 each give 10.
  Group = 4;
  if (b == 11 || b == 138) Look = 1;
  else if (b == 12 || b == 139) Look = 3;
  else if (b >= 13 && b <= 18) Look = b - 8;
  else if (b >= 140 && b <= 145) Look = b - 135;
  else {
    Group = 0;
    // With sex 2 the face numbers above 127 start again at 1: 128 becomes 1, 130 becomes 3.
    Look = Sex == 2 && Face > 127 ? Face - 127 : Face;
  }
}

void Twb_TalkForm::DrawOwnPortrait() {
  if (!wb_Role1 || !wb_CachePicDB) return;
  const int32_t sex = wb_Role1->FSex;
  // The picture lookup takes the sex counted from 0, so any value but 1 or 2 draws no portrait.
  if (sex != 1 && sex != 2) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  int32_t group = 0, look = 0;
  // Without a map figure the base figure is 0, which leads to the face portrait.
  OwnPortraitKey(own ? own->GetBaseFigure() : 0, sex, wb_Role1->FFaceLook, group, look);
  const int picture = wb_CachePicDB->GetPortraitPicture(sex - 1, group, look);
  WidgetPaint().DrawPicture(picture, Left + kPortraitX, Top + kPortraitY, false);
}

void Twb_TalkForm::Paint() {
  // The reset has to come before anything that depends on the page. Draw calls Paint ahead of the
  // name, the text and the replies for this reason.
  if (FResetPending) {
    FResetPending = false;
    GoToFirstPage();
  }
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The order is a ranking: the player's portrait, then the NPC's portrait picture, then his
  // figure. With none of them the square stays empty.
  if (PlayerSpeaks() || FPortrait == kNotNpc) {
    DrawOwnPortrait();
  } else if (FPortrait >= 0) {
    p.DrawPicture(FPortrait, Left + kPortraitX, Top + kPortraitY, false);
  } else if (FFigure >= 0 && wb_MainRole) {
    if (TDirectDrawSurface* back = GameBackBuffer()) {
      // With the box at (100, 100) this window spans (150, 158) to (270, 278), and the figure's
      // base point lies in it at (210, 258).
      const TRect square{Left + kPortraitX, Top + kPortraitY, Left + kPortraitX + kPortraitSize,
                         Top + kPortraitY + kPortraitSize};
      wb_MainRole->DrawNpcSpriteInWindow(Left + kFigureX, Top + kFigureY, nullptr, static_cast<uint32_t>(FFigure),
                                         kFigureAction, kFigureDirection, kFigureFrame, *back, square, 0);
    }
  }
}

void Twb_TalkForm::UpdateReplyColours(const Twb_MenuHandler& Handler) {
  if (!FHasReplies || !OnLastPage()) return;
  for (int32_t i = 0; i < std::min(FReplyCount, kReplyLimit); ++i) {
    const auto k = static_cast<size_t>(i);
    // Every visible reply is coloured anew in each frame, so one the mouse has left turns white
    // again.
    FReplyColours[k] = Inside(FReplyRects[k], Handler.MouseX, Handler.MouseY) ? rgb565::kRed : rgb565::kWhite;
  }
}

void Twb_TalkForm::DrawSpeakerName() {
  if (PlayerSpeaks() || FPortrait == kNotNpc) {
    // The stored caption position fits the NPC's name, so the player's name is centred afresh.
    const std::string name = wb_Role1 ? wb_Role1->GetName() : std::string();
    Text(NameX(Left, name), FCaptionY, name, kTextLine, kNameWrap, rgb565::kWhite);
  } else {
    Text(FCaptionX, FCaptionY, FCaption, kTextLine, kNameWrap, rgb565::kWhite);
  }
}

void Twb_TalkForm::DrawPageText() {
  if (FHasReplies) {
    Text(Left + kNpcTextX, Top + kNpcTextY, Page(0), kTextLine, kTextWrap, rgb565::kWhite);
  } else if (PlayerSpeaks()) {
    // The player's words stand where the replies of a question would begin.
    Text(FReplyRects[0].Left, FReplyRects[0].Top, Page(FPageIndex), kTextLine, kTextWrap, rgb565::kWhite);
  } else {
    Text(Left + kNpcTextX, Top + kNpcTextY, Page(FPageIndex), kTextLine, kTextWrap, rgb565::kWhite);
  }
}

void Twb_TalkForm::DrawReplies() {
  for (int32_t i = 0; i < std::min(FReplyCount, kReplyLimit); ++i) {
    const auto k = static_cast<size_t>(i);
    const TRect& r = FReplyRects[k];
    // The number shown is one higher than the index the answer handler receives.
    Text(r.Left, r.Top, std::to_string(i + 1) + ".", kReplyLine, kTextWrap, FReplyColours[k]);
    Text(r.Left + kReplyTextX, r.Top, FReplies[k], kReplyLine, kTextWrap, FReplyColours[k]);
  }
}

void Twb_TalkForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  UpdateReplyColours(Handler);
  Paint();
  DrawSpeakerName();
  DrawPageText();
  if (FHasReplies && OnLastPage()) DrawReplies();
  if (Inside(GetBoundsRect(), Handler.MouseX, Handler.MouseY)) Handler.Hover = this;
  // The page buttons, over the box.
  DrawChildren(Handler);
}
