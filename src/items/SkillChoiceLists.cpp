/*
 * Two lists of names go into the shared choice dialog through the same steps; they differ in
 * title, layout values and the handler that receives the chosen row.
 */
#include "items/SkillChoiceLists.h"

#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"

using namespace listpop;

namespace {

constexpr TLook kLook{"cwugon2", 280, 140, 326, 295};

void ShowNames(TOzm_Form& f, const std::vector<std::string>& Names) {
  for (const std::string& name : Names) f.AddOption(name);
  f.SetLineHeight(20);
  f.SetTextTop(58);
  f.ShowList(2);
}

}  // namespace

void ShowProspectList(const std::vector<std::string>& Names) {
  // The lambda borrows Names by reference, so Build has to run it before this function returns.
  Build("prospecting list", [&Names](TOzm_Form& f) {
    Begin(f, kLook, "请选择欲探勘的资源", true, 0, 1397, 31);
    f.FTitleTop = 22;
    f.FOnChoose = [&f](int32_t row) { f.PickProspectResource(row); };
    ShowNames(f, Names);
  });
}

void ShowRestoreList(const std::vector<std::string>& Names) {
  Build("restore list", [&Names](TOzm_Form& f) {
    Begin(f, kLook, "请选择要还原的物品", false, 0, 2113, 31);
    f.FTitleTop = 42;
    f.FOnChoose = [&f](int32_t row) { f.PickRestoreItem(row); };
    ShowNames(f, Names);
  });
}
