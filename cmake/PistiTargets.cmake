# Helpers that turn a folder tree into a library, so a new source file needs no CMake edit, and
# that give each target an include folder of its own.

# pisti_stage_includes(TARGET SCOPE FOLDERS...): the target reaches its headers as "<folder>/..."
# through <build>/include/<target>, which holds one symlink per given source folder. A target
# therefore sees its own folders and those of the targets it links, and nothing else of the tree.
function(pisti_stage_includes target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# pisti_subfolders(OUT PARENT [EXCLUDE names...]): the folders directly inside PARENT (relative to
# the source root, e.g. "engine/app"), without the excluded names. Re-checked at every build, so a
# new folder is staged without a CMake edit.
function(pisti_subfolders out parent)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/${parent}/*)
  set(folders "")
  foreach(child IN LISTS children)
    get_filename_component(name ${child} NAME)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${child} AND NOT name IN_LIST ARG_EXCLUDE)
      list(APPEND folders ${child})
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# pisti_glob_library(NAME DIRS... [EXCLUDE regex] [INCLUDES folders...] [LINK libs...])
# INCLUDES are the folders the library's users reach (default: DIRS).
function(pisti_glob_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;INCLUDES;LINK" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT ARG_INCLUDES)
    set(ARG_INCLUDES ${ARG_DIRS})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    pisti_stage_includes(${name} PUBLIC ${ARG_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE pisti_warnings)
  else()
    add_library(${name} INTERFACE)
    pisti_stage_includes(${name} INTERFACE ${ARG_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# pisti_glob_tests(NAME DIR LINK libs...): one GoogleTest executable for a test folder tree. It
# sees the test support folder and what it links.
function(pisti_glob_tests name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # TestIdentity.cpp hands the engine the identity the test runner's environment names.
  add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/TestIdentity.cpp)
  pisti_stage_includes(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
  # GCC 12 reports inlined standard stream code in test helpers as possible null dereferences.
  target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:pisti_warnings,INTERFACE_COMPILE_OPTIONS>
                         -Wno-null-dereference)
  target_compile_definitions(${name} PRIVATE PISTI_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             PISTI_RESOURCES_DIR="${PISTI_STAGED_RESOURCES}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "PISTI_RESOURCES=${PISTI_STAGED_RESOURCES};PISTI_DATA_DIR=${CMAKE_BINARY_DIR}/test-user-data")
endfunction()
