# Language level, warnings and Qt strictness shared by every target.
add_library(quaymark_options INTERFACE)
target_compile_features(quaymark_options INTERFACE cxx_std_20)
target_compile_options(quaymark_options INTERFACE -Wall -Wextra)
# GCC 12 reports -Wrestrict inside libstdc++'s string concatenation at -O2
# (GCC bug 105329), a false positive that would fail warnings-as-errors builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(quaymark_options INTERFACE -Wno-restrict)
endif()
target_compile_definitions(quaymark_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT)
if(QUAYMARK_SANITIZE)
  target_compile_options(quaymark_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quaymark_options INTERFACE -fsanitize=address,undefined)
endif()
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()
