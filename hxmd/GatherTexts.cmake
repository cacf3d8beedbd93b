# Gathers the texts of libhxmd.so with the gathering of the command modules
# (GATHER): ResText(ID, L"text") into hxadres_strings.cpp, the string table
# of hxadres.dll; KwlText(ID, L"text") and the localised names of the
# command records into hxmd_keywords.cpp.
#
# Input: -DSOURCES_FILE=<file with one source per line> -DOUT_DIR=<folder>
#        -DGATHER=<the modules' gathering script>.

# The shared gathering knows the keyword texts as ResKeyword and the
# command records by their global name, id and localised name: each source
# is handed over in that spelling.
set(copies ${OUT_DIR}/gather)
file(MAKE_DIRECTORY ${copies})
file(STRINGS ${SOURCES_FILE} sources)
set(list "")
set(n 0)
foreach(src ${sources})
  file(READ ${src} content)
  string(REPLACE "KwlText" "ResKeyword" content "${content}")
  string(REGEX REPLACE "HXMD_CMD\\(L\"[^\"]*\", " "DW_CMD(" content "${content}")
  math(EXPR n "${n} + 1")
  set(copy ${copies}/${n}.cpp)
  file(WRITE ${copy} "${content}")
  string(APPEND list "${copy}\n")
endforeach()
file(WRITE ${copies}/sources.txt "${list}")

set(SOURCES_FILE ${copies}/sources.txt)
set(OUT_DIR_FINAL ${OUT_DIR})
set(OUT_DIR ${copies})
include(${GATHER})

function(copy_table from to name)
  file(READ ${from} body)
  string(REGEX REPLACE "^// String table of [^\n]*" "// String table of ${name}" body "${body}")
  if(EXISTS ${to})
    file(READ ${to} old)
    if(old STREQUAL body)
      return()
    endif()
  endif()
  file(WRITE ${to} "${body}")
endfunction()
copy_table(${copies}/draftworkres_strings.cpp ${OUT_DIR_FINAL}/hxadres_strings.cpp "hxadres.dll: the texts of libhxmd.so.")
copy_table(${copies}/hxadkwlres_strings.cpp ${OUT_DIR_FINAL}/hxmd_keywords.cpp
           "the keyword library hxadkwlres: the keyword lists and localised command names of libhxmd.so.")
