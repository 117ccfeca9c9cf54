#include "ui/frame/window/OpenGLSupport.h"

#include <juce_core/juce_core.h>

#include <map>

#if JUCE_LINUX || JUCE_BSD
    #include <GL/glx.h>

namespace
{
struct XDeleter
{
    void operator() (void* data) const { XFree (data); }
};

template <typename Object>
using XOwner = std::unique_ptr<Object, XDeleter>;

/** Keeps Xlib from ending the process over a refused request, as it does unless the host has told it otherwise. */
class ScopedErrorTrap
{
public:
    explicit ScopedErrorTrap (Display& watched) : display (watched) {}

    ~ScopedErrorTrap()
    {
        XSync (&display, False);
        XSetErrorHandler (previousHandler);
    }

private:
    Display& display;
    const XErrorHandler previousHandler = XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
};

/** Lets a thread's current context, if it has one, be made current again on leaving. */
class ScopedCurrentContext
{
public:
    ~ScopedCurrentContext()
    {
        if (context != nullptr)
            glXMakeCurrent (display, drawable, context);
    }

private:
    Display* const display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    const GLXContext context = glXGetCurrentContext();
};

/** A window that is never shown, for a context to be made current on. */
class HiddenWindow
{
public:
    HiddenWindow (Display& owner, const XVisualInfo& visual) : display (owner)
    {
        const auto root = RootWindow (&display, visual.screen);
        XSetWindowAttributes attributes {};
        attributes.colormap = colourMap = XCreateColormap (&display, root, visual.visual, AllocNone);
        window = XCreateWindow (&display, root, 0, 0, 1, 1, 0, visual.depth, InputOutput, visual.visual,
                                CWColormap | CWBorderPixel, &attributes);
    }

    ~HiddenWindow()
    {
        XDestroyWindow (&display, window);
        XFreeColormap (&display, colourMap);
    }

    Window get() const { return window; }

private:
    Display& display;
    Colormap colourMap {};
    Window window {};
};

std::optional<juce::String> findRenderer (Display& display)
{
    // What juce::OpenGLContext asks for by default.
    // clang-format off
    constexpr int attributes[] { GLX_RENDER_TYPE, GLX_RGBA_BIT,  GLX_DOUBLEBUFFER, True,
                                 GLX_RED_SIZE, 8,  GLX_GREEN_SIZE, 8,  GLX_BLUE_SIZE, 8,  GLX_ALPHA_SIZE, 8,
                                 GLX_DEPTH_SIZE, 16,  None };
    // clang-format on

    const ScopedErrorTrap trap (display);

    int numConfigs = 0;
    const XOwner<GLXFBConfig> configs (glXChooseFBConfig (&display, DefaultScreen (&display), attributes, &numConfigs));

    if (configs == nullptr || numConfigs == 0)
        return {};

    const XOwner<XVisualInfo> visual (glXGetVisualFromFBConfig (&display, *configs));

    if (visual == nullptr)
        return {};

    const auto context = glXCreateNewContext (&display, *configs, GLX_RGBA_TYPE, nullptr, True);

    if (context == nullptr)
        return {};

    // A context names its renderer only while it is current, which takes a drawable.
    juce::String renderer;

    {
        const ScopedCurrentContext previous;
        const HiddenWindow window (display, *visual);

        if (glXMakeCurrent (&display, window.get(), context))
        {
            if (const auto* name = glGetString (GL_RENDERER))
                renderer = juce::String::fromUTF8 (reinterpret_cast<const char*> (name));

            glXMakeCurrent (&display, None, nullptr);
        }
    }

    glXDestroyContext (&display, context);
    return renderer;
}
} // namespace

std::optional<juce::String> findOpenGLRenderer()
{
    // A connection to each display, once it can be opened, is kept: closing it unloads Mesa's driver, whose compiler
    // leaves memory behind on every unloading.
    static std::map<juce::String, Display*> connections;
    auto& display = connections[juce::SystemStats::getEnvironmentVariable ("DISPLAY", {})];

    if (display == nullptr)
        display = XOpenDisplay (nullptr);

    if (display == nullptr || ! glXQueryExtension (display, nullptr, nullptr))
        return {};

    return findRenderer (*display);
}

bool isOpenGLWorthUsing()
{
    static const bool worthUsing = []
    {
        const auto renderer = findOpenGLRenderer();
        return renderer.has_value() && ! isSoftwareRenderer (*renderer);
    }();

    return worthUsing;
}

#else

bool isOpenGLWorthUsing()
{
    return true;
}

#endif

bool isSoftwareRenderer (const juce::String& renderer)
{
    // Mesa's: "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", and the older "Software Rasterizer" of swrast. A graphics
    // processor's name can mention LLVM too.
    for (const auto* name : { "llvmpipe", "softpipe", "swrast", "software rasterizer" })
        if (renderer.containsIgnoreCase (name))
            return true;

    return false;
}
