# Shared build switches and the two helpers every folder uses.

set(MOSSLIGHT_WARNINGS -Wall -Wextra -Wshadow)
if(MOSSLIGHT_WERROR)
  list(APPEND MOSSLIGHT_WARNINGS -Werror)
endif()

if(MOSSLIGHT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(PkgConfig REQUIRED)

# mosslight_library(<folder-name> [FOLDERS subfolders...] [DEPS targets...])
# One static library per src/ folder, made of every .cpp in it (and in the FOLDERS named,
# parts of the same library kept apart for the reader); headers are included as
# "<folder>/<File>.h" from src/. runtime/sdl becomes mosslight_runtime_sdl
# (alias mosslight::runtime_sdl).
function(mosslight_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  string(REPLACE "/" "_" flat "${name}")
  set(target "mosslight_${flat}")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE ${MOSSLIGHT_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  add_library(mosslight::${flat} ALIAS ${target})
endfunction()

# mosslight_test(<name> SOURCES files... DEPS targets...)
# A GoogleTest program registered case by case with CTest. Every case runs with the dummy
# SDL drivers and a data folder inside the build tree, so no test touches a display, a
# sound card or the player's own profile; a test that writes files still makes its own
# fresh folder (tests/support/TempDataDir.h), since cases run in parallel.
# The variables are set through a launcher: CTest's ENVIRONMENT property loses every entry
# but the first when it passes through test discovery.
function(mosslight_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${MOSSLIGHT_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE MOSSLIGHT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             MOSSLIGHT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(data_dir ${PROJECT_BINARY_DIR}/test-data/${name})
  file(MAKE_DIRECTORY ${data_dir})
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;MOSSLIGHT_DATA_DIR=${data_dir};MOSSLIGHT_RESOURCES=${PROJECT_SOURCE_DIR}/assets/Resources")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# mosslight_bench(<name> SOURCES files... DEPS targets...)
# A Google Benchmark program, built only with MOSSLIGHT_BENCH; scripts/bench runs every bench_*.
function(mosslight_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  target_compile_options(${name} PRIVATE ${MOSSLIGHT_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE MOSSLIGHT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
