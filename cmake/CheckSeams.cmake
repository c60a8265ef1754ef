# cmake -DSRC=<src folder> [-DFILES=<files relative to SRC>] -P CheckSeams.cmake
# The lower libraries reach the game through seam interfaces whose virtual methods
# have defaults, and the game overrides what it holds. A default (or an override of
# the game's fill) that does nothing or answers a constant must say so in the one
# register of what is not built: this fails on every inline virtual or override body
# that is empty, or only returns a literal, {} or a default-made value, without a
# NotBuilt( call. A body that does more (forwards, computes) counts as working. A
# silent body is let through only under a comment line that starts "Quiet default:"
# and says why.
if(NOT DEFINED FILES)
  set(FILES
      ui/GameInputSink.h
      ui/UiGame.h
      net/NetGame.h
      scene/SceneLinks.h
      shell/stage/GameSeams.cpp
      shell/stage/GameInputSeams.h
      shell/stage/CartSeams.cpp
      scene/Ozm_CartLinks.h
      features/houses/HouseView.h)
endif()

# A literal, {}, a default-made value (X{}, or std::X() and TX() of a type) or a named
# constant (A::B). A call of a function without arguments is work.
string(CONCAT literal
       "(-?[0-9][0-9A-Za-z']*|true|false|nullptr|\"[^\"]*\"|{}"
       "|[A-Za-z_][A-Za-z0-9_:<>, ]*{}|(std::|T[A-Z])[A-Za-z0-9_:<>, ]*\\(\\)"
       "|[A-Za-z_][A-Za-z0-9_]*::[A-Za-z_][A-Za-z0-9_]*)")

set(faults 0)
set(checked 0)
set(registering 0)
set(quiet 0)
foreach(rel IN LISTS FILES)
  set(f ${SRC}/${rel})
  if(NOT EXISTS ${f})
    message(SEND_ERROR "src/${rel}: missing; the seam check reads it (cmake/CheckSeams.cmake)")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(READ ${f} content)
  # The file's lines as a list: its own semicolons and brackets are masked first.
  string(REPLACE ";" "%SC%" content "${content}")
  string(REPLACE "[" "%LB%" content "${content}")
  string(REPLACE "]" "%RB%" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")

  set(n 0)
  set(collecting FALSE)
  set(marked FALSE)  # the comment block above holds "Quiet default:"
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(NOT collecting)
      if(line MATCHES "^[ \t]*//")
        if(line MATCHES "^[ \t]*//[ \t]*Quiet default:")
          set(marked TRUE)
        endif()
        continue()
      endif()
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(NOT code MATCHES "(^|[^A-Za-z0-9_])virtual[ \t]" AND NOT code MATCHES "[ \t)]override([ \t{]|%SC%|$)")
        set(marked FALSE)
        continue()
      endif()
      set(collecting TRUE)
      set(start ${n})
      set(text "")
      set(quietHere ${marked})
      set(marked FALSE)
    else()
      string(REGEX REPLACE "//.*$" "" code "${line}")
    endif()
    string(REGEX REPLACE "/\\*[^*]*\\*/" "" code "${code}")
    string(APPEND text " ${code}")

    # A declaration without a body ends at its semicolon; a body at its last brace.
    string(FIND "${text}" "{" open)
    if(open EQUAL -1)
      if(text MATCHES "%SC%")
        set(collecting FALSE)
      endif()
      continue()
    endif()
    string(REGEX MATCHALL "{" opens "${text}")
    string(REGEX MATCHALL "}" closes "${text}")
    list(LENGTH opens opened)
    list(LENGTH closes closed)
    if(opened GREATER closed)
      continue()
    endif()
    set(collecting FALSE)

    string(REGEX MATCH "[ \t*&]([A-Za-z_][A-Za-z0-9_]*)\\(" name "${text}")
    set(name "${CMAKE_MATCH_1}")
    string(SUBSTRING "${text}" ${open} -1 body)
    string(REGEX REPLACE "^{(.*)}[ \t]*(%SC%)?[ \t]*$" "\\1" body "${body}")
    math(EXPR checked "${checked} + 1")
    if(body MATCHES "NotBuilt\\(")
      math(EXPR registering "${registering} + 1")
      continue()
    endif()
    # Casts that only mark a parameter as used do nothing.
    string(REGEX REPLACE "\\(void\\)[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*%SC%" "" body "${body}")
    string(STRIP "${body}" body)
    if(body STREQUAL "" OR body MATCHES "^return[ \t]+${literal}[ \t]*%SC%$")
      if(quietHere)
        math(EXPR quiet "${quiet} + 1")
        continue()
      endif()
      string(REPLACE "%SC%" ";" shown "${body}")
      message(SEND_ERROR "src/${rel}:${start}: ${name} { ${shown} } neither works nor registers: "
                         "call NotBuilt(area, what) (engine/util/NotBuilt.h) before it answers")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
  if(collecting)
    message(SEND_ERROR "src/${rel}:${start}: a declaration the seam check could not follow to its end")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} seam default(s) neither work nor register")
endif()
message(STATUS "${checked} inline seam bodies: ${registering} register what is not built, ${quiet} quiet by a "
               "comment, the others work")
