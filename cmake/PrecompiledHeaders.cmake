# Most of this project's compile time goes to the same big headers in file after file: Qt's
# widgets and, in the tests, GoogleTest and GoogleMock. Each group of targets that share their
# compile flags compiles them once, as a precompiled header, and the other targets of the group
# reuse it. Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that every file still
# includes what it uses.

set(VANTRELL_PCH_STANDARD <algorithm> <cstdint> <functional> <memory> <optional> <string>
  <string_view> <vector>)
set(VANTRELL_PCH_QT <QApplication> <QDialog> <QImage> <QLabel> <QMessageBox> <QMouseEvent>
  <QPainter> <QString> <QTimer> <QWidget>)
set(VANTRELL_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)

# vantrell_precompile(TARGET [QT] [TESTS] [FROM HOLDER]): TARGET gets the standard headers, with
# QT the Qt ones and with TESTS the test frameworks' (and Qt Test's, with QT too). With FROM it
# reuses HOLDER's precompiled header instead, which must have been made with the same flags.
function(vantrell_precompile target)
  cmake_parse_arguments(ARG "QT;TESTS" "FROM" "" ${ARGN})
  if(ARG_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
    return()
  endif()
  set(headers ${VANTRELL_PCH_STANDARD})
  if(ARG_QT)
    list(APPEND headers ${VANTRELL_PCH_QT})
  endif()
  if(ARG_TESTS)
    list(APPEND headers ${VANTRELL_PCH_TESTS})
    if(ARG_QT)
      list(APPEND headers <QTest>)
    endif()
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
