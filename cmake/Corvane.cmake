# Shared build rules: warnings, precompiled headers, one library per
# subsystem folder, tests.

# CORVANE_WARNINGS_AS_ERRORS (on in CI, off for a user's build, whose compiler
# may be newer and warn of more) makes every warning fail the build.
function(corvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CORVANE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The Qt and QScintilla headers that the libraries' sources use, compiled once
# in corvane_core and reused by every other library and program (they are
# built with the same flags). Tests reuse corvane_testsupport's, which adds
# the test library.
set(CORVANE_PRECOMPILED_HEADERS
  <QString> <QStringList> <QList> <QHash> <QMap> <QVariant>
  <QObject> <QPointer> <QByteArray> <QFile> <QFileInfo> <QDir>
  <QDateTime> <QTimer> <QUrl> <QRegularExpression> <QSettings>
  <QColor> <QFont> <QIcon> <QKeyEvent> <QPainter> <QPixmap>
  <QApplication> <QWidget> <QDialog> <QAction> <QMenu>
  <QLabel> <QLineEdit> <QPushButton> <QCheckBox>
  <QRadioButton> <QComboBox> <QListWidget> <QGroupBox>
  <QSpinBox> <QTabWidget> <QBoxLayout> <QGridLayout>
  <Qsci/qsciscintillabase.h>)

option(CORVANE_PRECOMPILE "Compile the shared Qt headers once (precompiled headers)" ON)

# corvane_precompiled_headers(<target>): the shared headers, reused from corvane_core.
function(corvane_precompiled_headers target)
  if(NOT CORVANE_PRECOMPILE)
    return()
  elseif(NOT target STREQUAL "corvane_core")
    target_precompile_headers(${target} REUSE_FROM corvane_core)
  else()
    target_precompile_headers(${target} PRIVATE ${CORVANE_PRECOMPILED_HEADERS})
  endif()
endfunction()

# corvane_lean_program(<target>): a test or benchmark program. It is built
# without debug information and linked with the libraries' debug information
# left out (-Wl,-S): such a program stays a few megabytes instead of a hundred,
# links in a fraction of the time and keeps its symbols for backtraces. The
# editor itself keeps line tables (CORVANE_DEBUG_INFO).
function(corvane_lean_program target)
  target_compile_options(${target} PRIVATE -g0)
  target_link_options(${target} PRIVATE -Wl,-S)
endfunction()

# corvane_skip_empty_moc_unit(<target>): a program whose moc output is
# included by its own source gets an AUTOMOC unit that holds nothing; it is
# not compiled at all.
function(corvane_skip_empty_moc_unit target)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# A library's sources are compiled in batches of CORVANE_UNITY_BATCH_SIZE, each
# batch one translation unit (CMake's unity build), so that the Qt headers are
# parsed once a batch instead of once a file; small batches keep the rebuild
# after editing one file short. 0 compiles every file alone, "all" each
# library as one batch (tools/unity_builds.sh builds both ways). File-local
# names must therefore be unique within a library, and no using-directive may
# stand at file scope (the test tools.unity_rules checks both).
set(CORVANE_UNITY_BATCH_SIZE 8 CACHE STRING
  "Sources of a library compiled together as one unit (0: each file alone; all: the whole library)")

# corvane_subsystem(<folder> DEPENDS <targets...>)
# Builds src/<folder>/*.cpp into the static library corvane_<folder>.
function(corvane_subsystem folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  set(target corvane_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    corvane_warnings(${target})
    corvane_precompiled_headers(${target})
    if(CORVANE_UNITY_BATCH_SIZE STREQUAL "all")
      # CMake's batch size 0 puts no limit on a batch.
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    elseif(CORVANE_UNITY_BATCH_SIZE GREATER 0)
      set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CORVANE_UNITY_BATCH_SIZE})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# corvane_test_optimisation(<target>): a test program's own code is compiled
# without optimisation, which takes a third less time than -O2; what it
# tests, the libraries, stays optimised. The test support library and its
# precompiled header are built so too, as the programs that reuse it must be.
function(corvane_test_optimisation target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# corvane_tests(<folder> LIBS <targets...>)
# Every tests/<folder>/test_*.cpp is one QtTest program and one CTest test,
# run on the offscreen platform with its own settings and folders.
set(CORVANE_TEST_TIMEOUT 300 CACHE STRING
  "Seconds a test program may run (sanitized builds run several times slower)")
function(corvane_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/test_*.cpp)
  foreach(source ${tests})
    get_filename_component(name ${source} NAME_WE)
    set(target ${folder}_${name})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE corvane_testsupport ${ARG_LIBS} Qt6::Test)
    corvane_warnings(${target})
    if(CORVANE_PRECOMPILE)
      target_precompile_headers(${target} REUSE_FROM corvane_testsupport)
    endif()
    corvane_lean_program(${target})
    corvane_test_optimisation(${target})
    corvane_skip_empty_moc_unit(${target})
    add_test(NAME ${folder}.${name} COMMAND ${target})
    set_tests_properties(${folder}.${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT ${CORVANE_TEST_TIMEOUT})
  endforeach()
endfunction()
