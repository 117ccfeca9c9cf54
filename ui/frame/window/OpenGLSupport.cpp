#include "ui/frame/window/OpenGLSupport.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX || JUCE_BSD
    #include <GL/glx.h>

namespace
{
struct XDeleter
{
    void operator() (Display* display) const { XCloseDisplay (display); }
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

bool canCreateContext (Display& display)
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
        return false;

    if (XOwner<XVisualInfo> (glXGetVisualFromFBConfig (&display, *configs)) == nullptr)
        return false;

    const auto context = glXCreateNewContext (&display, *configs, GLX_RGBA_TYPE, nullptr, True);

    if (context == nullptr)
        return false;

    glXDestroyContext (&display, context);
    return true;
}
} // namespace

bool isOpenGLUsable()
{
    const XOwner<Display> display (XOpenDisplay (nullptr));
    return display != nullptr && glXQueryExtension (display.get(), nullptr, nullptr) && canCreateContext (*display);
}

#else

bool isOpenGLUsable()
{
    return true;
}

#endif
