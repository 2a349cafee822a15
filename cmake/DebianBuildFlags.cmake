# The compiler and linker flags Debian builds its packages with (dpkg-buildflags, every hardening
# feature: stack protector, fortify, format checks, relro and bindnow). The release build of the
# .deb turns this on. -g is left out: the package is stripped, so the debug information would
# only cost build time.
find_program(SKEWERS_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT SKEWERS_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "SKEWERS_DEBIAN_FLAGS needs dpkg-buildflags: run scripts/install-deps.sh package (package dpkg-dev)")
endif()
function(skewers_debian_flags out)
  set(flags)
  foreach(kind IN LISTS ARGN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${SKEWERS_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}  # its file-prefix map: the source tree is "."
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND flags " ${value}")
  endforeach()
  string(REGEX REPLACE "(^| )-g( |$)" " " flags "${flags}")
  string(STRIP "${flags}" flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
skewers_debian_flags(debian_c CPPFLAGS CFLAGS)
skewers_debian_flags(debian_cxx CPPFLAGS CXXFLAGS)
skewers_debian_flags(debian_ld LDFLAGS)
string(APPEND CMAKE_C_FLAGS " ${debian_c}")
string(APPEND CMAKE_CXX_FLAGS " ${debian_cxx}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_ld}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_ld}")
message(STATUS "Debian build flags: ${debian_cxx} | ${debian_ld}")
