# Warnings as errors for project code only; imported targets stay system includes.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
# GCC 12's optimised builds report impossible string copy bounds inside libstdc++ when they
# inline string concatenation; there the warning stays, but not as an error.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(project_warnings INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-error=stringop-overflow>)
endif()
# Clang reports a derived class whose member of the same name hides a base's virtual overloads;
# GCC 12 does not under -Wall, and the views name their own handlers after the base's on purpose.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(project_warnings INTERFACE -Wno-overloaded-virtual)
endif()
