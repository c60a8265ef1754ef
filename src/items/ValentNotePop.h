#pragma once
// The confession board: the tables the server's board message fills (the ranking of
// the most cheered confessions and the list of all of them), the note pop-up that
// shows a ranked confession in full while its line is hovered, and the cutting of
// long texts into the pop-up's lines.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/PopForm.h"

struct TConfessionRank {
  int32_t Popularity = 0;
  int32_t Id = 0;  // the confessor's character id; 0 ends the ranking
  std::string Confessor, Content, Addressee, Reply, Title;
};

struct TConfessionEntry {
  int32_t Id = 0;  // 0 ends the list
  std::string Confessor, Addressee;
  uint16_t Popularity = 0;
};

struct TConfessionBoard {
  static constexpr size_t kRankLimit = 100, kListLimit = 1000;
  static constexpr size_t kConfessorBytes = 8, kContentBytes = 254, kAddresseeBytes = 8, kReplyBytes = 250,
                          kTitleBytes = 30, kListConfessorBytes = 12;
  std::vector<TConfessionRank> Ranking;
  std::vector<TConfessionEntry> List;
  int32_t Count = 0;  // the number of confessions the server reports

  // Adds a record, its texts cut to their fields; records past the limits are dropped.
  void AddRank(TConfessionRank r);
  void AddEntry(TConfessionEntry e);
  // The records before the first of id 0.
  size_t RankedCount() const;
  size_t ListedCount() const;
  bool Confessed(int32_t id) const;
};

// A text cut into lines of 25 bytes; a two-byte character that starts at the 25th
// byte stays whole, making its line 26 bytes.
std::vector<std::string> CutNoteLines(const std::string& text);

class TValentNotePop : public TOzm_PopForm {
 public:
  TValentNotePop();
  std::vector<std::string> Lines;
  std::vector<std::string> Lines2;
  int32_t TrackPicture = -1;

  void CreateScroller() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Fills the lines of a ranked confession and pops up; hides without one.
  void ShowRank(const TConfessionRank* r);
};
