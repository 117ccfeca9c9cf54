# The desktop application and the plug-ins.

file(GLOB app_sources CONFIGURE_DEPENDS app/*.cpp)
add_library(brontal_app STATIC ${app_sources})
target_link_libraries(brontal_app PUBLIC brontal)
target_precompile_headers(brontal_app REUSE_FROM brontal)
brontal_enable_warnings(brontal_app)

set(formats Standalone VST3)
set(BRONTAL_LV2_URI "https://example.org/plugins/brontal")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    list(APPEND formats LV2)

    # Writing the LV2 manifest constructs the processor, which must not touch the library of whoever builds.
    get_target_property(manifest_writer juce::juce_lv2_helper LOCATION)
    file(CONFIGURE OUTPUT write-lv2-manifest.sh CONTENT
        "#!/bin/sh\nBRONTAL_LIBRARY='${PROJECT_BINARY_DIR}/lv2-scratch' exec '${manifest_writer}' \"$@\"\n" @ONLY)
    file(CHMOD ${PROJECT_BINARY_DIR}/write-lv2-manifest.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_executable(juce_lv2_helper IMPORTED)
    set_target_properties(juce_lv2_helper PROPERTIES IMPORTED_LOCATION ${PROJECT_BINARY_DIR}/write-lv2-manifest.sh)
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
