# Shared build settings and helper functions of the project.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(HX_CCACHE ccache)
if(HX_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${HX_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${HX_CCACHE})
endif()

# Every library, module and program lands in one folder, so the host finds
# modules and resource libraries beside itself.
set(HX_OUT ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${HX_OUT})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${HX_OUT})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH "$ORIGIN")
set(CMAKE_INSTALL_RPATH "$ORIGIN")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Tables of Windows-style structures are initialised partially on purpose.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>)
endif()
add_link_options(-Wl,--as-needed)
# A library calls its own functions, as a Windows DLL does: another library
# exporting the same name (every module exports hxrxEntryPoint) never
# interposes.
set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} -Wl,-Bsymbolic-functions")
set(CMAKE_MODULE_LINKER_FLAGS "${CMAKE_MODULE_LINKER_FLAGS} -Wl,-Bsymbolic-functions")
if(NOT HX_SANITIZE)
  add_link_options(-Wl,--no-undefined)
endif()

if(HX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# hx_library(NAME SOURCES... [LIBS ...] [INCLUDES ...]): a shared library
# libNAME.so whose public headers are in include/.
function(hx_library name)
  cmake_parse_arguments(A "STATIC" "" "SOURCES;LIBS;PRIVATE_LIBS;INCLUDES" ${ARGN})
  if(A_STATIC)
    add_library(${name} STATIC ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} SHARED ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  if(A_INCLUDES)
    target_include_directories(${name} PUBLIC ${A_INCLUDES})
  endif()
  target_link_libraries(${name} PUBLIC ${A_LIBS} PRIVATE ${A_PRIVATE_LIBS})
endfunction()

# hx_module(NAME SOURCES... [LIBS ...]): a plug-in loaded by the host,
# NAME.hxm, carrying the shared module glue.
function(hx_module name)
  cmake_parse_arguments(A "" "SUFFIX" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  if(NOT A_SUFFIX)
    set(A_SUFFIX ".hxm")
  endif()
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ${A_SUFFIX})
  target_link_libraries(${name} PRIVATE hxmodglue ${A_LIBS})
endfunction()

# hx_test(NAME SOURCES... LIBS ...): a GoogleTest program run by CTest.
# Without HX_TESTS the program is still defined (so folders may set its
# properties) but is not built by default and not registered with CTest.
function(hx_test name)
  cmake_parse_arguments(A "" "WORKING_DIRECTORY;TIMEOUT" "SOURCES;LIBS;DEPENDS;ENV" ${ARGN})
  if(NOT HX_TESTS)
    add_executable(${name} EXCLUDE_FROM_ALL ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main)
    return()
  endif()
  add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    HX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    HX_BIN_DIR="${HX_OUT}"
    HX_SOURCE_ROOT="${CMAKE_SOURCE_DIR}")
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  if(NOT A_WORKING_DIRECTORY)
    set(A_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${A_WORKING_DIRECTORY})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "HXAD_CONFIG_DIR=${CMAKE_BINARY_DIR}/testconfig/${name};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/platform/win/win32/lsan.supp;${A_ENV}")
endfunction()
