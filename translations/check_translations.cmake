# Runs lupdate on the sources into a copy of each .ts file and fails, naming each message, when the
# copy has a message that is unfinished (new in the sources, or not yet translated), vanished or
# obsolete (gone from the sources), or whose translation holds a variant of a glossary term that
# forbidden-variants.txt names. Run by the translations_check target; see CMakeLists.txt.
#
cmake_minimum_required(VERSION 3.25)

# cmake -DLUPDATE=... -DOPTIONS=... -DTS_FILES=... -DSOURCE_LIST=... -DWORK_DIR=... -DSTAMP=...
#       -DFORBIDDEN=... -P check_translations.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# -no-obsolete is left out here: the copy keeps what the sources lost, so that it can be named.
list(REMOVE_ITEM OPTIONS -no-obsolete)

# The forbidden variants, as lists of language, variant and advice, one entry a variant.
set(forbidden_languages "")
set(forbidden_variants "")
set(forbidden_advice "")
if(DEFINED FORBIDDEN)
  file(STRINGS ${FORBIDDEN} lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#" OR line MATCHES "^[ \t]*$")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*([a-z_]+)[ \t]*\\|[ \t]*([^|]*[^| \t])[ \t]*\\|[ \t]*(.*)$")
      message(FATAL_ERROR "${FORBIDDEN}: cannot read the line \"${line}\"")
    endif()
    list(APPEND forbidden_languages "${CMAKE_MATCH_1}")
    list(APPEND forbidden_variants "${CMAKE_MATCH_2}")
    # A semicolon would split the list entry in two.
    string(REPLACE ";" "," advice "${CMAKE_MATCH_3}")
    list(APPEND forbidden_advice "${advice}")
  endforeach()
endif()

# True when the byte at INDEX of TEXT ends a word: outside the text, or a printable ASCII byte that
# is neither a letter nor a digit. Every byte of a multi-byte character counts as a letter, so
# "Įdėkite" holds no word "Įdėk".
function(is_word_edge text index result)
  string(LENGTH "${text}" length)
  if(index LESS 0 OR index GREATER_EQUAL length)
    set(${result} TRUE PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" ${index} 1 byte)
  if(byte MATCHES "^[ -~\t\n\r]$" AND NOT byte MATCHES "^[A-Za-z0-9]$")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Sets RESULT to TRUE when VARIANT stands in TEXT as a whole word or phrase.
function(holds_word text variant result)
  string(LENGTH "${variant}" variant_length)
  set(offset 0)
  set(rest "${text}")
  while(TRUE)
    string(FIND "${rest}" "${variant}" at)
    if(at EQUAL -1)
      set(${result} FALSE PARENT_SCOPE)
      return()
    endif()
    math(EXPR before "${at} - 1")
    math(EXPR after "${at} + ${variant_length}")
    is_word_edge("${rest}" ${before} starts)
    is_word_edge("${rest}" ${after} ends)
    if(starts AND ends)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    math(EXPR next "${at} + 1")
    string(SUBSTRING "${rest}" ${next} -1 rest)
  endwhile()
endfunction()

set(report "")
set(count 0)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  string(REGEX REPLACE "^.*_([a-z]+)\\.ts$" "\\1" language "${name}")
  set(copy ${WORK_DIR}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCE_LIST} -ts ${copy}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()

  file(READ ${copy} text)
  # One message at a time: the text between <message and </message>.
  set(rest "${text}")
  while(TRUE)
    string(FIND "${rest}" "<message" start)
    if(start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "</message>" end)
    math(EXPR end "${end} + 10")
    string(SUBSTRING "${rest}" 0 ${end} message)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      set(kind ${CMAKE_MATCH_1})
      string(REGEX MATCH "<source>([^<]*)</source>" ignored "${message}")
      set(source "${CMAKE_MATCH_1}")
      string(APPEND report "  ${name}: ${kind}: \"${source}\"\n")
      math(EXPR count "${count} + 1")
    endif()
    # The translations alone: the English source and the comments may say anything.
    string(REGEX REPLACE "<(source|comment|extracomment|translatorcomment)>[^<]*</[a-z]+>" "" translated "${message}")
    set(index 0)
    foreach(variant IN LISTS forbidden_variants)
      list(GET forbidden_languages ${index} variant_language)
      if(variant_language STREQUAL language)
        holds_word("${translated}" "${variant}" found)
        if(found)
          list(GET forbidden_advice ${index} advice)
          string(REGEX MATCH "<source>([^<]*)</source>" ignored "${message}")
          string(APPEND report "  ${name}: \"${variant}\" in the translation of \"${CMAKE_MATCH_1}\": write ${advice}\n")
          math(EXPR count "${count} + 1")
        endif()
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
  endwhile()
endforeach()

if(count GREATER 0)
  message(FATAL_ERROR
    "${count} text(s) need the translators' attention:\n${report}"
    "Refresh the .ts files (cmake --build <build folder> --target update_translations), "
    "translate the unfinished texts, drop the vanished ones, and follow translations/glossary.md.")
endif()
file(TOUCH ${STAMP})
