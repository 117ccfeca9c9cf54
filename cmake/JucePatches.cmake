# Mends faults in JUCE's sources as they are compiled. The installed files are never changed.

# brontal_patch_juce(<module> <file> <text> <replacement> [<text> <replacement>...])
#
# Puts a changed copy of one of a module's files into the build tree, beside a copy of the module's own source, which
# therefore includes that file in place of the original. Each text must occur exactly once, so that another version
# of JUCE stops the build rather than losing a patch. Call it once for a file.
function(brontal_patch_juce module file)
    cmake_path(SET original NORMALIZE ${juce_module_folder}/${module})
    set(copy ${PROJECT_BINARY_DIR}/patched/${module})

    file(READ ${original}/${file} contents)
    string(REPLACE "\r" "" contents "${contents}")
    math(EXPR last_text "${ARGC} - 2")

    foreach(text RANGE 2 ${last_text} 2)
        math(EXPR replacement "${text} + 1")
        string(FIND "${contents}" "${ARGV${text}}" first)
        string(FIND "${contents}" "${ARGV${text}}" last REVERSE)

        if(first EQUAL -1 OR NOT first EQUAL last)
            message(FATAL_ERROR "Cannot patch ${module}/${file}, which does not hold exactly one: ${ARGV${text}}")
        endif()

        string(REPLACE "${ARGV${text}}" "${ARGV${replacement}}" contents "${contents}")
    endforeach()

    # By way of a draft, so that configuring again compiles nothing again.
    file(WRITE ${copy}/${file}.draft "${contents}")
    file(COPY_FILE ${copy}/${file}.draft ${copy}/${file} ONLY_IF_DIFFERENT)
    configure_file(${original}/${module}.cpp ${copy}/${module}.cpp COPYONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${original}/${file})

    get_target_property(sources ${module} INTERFACE_SOURCES)
    list(TRANSFORM sources REPLACE "^.*/${module}\\.cpp$" ${copy}/${module}.cpp)
    set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "${sources}")

    cmake_path(GET file PARENT_PATH folder)
    set_property(SOURCE ${copy}/${module}.cpp APPEND PROPERTY INCLUDE_DIRECTORIES ${original} ${original}/${folder})
endfunction()

# Numbers are written through a stream that follows the process's locale, and hosts set a decimal comma. A preset saved
# under one would read back as zeros.
brontal_patch_juce(juce_core text/juce_String.cpp
    "std::ostream o (this);"
    "std::ostream o (this);
     o.imbue (std::locale::classic());")

# Under Wine, waiting for the screen's refresh fails at once, and windows would never repaint after their first frame.
# Waiting a frame's time stands in for it.
if(WIN32)
    brontal_patch_juce(juce_gui_basics native/juce_win32_Windowing.cpp
        "Thread::sleep (1);"
        "{ Thread::sleep (16); triggerAsyncUpdate(); }")
endif()

# Packs carry images, and a damaged one crashes or hangs each of the three loaders. With these patches it gives no
# image, and neither does one that is wider or higher than this.
set(max_image_side 4096)

# libpng's error handler must not return, and a short read is an error.
brontal_patch_juce(juce_graphics image_formats/juce_PNGLoader.cpp
    "setjmp(png_jmpbuf(p));"
    "longjmp (*static_cast<jmp_buf*> (png_get_error_ptr (p)), 1);"

    "static_cast<InputStream*> (png_get_io_ptr (png))->read (data, (int) length);"
    "if (static_cast<InputStream*> (png_get_io_ptr (png))->read (data, (int) length) != (int) length)
         png_error (png, \"truncated\");"

    "png_read_info (pngReadStruct, pngInfoStruct);"
    "png_set_user_limits (pngReadStruct, ${max_image_side}, ${max_image_side});
     png_read_info (pngReadStruct, pngInfoStruct);")

# Nor may libjpeg's. It reports corrupt data only as a warning, whose level is negative.
brontal_patch_juce(juce_graphics image_formats/juce_JPEGLoader.cpp
    "static void fatalErrorHandler"
    "struct Damaged {};
     static void warningHandler (j_common_ptr, int level) { if (level < 0) throw Damaged(); }
     static void fatalErrorHandler"

    "static boolean jpegFill (j_decompress_ptr)\n    {"
    "static boolean jpegFill (j_decompress_ptr) { throw Damaged();"

    "jpeg_read_header (&jpegDecompStruct, TRUE);"
    "jerr.error_exit = [] (j_common_ptr) { throw Damaged(); };
     jerr.emit_message = warningHandler;
     try {
     jpeg_read_header (&jpegDecompStruct, TRUE);
     hasFailed = jmax (jpegDecompStruct.image_width, jpegDecompStruct.image_height) > ${max_image_side};"

    "jpeg_destroy_decompress (&jpegDecompStruct);"
    "} catch (const Damaged&) { image = Image(); }
     jpeg_destroy_decompress (&jpegDecompStruct);")

# The GIF loader takes every size and code in the file on trust.
brontal_patch_juce(juce_graphics image_formats/juce_GIFLoader.cpp
    "image = Image (transparent"
    "if (jmin (imageWidth, imageHeight) < 1 || jmax (imageWidth, imageHeight) > ${max_image_side}) break;
     image = Image (transparent"

    "readImage ((buf[8] & 0x40) != 0, transparent);"
    "if (! readImage ((buf[8] & 0x40) != 0, transparent)) image = Image();"

    "palette [256];"
    "palette [256] {};"

    "initialise (c);"
    "if (c < 1 || c > 8) return false;
     initialise (c);"

    "if (index < 0)\n                break;"
    "if (index < 0 || index >= clearCode) return false;"

    "const int incode = code;"
    "if (code == endCode || code > maxCode) return -2;
     const int incode = code;"

    "*sp++ = table[1][code];"
    "if (sp - stack > maxGifCode) return -2;
     *sp++ = table[1][code];"

    "finished = false;"
    "finished = false; lastByteIndex = 2; buffer[0] = buffer[1] = 0;"

    "if ((currentBit + codeSize_) >= lastBit)"
    "while (currentBit + codeSize_ > lastBit)"

    "const int n = readDataBlock (buffer + 2);"
    "const int n = readDataBlock (buffer + 2);
     if (n < 0) return -1;")
