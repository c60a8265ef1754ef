#pragma once
// What the effect executor needs of the NPC dialogue box, a HUD window above the
// scene: the box installs itself here while it exists. Without it an opening names
// itself in the register of what is not built and the executor ends the effect
// itself, so that later effects and map events are not held back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TObject;

class ITalkBox {
 public:
  virtual ~ITalkBox() = default;
  // A talk of several turns: the box loses its replies, takes Speaker (its name
  // Caption) and shows Pages, the player speaking the even ones; an empty page is a
  // skipped turn. True when the box opened; it ends the effect when it closes.
  virtual bool ShowTalk(TObject* Speaker, const std::string& Caption, const std::vector<std::string>& Pages);
  // A question: the box loses its replies, takes Speaker, Caption and Replies, and
  // shows Message as the question (null: the text the box holds stays). OnReply gets
  // the chosen reply's index before the box ends the effect. True when it opened.
  virtual bool AskQuestion(TObject* Speaker, const std::string& Caption, const std::string* Message,
                           const std::vector<std::string>& Replies, std::function<void(int32_t)> OnReply);
};

// The installed box, or the default that opens nothing.
ITalkBox& TalkBox();
// Installs a box (null: the default); returns the one installed before.
ITalkBox* SetTalkBox(ITalkBox* Box);
