#pragma once
// The help and news viewer: a small menu of thirteen topics; OK shows the chosen
// topic as a full-screen picture of the news archives, and a click goes back to the
// menu (the sect topic pages through three pictures first).
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class Twb_ModalButton;

class Twb_NewInfoForm : public Twb_Form {
 public:
  Twb_NewInfoForm();

  static constexpr int kTopics = 13;
  int32_t FTopic = 0;
  int32_t FPage = 0;  // the sect topic's page, 0 .. 2
  bool FShowing = false;
  int32_t FPictureNo = -1;
  Twb_Button* FOkButton = nullptr;
  Twb_ModalButton* FCancelButton = nullptr;
  int32_t FHoverTopic = -1;

  // Shows the menu.
  void Open();
  void ShowTopic();
  void LoadTopicPicture();
  // The archive key of a topic's picture and page.
  static std::string TopicKey(int32_t topic, int32_t page, bool simplified);
  // The topic whose cell holds a screen point, -1 for none.
  int32_t TopicAt(int x, int y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

 private:
  void Advance();
};

// The viewer, or null.
// Opens the guide: made at its first opening and put on the window stack, where it
// stays until the game stage frees it.
void OpenNewInfoForm();
