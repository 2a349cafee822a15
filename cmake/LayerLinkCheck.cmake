# skewers_layer_link_checks(<layer library>...): for each library, a program that links every
# object of it (not only those a caller happens to need) against what the library itself links.
# A symbol that only a higher layer defines stays unresolved and the build fails, so the linker
# holds the same rule the include test reads from docs/ARCHITECTURE.md.
function(skewers_layer_link_checks)
  if(EMSCRIPTEN)
    return()
  endif()
  foreach(lib IN LISTS ARGN)
    set(check skewers_link_check_${lib})
    add_executable(${check} ${CMAKE_SOURCE_DIR}/tools/link_check/main.cpp)
    target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    set_target_properties(${check} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link-checks)
  endforeach()
endfunction()
