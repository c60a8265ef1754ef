# The baseline of an include check: the includes still let through, one a line as
# "<file under src>: <included path>" ('#' starts a comment). Shared by CheckLayers.cmake
# and CheckFeatureOrder.cmake.

# Reads the lines of FILE (none when FILE is empty) into the list OUT.
function(wb_read_include_baseline FILE OUT)
  set(listed "")
  if(NOT "${FILE}" STREQUAL "")
    file(STRINGS ${FILE} baseline_lines)
    foreach(line IN LISTS baseline_lines)
      string(STRIP "${line}" line)
      if(line STREQUAL "" OR line MATCHES "^#")
        continue()
      endif()
      list(APPEND listed "${line}")
    endforeach()
  endif()
  set(${OUT} "${listed}" PARENT_SCOPE)
endfunction()

# Names each entry of LISTED that SEEN lacks (its include is gone, so the list only
# shrinks) and adds it to the count in the variable FAULTS_VAR.
function(wb_check_include_baseline_gone LISTED SEEN FILE FAULTS_VAR)
  set(faults ${${FAULTS_VAR}})
  foreach(entry IN LISTS LISTED)
    if(NOT entry IN_LIST SEEN)
      message(SEND_ERROR "${entry}: listed in the baseline but no longer included; take the line out of ${FILE}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
  set(${FAULTS_VAR} ${faults} PARENT_SCOPE)
endfunction()
