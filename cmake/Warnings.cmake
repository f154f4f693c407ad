# Every target of ours builds with the same strict warnings, and with Qt's texts kept apart from
# plain bytes: no QString is made from a const char* or turned into one without saying which
# encoding, and a signal is not connected to a slot that narrows its arguments.
#
# VANTRELL_WARNINGS_AS_ERRORS makes any warning in our own code fail the build (the release build
# of test.sh sets it). Qt's and the system's headers are included as system headers and stay
# quiet; the files moc, uic and rcc write are compiled with our flags and must pass too.
option(VANTRELL_WARNINGS_AS_ERRORS "Treat warnings in Vantrell's own code as errors" OFF)

function(vantrell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
    -Wnull-dereference -Wimplicit-fallthrough -Wcast-qual)
  # Clang's -Wconversion takes in the changes of sign as well, which GCC's leaves out for C++;
  # both compilers warn about the same code then.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-sign-conversion)
  endif()
  if(VANTRELL_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()
