# Each folder of the program is a library of its own, and its users see only its headers: the
# target's public include directory is a folder of the build tree that holds one entry, named
# after the source folder and linking to it, so that "search/path_search.h" is found by whoever
# links vantrell_search and by nobody else. An include of a folder the target does not link, one
# that points up among them, is then a file not found, not a matter of review.

set(VANTRELL_INCLUDE_STAGING ${PROJECT_BINARY_DIR}/include)

# vantrell_expose(TARGET FOLDER [HEADERS header ...]): TARGET's public include directory shows
# FOLDER (a folder of the source tree, relative to its root) as "FOLDER/...". With HEADERS, only
# those headers of FOLDER are shown, for a target that owns a few of a folder's files.
function(vantrell_expose target folder)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  set(root ${VANTRELL_INCLUDE_STAGING}/${target})
  set(entry ${root}/${folder})
  # Made afresh at each configure, so that a folder once shown whole and now in part, or the
  # reverse, leaves nothing behind.
  file(REMOVE_RECURSE ${root})
  if(ARG_HEADERS)
    file(MAKE_DIRECTORY ${entry})
    foreach(header IN LISTS ARG_HEADERS)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${entry}/${header} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${entry} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
