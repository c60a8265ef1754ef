/*
 * Builds effect-table inputs whose texts strain the parameter parser, plus a short file and a
 * missing one.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/EffectTableWriter.h"

FUZZ_SEEDS(effect_table) {
  fixtures::TEffectSpec effect;
  effect.EffectId = 5;
  effect.Name = "fx";
  effect.Texts[0] = "AddMaxLife:12;ReliefDamageRate:-3;nil:0;";
  effect.Texts[1] = "x:1;;AddNowLife:2";
  // At most eight items are kept, so 5 to 9 are dropped; 2147483648 is one past the int range and
  // must read as 0.
  effect.Texts[2] = "a:b:c;:5;CheckPlayTime:2147483648;ChangeBody:+7;1;2;3;4;5;6;7;8;9";
  effect.Texts[3] = std::string(250, ':');
  fixtures::TEffectSpec other;
  other.EffectId = -1;
  seeds.Add("two", std::string(1, '\1') + fuzz::Part(fixtures::BuildEffectFile({effect, other})));
  seeds.Add("short", std::string(1, '\1') + fuzz::Part(fixtures::BuildEffectFile({effect}, 3)));
  seeds.Add("missing", std::string(1, '\0') + fuzz::Part(""));
}
