# cmake -DSRC=<src folder> -DFIGURES=<file> [-DREPORT=ON] -P CheckStructure.cmake
# Counts what still ties the game's layers together by hand instead of through the game
# session, and fails when a count differs from its figure in FIGURES (one
# "<name> <count>" a line, '#' starts a comment): a count above its figure is a new
# hand-grown tie; one below it is progress that the figure must record, so that the
# figures only go down. The counts:
#   function_hooks      lines of the headers of src/ that declare a std::function
#   interface_virtuals  virtual functions (destructors aside) of the classes of the
#                       headers of src/ whose name is I and a capital (ISceneLinks, ...)
#   wb_globals          names wb_... declared or defined at file scope in src/
#   feature_sender      uses of wb_MsgSender in src/features (requests go through the
#                       session context's guarded verbs)
#   feature_role        uses of wb_Role1 in src/features (the role comes with the context)
#   window_new          assignments "wb_X = new" in src/ (the session makes windows)
#   leave_frees         FreeWindow calls in the stage's LeaveGame (the session frees them)
#   shell_registrations server-message registrations in src/shell/handlers: the calls
#                       d.Add, d.AddSub, d.AddSubs and d.AddRest of the family files'
#                       Register...Handlers(TDispatch& d), a ceiling (only the core's
#                       handlers stay in the shell)
#   feature_registrations server-message registrations in src/features: the calls
#                       h.Code, h.Sub, h.Subs and h.Rest of TStateHandlers, a floor that
#                       may only rise (every feature handler is a member of its state)
#   feature_dispatch    uses of the dispatch in src/features (TDispatch, Handlers()):
#                       a feature registers through TStateHandlers only
# REPORT prints every count.
cmake_minimum_required(VERSION 3.20)
get_filename_component(SRC "${SRC}" ABSOLUTE)

# A class body runs from its head to the first "};" at the start of a line; that
# closing is marked with a character that source text does not hold. The semicolons of
# the text become another such character, so that CMake's lists do not split it.
string(ASCII 30 mark)
string(ASCII 31 semi)

file(GLOB_RECURSE headers ${SRC}/*.h)
file(GLOB_RECURSE sources ${SRC}/*.h ${SRC}/*.cpp)

set(function_hooks 0)
set(interface_virtuals 0)
foreach(h IN LISTS headers)
  file(READ ${h} text)
  string(REPLACE ";" "${semi}" text "${text}")
  string(REGEX MATCHALL "std::function<" found "${text}")
  list(LENGTH found n)
  math(EXPR function_hooks "${function_hooks} + ${n}")
  string(REPLACE "\n}${semi}" "${mark}" marked "${text}")
  string(REGEX MATCHALL "\n(class|struct) I[A-Z][A-Za-z0-9_]*[^${semi}{\n]*{[^${mark}]*" bodies "${marked}")
  foreach(body IN LISTS bodies)
    string(REGEX MATCHALL "[^A-Za-z0-9_]virtual[ \t\n]+[^~]" virtuals "${body}")
    list(LENGTH virtuals n)
    math(EXPR interface_virtuals "${interface_virtuals} + ${n}")
  endforeach()
endforeach()

# Adds the matches of Pattern in the file's text to the count Var.
function(add_matches Var Pattern)
  string(REGEX MATCHALL "${Pattern}" used "${text}")
  list(LENGTH used n)
  math(EXPR total "${${Var}} + ${n}")
  set(${Var} ${total} PARENT_SCOPE)
endfunction()

set(globals "")
set(feature_sender 0)
set(feature_role 0)
set(window_new 0)
set(shell_registrations 0)
set(feature_registrations 0)
set(feature_dispatch 0)
foreach(f IN LISTS sources)
  file(READ ${f} text)
  string(REPLACE ";" "${semi}" text "${text}")
  string(REGEX MATCHALL "\n(extern |inline |static |constexpr |const )*[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&]wb_[A-Za-z0-9_]+ *[=${semi}{[]"
         declared "\n${text}")
  foreach(d IN LISTS declared)
    string(REGEX MATCH "wb_[A-Za-z0-9_]+ *[=${semi}{[]$" name "${d}")
    string(REGEX REPLACE " *[=${semi}{[]$" "" name "${name}")
    list(APPEND globals ${name})
  endforeach()
  add_matches(window_new "[^A-Za-z0-9_]wb_[A-Za-z0-9_]+ *= *new[^A-Za-z0-9_]")
  if(f MATCHES "^${SRC}/features/")
    add_matches(feature_sender "[^A-Za-z0-9_]wb_MsgSender[^A-Za-z0-9_]")
    add_matches(feature_role "[^A-Za-z0-9_]wb_Role1[^A-Za-z0-9_]")
    add_matches(feature_registrations "[^A-Za-z0-9_]h\\.(Code|Sub|Subs|Rest)<")
    add_matches(feature_dispatch "[^A-Za-z0-9_](TDispatch|Handlers\\(\\))[^A-Za-z0-9_]")
  endif()
  if(f MATCHES "^${SRC}/shell/handlers/")
    add_matches(shell_registrations "[^A-Za-z0-9_]d\\.(Add|AddSub|AddSubs|AddRest)\\(")
  endif()
endforeach()
list(REMOVE_DUPLICATES globals)
list(LENGTH globals wb_globals)

set(leave_frees 0)
set(stage ${SRC}/shell/stage/StageSteps.cpp)
if(EXISTS ${stage})
  file(READ ${stage} text)
  string(REPLACE ";" "${semi}" text "${text}")
  string(REPLACE "\n}" "${mark}" marked "${text}")
  string(REGEX MATCH "::LeaveGame\\(\\) {[^${mark}]*" leave "${marked}")
  string(REGEX MATCHALL "FreeWindows?\\(" frees "${leave}")
  list(LENGTH frees leave_frees)
endif()

set(counts function_hooks interface_virtuals wb_globals feature_sender feature_role window_new leave_frees
           shell_registrations feature_registrations feature_dispatch)
if(REPORT)
  foreach(c IN LISTS counts)
    message(STATUS "${c} ${${c}}")
  endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/CheckFigures.cmake)
check_figures(${FIGURES} "${counts}"
              "the game's layers meet on the game session (its named events, its windows and states, its context), not by a new tie of their own (docs/development.md)"
              "structural count(s)"
              FLOORS feature_registrations
              FELL "a feature's server handler is a member of its state, registered through TStateHandlers in its module (docs/development.md)")
