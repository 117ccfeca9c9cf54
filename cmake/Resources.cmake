# Embeds the typefaces, images and icons below resources/. Dropping a file into one of those folders is enough.

set(resource_folder ${PROJECT_SOURCE_DIR}/resources)
set(icon_include_folder ${PROJECT_BINARY_DIR}/resources)

# Typefaces and images become byte arrays, declared in "Resources.h". The application's icon is built in by the
# products instead.
file(GLOB binary_resources CONFIGURE_DEPENDS
    ${resource_folder}/fonts/*.otf ${resource_folder}/fonts/*.ttf ${resource_folder}/images/*.png)
list(REMOVE_ITEM binary_resources ${resource_folder}/images/app-icon.png)
juce_add_binary_data(brontal_resources NAMESPACE Resources HEADER_NAME Resources.h SOURCES ${binary_resources})
target_link_libraries(brontal PRIVATE brontal_resources)

# icons/name.svg becomes the function Icons::name() in the header "icons/name.h". With a header each, a misspelt icon
# fails to compile, and a new one rebuilds nothing.
file(GLOB icon_files CONFIGURE_DEPENDS ${resource_folder}/icons/*.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_files})
target_include_directories(brontal PUBLIC ${icon_include_folder})

foreach(icon_file IN LISTS icon_files)
    cmake_path(GET icon_file STEM icon_name)
    file(READ ${icon_file} icon_svg)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/Icon.h.in ${icon_include_folder}/icons/${icon_name}.h @ONLY)
endforeach()
