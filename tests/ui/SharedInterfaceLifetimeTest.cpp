// The shared interface goes the same safe way whether shutdown frees it or the process
// simply ends: the windows leave the stack before the stack goes, and no global is left
// naming a freed object. Under the address sanitizer a wrong order is a report (and a
// failed exit code in the ending process).
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/SharedInterface.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_SelectForm.h"

namespace {

// A shared interface in use: the message box shown and focused, a window dismissed
// into the free queue, another window the hover.
void UseSharedInterface() {
  CreateSharedInterface();
  wb_MessageForm->ShowMessage("x");
  wb_MenuHandler->Focus = wb_MessageForm;
  auto* gone = new Twb_Form();
  wb_MenuHandler->AddForm(gone);
  DismissForm(gone);
  wb_MenuHandler->Hover = wb_OKCancelForm;
}

TEST(SharedInterfaceLifetime, FreedAtShutdownLeavesNoGlobalAndCanBeMadeAgain) {
  UseSharedInterface();
  FreeSharedInterface();
  EXPECT_EQ(wb_MenuHandler, nullptr);
  EXPECT_EQ(wb_MessageForm, nullptr);
  EXPECT_EQ(wb_TextInputForm, nullptr);
  EXPECT_EQ(wb_OKCancelForm, nullptr);
  EXPECT_EQ(wb_SelectForm, nullptr);
  CreateSharedInterface();
  ASSERT_NE(wb_MenuHandler, nullptr);
  EXPECT_TRUE(wb_MenuHandler->OnStack(wb_MessageForm));
  FreeSharedInterface();
}

TEST(SharedInterfaceLifetime, LeftToTheExitItIsFreedInTheSameSafeOrder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        UseSharedInterface();
        std::exit(0);  // the static destructors free what shutdown did not
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
