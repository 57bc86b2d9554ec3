# One way to register a test of any kind:
#   quorvex_add_test(name GTEST|QTEST|REPLAY|COMMAND
#                    [SOURCES files...] [LIBS libraries...] [ARGS arguments...]
#                    [COMMAND_LINE command...] [TIMEOUT seconds] [XSERVER])
# GTEST: a GoogleTest program whose cases ctest lists one by one. QTEST: a Qt Test program of
# windows, run offscreen. REPLAY: a fuzz target run over its stored inputs (ARGS). COMMAND: a
# command line of its own (COMMAND_LINE), such as a script. XSERVER: the command line runs on an
# X server of its own (tests/smoke/on-xserver.sh); such tests are registered only where XVFB is
# found.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)

# Most of a test source's compile time goes to parsing the same Qt headers, so every test
# program reuses one header precompiled here. QTest and GoogleTest stay out: their macros differ
# between the two kinds of test program (QTest's even between folders), and a precompiled header
# serves only programs with the same macros. -Winvalid-pch makes a program that cannot use it
# fail to build instead of silently parsing everything again.
add_library(quorvex_test_headers OBJECT ${PROJECT_SOURCE_DIR}/tests/support/precompiled.cpp)
target_link_libraries(quorvex_test_headers PRIVATE Qt6::Widgets)
target_precompile_headers(quorvex_test_headers PRIVATE
    <algorithm> <cstdint> <functional> <map> <memory> <optional> <set> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QProcess> <QRegularExpression> <QString> <QStringList> <QTemporaryDir> <QTimer>
    <QImage> <QPainter>
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QLabel> <QLineEdit> <QListWidget> <QMenu>
    <QPlainTextEdit> <QPushButton> <QToolButton>)
# ccache caches a compile that uses a precompiled header only when told to leave the header's
# macros and time stamps out of its key.
set(QUORVEX_TEST_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(QUORVEX_TEST_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                              ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
set_target_properties(quorvex_test_headers PROPERTIES
                      CXX_COMPILER_LAUNCHER "${QUORVEX_TEST_LAUNCHER}")

function(quorvex_add_test name kind)
    cmake_parse_arguments(ARG "XSERVER" "TIMEOUT" "SOURCES;LIBS;ARGS;COMMAND_LINE" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    if(ARG_SOURCES)
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
        target_precompile_headers(${name} REUSE_FROM quorvex_test_headers)
        # The header's own macros and folders, which it must be used with.
        target_compile_definitions(${name} PRIVATE
            $<TARGET_PROPERTY:quorvex_test_headers,COMPILE_DEFINITIONS>)
        target_include_directories(${name} SYSTEM PRIVATE
            $<TARGET_PROPERTY:quorvex_test_headers,INCLUDE_DIRECTORIES>)
        target_compile_options(${name} PRIVATE -Winvalid-pch)
        set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "${QUORVEX_TEST_LAUNCHER}")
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
        if(ARG_XSERVER)
            list(PREPEND ARG_COMMAND_LINE ${PROJECT_SOURCE_DIR}/tests/smoke/on-xserver.sh)
        endif()
        add_test(NAME ${name} COMMAND ${ARG_COMMAND_LINE})
    else()
        message(FATAL_ERROR "quorvex_add_test: unknown kind ${kind}")
    endif()
    if(NOT kind STREQUAL "GTEST")
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                             TIMEOUT ${ARG_TIMEOUT})
    endif()
endfunction()
