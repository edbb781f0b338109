# Shared build settings: ccache, warnings, precompiled headers and the test helper.

find_program(AMBERVAULT_CCACHE ccache)
if(AMBERVAULT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Precompiled headers need these sloppiness settings for ccache to hit.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${AMBERVAULT_CCACHE})
endif()

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOUIC ON)

# Applies the project's compile options to one target.
function(ambervault_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_DEPRECATED_WARNINGS)
endfunction()

# Collects the sources of one layer folder (headers included so AUTOMOC sees them).
function(ambervault_collect_sources out_var dir)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui")
    set(${out_var} ${_sources} PARENT_SCOPE)
endfunction()

# ambervault_add_test(<layer>/<area>/tst_<subject>.cpp [extra sources...])
# Builds one QtTest executable named after the file and registers it with CTest.
# Every test links the test support library (and through it all three layers),
# so all tests share one precompiled header. Every test runs offscreen.
function(ambervault_add_test source)
    get_filename_component(_name "${source}" NAME_WE)
    if(NOT source MATCHES "^(core|gui|app)/")
        message(FATAL_ERROR "ambervault_add_test: ${source} is not under core/, gui/ or app/")
    endif()
    add_executable(${_name} "${source}" ${ARGN})
    ambervault_target_defaults(${_name})
    target_link_libraries(${_name} PRIVATE ambervault_test_support)
    target_precompile_headers(${_name} REUSE_FROM ambervault_test_support)
    add_test(NAME ${_name} COMMAND ${_name})
    set_tests_properties(${_name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        TIMEOUT 120)
endfunction()
