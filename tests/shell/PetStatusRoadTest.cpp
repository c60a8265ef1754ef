// The pet status window as a player uses it, the whole client on the headless host
// against the local game server in this process, by pointer and key events only: the
// command panel's pet command opens the window (the server answers the pet-data
// request with the pet's record, a sad pet that warns it will not try hard), a right
// click on the fodder feeds the pet, a feed it does not eat is refused without a
// request, the tonic asks its own request, the growth points go out as one request
// whose answer raises the values, a new name typed into the prompt comes back from
// the server, and the close button puts the window away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ErrorLogCapture.h"
#include "features/pets/PetForm.h"
#include "features/pets/PetPointForm.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "features/pets/PetsState.h"

namespace {

struct PetStatusRoad : TDemoServerClient {
  TErrorLogCapture logs;

  // The requests the server saw since From that begin with Prefix.
  int SeenFrom(size_t From, const std::string& Prefix) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i)
      n += server->Seen()[i].Message.starts_with(Prefix) ? 1 : 0;
    return n;
  }
  bool Noticed(const std::string& Text) const {
    return std::any_of(wb_NoteForm->FMessages.begin(), wb_NoteForm->FMessages.end(),
                       [&](const Twb_NoteForm::TNotice& n) { return n.Text == Text; });
  }
  void RightClickSlot(int32_t Column, int32_t Row) {
    const Tcs_PetItemImage* slot = SessionSlot(&TPetsState::wb_PetForm)->FSlots[static_cast<size_t>(Row * 4 + Column)];
    const TPoint o = slot->ScreenOrigin();
    RightClick(o.X + 18, o.Y + 18, 5);
  }
  // The command panel's pet command, on whichever tab holds it.
  void RunPetCommand() {
    ClickOn(wb_SysButtons[3]);
    ASSERT_TRUE(Until([&] { return wb_CommandForm->Visible; }, 30));
    for (int tab = 1; tab <= Twb_CommandForm::kTabs; ++tab) {
      ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
      for (const auto& column : wb_CommandForm->FButtons)
        for (const Twb_CommandButton* b : column)
          if (b && b->FCode == 2017) return ClickOn(b);
    }
    FAIL() << "no tab holds the pet command";
  }
};

TEST_F(PetStatusRoad, ThePetCommandOpensTheWindowThatFeedsRaisesAndRenamesThePet) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(Until([&] { return wb_ManManager->FOwnMan->FPet && wb_Role1->GetPetKind() != 0; }));
  Frames(20);

  size_t before = server->Seen().size();
  wb_NoteForm->FMessages.clear();
  RunPetCommand();
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetForm) && SessionSlot(&TPetsState::wb_PetForm)->Visible; }, 100));
  Tcs_PetForm& form = *SessionSlot(&TPetsState::wb_PetForm);
  EXPECT_EQ(SeenFrom(before, "\x97\x19"), 1);
  ASSERT_TRUE(Until([&] { return wb_Role1->GetPetGrowthPoints() == 3; }, 50)) << "the record answers the request";
  EXPECT_TRUE(Noticed("Q宝心情不好，无法用心帮你做事"));
  EXPECT_EQ(form.FPet.Mood, 40);
  EXPECT_GT(form.FFigure, 0);
  // The bag's fodder: the feed, five bamboo feeds and the tonic fill two rows of four.
  ASSERT_EQ(form.FFodder.size(), 7u);
  EXPECT_EQ(form.FTotalRows, 4);

  // The feed every pet eats goes out; the server's answer is the pet's content line.
  before = server->Seen().size();
  RightClickSlot(0, 0);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, std::string("\x97\x0D\xF1\xD2", 4)) == 1; }, 20));
  // The bamboo feed is not for this pet: refused on the spot.
  wb_NoteForm->FMessages.clear();
  before = server->Seen().size();
  RightClickSlot(1, 0);
  EXPECT_TRUE(Noticed("你喂错饲料啦...."));
  // The tonic, entry 6, asks its own request.
  RightClickSlot(2, 1);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, std::string("\x97\x0F\xF9\xD2", 4)) == 1; }, 20));
  EXPECT_EQ(SeenFrom(before, "\x97\x0D"), 0);

  // Two points on learning and one on speed, sent as one request.
  const uint8_t learning = wb_Role1->GetPetLearning(), speed = wb_Role1->GetPetSpeed();
  ClickOn(form.FGrowthPoints);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetPointForm) && SessionSlot(&TPetsState::wb_PetPointForm)->Visible; }, 20));
  Tcs_PetPointForm& points = *SessionSlot(&TPetsState::wb_PetPointForm);
  ClickOn(points.FPlus[Tcs_PetPointForm::Learning]);
  ClickOn(points.FPlus[Tcs_PetPointForm::Learning]);
  ClickOn(points.FPlus[Tcs_PetPointForm::Speed]);
  ClickOn(points.FPlus[Tcs_PetPointForm::Stamina]);
  before = server->Seen().size();
  ClickOn(points.FOk);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, "\x97\x12") == 1; }, 20));
  EXPECT_EQ(server->Seen().back().Message.substr(0, 6), "\x97\x12\x01\x02\x04\x01");
  EXPECT_EQ(wb_Role1->GetPetGrowthPoints(), 0);
  ASSERT_TRUE(Until([&] { return wb_Role1->GetPetLearning() == learning + 2; }, 50));
  EXPECT_EQ(wb_Role1->GetPetSpeed(), speed + 1);
  Frames(3);
  EXPECT_EQ(form.FPet.Learning, learning + 2) << "the window follows the role";

  // A new name through the prompt.
  ClickOn(form.FRename);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入新的名字");
  Type("Momo");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return wb_Role1->GetPetName() == "Momo"; }, 50));
  Frames(3);
  EXPECT_EQ(form.FPet.Name, "Momo");

  // The close button puts the window away and ends its modal state.
  ClickOn(form.FCloseButton);
  ASSERT_TRUE(Until([&] { return !form.Visible; }, 30));
  EXPECT_NE(wb_MenuHandler->ModalOwner, &form);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
