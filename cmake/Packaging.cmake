# A Debian package of the installed program: cpack -G DEB in a build folder.
set(CPACK_PACKAGE_NAME vantrell)
set(CPACK_PACKAGE_VENDOR "The Vantrell makers")
set(CPACK_PACKAGE_CONTACT "The Vantrell makers <${VANTRELL_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch a depth-first search find its way through a maze")
set(CPACK_PACKAGE_DESCRIPTION
  "Vantrell shows, step by step, how a computer finds a route through a maze: draw a maze,\n pick a start and a destination, and watch a runner follow the route that a depth-first\n search with backtracking finds. Includes vantrell-route, the same search on the command line.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the executables link are found by dpkg-shlibdeps; Qt's platform plugins are
# loaded at run time, so their package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
set(CPACK_STRIP_FILES ON)
include(CPack)
