# How everything is compiled and linked, and where it is put.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -fno-semantic-interposition)
add_compile_definitions(QT_NO_KEYWORDS)

# A library can be needed only for the windows and DataWindow objects that it registers when loaded.
add_link_options(LINKER:--no-as-needed)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# A library that calls one of a higher layer does not link. The fuzzer's hooks alone come from the program.
if(NOT RIRI_FUZZ)
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let precompiled headers be cached, and let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The build tree has the shape of the installed one: programs in bin/, libraries in lib/riri/.
set(RIRI_LIBRARY_DIR lib/riri)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${RIRI_LIBRARY_DIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN;$ORIGIN/../${RIRI_LIBRARY_DIR}")

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Svg Multimedia)
find_package(PkgConfig REQUIRED)
if(BUILD_TESTING OR RIRI_BENCH)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
  find_package(GTest CONFIG REQUIRED)
  include(GoogleTest)
endif()
