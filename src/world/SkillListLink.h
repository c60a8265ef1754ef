#pragma once
// What the advanced skills ask of the shared choice dialog above them: show the
// resources a prospecting tool may find, or the items a restoring tool may mend, each
// with its own pick handler. The client shell installs the link at start-up; without
// one each list is reported as not built and nothing shows.
#include <functional>
#include <string>
#include <vector>

struct TSkillListLink {
  std::function<void(const std::vector<std::string>& Names)> OpenProspectList;
  std::function<void(const std::vector<std::string>& Names)> OpenRestoreList;
};

// Installs the link; returns the previous one.
TSkillListLink SetSkillListLink(TSkillListLink link);

void OpenProspectChoice(const std::vector<std::string>& Names);
void OpenRestoreChoice(const std::vector<std::string>& Names);
