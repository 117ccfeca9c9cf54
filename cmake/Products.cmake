# The desktop application and the plug-ins.

file(GLOB app_sources CONFIGURE_DEPENDS app/*.cpp)
add_library(brontal_app STATIC ${app_sources})
target_link_libraries(brontal_app PUBLIC brontal)
target_precompile_headers(brontal_app REUSE_FROM brontal)
brontal_enable_warnings(brontal_app)
set_source_files_properties(app/DisplayCheck.cpp app/KeyRepeat.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_libraries(brontal_app PRIVATE X11::X11)
endif()

set(formats Standalone VST3)
set(BRONTAL_LV2_URI "https://example.org/plugins/brontal")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    list(APPEND formats LV2)

    # Writing the LV2 manifest constructs the processor, which must not touch the library of whoever builds. JUCE asks
    # the desktop's settings for its theme too, and they keep a cache in the home.
    get_target_property(manifest_writer juce::juce_lv2_helper LOCATION)
    set(manifest_scratch ${PROJECT_BINARY_DIR}/lv2-scratch)
    file(CONFIGURE OUTPUT write-lv2-manifest.sh CONTENT "#!/bin/sh\n\
export HOME='${manifest_scratch}/home' XDG_CACHE_HOME='${manifest_scratch}/home/.cache'\n\
export BRONTAL_LIBRARY='${manifest_scratch}/library'\n\
mkdir -p \"$HOME\"\n\
exec '${manifest_writer}' \"$@\"\n" @ONLY)
    file(CHMOD ${PROJECT_BINARY_DIR}/write-lv2-manifest.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_executable(juce_lv2_helper IMPORTED)
    set_target_properties(juce_lv2_helper PROPERTIES IMPORTED_LOCATION ${PROJECT_BINARY_DIR}/write-lv2-manifest.sh)
endif()

if(WIN32)
    # JUCE marks the VST3's folder as one with an icon through a Windows command, which a cross-build lacks and
    # which only matters in Explorer.
    find_program(no_op_program true REQUIRED)
    add_executable(attrib IMPORTED)
    set_target_properties(attrib PROPERTIES IMPORTED_LOCATION ${no_op_program})
endif()

juce_add_plugin(Brontal
    FORMATS ${formats}
    PRODUCT_NAME Brontal
    DESCRIPTION "Bass instrument"
    COMPANY_NAME OMB
    # Hosts show these; the formats take the address as a link, so it needs its scheme.
    COMPANY_WEBSITE ${BRONTAL_HOME_URL}
    COMPANY_EMAIL mailto:${BRONTAL_SUPPORT_ADDRESS}
    BUNDLE_ID org.example.omb.brontal
    PLUGIN_MANUFACTURER_CODE Ombx
    PLUGIN_CODE Brnt
    LV2URI ${BRONTAL_LV2_URI}
    ICON_BIG ${PROJECT_SOURCE_DIR}/resources/images/app-icon.png
    IS_SYNTH TRUE
    NEEDS_MIDI_INPUT TRUE
    VST3_CATEGORIES Instrument Synth)

target_sources(Brontal PRIVATE app/entry/Plugin.cpp)
target_link_libraries(Brontal PUBLIC brontal)

# This JUCE ignores its LV2URI argument.
target_compile_definitions(Brontal PUBLIC JucePlugin_LV2URI="${BRONTAL_LV2_URI}" JUCE_USE_CUSTOM_PLUGIN_STANDALONE_APP=1)

target_sources(Brontal_Standalone PRIVATE app/entry/Application.cpp)
target_link_libraries(Brontal_Standalone PRIVATE brontal_app)

if(WIN32)
    # What a Windows user is handed: the application, the plug-in and the installed library, in one archive.
    get_target_property(vst3_bundle Brontal_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
    set(package_folder ${PROJECT_BINARY_DIR}/package)
    set(package ${PROJECT_BINARY_DIR}/Brontal-${PROJECT_VERSION}-windows-x64.zip)

    add_custom_command(OUTPUT ${package}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${package_folder}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Brontal_Standalone> ${package_folder}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${vst3_bundle} ${package_folder}/Brontal.vst3
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_BINARY_DIR}/Library ${package_folder}/Library
        COMMAND ${CMAKE_COMMAND} -E chdir ${package_folder}
                ${CMAKE_COMMAND} -E tar cf ${package} --format=zip Brontal.exe Brontal.vst3 Library
        DEPENDS Brontal_Standalone Brontal_VST3 ${PROJECT_BINARY_DIR}/tools/library.stamp
        COMMENT "Packing Brontal for Windows"
        VERBATIM)

    add_custom_target(brontal_windows_package ALL DEPENDS ${package})
    add_dependencies(brontal_windows_package brontal_installed_library)
endif()
