/*
 * Writes small images in memory as PNG, JPEG and GIF and gives them to the library's image reading
 * whole, cut short, damaged or far too long. encodeInEachFormat() names the data by format, and
 * the tests run through its entries. The shade of a pixel follows from its place, so a picture
 * that is decoded wrongly differs from shadeAt().
 */
#include "library/folders/SafeFiles.h"
#include "library/presets/Bank.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

namespace
{
constexpr int side = 24;

// For a side of 24 the highest shade is 4 * 23 + 6 * 23 = 230, which fits a byte. In the 5000
// pixel images the cast wraps it, but there only the refusal counts.
juce::uint8 shadeAt (int x, int y)
{
    return static_cast<juce::uint8> (4 * x + 6 * y);
}

juce::MemoryBlock encode (juce::ImageFileFormat&& format, int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, true, juce::SoftwareImageType());

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, juce::Colour (shadeAt (x, y), shadeAt (x, y), shadeAt (x, y)));

    juce::MemoryOutputStream stream;
    format.writeImageToStream (image, stream);
    return stream.getMemoryBlock();
}

/** JUCE writes no GIF. This one has a grey palette, and clears its code table before the codes outgrow nine bits. */
juce::MemoryBlock encodeGif (int width, int height)
{
    // A GIF reader adds table entries from 258 on, about one for each code, and goes over to ten
    // bits at 512. Clearing after every 200 pixels comes before that, so that nine bits suffice
    // throughout.
    constexpr int clearCode = 256, endCode = 257, codeBits = 9, pixelsPerClear = 200;
    juce::BigInteger bits;
    int numBits = 0;
    const auto put = [&] (int code) {
        // exchange gives the bit where this code starts and moves numBits past it. Codes are
        // packed from the lowest bit up, as GIF wants them.
        bits.setBitRangeAsInt (std::exchange (numBits, numBits + codeBits), codeBits, static_cast<juce::uint32> (code));
    };

    for (int pixel = 0; pixel < width * height; ++pixel)
    {
        if (pixel % pixelsPerClear == 0)
            put (clearCode);

        put (shadeAt (pixel % width, pixel / width));
    }

    put (endCode);

    juce::MemoryOutputStream gif;
    // writeInt is little-endian, so one number gives two bytes of width and then two of height.
    const auto writeSize = [&] { gif.writeInt (width | height << 16); };
    gif << "GIF89a";
    writeSize();
    gif.write ("\xf7\0\0", 3);

    for (int shade = 0; shade < 256; ++shade)
        gif.writeRepeatedByte (static_cast<juce::uint8> (shade), 3);

    gif.write (",\0\0\0\0", 5);
    writeSize();
    gif.write ("\0\x08", 2);
    const auto codes = bits.toMemoryBlock();

    // GIF data come in blocks of up to 255 bytes, each after a byte with its length.
    for (size_t start = 0; start < codes.getSize(); start += 255)
    {
        const auto length = std::min<size_t> (255, codes.getSize() - start);
        gif.writeByte (static_cast<char> (length));
        gif.write (codes.begin() + start, length);
    }

    gif.write ("\0;", 2);
    return gif.getMemoryBlock();
}

std::map<std::string, juce::MemoryBlock> encodeInEachFormat (int width = side, int height = side)
{
    return { { "PNG", encode (juce::PNGImageFormat(), width, height) },
             { "JPEG", encode (juce::JPEGImageFormat(), width, height) },
             { "GIF", encodeGif (width, height) } };
}

juce::Image decode (const juce::MemoryBlock& data, size_t length = SIZE_MAX)
{
    return juce::ImageFileFormat::loadFrom (data.getData(), std::min (length, data.getSize()));
}
} // namespace

TEST (BankImage, IsReadByItsContentInEachFormat)
{
    const auto file = omb::getBankImageFile ("Bank");
    EXPECT_TRUE (omb::loadBankImage (file).isNull());

    for (const auto& [format, data] : encodeInEachFormat())
    {
        ASSERT_TRUE (omb::replaceFile (file, data));
        const auto image = omb::loadBankImage (file);
        ASSERT_EQ (image.getBounds(), juce::Rectangle (side, side)) << format;

        // Shades of 0, 120 and 230. The tolerance of 3 is for JPEG, which loses a little.
        for (const auto position : { 0, side / 2, side - 1 })
            EXPECT_NEAR (image.getPixelAt (position, position).getGreen(), shadeAt (position, position), 3) << format;
    }
}

TEST (BankImage, CutShortAnywhereIsNoImage)
{
    // The last bytes of a file only mark its end.
    constexpr size_t trailer = 4;

    for (const auto& [format, data] : encodeInEachFormat())
        for (size_t length = 0; length < data.getSize() - trailer; ++length)
            ASSERT_TRUE (decode (data, length).isNull()) << format << " cut at " << length;
}

TEST (BankImage, WithDamagedBytesIsRefusedOrDecodedButNeverCrashes)
{
    // A fixed seed repeats the same damage in every run.
    juce::Random random (1);

    for (const auto& [format, data] : encodeInEachFormat())
    {
        int numRefused = 0;

        for (int attempt = 0; attempt < 1500; ++attempt)
        {
            auto damaged = data;

            // Draws 1 to 8 places, as count starts at 0 and includes the limit.
            for (int count = 0; count <= attempt % 8; ++count)
                damaged[random.nextInt (static_cast<int> (data.getSize()))] = static_cast<char> (random.nextInt (256));

            numRefused += decode (damaged).isNull() ? 1 : 0;
        }

        EXPECT_GT (numRefused, 100) << format;
    }
}

TEST (BankImage, OfAbsurdDimensionsIsRefused)
{
    // Such an image has only 5000 pixels in all, so the length of one side must be enough to
    // refuse it.
    for (const auto& [width, height] : { std::pair (5000, 1), std::pair (1, 5000) })
        for (const auto& [format, data] : encodeInEachFormat (width, height))
            EXPECT_TRUE (decode (data).isNull()) << format;
}
