// What the message log reaches of the game: the connection's restricted flag and the
// stage's duel flag. The states of the reminders, the work-skill records and the
// choice dialog's group spar wait for their own parts.
#include "items/NoteGame.h"
#include "items/SparToolSetPicks.h"
#include "net/Commute.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"

namespace {

class TClientNoteGame final : public INoteGame {
 public:
  bool Restricted() const override { return wb_Commute && wb_Commute->FRestricted != 0; }
  void MarkDuelPending() override {
    if (TStageContext* stage = StageContext()) stage->FDuelPending = 1;
  }
  void GroupSparByName(const std::string& Name) override { SparNameEntered(true, Name); }
};
TClientNoteGame gNoteGame;

}  // namespace

void InstallNoteSeams() { SetNoteGame(&gNoteGame); }
