# Run after a test program is built: writes CTEST_DATEI with one CTest test per
# GoogleTest suite of PROGRAMM, named after the suite and running its cases in one
# process (a process per case costs a start-up per case, which the sanitizer build
# multiplies). EIGENSCHAFTEN holds further test properties, separated by blanks.
execute_process(COMMAND "${PROGRAMM}" --gtest_list_tests
                WORKING_DIRECTORY "${ORDNER}" TIMEOUT 60
                OUTPUT_VARIABLE liste RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  file(REMOVE "${CTEST_DATEI}")
  message(FATAL_ERROR "${PROGRAMM} --gtest_list_tests endete mit ${ergebnis}:\n${liste}")
endif()
separate_arguments(eigenschaften UNIX_COMMAND "${EIGENSCHAFTEN}")
# A suite's line is the only one that does not begin with blanks: "Name." or, for a
# typed suite, "Name/0.  # TypeParam = …".
string(REGEX MATCHALL "\n[^ \n][^\n]*" kopfzeilen "\n${liste}")
set(skript "")
foreach(zeile IN LISTS kopfzeilen)
  if(zeile MATCHES "^\n([^ ]+)\\.( +#.*)?$")
    set(gruppe "${CMAKE_MATCH_1}")
    string(APPEND skript
      "add_test([==[${gruppe}]==] [==[${PROGRAMM}]==] [==[--gtest_filter=${gruppe}.*]==])\n"
      "set_tests_properties([==[${gruppe}]==] PROPERTIES WORKING_DIRECTORY [==[${ORDNER}]==]")
    foreach(e IN LISTS eigenschaften)
      string(APPEND skript " [==[${e}]==]")
    endforeach()
    string(APPEND skript ")\n")
  endif()
endforeach()
file(WRITE "${CTEST_DATEI}" "${skript}")
