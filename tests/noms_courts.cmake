# Fails when a test's CTest name is longer than LIMITE characters: CTest pads every line of its report
# to the longest name, so one long name makes the whole report unreadable. Run with -DDOSSIER=<build>.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${DOSSIER} OUTPUT_VARIABLE liste
                RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "ctest -N failed")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lignes "${liste}")
set(trop_longs "")
foreach(ligne IN LISTS lignes)
    string(REGEX REPLACE "^Test +#[0-9]+: " "" nom "${ligne}")
    string(LENGTH "${nom}" longueur)
    if(longueur GREATER LIMITE)
        string(APPEND trop_longs "\n  ${nom}")
    endif()
endforeach()
if(trop_longs)
    message(FATAL_ERROR "test names longer than ${LIMITE} characters:${trop_longs}")
endif()
