# The hardening a Debian package is expected to have: stack protection, checked string and
# memory functions, read-only relocations bound at start, position-independent executables.
# The sanitizer builds check these things their own way; fortified functions would hide errors
# from them.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                    -Wformat -Werror=format-security)
if(NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
