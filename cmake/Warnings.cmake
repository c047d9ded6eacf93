# Warnings are set once, on each target of ours.
function(grille_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(GRILLE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Libraries that must not see Qt: a stray Qt include fails to build because
# no Qt include folder is ever added to them, and this check fails the
# configure step if one links a Qt target.
function(grille_forbid_qt target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs)
    foreach(lib IN LISTS libs)
      if(lib MATCHES "^Qt")
        message(FATAL_ERROR "${target} must not link Qt (found ${lib})")
      endif()
    endforeach()
  endif()
endfunction()
