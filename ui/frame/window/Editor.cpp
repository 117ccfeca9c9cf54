#include "ui/frame/window/Editor.h"

#include "core/parameters/Parameter.h"
#include "core/settings/ModelManager.h"
#include "ui/frame/EditorSize.h"
#include "ui/frame/Mixins.h"
#include "ui/frame/style/HelpTip.h"
#include "ui/frame/style/Palette.h"
#include "ui/frame/window/MainWindow.h"
#include "ui/frame/window/OpenGLSupport.h"

#include <juce_opengl/juce_opengl.h>

namespace
{
constexpr double minimumZoom = 0.5;
constexpr double maximumZoom = 2.0;

// The first frames are drawn in software, so that a slow graphics driver does not delay the window.
constexpr int openGLDelayMilliseconds = 1800;

/** The zoom comes from a file that anyone can edit. What is not a finite number counts as absent. */
float limitZoom (double zoom)
{
    return (float) std::clamp (std::isfinite (zoom) ? zoom : 0.0, minimumZoom, maximumZoom);
}

constexpr auto designWidth = (float) EditorSize::width;
constexpr auto designHeight = (float) EditorSize::height;

/** Where the design is drawn in an editor of a size: as large as it fits whole, in the middle of what is left. A host
    may give the editor any shape, whatever its limits say. */
juce::AffineTransform fitDesign (juce::Rectangle<int> editor)
{
    const auto scale = std::min ((float) editor.getWidth() / designWidth, (float) editor.getHeight() / designHeight);

    return juce::AffineTransform::scale (scale).translated (((float) editor.getWidth() - scale * designWidth) / 2.0f,
                                                            ((float) editor.getHeight() - scale * designHeight) / 2.0f);
}

/** The zoom that the next editor opens at. Sizes of the design's shape keep the width's, as setZoomFactor made them
    from it and their heights were truncated; other shapes keep the scale at which the design is drawn. */
float zoomToStore (juce::Rectangle<int> editor, float drawnScale)
{
    const auto widthZoom = (float) editor.getWidth() / designWidth;
    const auto isOfTheDesignsShape = std::abs (widthZoom * designHeight - (float) editor.getHeight()) < 1.0f;

    return isOfTheDesignsShape ? widthZoom : drawnScale;
}

/** JUCE's LV2 build step runs a program of its own that loads the plug-in and opens its editor only to ask whether it
    may be resized, and never shows it. The whole editor would open the X server as it is built, and with no DISPLAY
    JUCE takes :0, whatever runs there: a server that goes away meanwhile ends the build. That program gets an editor
    that only has a size and may be resized, and so reaches for no display at all. */
bool isTheLv2ManifestWriter (juce::AudioProcessor::WrapperType wrapper)
{
    return wrapper == juce::AudioProcessor::wrapperType_LV2
           && juce::File::getSpecialLocation (juce::File::hostApplicationPath).getFileName() == "juce_lv2_helper";
}

/** What that program is given: the editor's size and whether it may be resized, and nothing drawn. */
class ResizableOutline : public juce::AudioProcessorEditor
{
public:
    explicit ResizableOutline (juce::AudioProcessor& owner) : AudioProcessorEditor (owner)
    {
        // The resize corner would ask the X server for its cursor.
        constexpr auto withCorner = false;
        setSize (EditorSize::width, EditorSize::height);
        setResizable (true, withCorner);
    }
};
} // namespace

juce::AudioProcessorEditor* VeldoAudioProcessor::createEditor()
{
    if (isTheLv2ManifestWriter (wrapperType))
        return new ResizableOutline (*this);

    auto editor = std::make_unique<VeldoAudioProcessorEditor> (*this);

    if (wrapperType == wrapperType_Standalone && juce::TopLevelWindow::getNumTopLevelWindows() == 1)
        juce::TopLevelWindow::getTopLevelWindow (0)->setUsingNativeTitleBar (true);

    return editor.release();
}

VeldoAudioProcessorEditor::VeldoAudioProcessorEditor (VeldoAudioProcessor& owner)
    : AudioProcessorEditor (owner), instrument (owner)
{
    setOpaque (true);

    mainWindow = std::make_unique<VDMainWindow> (*this);
    addAndMakeVisible (*mainWindow);

    setZoomFactor (getZoomFactor());
    makeResizable();
    refreshAllParameters();

    startTimer (openGLDelayMilliseconds);
}

VeldoAudioProcessorEditor::~VeldoAudioProcessorEditor()
{
    // The rendering thread paints the components, and an open menu draws with a look-and-feel that one of them owns.
    openGLContext.reset();
    juce::PopupMenu::dismissAllActiveMenus();
    mainWindow.reset();
}

void VeldoAudioProcessorEditor::makeResizable()
{
    constexpr auto maximumSize = (int) (maximumZoom * EditorSize::width);

    setResizeLimits ((int) (minimumZoom * EditorSize::width), (int) (minimumZoom * EditorSize::height), maximumSize,
                     maximumSize);
    getConstrainer()->setFixedAspectRatio ((float) EditorSize::width / (float) EditorSize::height);

    setResizable (true, true);
    resizableCorner->setAlpha (0.8f);
}

void VeldoAudioProcessorEditor::refreshAllParameters()
{
    for (auto* parameter : getProcessorInterface().getParameters())
        parameter->notifyParameterListeners (false);
}

void VeldoAudioProcessorEditor::timerCallback()
{
    stopTimer();

    if (getModelManager().isOn (Setting::openGlDisabled) || ! isOpenGLWorthUsing())
        return;

    openGLContext = std::make_unique<juce::OpenGLContext>();
    openGLContext->attachTo (*this);
}

juce::Component& VeldoAudioProcessorEditor::getMainWindow()
{
    return *mainWindow;
}

void VeldoAudioProcessorEditor::registerComponent (OMB_Component& component)
{
    registeredComponents.push_back (&component);
}

void VeldoAudioProcessorEditor::pauseComponents()
{
    for (auto* component : registeredComponents)
        component->pauseUpdates();
}

void VeldoAudioProcessorEditor::resumeComponents()
{
    for (auto* component : registeredComponents)
        component->resumeUpdates();
}

juce::Image VeldoAudioProcessorEditor::createSnapshot (juce::Rectangle<int> area)
{
    return createComponentSnapshot (area);
}

void VeldoAudioProcessorEditor::showHelpTip (HelpTip tip, bool fadeIn)
{
    // A control can still hear the mouse while the main window is being built or taken down.
    if (mainWindow != nullptr && getModelManager().isOn (Setting::helpTips))
        mainWindow->showHelpText (::getHelpText (tip), fadeIn);
    else
        hideHelpTip();
}

void VeldoAudioProcessorEditor::hideHelpTip()
{
    if (mainWindow != nullptr)
        mainWindow->hideHelpText();
}

void VeldoAudioProcessorEditor::setZoomFactor (float requestedZoom)
{
    const auto zoom = limitZoom (requestedZoom);
    setSize ((int) (zoom * (float) EditorSize::width), (int) (zoom * (float) EditorSize::height));
}

float VeldoAudioProcessorEditor::getZoomFactor()
{
    return limitZoom (getModelManager().getNumber (Setting::zoomFactor));
}

void VeldoAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);
}

void VeldoAudioProcessorEditor::resized()
{
    // A host may ignore the limits, down to no width or height at all, and a scale of 0 cannot be inverted.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    const auto fit = fitDesign (getLocalBounds());

    getModelManager().setAndSave (Setting::zoomFactor, (double) zoomToStore (getLocalBounds(), fit.mat00));
    mainWindow->setTransform (fit);
}
