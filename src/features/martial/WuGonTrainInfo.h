#pragma once
// A master's teaching offer as the other side sees it: the arts and levels he
// teaches, his self-introduction, his sect and its traits, and which of the arts the
// viewer could learn now. Opened by the server's messages, either as an invitation to
// become his apprentice (with an accept and a refuse button) or as a look at his
// offer; closing without an answer refuses. Made by the game session, one at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "features/martial/TeachRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_ScrollBar;

class Twix_WuGonTrainInfo : public Twb_Form {
 public:
  static constexpr int kRows = 7;

  Twix_WuGonTrainInfo();
  ~Twix_WuGonTrainInfo() override;

  // The window of the game session, made (hidden, on the window stack) when absent;
  // null outside the world. The invitation mode is decided here, once.
  static Twix_WuGonTrainInfo* Ensure();

  // Stores the master's name, sect and introduction, rebuilds the learnable list and
  // shows the window focused and modal.
  void Open(const std::string& Intro);
  // The master's list changed while the window lives.
  void ListArrived();
  void Accept();
  void Refuse();
  void Close();

  void Paint() override;
  std::string FormatMasterRow(int Index) const;
  std::string FormatLearnableRow(int Index) const;

  bool FInvitation = false;
  uint8_t FAnswered = 0;
  std::string FMasterName;
  std::string FSectName;
  std::string FIntro;
  std::vector<teach::TLearnable> FLearnable;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FAcceptButton = nullptr;
  Twb_Button* FRefuseButton = nullptr;
  TOzm_ScrollBar* FLeftBar = nullptr;
  TOzm_ScrollBar* FRightBar = nullptr;

 private:
  void Answer(uint8_t Value);
  int FPicture4 = -1, FPicture7 = -1;
};

