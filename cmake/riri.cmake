# The few calls from which every folder's CMakeLists.txt is made. A target takes all the sources
# below its folder, so adding a sheet or a test needs no change to the build.

# Adds every folder below the given ones that has a CMakeLists.txt.
function(riri_add_folders)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# Compiles FILES into the target, to be read as ":/<prefix>/<file name in lower case>".
function(riri_resources target prefix)
  foreach(file IN LISTS ARGN)
    cmake_path(GET file FILENAME alias)
    string(TOLOWER ${alias} alias)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
  endforeach()
  if(ARGN)
    qt_add_resources(${target} ${target}_${prefix} PREFIX /${prefix} FILES ${ARGN})
  endif()
endfunction()

# riri_library(name [WIDGETS] [USES public...] [PRIVATE private...])
# A shared library. Its .toml files are DataWindow objects. WIDGETS is for the one that draws.
# The global property RIRI_LIBRARIES lists them all, for the tests of the whole application.
function(riri_library name)
  cmake_parse_arguments(arg "WIDGETS" "" "USES;PRIVATE" ${ARGN})
  add_library(${name} SHARED)
  if(arg_WIDGETS)
    _riri_fill(${name} pch_widgets)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
  else()
    _riri_fill(${name} pch_core)
  endif()
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  install(TARGETS ${name} LIBRARY DESTINATION ${RIRI_LIBRARY_DIR})
  set_property(GLOBAL APPEND PROPERTY RIRI_LIBRARIES ${name})
endfunction()

# riri_program(name [USES libraries...])
# The global property RIRI_PROGRAMS lists them all.
function(riri_program name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  add_executable(${name})
  _riri_fill(${name} pch_core)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY RIRI_PROGRAMS ${name})
endfunction()

# riri_test_library(name [USES public...] [PRIVATE private...])
# Code that several test programs share; they include it as "<folder>/<header>".
function(riri_test_library name)
  cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
  add_library(${name} STATIC)
  _riri_fill(${name} pch_tests)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PUBLIC GTest::gmock ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# riri_tests(name [DATABASE] [USES libraries...])
# A test program. With DATABASE each of its tests runs once on each database, named by RIRI_TEST_DBMS.
function(riri_tests name)
  cmake_parse_arguments(arg "DATABASE" "" "USES" ${ARGN})
  add_executable(${name})
  _riri_fill(${name} pch_tests)
  target_link_libraries(${name} PRIVATE test_main ${arg_USES})
  set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
  if(arg_DATABASE)
    foreach(dbms SQLite PostgreSQL)
      gtest_discover_tests(${name} TEST_PREFIX ${name}. TEST_SUFFIX .${dbms}
                           ${discovery} ENVIRONMENT RIRI_TEST_DBMS=${dbms})
    endforeach()
  else()
    gtest_discover_tests(${name} TEST_PREFIX ${name}. ${discovery})
  endif()
endfunction()

# riri_fuzzer(name [USES libraries...])
# The libFuzzer program of fuzz/<name>/, which also holds seeds/ and perhaps words.dict. See fuzz/run.sh.
function(riri_fuzzer name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(fuzz_${name} ${sources})
  target_link_libraries(fuzz_${name} PRIVATE ${arg_USES})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endfunction()

function(_riri_fill target pch)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE objects CONFIGURE_DEPENDS *.toml)
  target_sources(${target} PRIVATE ${sources})
  riri_resources(${target} datawindows ${objects})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC Qt6::Core)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

function(_riri_precompiled_header name)
  cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers <algorithm> <functional> <map> <memory> <optional> <ranges> <set> <span> <unordered_map>
    <variant> <vector> <QDate> <QHash> <QList> <QMap> <QSet> <QString> <QStringList>)
_riri_precompiled_header(pch_core HEADERS ${core_headers} USES Qt6::Core)
_riri_precompiled_header(pch_widgets HEADERS ${core_headers} <QApplication> <QPainter> <QPointer> <QStyleOption>
                         <QWidget> <QKeyEvent> <QAbstractItemView> <QLineEdit> USES Qt6::Widgets)
if(BUILD_TESTING OR RIRI_BENCH)
  _riri_precompiled_header(pch_tests HEADERS ${core_headers} <gmock/gmock.h> <gtest/gtest.h> [["main/printers.h"]]
                           USES Qt6::Core GTest::gmock)
  target_include_directories(pch_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
