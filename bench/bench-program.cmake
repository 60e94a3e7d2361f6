# What the benchmarks built over the program's own tree share, included right after project():
# the language level, the program's targets (only what a benchmark uses is built) and the program's
# way of linking (the runtime inside, only system DLLs imported).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/.. zarvo EXCLUDE_FROM_ALL)

add_link_options(-static -static-libgcc -static-libstdc++)

set(ZARVO_BENCH_DIR ${CMAKE_CURRENT_LIST_DIR})

# A benchmark program on the program's libraries and resources: zarvo_bench_program(NAME [WIN32]
# SOURCES...). The browser benchmarks' session (bench/browser) is on its include path.
function(zarvo_bench_program name)
  add_executable(${name} ${ARGN} $<TARGET_OBJECTS:zarvo_resources>)
  target_include_directories(${name} PRIVATE ${ZARVO_BENCH_DIR}/browser)
  target_link_libraries(${name} PRIVATE zarvo_app)
  target_link_options(${name} PRIVATE -municode)
  zarvo_warnings(${name})
endfunction()
