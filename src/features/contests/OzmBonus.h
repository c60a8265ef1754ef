#pragma once
// The multi-purpose bonus form: one small window of text rows whose mode picks what it
// serves: the referral menu (1) and its rebate exchange (2), an event's check-in code
// (3), the action menu of a bag item stack (4: item bar, discard, system recycle,
// count) and the prize choice of three prize coupons (5..7). A click on a row runs the
// mode's action; most end with a request and the window's close. Questions asked on
// the way are answered by free routines that look the window up again, so an answer
// never touches a window that is gone.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"

struct TRoleBagSection;

namespace bonus {

enum class TReferrer { Send, Incomplete, Wrong, Self };
// The referrer's account: ten characters, a known two-letter prefix (upper-cased: HK,
// TD, SH, SC, JF, GN) and eight digits that are not the own id; Number takes them.
TReferrer CheckReferrerAccount(const std::string& Text, uint32_t OwnId, uint32_t& Number);

// Mode 4's data text "name#@#(1..count)": the name, the rest and the count text.
void SplitStackText(const std::string& Data, std::string& Name, std::string& Rest, std::string& Count);

// A piece of the selected stack: item, value and tag.
struct TPiece {
  uint16_t Item = 0, Value = 0;
  uint8_t Tag = 0;
};
struct TRecycleRecord {
  TPiece Piece;
  uint16_t Count = 0;
};
// The recycle records of the pieces (in bag order) for a count: sorted, runs of equal
// pieces counted, stopping once N pieces are taken.
std::vector<TRecycleRecord> RecycleRecords(std::vector<TPiece> Pieces, int32_t N);
// The pieces of a bag section the recycle of the selection takes (state 0 or 4).
std::vector<TPiece> RecyclePieces(const TRoleBagSection& Bag, int Section, const TPiece& Selection);
// The request: "#" + (item, value, tag, count) per record.
std::string RecycleRequest(const std::vector<TRecycleRecord>& Records);

// The discard records (item, value, tag, x, y) of at most N pieces of the selection in
// a bag section (state 0), each at a drop point of its own.
struct TDropPoint {
  int32_t X = 0, Y = 0;
};
std::string DiscardRecords(const TRoleBagSection& Bag, int Section, const TPiece& Selection, int32_t N,
                           const std::function<TDropPoint()>& DropPoint);

// The prize rows of modes 5..7 and the game-hall request of a chosen row (1-based).
std::vector<std::string> PrizeRows(uint8_t Mode);
int PrizeSubCode(uint8_t Mode);
uint8_t PrizeDataByte(uint8_t Mode, int32_t Row);

}  // namespace bonus

class TOzm_Bonus : public Twb_Form {
 public:
  TOzm_Bonus();
  ~TOzm_Bonus() override;

  // Mode 1..7 with its data text (modes 3 and 4); focus and modal.
  void OpenMode(uint8_t Mode, const std::string& Data);
  void Close();
  // The row (1-based) clicked.
  void OnChoice(int32_t Choice);

  uint8_t Mode() const { return FMode; }
  const std::vector<std::string>& Rows() const { return FRows; }
  const std::string& Code() const { return FCode; }
  const std::string& PassPhrase() const { return FPass; }
  const std::string& CountText() const { return FCount; }
  // Mode 4's item name, which its amount prompts name.
  const std::string& ItemName() const { return FName; }
  // The row under a screen point, 0 for none.
  int32_t RowAt(int x, int y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The referrer prompts' answers (the form need not be open).
  static void OnReferrerAccount(bool Ok, const std::string& Text);
  static void OnReferrerName(bool Ok, const std::string& Name);
  // Mode 4's count answers, with the selection they were asked for.
  static void OnItemCount(bool Discard, bool Ok, int32_t N);

 private:
  TRect RowRect(int32_t Row) const;
  void StackAction(int32_t Choice);
  uint8_t FMode = 1;
  int32_t FChoice = 0;
  int32_t FPicture = -1;
  Twb_GrBasic* FClose = nullptr;
  std::vector<std::string> FRows;
  std::string FCode, FPass, FName, FCount;
  std::array<std::string, 3> FPrompts;
};

