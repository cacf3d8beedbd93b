# Shared build settings and helper functions of the project.
#
#   hx_library(NAME [STATIC] [HIDDEN] SOURCES ... [LIBS ...] [PUBLIC_LIBS ...] [INCLUDES ...])
#   hx_module(NAME SOURCES ... [LIBS ...])
#   hx_test(NAME SOURCES ... [LIBS ...] [DEPENDS ...] [TIMEOUT s] [WORKING_DIRECTORY d])
#
# Linking is PRIVATE unless said otherwise: LIBS are what a target's own
# sources use, and they reach nobody else. PUBLIC_LIBS are the libraries
# whose headers the target's public headers include; whoever links the
# target gets their include folders too. A target that includes a header
# of a library it does not declare does not compile: that keeps the layers
# as declared.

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
# A change inside a shared library relinks that library only: programs and
# libraries linking it find the new code at run time.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Tables of Windows-style structures are initialised partially on purpose.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>)
endif()
if(HX_WERROR)
  add_compile_options(-Werror)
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

# Allocations that libraries of the platform keep for the whole process;
# our own leaks are never listed there.
set(HX_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/cmake/lsan.supp)

# Marks a target's symbols hidden unless its code exports them
# (HX_EXPORT, HXDB_API and kin, or an exported header).
function(hx_hidden_visibility target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# hx_library(NAME [STATIC] [HIDDEN] SOURCES ... [LIBS ...] [PUBLIC_LIBS ...]
#            [PRIVATE_LIBS ...] [INCLUDES ...]): a shared library libNAME.so (a
# static one with STATIC) whose public headers are in include/. LIBS and
# PRIVATE_LIBS link privately, PUBLIC_LIBS publicly (see above); INCLUDES
# are further public header folders. HIDDEN: only what the code marks
# exported leaves the library.
function(hx_library name)
  cmake_parse_arguments(A "STATIC;HIDDEN" "" "SOURCES;LIBS;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDES" ${ARGN})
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
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_LIBS} ${A_PRIVATE_LIBS})
  if(A_HIDDEN)
    hx_hidden_visibility(${name})
  endif()
endfunction()

# hx_module(NAME SOURCES... [LIBS ...]): a plug-in loaded by the host,
# NAME.hxm, carrying the shared module glue. Only what the module exports
# on purpose (its entry point, the glue's module functions, its resource
# tables) is visible outside it.
function(hx_module name)
  cmake_parse_arguments(A "" "SUFFIX" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  if(NOT A_SUFFIX)
    set(A_SUFFIX ".hxm")
  endif()
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ${A_SUFFIX})
  target_link_libraries(${name} PRIVATE hxmodglue ${A_LIBS})
  hx_hidden_visibility(${name})
endfunction()

# hx_test(NAME SOURCES... LIBS ... [DEPENDS ...] [TIMEOUT s]
#         [WORKING_DIRECTORY d] [ENV VAR=VALUE...]): a GoogleTest program. Each of its tests is
# a CTest test of its own (named Suite.Test), so a failure names its case
# and the tests of one program run side by side. The program's main (the
# shared test kit's) gives every process its own temporary folder and
# configuration folder; ENV sets further variables in it before the tests
# run. Without HX_TESTS the program is still defined (so
# folders may set its properties) but is not built by default and not
# registered with CTest.
function(hx_test name)
  cmake_parse_arguments(A "" "WORKING_DIRECTORY;TIMEOUT" "SOURCES;LIBS;DEPENDS;ENV" ${ARGN})
  if(NOT HX_TESTS)
    add_executable(${name} EXCLUDE_FROM_ALL ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${A_LIBS} hxtestmain)
    return()
  endif()
  add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${A_LIBS} hxtestmain)
  target_compile_definitions(${name} PRIVATE
    HX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    HX_BIN_DIR="${HX_OUT}"
    HX_SOURCE_ROOT="${CMAKE_SOURCE_DIR}")
  if(A_ENV)
    # The kit's main sets them: "VAR=VALUE" lines from a source of the
    # program's own.
    string(REPLACE ";" "\\n" env "${A_ENV}")
    string(REPLACE "\"" "\\\"" env "${env}")
    set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cpp)
    file(CONFIGURE OUTPUT ${env_file} CONTENT
         "// Generated by hx_test: the environment of ${name}.\nconst char* hxTestProgramEnvironment() { return \"@env@\"; }\n"
         @ONLY)
    target_sources(${name} PRIVATE ${env_file})
  endif()
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  if(NOT A_WORKING_DIRECTORY)
    set(A_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  # Listed when the tests run, so that listing needs no sanitizer run at
  # build time.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${A_WORKING_DIRECTORY}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS ${name}
               ENVIRONMENT "LSAN_OPTIONS=suppressions=${HX_LSAN_SUPPRESSIONS}:print_suppressions=0")
endfunction()

# ---- families ---------------------------------------------------------------
#
# A deliverable made of families (draftwork.hxm of its command families,
# libtoolbelt.so of its areas) builds each family as an object library
# OWNER_NAME from NAME/src/*.cpp, with NAME/include as the family's public
# headers and NAME/src as its private ones. A family sees the headers of
# the families it names in FAMILIES and of the libraries it names, nothing
# else; CMake refuses a cycle between families.
#
# In NAME/CMakeLists.txt:
#
#   hx_family(draftwork convert
#             FAMILIES framework msgdlg          # families it includes
#             PUBLIC_LIBS TD_Db                  # libraries its include/ headers include
#             LIBS TD_Root hxed hxui toolbelt    # libraries only its src/ uses
#             TEST_LIBS hxtestkit)               # what its tests use besides
#
# hx_family_tests(OWNER) then makes the tests of every family: the files
# NAME/tests/*_test.cpp become OWNER_NAME_tests, linking the family's
# objects, those of the families it needs (and theirs) and TEST_LIBS, or,
# with LINK OWNER_LIBRARY, the built library instead of objects; files
# ending in _e2e_test.cpp become OWNER_NAME_e2e_tests, which load the
# built deliverable and link only TEST_LIBS.
function(hx_family owner name)
  cmake_parse_arguments(A "" "" "FAMILIES;PUBLIC_LIBS;LIBS;TEST_LIBS;TEST_DEPENDS" ${ARGN})
  set(target ${owner}_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(NOT sources)
    # A family of headers only still gives its include folder.
    add_library(${target} INTERFACE)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
      target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    endif()
    set(families)
    foreach(f ${A_FAMILIES})
      list(APPEND families ${owner}_${f})
    endforeach()
    target_link_libraries(${target} INTERFACE ${families} ${A_PUBLIC_LIBS})
  else()
    add_library(${target} OBJECT ${sources})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
      target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    endif()
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    set(families)
    foreach(f ${A_FAMILIES})
      list(APPEND families ${owner}_${f})
    endforeach()
    target_link_libraries(${target} PUBLIC ${families} ${A_PUBLIC_LIBS} PRIVATE ${A_LIBS})
    get_property(hidden GLOBAL PROPERTY HX_FAMILY_HIDDEN_${owner})
    if(hidden)
      hx_hidden_visibility(${target})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY HX_FAMILIES_${owner} ${name})
  set_property(GLOBAL PROPERTY HX_FAMILY_DIR_${owner}_${name} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY HX_FAMILY_DEPS_${owner}_${name} ${A_FAMILIES})
  set_property(GLOBAL PROPERTY HX_FAMILY_SOURCES_${owner}_${name} ${sources})
  set_property(GLOBAL PROPERTY HX_FAMILY_TEST_LIBS_${owner}_${name} ${A_TEST_LIBS})
  set_property(GLOBAL PROPERTY HX_FAMILY_TEST_DEPENDS_${owner}_${name} ${A_TEST_DEPENDS})
endfunction()

# Adds every family folder under the current folder: a folder with src/ or
# include/ must have a CMakeLists.txt calling hx_family.
function(hx_add_families owner)
  cmake_parse_arguments(A "HIDDEN" "" "EXCLUDE" ${ARGN})
  set_property(GLOBAL PROPERTY HX_FAMILY_HIDDEN_${owner} ${A_HIDDEN})
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT entries)
  foreach(dir ${entries})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir} OR dir IN_LIST A_EXCLUDE)
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    elseif(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/src OR IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/include)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt: declare the family "
                          "with hx_family(${owner} ${dir} FAMILIES ... LIBS ...)")
    endif()
  endforeach()
endfunction()

# The object libraries of a family and of every family it needs.
function(hx_family_closure owner name out)
  set(result)
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo f)
    if(f IN_LIST result)
      continue()
    endif()
    list(APPEND result ${f})
    get_property(deps GLOBAL PROPERTY HX_FAMILY_DEPS_${owner}_${f})
    list(APPEND todo ${deps})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Every family's object libraries (for linking the deliverable) and all
# their sources (for gathering texts).
function(hx_family_objects owner out_targets out_sources)
  get_property(families GLOBAL PROPERTY HX_FAMILIES_${owner})
  set(targets)
  set(all)
  foreach(f ${families})
    get_property(sources GLOBAL PROPERTY HX_FAMILY_SOURCES_${owner}_${f})
    if(sources)
      list(APPEND targets ${owner}_${f})
      list(APPEND all ${sources})
    endif()
  endforeach()
  set(${out_targets} ${targets} PARENT_SCOPE)
  set(${out_sources} ${all} PARENT_SCOPE)
endfunction()

function(hx_family_tests owner)
  cmake_parse_arguments(A "" "LINK" "DEPENDS;E2E_DEPENDS" ${ARGN})
  get_property(families GLOBAL PROPERTY HX_FAMILIES_${owner})
  foreach(f ${families})
    get_property(dir GLOBAL PROPERTY HX_FAMILY_DIR_${owner}_${f})
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
    if(NOT tests)
      continue()
    endif()
    get_property(test_libs GLOBAL PROPERTY HX_FAMILY_TEST_LIBS_${owner}_${f})
    get_property(test_depends GLOBAL PROPERTY HX_FAMILY_TEST_DEPENDS_${owner}_${f})
    set(unit)
    set(e2e)
    foreach(t ${tests})
      if(t MATCHES "_e2e_test\\.cpp$")
        list(APPEND e2e ${t})
      else()
        list(APPEND unit ${t})
      endif()
    endforeach()
    if(unit)
      if(A_LINK)
        set(objects ${A_LINK})
      else()
        hx_family_closure(${owner} ${f} closure)
        set(objects)
        foreach(c ${closure})
          list(APPEND objects ${owner}_${c})
        endforeach()
      endif()
      hx_test(${owner}_${f}_tests SOURCES ${unit} LIBS ${objects} ${test_libs} DEPENDS ${A_DEPENDS} ${test_depends})
    endif()
    if(e2e)
      hx_test(${owner}_${f}_e2e_tests SOURCES ${e2e} LIBS ${test_libs} DEPENDS ${A_E2E_DEPENDS} ${test_depends})
    endif()
  endforeach()
endfunction()
