/*
 * Loads a VST3 binary and acts as its host, so that tests can reach its parameters, sound, state
 * and, on Linux, its editor. The constructor takes the plug-in from its factory to active
 * processing, and the destructor leads it back. Notes and automation wait in lists until render()
 * passes them on with its next block. The plug-in reads those lists and the state through small
 * host objects that it may use only during a call, and a refusal that is checked becomes an
 * exception.
 */
#include "tests/hosts/Vst3Host.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#ifdef _WIN32
    #ifndef NOMINMAX
        #define NOMINMAX
    #endif
    #include <windows.h>
#else
    #include <dlfcn.h>
#endif

#ifdef __linux__
    #include <pluginterfaces/gui/iplugview.h>

    #include <X11/Xlib.h>
    #include <poll.h>
#endif

using namespace Steinberg;

namespace
{
constexpr int blockSize = 256;

// The text completes the sentence, so it has to be a verb phrase: "load" gives "The VST3 refused
// to load".
void require (bool condition, const char* what)
{
    if (! condition)
        throw std::runtime_error (std::string ("The VST3 refused to ") + what);
}

/** The format's texts are UTF-16; these are the characters of the basic plane, which is all that a value shows. */
std::string toUtf8 (const Vst::TChar* text)
{
    std::string result;

    for (; *text != 0; ++text)
    {
        const auto code = static_cast<char32_t> (static_cast<char16_t> (*text));

        if (code < 0x80)
        {
            result += static_cast<char> (code);
        }
        else if (code < 0x800)
        {
            // Two bytes hold 11 bits: the degree sign, 0xb0, becomes 0xc2 0xb0.
            result += static_cast<char> (0xc0 | (code >> 6));
            result += static_cast<char> (0x80 | (code & 0x3f));
        }
        else
        {
            // Three bytes hold 16 bits: the infinity sign, 0x221e, becomes 0xe2 0x88 0x9e.
            result += static_cast<char> (0xe0 | (code >> 12));
            result += static_cast<char> (0x80 | ((code >> 6) & 0x3f));
            result += static_cast<char> (0x80 | (code & 0x3f));
        }
    }

    return result;
}

// The reverse of toUtf8, for sequences of one to three bytes. It stops after 127 characters to
// leave room for the closing zero. In 0xc2 0xb0 the lead is below 0xe0, so the length is two, and
// 0x02 shifted by six with 0x30 added gives 0xb0 again.
void fromUtf8 (const std::string& text, Vst::String128 result)
{
    size_t written = 0;

    for (size_t read = 0; read < text.size() && written + 1 < 128;)
    {
        const auto lead = static_cast<unsigned char> (text[read]);
        const auto length = lead < 0x80 ? 1u : lead < 0xe0 ? 2u : 3u;
        char32_t code = length == 1 ? lead : lead & (length == 2 ? 0x1fu : 0x0fu);

        // The second bound keeps a sequence that is cut off by the end of the text from reading
        // past it.
        for (size_t next = 1; next < length && read + next < text.size(); ++next)
            code = (code << 6) | (static_cast<unsigned char> (text[read + next]) & 0x3fu);

        result[written++] = static_cast<Vst::TChar> (code);
        read += length;
    }

    result[written] = 0;
}

/** The plug-in's binary, between its entry and its exit. */
class Module
{
public:
    // If this throws, the destructor does not run, so the exit function is not called for a module
    // whose entry failed.
    explicit Module (const std::filesystem::path& path)
    {
#ifdef _WIN32
        handle = LoadLibraryW (path.c_str());
        require (handle != nullptr && find<bool()> ("InitDll")(), "load");
#else
        // RTLD_NOW resolves the binary's undefined symbols here, so that a missing one fails the
        // load and not some later call.
        handle = dlopen (path.c_str(), RTLD_NOW);
        require (handle != nullptr && find<bool (void*)> ("ModuleEntry") (handle), "load");
#endif
    }

    // Whatever came from the module has to be released before this, because its code may be
    // unmapped here.
    ~Module()
    {
#ifdef _WIN32
        find<bool()> ("ExitDll")();
        FreeLibrary (static_cast<HMODULE> (handle));
#else
        find<bool()> ("ModuleExit")();
        dlclose (handle);
#endif
    }

    // Function is a plain signature, such as bool (void*), and the result is a pointer to it, null
    // when the binary exports no such name.
    template <typename Function>
    Function* find (const char* name) const
    {
#ifdef _WIN32
        return reinterpret_cast<Function*> (
            reinterpret_cast<void*> (GetProcAddress (static_cast<HMODULE> (handle), name)));
#else
        return reinterpret_cast<Function*> (dlsym (handle, name));
#endif
    }

private:
    void* handle = nullptr;
};

// VST3 objects count their references, so the host gives one back with release() and leaves the
// destruction to the plug-in.
struct Release
{
    void operator() (FUnknown* object) const { object->release(); }
};

template <typename Interface>
using Owned = std::unique_ptr<Interface, Release>;

// queryInterface has already added a reference for the caller, and the Owned takes that one over
// without an addRef. Two interfaces of one object thus hold two references, each released once.
template <typename Interface>
Owned<Interface> query (FUnknown& object, const TUID id)
{
    void* result = nullptr;
    require (object.queryInterface (id, &result) == kResultOk, "show an interface");
    return Owned<Interface> (static_cast<Interface*> (result));
}

template <typename Interface>
Owned<Interface> create (IPluginFactory& factory, const TUID classId, const TUID interfaceId)
{
    void* result = nullptr;
    require (factory.createInstance (classId, interfaceId, &result) == kResultOk, "make an instance");
    return Owned<Interface> (static_cast<Interface*> (result));
}

/** Something of the host's that the plug-in only borrows for the length of a call. */
template <typename Interface>
struct Lent : Interface
{
    tresult PLUGIN_API queryInterface (const TUID, void**) override { return kNoInterface; }
    // The counts are constant because these objects live on the host's stack or in Instance; a
    // release() from the plug-in cannot destroy them.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

protected:
    ~Lent() = default;
};

// Writing appends to bytes whatever the position, which matters to read() and seek() alone.
// getState() starts with an empty stream that the plug-in fills, setState() with a full one read
// from position 0.
struct Stream final : Lent<IBStream>
{
    tresult PLUGIN_API read (void* destination, int32 size, int32* done) override
    {
        // Near the end fewer bytes are copied than asked for: with 10 bytes, position 8 and size 4
        // it is 2, and the next read gives 0. The result is still kResultOk, so the plug-in has to
        // look at the count.
        const auto count = bytes.copy (static_cast<char*> (destination), static_cast<size_t> (size), position);
        position += count;
        *done = static_cast<int32> (count);
        return kResultOk;
    }

    tresult PLUGIN_API write (void* source, int32 size, int32* done) override
    {
        bytes.append (static_cast<const char*> (source), static_cast<size_t> (size));

        if (done != nullptr)
            *done = size;

        return kResultOk;
    }

    tresult PLUGIN_API seek (int64 offset, int32 mode, int64*) override
    {
        position = static_cast<size_t> (offset);
        return mode == kIBSeekSet ? kResultOk : kNotImplemented;
    }

    tresult PLUGIN_API tell (int64*) override { return kNotImplemented; }

    std::string bytes;
    size_t position = 0;
};

struct Events final : Lent<Vst::IEventList>
{
    int32 PLUGIN_API getEventCount() override { return static_cast<int32> (list.size()); }

    tresult PLUGIN_API getEvent (int32 index, Vst::Event& event) override
    {
        event = list[static_cast<size_t> (index)];
        return kResultOk;
    }

    tresult PLUGIN_API addEvent (Vst::Event& event) override
    {
        list.push_back (event);
        return kResultOk;
    }

    std::vector<Vst::Event> list;
};

// The queue of one parameter, with a single point at offset 0, so the value holds from the first
// sample of the block that carries it.
struct Change final : Lent<Vst::IParamValueQueue>
{
    Change (Vst::ParamID parameter, double normalised) : id (parameter), value (normalised) {}

    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return 1; }
    tresult PLUGIN_API addPoint (int32, Vst::ParamValue, int32&) override { return kNotImplemented; }

    tresult PLUGIN_API getPoint (int32, int32& offset, Vst::ParamValue& result) override
    {
        offset = 0;
        result = value;
        return kResultOk;
    }

    Vst::ParamID id;
    double value;
};

struct Changes final : Lent<Vst::IParameterChanges>
{
    int32 PLUGIN_API getParameterCount() override { return static_cast<int32> (list.size()); }
    Vst::IParamValueQueue* PLUGIN_API getParameterData (int32 index) override
    {
        // This points into the vector, so the list must not grow or be cleared during process();
        // render() empties it afterwards.
        return &list[static_cast<size_t> (index)];
    }
    Vst::IParamValueQueue* PLUGIN_API addParameterData (const Vst::ParamID&, int32&) override { return nullptr; }

    std::vector<Change> list;
};
} // namespace

// Members are destroyed in reverse order, so the interfaces are released first and the module is
// unloaded last. Declaring module any later would let a release() call code that is gone; factory
// also needs it for its own initialiser.
struct Vst3Host::Instance
{
    explicit Instance (const std::filesystem::path& path) : module (path) {}

    Module module;
    Owned<IPluginFactory> factory { module.find<IPluginFactory*()> ("GetPluginFactory")() };
    Owned<Vst::IComponent> component;
    Owned<Vst::IAudioProcessor> processor;
    Owned<Vst::IEditController> controller;
    Owned<Vst::IConnectionPoint> componentEnd, controllerEnd;
    Events events;
    Changes changes;
};

Vst3Host::Vst3Host (const std::filesystem::path& module) : instance (std::make_unique<Instance> (module))
{
    auto& plugin = *instance;

    PClassInfo info;
    // Takes the factory's first class for the component, so the plug-in has to register its
    // processor there.
    require (plugin.factory->getClassInfo (0, &info) == kResultOk, "name its class");
    plugin.component = create<Vst::IComponent> (*plugin.factory, info.cid, Vst::IComponent_iid);
    plugin.processor = query<Vst::IAudioProcessor> (*plugin.component, Vst::IAudioProcessor_iid);
    require (plugin.component->initialize (nullptr) == kResultOk, "initialise");

    TUID controllerClass;
    require (plugin.component->getControllerClassId (controllerClass) == kResultOk, "name its controller");
    plugin.controller = create<Vst::IEditController> (*plugin.factory, controllerClass, Vst::IEditController_iid);
    require (plugin.controller->initialize (nullptr) == kResultOk, "initialise its controller");

    plugin.componentEnd = query<Vst::IConnectionPoint> (*plugin.component, Vst::IConnectionPoint_iid);
    plugin.controllerEnd = query<Vst::IConnectionPoint> (*plugin.controller, Vst::IConnectionPoint_iid);
    // Each end has to be told of the other, as connect() sets up one direction.
    plugin.componentEnd->connect (plugin.controllerEnd.get());
    plugin.controllerEnd->connect (plugin.componentEnd.get());

    // Promises blocks of at most 256 samples, which render() keeps to. The format wants this
    // settled while the component is still inactive.
    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, 48000.0 };
    require (plugin.processor->setupProcessing (setup) == kResultOk, "be set up");
    // VST3 buses stay inactive until the host turns them on: the output carries the sound, the
    // event input the notes.
    plugin.component->activateBus (Vst::kAudio, Vst::kOutput, 0, true);
    plugin.component->activateBus (Vst::kEvent, Vst::kInput, 0, true);
    require (plugin.component->setActive (true) == kResultOk, "become active");
    plugin.processor->setProcessing (true);
}

Vst3Host::Maker Vst3Host::getMaker() const
{
    PFactoryInfo info;
    require (instance->factory->getFactoryInfo (&info) == kResultOk, "name its maker");
    return { info.vendor, info.email, info.url };
}

// Processing stops before the component is deactivated, and the two halves are parted before
// either is terminated, so that neither is left connected to a finished one. The references
// themselves go afterwards, with Instance.
Vst3Host::~Vst3Host()
{
    auto& plugin = *instance;
    plugin.processor->setProcessing (false);
    plugin.component->setActive (false);
    plugin.componentEnd->disconnect (plugin.controllerEnd.get());
    plugin.controllerEnd->disconnect (plugin.componentEnd.get());
    plugin.controller->terminate();
    plugin.component->terminate();
}

std::vector<Vst3Host::Parameter> Vst3Host::getParameters() const
{
    std::vector<Parameter> parameters;

    for (int32 index = 0; index < instance->controller->getParameterCount(); ++index)
    {
        Vst::ParameterInfo info {};
        instance->controller->getParameterInfo (index, info);

        parameters.push_back ({ info.id, toUtf8 (info.title), toUtf8 (info.units),
                                (info.flags & Vst::ParameterInfo::kCanAutomate) != 0 });
    }

    return parameters;
}

std::string Vst3Host::getText (unsigned parameterId, double normalised) const
{
    Vst::String128 text {};
    require (instance->controller->getParamStringByValue (parameterId, normalised, text) == kResultOk, "write a value");
    return toUtf8 (text);
}

double Vst3Host::getValueForText (unsigned parameterId, const std::string& text) const
{
    Vst::String128 typed {};
    fromUtf8 (text, typed);

    // -1 lies outside the normalised range of 0 to 1, so a plug-in that accepts the text without
    // writing a value shows up in the result.
    Vst::ParamValue normalised = -1.0;
    require (instance->controller->getParamValueByString (parameterId, typed, normalised) == kResultOk, "read a text");
    return normalised;
}

int Vst3Host::getLatency() const
{
    return static_cast<int> (instance->processor->getLatencySamples());
}

void Vst3Host::automate (unsigned parameterId, double normalised)
{
    // Goes to the processor with the next render(); the controller is not told of it here.
    instance->changes.list.emplace_back (parameterId, normalised);
}

void Vst3Host::noteOn (int note)
{
    Vst::Event event {};
    event.type = Vst::Event::kNoteOnEvent;
    // The fields are channel, pitch, tuning, velocity, length and note id, where -1 means no id.
    // The zeroed event places the note at the first sample of the block.
    event.noteOn = { 0, static_cast<int16> (note), 0.0f, 0.8f, 0, -1 };
    instance->events.addEvent (event);
}

// Returns the left channel; the right one is rendered and dropped. 600 samples go out as blocks of
// 256, 256 and 88. With 0 samples nothing is processed, and queued notes and changes keep waiting.
std::vector<float> Vst3Host::render (int numSamples)
{
    std::vector<float> left (static_cast<size_t> (numSamples)), right (left);

    for (int done = 0; done < numSamples; done += blockSize)
    {
        float* channels[] { left.data() + done, right.data() + done };
        Vst::AudioBusBuffers output;
        output.numChannels = 2;
        output.channelBuffers32 = channels;

        Vst::ProcessData data;
        data.numSamples = std::min (blockSize, numSamples - done);
        data.numOutputs = 1;
        data.outputs = &output;
        data.inputEvents = &instance->events;
        data.inputParameterChanges = &instance->changes;
        require (instance->processor->process (data) == kResultOk, "process");

        // The first block has delivered these; left in place, the note would start again with
        // every block.
        instance->events.list.clear();
        instance->changes.list.clear();
    }

    return left;
}

std::string Vst3Host::getState() const
{
    Stream stream;
    require (instance->component->getState (&stream) == kResultOk, "give its state");
    return stream.bytes;
}

void Vst3Host::setState (const std::string& state)
{
    Stream stream;
    stream.bytes = state;
    require (instance->component->setState (&stream) == kResultOk, "take its state");
}

#ifdef __linux__
namespace
{
/** The window's frame and the host's run loop, which a plug-in's editor needs on Linux. */
struct Frame final : IPlugFrame, Linux::IRunLoop
{
    // Both bases derive from FUnknown, so each interface needs the pointer to its own base, and a
    // request for FUnknown is settled by choosing IPlugFrame. The editor reaches the run loop by
    // asking the frame for it here.
    tresult PLUGIN_API queryInterface (const TUID id, void** result) override
    {
        if (FUnknownPrivate::iidEqual (id, Linux::IRunLoop_iid))
        {
            *result = static_cast<Linux::IRunLoop*> (this);
            return kResultOk;
        }

        if (FUnknownPrivate::iidEqual (id, IPlugFrame_iid) || FUnknownPrivate::iidEqual (id, FUnknown_iid))
        {
            *result = static_cast<IPlugFrame*> (this);
            return kResultOk;
        }

        *result = nullptr;
        return kNoInterface;
    }

    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    tresult PLUGIN_API resizeView (IPlugView* view, ViewRect* size) override { return view->onSize (size); }

    tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd) override
    {
        handlers.emplace_back (handler, fd);
        return kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
    {
        std::erase_if (handlers, [handler] (const auto& entry) { return entry.first == handler; });
        return kResultOk;
    }

    tresult PLUGIN_API registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds) override
    {
        timers.push_back ({ handler, std::chrono::milliseconds (milliseconds), Clock::now() });
        return kResultOk;
    }

    tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler* handler) override
    {
        std::erase_if (timers, [handler] (const auto& timer) { return timer.handler == handler; });
        return kResultOk;
    }

    /** Calls whatever is due, for that long. A handler may unregister itself, so each is looked up afresh. */
    void run (int milliseconds)
    {
        const auto end = Clock::now() + std::chrono::milliseconds (milliseconds);

        while (Clock::now() < end)
        {
            std::vector<pollfd> watched;

            for (const auto& [handler, fd] : handlers)
                watched.push_back ({ fd, POLLIN, 0 });

            // Waits 5 ms at most, so the timers get their turn even when no descriptor has
            // anything to read.
            poll (watched.data(), watched.size(), 5);

            for (const auto& descriptor : watched)
                if ((descriptor.revents & POLLIN) != 0)
                    for (const auto& [handler, fd] : std::vector (handlers))
                        if (fd == descriptor.fd)
                            handler->onFDIsSet (fd);

            // Goes by index and reads the size afresh, because onTimer() may add or remove timers
            // and so move the storage. When a timer removes itself, the next one slides into its
            // place and waits for the following pass.
            for (size_t i = 0; i < timers.size(); ++i)
            {
                if (Clock::now() - timers[i].last >= timers[i].interval)
                {
                    // Set before the call, as the entry may be gone after it. A late timer is
                    // called once, not once for each interval missed: a 10 ms timer held up for 50
                    // ms gets one call.
                    timers[i].last = Clock::now();
                    timers[i].handler->onTimer();
                }
            }
        }
    }

    using Clock = std::chrono::steady_clock;

    struct Timer
    {
        Linux::ITimerHandler* handler;
        std::chrono::milliseconds interval;
        Clock::time_point last;
    };

    std::vector<std::pair<Linux::IEventHandler*, Linux::FileDescriptor>> handlers;
    std::vector<Timer> timers;
};
} // namespace

// Returns how many child windows the editor has put into the host's window, after running it for
// the given time.
int Vst3Host::showEditor (int milliseconds)
{
    Owned<IPlugView> view (instance->controller->createView (Vst::ViewType::kEditor));
    require (view != nullptr, "make its editor");
    require (view->isPlatformTypeSupported (kPlatformTypeX11EmbedWindowID) == kResultTrue, "use an X11 window");

    ViewRect size;
    require (view->getSize (&size) == kResultOk && size.getWidth() > 0 && size.getHeight() > 0, "give its size");

    // As hosts do, keep Xlib from ending the process over a request about a window that has just closed; the
    // plug-in's own connection to the server relies on that too.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    auto* display = XOpenDisplay (nullptr);
    require (display != nullptr, "find a screen");
    const auto window =
        XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, static_cast<unsigned> (size.getWidth()),
                             static_cast<unsigned> (size.getHeight()), 0, 0, 0);
    XMapWindow (display, window);
    // Makes sure that the server has the window before the plug-in uses its id over another
    // connection.
    XSync (display, False);

    Frame frame;
    view->setFrame (&frame);
    // A refusal is remembered and not thrown at once, so that the view, the window and the display
    // are cleaned up before the last require().
    const auto attached = view->attached (reinterpret_cast<void*> (window), kPlatformTypeX11EmbedWindowID) == kResultOk;
    frame.run (milliseconds);

    Window root, parent, *children = nullptr;
    unsigned numChildren = 0;
    // Has to come before removed(), while the editor is still in the window; it lists direct
    // children only.
    XQueryTree (display, window, &root, &parent, &children, &numChildren);
    XFree (children);

    if (attached)
        view->removed();

    view->setFrame (nullptr);
    // The view is declared before the frame and would otherwise outlive it. Releasing it here lets
    // it unregister its handlers while the run loop exists, and the short run after it serves any
    // that are still registered.
    view.reset();
    frame.run (100);

    XDestroyWindow (display, window);
    XCloseDisplay (display);
    require (attached, "open its editor");
    return static_cast<int> (numChildren);
}
#endif
