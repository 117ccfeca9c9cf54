/*
 * Keeps the two embedded typefaces in one object that is created on first use and deleted when
 * JUCE shuts down. The font functions and findTypeface all go through it, so a font and a later
 * lookup by name share the same typeface.
 */
#include "ui/frame/style/Fonts.h"

#include "Resources.h"

namespace
{
class Typefaces : private juce::DeletedAtShutdown
{
public:
    // Clears the singleton's pointer, so that nobody is handed a deleted object.
    ~Typefaces() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr circular = load (Resources::DMSansRegular_ttf, Resources::DMSansRegular_ttfSize);
    const juce::Typeface::Ptr bebas = load (Resources::BebasNeueBook_otf, Resources::BebasNeueBook_otfSize);

    JUCE_DECLARE_SINGLETON (Typefaces, false)

private:
    static juce::Typeface::Ptr load (const char* data, int size)
    {
        return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
    }
};

JUCE_IMPLEMENT_SINGLETON (Typefaces)
} // namespace

juce::Font Fonts::getCircularFont (float height)
{
    return juce::Font (Typefaces::getInstance()->circular).withHeight (height);
}

juce::Font Fonts::getBebasFont (float height)
{
    return juce::Font (Typefaces::getInstance()->bebas).withHeight (height);
}

juce::Typeface::Ptr Fonts::findTypeface (const juce::String& name)
{
    // A font whose style is changed looks its typeface up again, by the name that the font file reports.
    const auto& typefaces = *Typefaces::getInstance();

    // Either name will do, the constant or the one in the font data, as the two may differ.
    if (name == circularFontName || name == typefaces.circular->getName())
        return typefaces.circular;

    if (name == bebasFontName || name == typefaces.bebas->getName())
        return typefaces.bebas;

    return nullptr;
}
