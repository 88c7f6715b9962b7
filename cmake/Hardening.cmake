# Debian's hardening for every target of the project, in the build and in the package:
# the flags that dpkg-buildflags gives for C++ with all its hardening features on
# (DEB_BUILD_MAINT_OPTIONS=hardening=+all): format checks, fortified functions, the
# strong stack protector, read-only relocations bound at start, and a position-
# independent executable, which Debian's compilers make by default and is asked for
# here whatever the compiler. tests/hardening.sh holds the build to what dpkg-buildflags
# gives. Included by the top-level CMakeLists once zol_build_flags exists.

# The sanitizers check memory themselves, and AddressSanitizer does not go with the
# fortified functions: their builds are for finding faults, not for shipping.
if(ZOL_SANITIZE)
  return()
endif()
target_compile_options(zol_build_flags INTERFACE -Wformat -Werror=format-security -fstack-protector-strong)
# The fortified functions need the optimizer; without it (a Debug build) the C library
# only warns that they are off.
target_compile_definitions(zol_build_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
target_link_options(zol_build_flags INTERFACE LINKER:-z,relro LINKER:-z,now
  $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>)
