# Language level, optimisation and warnings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Everything ends up inside a plug-in, which must export nothing but its entry points.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

if(NOT MSVC)
    # -O3 only pays in the signal path; see brontal_optimise_fully.
    string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
endif()

# A build for the sanitizers: "address" (with undefined behaviour), "thread" or "fuzzer" (tests/fuzz, with clang).
# Everything is compiled with it, JUCE included, so that the runtime sees every access; see Juce.cmake for the one
# exception. Reports of undefined behaviour stay recoverable, as only those can be suppressed; the test script has
# the first one end the program.
set(BRONTAL_SANITIZE "" CACHE STRING "Build for a sanitizer: address, thread or fuzzer")
if(BRONTAL_SANITIZE STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(BRONTAL_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
elseif(BRONTAL_SANITIZE STREQUAL "fuzzer")
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(NOT BRONTAL_SANITIZE STREQUAL "")
    message(FATAL_ERROR "BRONTAL_SANITIZE is address, thread, fuzzer or empty, not ${BRONTAL_SANITIZE}")
endif()

if(NOT BRONTAL_SANITIZE STREQUAL "")
    # Enough optimisation for the sanitizers, and it nearly halves the time that JUCE's largest module takes to compile.
    add_compile_options(-O1)
endif()

if(BRONTAL_SANITIZE STREQUAL "address" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The instrumentation hides from GCC what the standard library initialises, and it warns falsely about the
    # library's own code (std::regex among it). The plain build keeps the warning.
    add_compile_options(-Wno-maybe-uninitialized)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Relative paths let checkouts share the cache; the rest lets it see through precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options(-fuse-ld=mold)
endif()

# Collects the .cpp files below the given folders of the calling directory.
function(brontal_find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(brontal_enable_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
            $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor)
    endif()
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${BRONTAL_WARNINGS_AS_ERRORS})
endfunction()

# Lets the compiler unroll and vectorise the sample loops below the given folders. Never fast-math: the order of
# the arithmetic is part of the sound.
function(brontal_optimise_fully)
    brontal_find_sources(sources ${ARGN})
    # The sanitizer builds keep their own level, which their precompiled header shares.
    if(NOT MSVC AND BRONTAL_SANITIZE STREQUAL "")
        set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Release>:-O3>)
    endif()
endfunction()
