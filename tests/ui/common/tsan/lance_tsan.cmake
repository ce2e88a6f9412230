# Configures, builds and runs the ThreadSanitizer build of the gauge worker; any report fails the test.
# Called by CTest with -DSOURCE=<repository> -DBINAIRE=<build folder> -DCOMPILATEUR=<C++ compiler>.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/ui/common/tsan -B ${BINAIRE} -G Ninja
                        -DCMAKE_CXX_COMPILER=${COMPILATEUR}
                RESULT_VARIABLE resultat)
if(resultat)
    message(FATAL_ERROR "configuration de la construction ThreadSanitizer en échec")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINAIRE} --parallel 2 RESULT_VARIABLE resultat)
if(resultat)
    message(FATAL_ERROR "construction ThreadSanitizer en échec")
endif()
set(ENV{TSAN_OPTIONS} "halt_on_error=1 exitcode=66 second_deadlock_stack=1")
# The worker tests, repeated, to give the scheduler more interleavings to try.
execute_process(COMMAND ${BINAIRE}/tsan_jauge --gtest_repeat=5 --gtest_brief=1
                RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
message("${sortie}${erreurs}")
if(NOT resultat EQUAL 0 OR erreurs MATCHES "ThreadSanitizer")
    message(FATAL_ERROR "ThreadSanitizer a signalé un problème (code ${resultat})")
endif()
