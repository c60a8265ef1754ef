#pragma once
// The running game with the shared choice list at hand, picked as the dialog picks.
#include <memory>
#include <string>
#include <vector>

#include "OthersFixture.h"
#include "items/Ozm_Form.h"

struct ChoiceListFixture : OthersFixture {
  // The shared interface makes the choice list only once the game's window makers
  // are in; the first stage of a run comes before them.
  std::unique_ptr<TOzm_Form> OwnList;
  void SetUp() override {
    OthersFixture::SetUp();
    if (!wb_OzmForm) {
      OwnList = std::make_unique<TOzm_Form>();
      wb_OzmForm = OwnList.get();
    }
  }
  void TearDown() override {
    if (wb_OzmForm) wb_OzmForm->CloseList();
    if (OwnList) wb_OzmForm = nullptr;
    OthersFixture::TearDown();
  }
  TOzm_Form& Form() { return *wb_OzmForm; }
  // A pick as the dialog makes it: a list that closes on a pick closes first.
  void Click(int32_t row) {
    Form().FPicked = row;
    TOzm_Form::TRowHandler handler = Form().FOnChoose;
    if (Form().FCloseOnChoose) Form().CloseList();
    handler(row);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& r : Form().FRows) out.push_back(r.Text);
    return out;
  }
};
