#pragma once
// What the advanced skills ask of the shared choice dialog above them: show the
// resources a prospecting tool may find, or the items a restoring tool may mend, each
// with its own pick handler. The items' module answers the session's event; outside
// the world each list is reported as not built and nothing shows.
#include <string>
#include <vector>

void OpenProspectChoice(const std::vector<std::string>& Names);
void OpenRestoreChoice(const std::vector<std::string>& Names);
