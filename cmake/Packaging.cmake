# A Debian package of the installed program: cpack -G DEB in a build folder. Its version is the
# project's.
set(CPACK_PACKAGE_NAME vantrell)
set(CPACK_PACKAGE_VENDOR "The Vantrell makers")
set(CPACK_PACKAGE_CONTACT "The Vantrell makers <${VANTRELL_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch a depth-first search find its way through a maze")
# apt shows the long description as written here, after the summary; CPack indents each line
# for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vantrell shows, step by step, how a computer finds a route through a maze:
draw a maze, pick a start and a destination, and watch a runner follow the
route that a depth-first search with backtracking finds.
.
Includes vantrell-route, the same search on the command line.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the executables link are found by dpkg-shlibdeps; Qt's platform plugins are
# loaded at run time, so their package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own texts in German and the other languages (the file and print dialogs, the standard
# buttons) come in Debian's package of Qt's translations; without it those dialogs speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# The machine-readable copyright file carries the licence text of LICENSE, and the changelog the
# package's history, both where Debian's tools look for them.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
list(FILTER licence_lines EXCLUDE REGEX "^(MIT License|Copyright)")
set(VANTRELL_LICENSE_BODY "")
set(leading TRUE)
foreach(line IN LISTS licence_lines)
  if(line STREQUAL "")
    if(NOT leading)
      string(APPEND VANTRELL_LICENSE_BODY " .\n")
    endif()
  else()
    set(leading FALSE)
    string(APPEND VANTRELL_LICENSE_BODY " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" VANTRELL_LICENSE_BODY "${VANTRELL_LICENSE_BODY}")
set(doc_folder ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${doc_folder}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in ${doc_folder}/changelog @ONLY)
add_custom_command(OUTPUT ${doc_folder}/changelog.gz
  COMMAND gzip -9 -n -c ${doc_folder}/changelog > ${doc_folder}/changelog.gz
  DEPENDS ${doc_folder}/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${doc_folder}/changelog.gz)
install(FILES ${doc_folder}/copyright ${doc_folder}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrell)
include(CPack)
