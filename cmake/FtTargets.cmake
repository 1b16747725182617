# One helper per kind of target keeps warnings and standards in one place.

set(FT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# GCC 12's optimiser reports std::variant members of aggregates as maybe-uninitialized
# and short std::string assignments as overlapping copies (-Wrestrict) at -O2/-O3:
# known false positives of that compiler; clang reports neither.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND FT_WARNINGS -Wno-maybe-uninitialized -Wno-restrict)
endif()

# CI builds with FT_WERROR=ON: any warning in our own targets fails the build
# (flags of imported libraries and of Qt's generated code are not touched).
option(FT_WERROR "Treat warnings in our own targets as errors" OFF)
if(FT_WERROR)
  list(APPEND FT_WARNINGS -Werror)
endif()

function(ft_apply_common target)
  target_compile_options(${target} PRIVATE ${FT_WARNINGS})
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(FT_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# ft_core_library(name SOURCES ... [DEPENDS ...]): links the standard library only.
function(ft_core_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  ft_apply_common(${name})
  # A core target must never see Qt.
  get_target_property(_deps ${name} LINK_LIBRARIES)
  foreach(d IN LISTS _deps)
    if(d MATCHES "^Qt")
      message(FATAL_ERROR "core target ${name} must not link ${d}")
    endif()
  endforeach()
endfunction()

# ft_ui_library(name SOURCES ... [DEPENDS ...]): Qt Widgets windows.
function(ft_ui_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPENDS} Qt6::Widgets)
  ft_apply_common(${name})
endfunction()

# ft_test(name SOURCES ... DEPENDS ... [GUI]): GoogleTest for core code,
# Qt Test (offscreen) for windows. Labels: core / gui.
function(ft_test name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  ft_apply_common(${name})
  target_compile_definitions(${name} PRIVATE
    FT_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    FT_PROGRAM_DIR="${FT_PROGRAM_DIR}")
  if(A_GUI)
    target_link_libraries(${name} PRIVATE ${A_DEPENDS} Qt6::Test Qt6::Widgets)
    add_test(NAME ${name} COMMAND ${name})
    # Measured with the DejaVu faces alone, as a fresh machine has them, whatever other
    # fonts this machine has: the same widths everywhere, and the widest usual ones.
    set_tests_properties(${name} PROPERTIES LABELS gui
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/data/fonts/dejavu_only.conf")
  else()
    target_link_libraries(${name} PRIVATE ${A_DEPENDS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS core ENVIRONMENT "LC_ALL=C")
  endif()
endfunction()
