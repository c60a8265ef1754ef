#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(sect_notes) {
  // One note and fourteen empty slots; a record claiming 250 bytes; notes cut inside
  // the second record; nothing.
  std::string title = "Meet";
  title.resize(16, ' ');
  const std::string text = title + "At dawn by the gate.";
  std::string notes = std::string(1, static_cast<char>(text.size())) + text;
  notes.resize(15 * 117, '\0');
  seeds.Add("notes", notes);
  std::string lying = notes;
  lying[117] = static_cast<char>(250);
  lying.replace(118, 116, std::string(116, 'x'));
  seeds.Add("lying_length", lying);
  seeds.Add("cut", notes.substr(0, 150));
  seeds.Add("empty", "");
}
