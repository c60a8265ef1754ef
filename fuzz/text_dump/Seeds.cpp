/*
 * Seeds of tab-separated text dumps, one with well-formed lines and one with fields at or past
 * their limits.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(text_dump) {
  seeds.Add("lines", std::string("ARoad\tTwb_LoginForm\tlog010s\t277,92,340,119\t65504\t0\t18.6\t5/5\trooms\n"
                                 "ARoad\t(scene)\t-\t-\t65535\t0\t2.6\t3/3\tx\n"
                                 "BRoad\tTOzm_Form\tadd003\t2,1,30,19\t31\t0\t1.5\t2/2\t\xD6\xD0\n"
                                 "BRoad\tTOzm_Form\tadd003\t0,0,20,12\t65535\t0\t1.5\t2/2\tx\n"));
  // Empty fields, a box outside the picture, boxes of three and five numbers, a colour one past 16
  // bits, a negative back colour before CR LF, and a signed number on an unended line.
  seeds.Add("odd", std::string("\t\t\t\t\t\n") + "R\tW\tk\t-5,-5,99999,3\t1\t0\n" + "R\tW\tk\t1,2,3\t1\t0\n" +
                       "R\tW\tk\t1,2,3,4,5\t65536\t0\n" + "R\tW\tk\t1,2,3,4\t7\t-1\r\n" + "R\tW\tk\t+1,2,3,4\t7\t0");
}
