# Builds the string tables of the resource libraries from the texts compiled
# into the module, so that the libraries and the compiled defaults never
# differ (a missing library then changes nothing).
#
#   ResText(ID, L"text")          -> draftworkres.dll
#   ResKeyword(ID, L"text")       -> hxadkwlres.dll (keyword lists)
#   DW_CMD(L"global", ID, L"local", ...)  -> hxadkwlres.dll (command names)
#
# Each text must be one literal on the line of its id. An id given two
# different texts stops the build.
#
# Input: -DSOURCES_FILE=<file with one source per line> -DOUT_DIR=<folder>.

set(q "\"")
set(lit "L${q}([^${q}\\\\]|\\\\.)*${q}")
set(ws "[ \t]*")

function(add_text table id text file)
  set(key "${table}_${id}")
  if(DEFINED TEXT_${key})
    if(NOT "${TEXT_${key}}" STREQUAL "${text}")
      message(FATAL_ERROR "Text ${id} has two defaults:\n  ${TEXT_${key}} (${FILE_${key}})\n  ${text} (${file})")
    endif()
    return()
  endif()
  set(TEXT_${key} "${text}" PARENT_SCOPE)
  set(FILE_${key} "${file}" PARENT_SCOPE)
  set(IDS_${table} ${IDS_${table}} ${id} PARENT_SCOPE)
endfunction()

file(STRINGS ${SOURCES_FILE} SOURCES)
set(IDS_res)
set(IDS_kw)
foreach(src ${SOURCES})
  file(READ ${src} content)
  # Semicolons and brackets would split or bind CMake lists: carried as
  # placeholders until the table is written.
  string(REPLACE ";" "@SEMI@" content "${content}")
  string(REPLACE "[" "@LBR@" content "${content}")
  string(REPLACE "]" "@RBR@" content "${content}")
  # ResText and ResKeyword
  foreach(kind ResText ResKeyword)
    if(kind STREQUAL "ResText")
      set(table res)
    else()
      set(table kw)
    endif()
    string(REGEX MATCHALL "[^A-Za-z_]${kind}${ws}[({]${ws}[0-9]+${ws},${ws}${lit}" hits "${content}")
    foreach(hit ${hits})
      string(REGEX REPLACE "^.${kind}${ws}[({]${ws}([0-9]+)${ws},${ws}(.*)$" "\\1" id "${hit}")
      string(REGEX REPLACE "^.${kind}${ws}[({]${ws}([0-9]+)${ws},${ws}(.*)$" "\\2" text "${hit}")
      add_text(${table} ${id} "${text}" ${src})
    endforeach()
  endforeach()
  # Localized command names of the command table.
  string(REGEX MATCHALL "DW_CMD${ws}\\(${ws}${lit}${ws},${ws}[0-9]+${ws},${ws}${lit}" hits "${content}")
  foreach(hit ${hits})
    string(REGEX REPLACE "^DW_CMD${ws}\\(${ws}${lit}${ws},${ws}([0-9]+)${ws},${ws}(.*)$" "\\2" id "${hit}")
    string(REGEX REPLACE "^DW_CMD${ws}\\(${ws}${lit}${ws},${ws}([0-9]+)${ws},${ws}(.*)$" "\\3" text "${hit}")
    if(NOT id STREQUAL "0")
      add_text(kw ${id} "${text}" ${src})
    endif()
  endforeach()
endforeach()

function(write_table table out comment)
  set(body "// ${comment}\n// Generated from the module's sources; do not edit.\n#include \"Win32Module.h\"\n\nnamespace {\nconst HxResString kStrings[] = {\n")
  set(ids ${IDS_${table}})
  if(ids)
    list(SORT ids COMPARE NATURAL)
  endif()
  set(n 0)
  foreach(id ${ids})
    set(t "${TEXT_${table}_${id}}")
    string(REPLACE "@SEMI@" ";" t "${t}")
    string(REPLACE "@LBR@" "[" t "${t}")
    string(REPLACE "@RBR@" "]" t "${t}")
    string(APPEND body "    {${id}, ${t}},\n")
    math(EXPR n "${n} + 1")
  endforeach()
  if(n EQUAL 0)
    string(APPEND body "    {0, L\"\"},\n")
  endif()
  string(APPEND body "};\n}  // namespace\n\nHX_EXPORT_RESOURCE_STRINGS(kStrings)\n")
  if(EXISTS ${out})
    file(READ ${out} old)
    if(old STREQUAL body)
      return()
    endif()
  endif()
  file(WRITE ${out} "${body}")
endfunction()

file(MAKE_DIRECTORY ${OUT_DIR})
write_table(res ${OUT_DIR}/draftworkres_strings.cpp "String table of draftworkres.dll: the texts of draftwork.hxm.")
write_table(kw ${OUT_DIR}/hxadkwlres_strings.cpp "String table of hxadkwlres.dll: keyword lists and localized command names.")
