# Runs lupdate on the sources into a copy of each .ts file and fails, naming each message, when the
# copy has a message that is unfinished (new in the sources, or not yet translated), vanished or
# obsolete (gone from the sources). Run by the translations_check target; see CMakeLists.txt.
#
cmake_minimum_required(VERSION 3.25)

# cmake -DLUPDATE=... -DOPTIONS=... -DTS_FILES=... -DSOURCE_LIST=... -DWORK_DIR=... -DSTAMP=... -P check_translations.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# -no-obsolete is left out here: the copy keeps what the sources lost, so that it can be named.
list(REMOVE_ITEM OPTIONS -no-obsolete)

set(report "")
set(count 0)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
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
  endwhile()
endforeach()

if(count GREATER 0)
  message(FATAL_ERROR
    "${count} text(s) need the translators' attention:\n${report}"
    "Refresh the .ts files (cmake --build <build folder> --target update_translations), "
    "translate the unfinished texts and drop the vanished ones.")
endif()
file(TOUCH ${STAMP})
