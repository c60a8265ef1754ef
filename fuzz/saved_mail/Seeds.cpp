/*
 * Seeds the saved-mail reader with files at, below and above its ten-mail limit, then with files
 * whose count, length or size disagrees with their content.
 */
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/SavedMailWriter.h"

FUZZ_SEEDS(saved_mail) {
  const fixtures::TSavedMailRecord hi{"Hi" + std::string(28, ' '), "hello there"};
  seeds.Add("one", fixtures::SavedMailFileBytes({hi}));
  seeds.Add("ten", fixtures::SavedMailFileBytes(std::vector<fixtures::TSavedMailRecord>(10, hi)));
  std::string twelve = fixtures::SavedMailFileBytes(std::vector<fixtures::TSavedMailRecord>(12, hi));
  seeds.Add("twelve", twelve);
  const std::string three = fixtures::SavedMailFileBytes({hi, hi, hi});
  // Three records take 2 + 3 * 512 = 1538 bytes; the 1438 left hold two whole ones under a count
  // of three.
  seeds.Add("cut_record", three.substr(0, three.size() - 100));
  std::string count_five = three;
  // Byte 0 is the count's low byte.
  count_five[0] = 5;
  seeds.Add("count_above_records", count_five);
  seeds.Add("long_body", fixtures::SavedMailFileBytes({{"t", std::string(300, 'b')}}));
  seeds.Add("empty", std::string());
  seeds.Add("one_byte", std::string(1, '\x01'));
}
