# One way to register a test of any kind:
#   quorvex_add_test(name GTEST|QTEST|REPLAY|COMMAND
#                    [SOURCES files...] [LIBS libraries...] [ARGS arguments...]
#                    [COMMAND_LINE command...] [TIMEOUT seconds] [XSERVER])
# GTEST: a GoogleTest program whose cases ctest lists one by one. QTEST: a Qt Test program of
# windows, run offscreen. REPLAY: a fuzz target run over its stored inputs (ARGS). COMMAND: a
# command line of its own (COMMAND_LINE), such as a script. XSERVER: the test starts an X server
# through xvfb-run -a; such tests take turns, since two started at once can be given the same
# display.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)

function(quorvex_add_test name kind)
    cmake_parse_arguments(ARG "XSERVER" "TIMEOUT" "SOURCES;LIBS;ARGS;COMMAND_LINE" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    if(ARG_SOURCES)
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
        target_compile_definitions(${name} PRIVATE
            QUORVEX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    endif()

    if(kind STREQUAL "GTEST")
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT})
    elseif(kind STREQUAL "QTEST")
        target_link_libraries(${name} PRIVATE Qt6::Test)
        add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
    elseif(kind STREQUAL "REPLAY")
        add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
    elseif(kind STREQUAL "COMMAND")
        add_test(NAME ${name} COMMAND ${ARG_COMMAND_LINE})
    else()
        message(FATAL_ERROR "quorvex_add_test: unknown kind ${kind}")
    endif()
    if(NOT kind STREQUAL "GTEST")
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                             TIMEOUT ${ARG_TIMEOUT})
    endif()
    if(ARG_XSERVER)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xserver)
    endif()
endfunction()
