# Compiles the JUCE modules once, into brontal_juce, for every program of the project.

# A cross-build takes the build machine's JUCE too: its sources compile for every platform.
find_package(JUCE CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH
    PATHS /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

set(juce_modules
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra juce_opengl
    juce_audio_basics juce_audio_devices juce_audio_formats juce_audio_processors juce_audio_utils juce_dsp)

set(BRONTAL_JUCE_HEADERS
    <juce_audio_utils/juce_audio_utils.h> <juce_dsp/juce_dsp.h> <optional> <span> <numbers>)

get_target_property(juce_module_folder juce_core INTERFACE_JUCE_MODULE_PATH)

include(${CMAKE_CURRENT_LIST_DIR}/JucePatches.cmake)

add_library(brontal_juce STATIC)

if(BRONTAL_SANITIZE MATCHES "address|fuzzer")
    # JUCE's own sources are watched for faults of memory but not of undefined behaviour, which would be for JUCE to
    # mend; the checks would make their compile take several times as long.
    target_compile_options(brontal_juce PRIVATE -fno-sanitize=undefined)
endif()

# A JUCE module hands its sources to everything that links it. They are taken away here, so that the module
# targets pass on nothing but their flags and libraries.
foreach(module IN LISTS juce_modules)
    get_target_property(sources ${module} INTERFACE_SOURCES)
    set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "")
    target_sources(brontal_juce PRIVATE ${sources})
endforeach()

target_link_libraries(brontal_juce PUBLIC ${juce_modules})
target_include_directories(brontal_juce SYSTEM PUBLIC ${juce_module_folder})

target_compile_definitions(brontal_juce PUBLIC
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_USE_CURL=0
    JUCE_USE_MP3AUDIOFORMAT=1
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_compile_definitions(brontal_juce PUBLIC JUCE_JACK=1)
    target_compile_definitions(brontal_juce PRIVATE JUCE_JACK_CLIENT_NAME="${PROJECT_NAME}")
endif()

# Debian's JUCE comes without its bundled codecs.
if(WIN32)
    # Cross-built, static, and listed before what they need. FLAC's stack protector lives in libssp there.
    target_compile_definitions(brontal_juce PUBLIC FLAC__NO_DLL JUCE_USE_DIRECTWRITE=0 JUCE_USE_WINDOWS_MEDIA_FORMAT=0)
    find_path(codec_headers png.h REQUIRED)
    target_include_directories(brontal_juce SYSTEM PUBLIC ${codec_headers})

    foreach(codec png16 jpeg FLAC vorbisenc vorbisfile vorbis ogg z)
        find_library(codec_${codec} NAMES lib${codec}.a REQUIRED)
        target_link_libraries(brontal_juce PUBLIC ${codec_${codec}})
    endforeach()
    target_link_libraries(brontal_juce PUBLIC ssp)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(codecs REQUIRED IMPORTED_TARGET libpng libjpeg flac vorbis vorbisfile vorbisenc ogg zlib)
    target_link_libraries(brontal_juce PUBLIC PkgConfig::codecs)
endif()
