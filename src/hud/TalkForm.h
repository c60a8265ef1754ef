#pragma once
// The NPC dialogue box: the speaker's portrait with the name under it, the spoken
// text, and either the page buttons of a talk of several turns or up to six numbered
// replies of a question. One instance, created hidden with the game stage and freed
// when it is left; the scene's talk effects, the job dialogues and the server's
// questions fill it and show it modally, with itself as the modal owner.
//
// Closing it (the page button on the last page, or a reply) ends the event effect
// that opened it: the head of the scene's effect queue is popped and the event
// pack's dialogue flag is cleared, so that the next effect runs and map events
// trigger again. A hide through SetVisible (the bank and post-office windows) does
// none of that.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "scene/TalkLink.h"
#include "ui/Form.h"
#include "hud/HudState.h"

class Twb_Button;

class Twb_TalkForm : public Twb_Form, public ITalkBox {
 public:
  static constexpr int32_t kPageLimit = 64;
  static constexpr int32_t kReplyLimit = 6;
  static constexpr size_t kPageBytes = 250;
  // FPortrait / FFigure: no picture (the figure is drawn), and a speaker that is not
  // an NPC (the player's own portrait and name).
  static constexpr int32_t kNoPicture = -1;
  static constexpr int32_t kNotNpc = -2;

  // Placed at (100, 100), 591 x 339, on "tlk002"; the two page buttons hidden. The
  // box becomes the scene's talk box while it exists.
  Twb_TalkForm();
  ~Twb_TalkForm() override;

  // ---- Building a dialogue (drawn at the next frame, so in any order) ----
  // Empties the replies, the caption and the pages of the last dialogue; no replies.
  void ClearReplies();
  // The NPC's name, centred under the portrait at about 6.8 pixels a byte.
  void SetCaption(const std::string& Text);
  // Page 0: the question of a question, the first turn of a talk.
  void SetMessage(const std::string& Text);
  // A Twb_NPC: its portrait picture "s<number>" when it has one, else its figure;
  // null: no picture and no figure; any other object: the player's own portrait.
  void SetSpeaker(TObject* Obj);
  // The same from the NPC table's record of the id (none: no picture, no figure).
  void SetSpeakerById(int32_t NpcId);
  // Reply Index (0..5; others are ignored) with its click rectangle; the replies end
  // after it. Set them in order 0, 1, 2 ...
  void SetReply(int32_t Index, const std::string& Text);
  void SetReplies(int32_t Count, const std::vector<std::string>& Texts);

  // ---- Showing (each makes the box modal and goes to the first page) ----
  // A question: page 0 and the replies; OnReply gets the chosen reply's index.
  void ShowWithCallback(std::function<void(int32_t)> OnReply);
  // A talk: Count pages (at most 64 and the texts given), shown at the next frame.
  void ShowPages(int32_t Count, const std::vector<std::string>& Texts);
  // A talk among NPCs: page i is spoken by NPC NpcIds[i] (0 the player; a page past
  // the list is the player's). The opener clears the replies and sets FSequenceMode.
  void ShowNpcSequence(int32_t Count, const std::vector<int32_t>& NpcIds, const std::vector<std::string>& Texts);

  // ---- The scene's talk effects ----
  bool ShowTalk(TObject* Speaker, const std::string& Caption, const std::vector<std::string>& Pages) override;
  bool AskQuestion(TObject* Speaker, const std::string& Caption, const std::string* Message,
                   const std::vector<std::string>& Replies, std::function<void(int32_t)> OnReply) override;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  // A left press with replies shown: inside a reply's rectangle (screen coordinates,
  // right and bottom edges excluded) answers with that reply; elsewhere nothing.
  void MouseDown(TShiftState Shift, int X, int Y) override;
  // Either page button: the next non-empty page, or the end of the talk.
  void NextPageClick();

  // The player's own portrait (`Twb_CachePicDB.GetPortraitPicture` group and look) by
  // the base figure of his map figure, his sex (1, 2) and his face look.
  static void OwnPortraitKey(int32_t BaseFigure, int32_t Sex, int32_t Face, int32_t& Group, int32_t& Look);
  // Who speaks page FPageIndex.
  bool PlayerSpeaks() const;
  // The page's text; empty past the pages.
  const std::string& Page(int32_t Index) const;

  TObject* FSpeaker = nullptr;  // not owned; only looked at while set
  int32_t FPortrait = kNoPicture;
  int32_t FFigure = kNoPicture;
  bool FResetPending = false;
  bool FHasReplies = false;
  std::string FCaption;
  std::array<std::string, kReplyLimit> FReplies;
  std::array<TRect, kReplyLimit> FReplyRects{};
  std::array<uint16_t, kReplyLimit> FReplyColours{};
  int32_t FReplyCount = 0;
  int32_t FPageIndex = 0;
  int32_t FPageCount = 0;
  std::function<void(int32_t)> FOnReply;
  int32_t FCaptionX = 0, FCaptionY = 0;
  std::array<std::string, kPageLimit> FPages;
  Twb_Button* FUpperPageButton = nullptr;  // owned as a child
  Twb_Button* FLowerPageButton = nullptr;
  int32_t FSelectedReply = -1;
  bool FSequenceMode = false;
  std::vector<int32_t> FSequenceIds;
  std::vector<std::string> FSequenceTexts;

 private:
  void GoToFirstPage();
  void ShowButtonOf(bool Player);
  // The page button's close: the box hides at the next frame and ends its effect.
  void Close();
  void UpdateReplyColours(const Twb_MenuHandler& Handler);
  void DrawSpeakerName();
  void DrawPageText();
  void DrawReplies();
  void DrawOwnPortrait();
  bool OnLastPage() const { return FPageIndex == FPageCount - 1; }
};

// Hides the talk window while it exists.
inline void HideTalk() {
  if (SessionSlot(&THudState::wb_TalkForm)) SessionSlot(&THudState::wb_TalkForm)->SetVisible(false);
}
