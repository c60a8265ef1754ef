#pragma once
// The proposal put to the player: the question with accept and refuse. The answer
// goes to the server (8A 07); a question left for more than five minutes refuses
// itself. Opened by 174/5 through the game session.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;

class TOzm_AskMarry : public Twb_Form {
 public:
  static constexpr uint32_t kAnswerTime = 300'000;
  TOzm_AskMarry();
  ~TOzm_AskMarry() override;

  // Keeps the question and the time, shows the window modal.
  void Open(const std::string& Question);
  void Accept();
  void Refuse();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  std::string FQuestion;
  uint32_t FOpenedAt = 0;
  uint32_t FProposer = 0;
  // The sect warning asked from Accept is on the screen.
  bool FWarning = false;
  Twb_Button* FAcceptButton = nullptr;
  Twb_Button* FRefuseButton = nullptr;

 private:
  void SendAnswer(bool Yes);
  // Takes the warning off the screen without an answer.
  void DropWarning();
};

