/*
 * Imports and exports banks as packs and replaces cover images, each with a chooser in front and
 * an alert behind. A method with a chooser returns at once; when the user has picked a file, the
 * callback runs the windowless counterpart and passes its PackResult to showPackResult. The
 * choosers and the preview are members because they must outlive the call that opens them. A new
 * request for the same kind of file replaces the earlier chooser.
 */
#include "library/presets/BankExportManager.h"

#include "core/processor/ProcessorInterface.h"
#include "library/folders/SafePaths.h"
#include "library/presets/Bank.h"
#include "library/presets/PackExporter.h"
#include "library/presets/PackImporter.h"
#include "library/presets/PresetManager.h"

namespace
{
constexpr int previewSize = 200;
constexpr int openOneFile = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
constexpr int saveOneFile = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles;

juce::File getDesktop()
{
    return juce::File::getSpecialLocation (juce::File::userDesktopDirectory);
}

/** A chooser that is destroyed while it is open never calls back. */
void launch (juce::FileChooser& chooser, int flags, std::function<void (const juce::File&)> useFile,
             juce::FilePreviewComponent* preview = nullptr)
{
    // JUCE gives an empty File for a dismissed chooser, so useFile runs on a real choice alone.
    const auto finish = [use = std::move (useFile)] (const juce::FileChooser& finished)
    {
        if (const auto file = finished.getResult(); file != juce::File())
            use (file);
    };

    chooser.launchAsync (flags, finish, preview);
}
} // namespace

OMB_BankExportManager::OMB_BankExportManager (OMB_ProcessorInterface& owner) : processor (owner) {}

OMB_BankExportManager::~OMB_BankExportManager() = default;

void OMB_BankExportManager::importPackWithChooser()
{
    // Gives "*.brontpack;*.brontxlpack".
    const auto patterns = juce::String ("*") + PackFormat::extension + ";*" + PackFormat::largeExtension;
    importChooser =
        std::make_unique<juce::FileChooser> ("Choose the pack you want to import...", getDesktop(), patterns);
    launch (*importChooser, openOneFile, [this] (const juce::File& pack) { importChosenPack (pack); });
}

void OMB_BankExportManager::importChosenPack (const juce::File& pack)
{
    // The extension includes its dot, as both constants do. A file dialog may let another file
    // through despite its patterns, so the choice is checked again, and a mismatch ends without an
    // alert.
    const auto extension = pack.getFileExtension();

    if (pack.isDirectory() || (extension != PackFormat::extension && extension != PackFormat::largeExtension))
        return;

    // Stays empty if the import fails before the manifest has been read.
    juce::String name;
    const auto result = importPack (pack, name);
    showPackResult (result, name);

    // A failure with a reason of its own is followed by the general one.
    if (result != PackResult::imported && result != PackResult::importFailed)
        showPackResult (PackResult::importFailed, name);
}

void OMB_BankExportManager::exportPackWithChooser (const juce::File& bankFolder)
{
    const auto bank = bankFolder.getFileName();
    exportChooser = std::make_unique<juce::FileChooser> (
        "Choose where to export the pack...", omb::resolveInside (getDesktop(), bank + PackFormat::extension), "*");

    // The folder and the name are captured by value, as the callback runs after this method has
    // returned and its reference may be gone.
    launch (*exportChooser, saveOneFile,
            [this, bankFolder, bank] (const juce::File& pack)
            { showPackResult (exportPack (bankFolder, pack), bank, pack); });
}

void OMB_BankExportManager::chooseBankImage (const juce::File& bankFolder)
{
    imageChooser = std::make_unique<juce::FileChooser> ("Choose an image to open...",
                                                        getDesktop().getChildFile (omb::bankImageName), "*.png;*.bmp");
    // Replaced after the chooser, since the old chooser may still point at the old preview. The
    // chooser does not own the preview, which is also why the header declares the preview before
    // the choosers: it is then destroyed after them.
    imagePreview = std::make_unique<juce::ImagePreviewComponent>();
    imagePreview->setSize (previewSize, previewSize);

    launch (
        *imageChooser, openOneFile,
        [this, bankFolder] (const juce::File& image)
        { showPackResult (setBankImage (bankFolder, image), bankFolder.getFileName()); },
        imagePreview.get());
}

PackResult OMB_BankExportManager::importPack (const juce::File& pack, juce::String& name)
{
    PackImporter importer (processor.getSampleManager());
    const auto result = importer.install (pack);
    name = importer.getBankName();

    // Even an import that has failed may have got some presets into place.
    auto& presets = processor.getPresetManager();
    presets.rescanPresets();
    presets.updateFilteredList();
    return result;
}

PackResult OMB_BankExportManager::exportPack (const juce::File& bankFolder, const juce::File& pack)
{
    return PackExporter (bankFolder).writeTo (pack);
}

// Checks everything before it writes, so a refused image leaves the present cover untouched.
PackResult OMB_BankExportManager::setBankImage (const juce::File& bankFolder, const juce::File& imageFile)
{
    const auto image = omb::loadBankImage (imageFile);

    if (image.isNull())
        return PackResult::imageInvalid;

    // Nothing is scaled: an image of 81 by 80 is refused.
    if (image.getWidth() != omb::bankImageSize || image.getHeight() != omb::bankImageSize)
        return PackResult::imageWrongSize;

    // The folder may have been removed while the chooser was open.
    if (! bankFolder.isDirectory())
        return PackResult::noSuchBank;

    if (! omb::writeBankImage (omb::resolveInside (bankFolder, omb::bankImageName), image))
        return PackResult::imageNotWritten;

    // Announced after the write, so that a listener that loads the cover again finds the new one.
    postMessage (OMB_Message (MessageType::bankImageChanged), PostMode::asynchronous);
    return PackResult::imageUpdated;
}

void OMB_BankExportManager::showPackResult (PackResult result, const juce::String& name, const juce::File& pack)
{
    // A result without a text, such as noSuchBank, opens no window.
    if (const auto alert = describePackResult (result, name, pack))
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::InfoIcon, alert->title, alert->text, "OK");
}
