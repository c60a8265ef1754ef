#pragma once
// The advanced skills' lists in the shared choice dialog: the resources a prospecting
// tool may find (a pick asks the server to prospect the resource) and the items a
// restoring tool may mend. The world's advanced-skill controller opens them through
// its list link.
#include <string>
#include <vector>

void ShowProspectList(const std::vector<std::string>& Names);
void ShowRestoreList(const std::vector<std::string>& Names);
