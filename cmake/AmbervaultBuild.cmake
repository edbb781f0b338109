# Shared build settings: ccache, warnings, precompiled headers and the test helper.

find_program(AMBERVAULT_CCACHE ccache)
if(AMBERVAULT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Precompiled headers need these sloppiness settings for ccache to hit.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${AMBERVAULT_CCACHE})
endif()

# Build types: none (a new folder's default: unoptimised and without debug
# information, the quickest to compile, which the tests use; ./test.sh
# configures it with clang when installed, which compiles it in about two
# thirds of GCC's CPU time), Debug, and the
# optimised Release and RelWithDebInfo (./run.sh and tools/bench.sh build
# Release in build-release/). A misspelt type would quietly build unoptimised.
get_property(AMBERVAULT_MULTI_CONFIG GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT AMBERVAULT_MULTI_CONFIG)
    set_property(CACHE CMAKE_BUILD_TYPE PROPERTY STRINGS "" Debug Release RelWithDebInfo MinSizeRel)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" _build_type)
    if(_build_type AND NOT _build_type MATCHES "^(DEBUG|RELEASE|RELWITHDEBINFO|MINSIZEREL)$")
        message(FATAL_ERROR "Unknown CMAKE_BUILD_TYPE '${CMAKE_BUILD_TYPE}': use Debug, Release, RelWithDebInfo, "
            "MinSizeRel or nothing")
    endif()
endif()

# Unity builds: each library and test executable compiles its sources in batches.
# Turn off to debug a file on its own: -DAMBERVAULT_UNITY_BUILD=OFF.
option(AMBERVAULT_UNITY_BUILD "Compile sources in unity batches" ON)
# Sixteen: each batch loads its precompiled header (about a second) and parses
# the project headers its files share once; an edit still rebuilds in seconds.
set(AMBERVAULT_UNITY_BATCH_SIZE 16 CACHE STRING "Source files per unity batch")
if(AMBERVAULT_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${AMBERVAULT_UNITY_BATCH_SIZE})
endif()

# libFuzzer targets (tests/fuzz): everything is built with the fuzzer's
# coverage and AddressSanitizer and UndefinedBehaviorSanitizer; clang only.
# tools/fuzz.sh configures its own build folder with it.
option(AMBERVAULT_FUZZ "Build the libFuzzer targets (clang, with ASan and UBSan)" OFF)
if(AMBERVAULT_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "AMBERVAULT_FUZZ needs clang (CXX=clang++), not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
endif()

# The optimised types link the program as a whole (link-time optimisation):
# calls between source files are inlined, and a project opens about 8% faster
# (15% for a small one). The unoptimised build the tests use links as before.
# GCC's whole-program pass repeats the false overflow reports on table records
# that src/core/CMakeLists.txt explains.
if(NOT AMBERVAULT_MULTI_CONFIG AND NOT AMBERVAULT_FUZZ AND _build_type MATCHES "^(RELEASE|RELWITHDEBINFO)$")
    include(CheckIPOSupported)
    check_ipo_supported(RESULT AMBERVAULT_IPO LANGUAGES CXX)
    if(AMBERVAULT_IPO)
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            add_link_options(-Wno-stringop-overflow)
        endif()
    endif()
endif()

# The unoptimised build links some eighty test, benchmark and tool programs
# against the whole static libraries: lld links each in about a third of gold's
# CPU time, and gold in a third of the default linker's; the first one there is
# used. The optimised types keep theirs (link-time optimisation).
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$" AND NOT AMBERVAULT_IPO AND NOT AMBERVAULT_FUZZ)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=lld" AMBERVAULT_LD_LLD)
    if(AMBERVAULT_LD_LLD)
        add_link_options(-fuse-ld=lld)
    else()
        check_linker_flag(CXX "-fuse-ld=gold" AMBERVAULT_LD_GOLD)
        if(AMBERVAULT_LD_GOLD)
            add_link_options(-fuse-ld=gold)
        endif()
    endif()
endif()

# CTest timeouts are multiplied by this factor; tools/sanitize.sh raises it for
# its slower sanitized programs. The normal build keeps 1.
set(AMBERVAULT_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor applied to every test's CTest timeout")

# ambervault_test_timeout(<out_var> <seconds>): the timeout scaled by the factor.
function(ambervault_test_timeout out_var seconds)
    math(EXPR _scaled "${seconds} * ${AMBERVAULT_TEST_TIMEOUT_SCALE}")
    set(${out_var} ${_scaled} PARENT_SCOPE)
endfunction()

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOUIC ON)

# Applies the project's compile options to one target.
function(ambervault_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_DEPRECATED_WARNINGS)
endfunction()

# The program's own targets: its log lines name the file, line and function of
# each message in every build type (a build with QT_NO_DEBUG drops them otherwise).
function(ambervault_message_context target)
    target_compile_definitions(${target} PRIVATE QT_MESSAGELOGCONTEXT)
endfunction()

# ambervault_precompile_headers(<target> <header>...)
# Precompiles the target's most-used headers once it compiles several unity
# batches; below that, building the header costs more than it saves.
function(ambervault_precompile_headers target)
    get_target_property(_sources ${target} SOURCES)
    list(FILTER _sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH _sources _count)
    set(_threshold 3)
    if(AMBERVAULT_UNITY_BUILD AND AMBERVAULT_UNITY_BATCH_SIZE GREATER 0)
        math(EXPR _threshold "3 * ${AMBERVAULT_UNITY_BATCH_SIZE}")
    endif()
    if(_count GREATER_EQUAL _threshold)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Collects the sources of one layer folder (headers included so AUTOMOC sees them).
function(ambervault_collect_sources out_var dir)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui")
    set(${out_var} ${_sources} PARENT_SCOPE)
endfunction()

# ambervault_add_test(<layer>/<area>/tst_<subject>.cpp [extra sources...])
# Adds one QtTest file to the executable of its area (tests/core/io/* build
# tst_core_io), which the shared main in the support library runs one class at a
# time. Each class becomes its own CTest test, "tst_core_io TestQTorIo", so
# `ctest -R` and failure output name it. Sets AMBERVAULT_TEST_TARGET in the
# caller's scope to the executable's name. Every test runs offscreen.
function(ambervault_add_test source)
    if(NOT source MATCHES "^(core|gui|app)/([^/]+)/")
        message(FATAL_ERROR "ambervault_add_test: ${source} is not under <core|gui|app>/<area>/")
    endif()
    set(_target "tst_${CMAKE_MATCH_1}_${CMAKE_MATCH_2}")

    file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/${source}" _registrations
        REGEX "^AMBERVAULT_TEST_(APPLESS|GUILESS|WIDGETS)\\(")
    list(LENGTH _registrations _count)
    if(NOT _count EQUAL 1)
        message(FATAL_ERROR "ambervault_add_test: ${source} must register exactly one class "
            "with AMBERVAULT_TEST_APPLESS/GUILESS/WIDGETS(Class)")
    endif()
    string(REGEX REPLACE "^AMBERVAULT_TEST_[A-Z]+\\(([A-Za-z0-9_]+)\\).*$" "\\1" _class "${_registrations}")

    if(NOT TARGET ${_target})
        add_executable(${_target})
        ambervault_target_defaults(${_target})
        target_link_libraries(${_target} PRIVATE ambervault_test_support)
        target_precompile_headers(${_target} REUSE_FROM ambervault_test_support)
    endif()
    target_sources(${_target} PRIVATE "${source}" ${ARGN})
    # Test files include their own moc output, so AUTOMOC's compilation unit is
    # empty: compiling it against the precompiled header would only load it.
    set_source_files_properties(
        "${CMAKE_CURRENT_BINARY_DIR}/${_target}_autogen/mocs_compilation.cpp"
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

    add_test(NAME "${_target} ${_class}" COMMAND ${_target} ${_class})
    ambervault_test_timeout(_timeout 120)
    set_tests_properties("${_target} ${_class}" PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        TIMEOUT ${_timeout})
    set(AMBERVAULT_TEST_TARGET ${_target} PARENT_SCOPE)
endfunction()
