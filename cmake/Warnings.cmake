# Warnings as errors for project code only; imported targets stay system includes.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
# GCC 12's optimised builds report impossible bounds in the string copies they inline from
# libstdc++, for a concatenation such as `"literal" + std::string&&` or a short string's
# assignment (known false reports of that compiler, mended in GCC 13): they say nothing of our
# code, and the larger units of a unity build only give them more to inline, so they are off.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(project_warnings INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow -Wno-array-bounds -Wno-restrict>)
endif()
# Clang reports a derived class whose member of the same name hides a base's virtual overloads;
# GCC 12 does not under -Wall, and the views name their own handlers after the base's on purpose.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(project_warnings INTERFACE -Wno-overloaded-virtual)
endif()
# In a unity build each source file is included by the batch's own file, so GCC takes a class
# defined there for one from a header and reports its members of file-local types; the warning
# is for headers, and a source file's file-local types stay its own.
if(CLIENT_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(project_warnings INTERFACE -Wno-subobject-linkage)
endif()
