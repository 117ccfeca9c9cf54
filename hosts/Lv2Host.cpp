/*
 * Finds, instantiates and runs LV2 plug-ins through lilv. World holds what the plug-ins of one
 * host share: the lilv world, a cache of URI nodes and the table that maps URIs to numbers.
 * Instance gives the ports buffers that keep their addresses, and queues events in an atom
 * sequence. Between two blocks the caller fills the audio inputs, sets parameters and queues MIDI;
 * run() processes them and then starts an empty sequence. Control values live in one map, which
 * the ports, the parameters, the latency and the saved state share.
 */
#include "hosts/Lv2Host.h"

#include <lilv/lilv.h>
#include <lv2/atom/forge.h>
#include <lv2/atom/util.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/midi/midi.h>
#include <lv2/options/options.h>
#include <lv2/parameters/parameters.h>
#include <lv2/patch/patch.h>
#include <lv2/presets/presets.h>
#include <lv2/state/state.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>

namespace
{
constexpr std::uint32_t eventBufferBytes = 1 << 17;

// unique_ptr calls this only for a pointer that is not null, so a lilv call that returned nothing
// needs no special case.
template <auto release>
struct Releaser
{
    void operator() (auto* object) const { release (object); }
};

/** Something that lilv has made, with the function that frees it. */
template <typename Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

void require (bool condition, std::string_view complaint)
{
    if (! condition)
        throw std::runtime_error (std::string (complaint));
}
} // namespace

// Plug-ins get the address of this object through map and unmap, so it must stay in one place and
// outlive them.
struct Lv2Host::World
{
    ~World()
    {
        // The nodes were made from the lilv world, so they are freed before it.
        for (const auto& [uri, node] : nodes)
            lilv_node_free (node);

        lilv_world_free (lilv);
    }

    const LilvNode* getNode (const std::string& uri)
    {
        // A new key starts as null and is filled on first use. The cache keeps the node, so
        // callers must not free it.
        auto& node = nodes[uri];
        return node != nullptr ? node : node = lilv_new_uri (lilv, uri.c_str());
    }

    LV2_URID getId (const char* uri)
    {
        const std::scoped_lock guard (urisLock);
        const auto index = static_cast<std::size_t> (std::ranges::find (uris, uri) - uris.begin());

        if (index == uris.size())
            uris.emplace_back (uri);

        // Zero is no valid URID in LV2, so the numbers start at one: the first URI has index 0 and
        // gets 1. Nothing is removed from the list, so a number keeps its meaning.
        return static_cast<LV2_URID> (index + 1);
    }

    const char* getUri (LV2_URID id)
    {
        const std::scoped_lock guard (urisLock);
        return id >= 1 && id <= uris.size() ? uris[id - 1].c_str() : nullptr;
    }

    LilvWorld* const lilv = lilv_world_new();
    std::map<std::string, LilvNode*> nodes;

    std::mutex urisLock; ///< A plug-in may ask from any of its threads.
    // A deque leaves its strings in place when it grows, so the pointers that getUri() has given
    // out stay valid after the lock is released.
    std::deque<std::string> uris;

    LV2_URID_Map map { this, [] (void* self, const char* uri) { return static_cast<World*> (self)->getId (uri); } };
    LV2_URID_Unmap unmap { this, [] (void* self, LV2_URID id) { return static_cast<World*> (self)->getUri (id); } };
};

Lv2Host::Lv2Host() : world (std::make_unique<World>())
{
    lilv_world_load_all (world->lilv);
}

Lv2Host::Lv2Host (const std::filesystem::path& bundle) : world (std::make_unique<World>())
{
    // A bundle's URI ends in a slash.
    auto* uri = lilv_new_file_uri (world->lilv, nullptr, (std::filesystem::absolute (bundle) / "").c_str());
    lilv_world_load_bundle (world->lilv, uri);
    lilv_node_free (uri);
}

// Defined here, where World is complete, because unique_ptr needs the whole type to delete it.
Lv2Host::~Lv2Host() = default;

struct Lv2Plugin::Instance
{
    struct Control
    {
        const LilvPort* port;
        float value;
    };

    /** Holds an atom sequence, which must be aligned to 64 bits. */
    struct EventBuffer
    {
        LV2_Atom& getAtom() { return *reinterpret_cast<LV2_Atom*> (words.data()); }

        std::vector<std::uint64_t> words = std::vector<std::uint64_t> (eventBufferBytes / sizeof (std::uint64_t));
    };

    // The member initialisers have already built the features when the body hands them to the
    // plug-in. The forge needs its URIDs before clearEvents() writes with them, and the ports are
    // connected before the plug-in is activated.
    Instance (Lv2Host::World& hostWorld, const std::string& uri, double sampleRate, int maxBlockSize)
        : world (hostWorld),
          plugin (lilv_plugins_get_by_uri (lilv_world_get_all_plugins (world.lilv), world.getNode (uri))),
          blockSize (maxBlockSize), rate (static_cast<float> (sampleRate))
    {
        require (plugin != nullptr, "There is no plug-in " + uri);
        lilv = lilv_plugin_instantiate (plugin, sampleRate, features.data());
        require (lilv != nullptr, "Could not instantiate " + uri);

        connectPorts();
        lv2_atom_forge_init (&forge, &world.map);
        clearEvents();
        lilv_instance_activate (lilv);
    }

    ~Instance()
    {
        lilv_instance_deactivate (lilv);
        lilv_instance_free (lilv);
    }

    bool isA (const LilvPort* port, const char* type) const
    {
        return lilv_port_is_a (plugin, port, world.getNode (type));
    }

    void connectPorts()
    {
        std::vector<float> defaults (lilv_plugin_get_num_ports (plugin));
        lilv_plugin_get_port_ranges_float (plugin, nullptr, nullptr, defaults.data());

        for (std::uint32_t index = 0; index < defaults.size(); ++index)
        {
            // lilv reports NaN for a port that states no default, as audio ports usually do.
            const auto defaultValue = std::isnan (defaults[index]) ? 0.0f : defaults[index];
            lilv_instance_connect_port (lilv, index,
                                        makeBuffer (lilv_plugin_get_port_by_index (plugin, index), defaultValue));
        }
    }

    // Returns the address that the port keeps for the life of the instance. Adding to these deques
    // and to the map moves no element, so later ports do not disturb earlier ones. Atom ports of
    // the same direction share one buffer.
    void* makeBuffer (const LilvPort* port, float defaultValue)
    {
        const auto isInput = isA (port, LV2_CORE__InputPort);

        if (isA (port, LV2_CORE__AudioPort))
            return (isInput ? inputs : outputs).emplace_back (static_cast<std::size_t> (blockSize)).data();

        if (isA (port, LV2_ATOM__AtomPort))
            return &(isInput ? eventsIn : eventsOut).getAtom();

        auto& control = controls[lilv_node_as_string (lilv_port_get_symbol (plugin, port))];
        control = { port, defaultValue };
        return &control.value;
    }

    /** Starts an empty sequence for the next block, and offers the plug-in all the room for its own. */
    void clearEvents()
    {
        // The forge adds whatever is written to the size of each open frame, so the sequence is
        // complete after every event and needs no pop before the block runs. The frame is a member
        // because the forge keeps a pointer to it.
        lv2_atom_forge_set_buffer (&forge, reinterpret_cast<std::uint8_t*> (&eventsIn.getAtom()), eventBufferBytes);
        lv2_atom_forge_sequence_head (&forge, &sequence, 0);
        lastOffset = 0;

        // An output port starts as a Chunk whose size is the room for the body: 131072 bytes less
        // 8 for the header make 131064. The plug-in writes its own header over it, so this has to
        // be set again for each block.
        eventsOut.getAtom() = { eventBufferBytes - sizeof (LV2_Atom), forge.Chunk };
    }

    void beginEvent (int sampleOffset)
    {
        // After an event at 64, another at 64 is accepted but one at 63 throws. Each block starts
        // from 0, so a negative offset throws too.
        require (sampleOffset >= lastOffset, "Events must be queued in the order of their offsets");
        // The forge returns 0 when the time stamp no longer fits in the buffer.
        require (lv2_atom_forge_frame_time (&forge, lastOffset = sampleOffset) != 0, "Too many events for one block");
    }

    // Queues a patch:Set object that carries the property's URID and a float. It reuses the last
    // offset, because a smaller one would break the order: after a MIDI message at 64, it is
    // stamped 64 as well.
    void sendProperty (const std::string& uri, float value)
    {
        LV2_Atom_Forge_Frame object;
        beginEvent (lastOffset);
        lv2_atom_forge_object (&forge, &object, 0, world.getId (LV2_PATCH__Set));
        lv2_atom_forge_key (&forge, world.getId (LV2_PATCH__property));
        lv2_atom_forge_urid (&forge, world.getId (uri.c_str()));
        lv2_atom_forge_key (&forge, world.getId (LV2_PATCH__value));
        lv2_atom_forge_float (&forge, value);
        // Closes the object but not the sequence, so the next event lands beside the object and
        // not inside it.
        lv2_atom_forge_pop (&forge, &object);
    }

    // lilv calls this for control ports while it gathers the state. The pointer leads into the
    // map, so it stays valid after the return.
    static const void* getPortValue (const char* symbol, void* self, std::uint32_t* size, std::uint32_t* type)
    {
        auto& owner = *static_cast<Instance*> (self);
        *size = sizeof (float);
        *type = owner.forge.Float;
        return &owner.controls.at (symbol).value;
    }

    static void setPortValue (const char* symbol, void* self, const void* value, std::uint32_t, std::uint32_t type)
    {
        auto& owner = *static_cast<Instance*> (self);

        // Values of another type and unknown symbols are passed over. The test also keeps
        // operator[] from adding a control that has no port.
        if (type == owner.forge.Float && owner.controls.contains (symbol))
            std::memcpy (&owner.controls[symbol].value, value, sizeof (float));
    }

    // The option holds the address of the value and not a copy, so the value must live as long as
    // the option: hence members are passed, never temporaries.
    template <typename Value>
    LV2_Options_Option makeOption (const char* key, const char* type, const Value& value)
    {
        return { LV2_OPTIONS_INSTANCE, 0, world.getId (key), sizeof value, world.getId (type), &value };
    }

    // The order of declaration matters from here on: the initialisers further down take URIDs from
    // world, and the options point at the block sizes and the rate.
    Lv2Host::World& world;
    const LilvPlugin* const plugin;
    const std::int32_t smallestBlockSize = 0, blockSize;
    const float rate;

    // Both lists end in an empty element.
    std::array<LV2_Options_Option, 4> options { makeOption (LV2_BUF_SIZE__minBlockLength, LV2_ATOM__Int,
                                                            smallestBlockSize),
                                                makeOption (LV2_BUF_SIZE__maxBlockLength, LV2_ATOM__Int, blockSize),
                                                makeOption (LV2_PARAMETERS__sampleRate, LV2_ATOM__Float, rate) };
    const LV2_Feature mapFeature { LV2_URID__map, &world.map }, unmapFeature { LV2_URID__unmap, &world.unmap },
        optionsFeature { LV2_OPTIONS__options, options.data() },
        boundedFeature { LV2_BUF_SIZE__boundedBlockLength, nullptr };
    const std::array<const LV2_Feature*, 5> features { &mapFeature, &unmapFeature, &optionsFeature, &boundedFeature };

    LilvInstance* lilv = nullptr;
    std::deque<std::vector<float>> inputs, outputs;
    std::map<std::string, Control> controls;

    EventBuffer eventsIn, eventsOut;
    LV2_Atom_Forge forge {};
    LV2_Atom_Forge_Frame sequence {};
    const LV2_URID midiEvent = world.getId (LV2_MIDI__MidiEvent);
    int lastOffset = 0;
};

Lv2Plugin::Lv2Plugin (Lv2Host& host, const std::string& uri, double sampleRate, int maxBlockSize)
    : instance (std::make_unique<Instance> (*host.world, uri, sampleRate, maxBlockSize))
{
}

Lv2Plugin::~Lv2Plugin() = default;

// Control inputs come first, sorted by symbol as the map keeps them, and the writable properties
// follow. Output controls are in the same map and are left out.
std::vector<Lv2Plugin::Parameter> Lv2Plugin::getParameters() const
{
    using Node = Owned<LilvNode, lilv_node_free>;
    // The text belongs to the node. A temporary Node lives to the end of the full expression, by
    // which time the Parameter has copied the text.
    const auto toText = [] (const Node& node) { return node != nullptr ? lilv_node_as_string (node.get()) : ""; };

    auto& world = instance->world;
    std::vector<Parameter> parameters;

    for (const auto& [symbol, control] : instance->controls)
        if (instance->isA (control.port, LV2_CORE__InputPort))
            parameters.push_back ({ symbol, toText (Node (lilv_port_get_name (instance->plugin, control.port))) });

    const Owned<LilvNodes, lilv_nodes_free> properties (
        lilv_plugin_get_value (instance->plugin, world.getNode (LV2_PATCH__writable)));

    LILV_FOREACH (nodes, position, properties.get())
    {
        const auto* property = lilv_nodes_get (properties.get(), position);
        const Node label (lilv_world_get (world.lilv, property, world.getNode (LILV_NS_RDFS "label"), nullptr));
        parameters.push_back ({ lilv_node_as_uri (property), toText (label) });
    }

    return parameters;
}

// An id that is no port symbol is taken for a property's URI and travels as an event, while a
// control is written straight into the float that its port reads.
void Lv2Plugin::setParameter (const std::string& id, float value)
{
    if (instance->controls.contains (id))
        instance->controls[id].value = value;
    else
        instance->sendProperty (id, value);
}

void Lv2Plugin::sendMidi (int sampleOffset, MidiMessage message)
{
    instance->beginEvent (sampleOffset);
    // The event takes 24 bytes: 8 for the time, 8 for the atom header and 3 for the message, which
    // the write below pads to 8. The padding keeps the next event aligned.
    lv2_atom_forge_atom (&instance->forge, sizeof message, instance->midiEvent);
    lv2_atom_forge_write (&instance->forge, message.data(), sizeof message);
}

void Lv2Plugin::run (int numSamples)
{
    require (numSamples >= 0 && numSamples <= instance->blockSize, "The block is larger than was promised");
    lilv_instance_run (instance->lilv, static_cast<std::uint32_t> (numSamples));
    // Events that stayed in the buffer would reach the plug-in again in the next block. This also
    // discards the events that the plug-in has sent.
    instance->clearEvents();
}

int Lv2Plugin::getNumInputs() const
{
    return static_cast<int> (instance->inputs.size());
}

int Lv2Plugin::getNumOutputs() const
{
    return static_cast<int> (instance->outputs.size());
}

std::span<float> Lv2Plugin::getInput (int channel)
{
    return instance->inputs.at (static_cast<std::size_t> (channel));
}

std::span<const float> Lv2Plugin::getOutput (int channel) const
{
    return instance->outputs.at (static_cast<std::size_t> (channel));
}

Lv2Plugin::Maker Lv2Plugin::getMaker() const
{
    using Node = Owned<LilvNode, lilv_node_free>;
    const auto toText = [] (const Node& node) { return node != nullptr ? lilv_node_as_string (node.get()) : ""; };
    const auto* plugin = instance->plugin;

    return { toText (Node (lilv_plugin_get_author_name (plugin))),
             toText (Node (lilv_plugin_get_author_email (plugin))),
             toText (Node (lilv_plugin_get_author_homepage (plugin))) };
}

std::vector<std::string> Lv2Plugin::getPresetNames() const
{
    auto& world = instance->world;
    const Owned<LilvNodes, lilv_nodes_free> presets (
        lilv_plugin_get_related (instance->plugin, world.getNode (LV2_PRESETS__Preset)));
    std::vector<std::string> names;

    LILV_FOREACH (nodes, position, presets.get())
    {
        // A preset may describe itself in a file of its own, which hosts read before they list it.
        const auto* preset = lilv_nodes_get (presets.get(), position);
        lilv_world_load_resource (world.lilv, preset);

        const Owned<LilvNode, lilv_node_free> label (
            lilv_world_get (world.lilv, preset, world.getNode (LILV_NS_RDFS "label"), nullptr));
        // A preset without a label still gets an entry, an empty one.
        names.emplace_back (label != nullptr ? lilv_node_as_string (label.get()) : "");
    }

    return names;
}

int Lv2Plugin::getLatency() const
{
    // The lookup gives the same port object that the controls hold, so comparing pointers finds
    // it. Without a latency port it gives null, which matches no control, and the result is 0.
    // Before the first run the value is the port's default.
    const auto* port = lilv_plugin_get_port_by_designation (
        instance->plugin, instance->world.getNode (LV2_CORE__OutputPort), instance->world.getNode (LV2_CORE__latency));

    for (const auto& [symbol, control] : instance->controls)
        if (control.port == port)
            return static_cast<int> (control.value);

    return 0;
}

std::string Lv2Plugin::saveState()
{
    auto& world = instance->world;

    // The port values come from getPortValue(), and the plug-in adds its own through its state
    // interface. The four nulls stand for folders, as no files are kept with the state.
    const Owned<LilvState, lilv_state_free> state (lilv_state_new_from_instance (
        instance->plugin, instance->lilv, &world.map, nullptr, nullptr, nullptr, nullptr, Instance::getPortValue,
        instance.get(), LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE, instance->features.data()));
    require (state != nullptr, "The plug-in gave no state");

    // lilv allocates the text, so lilv_free releases it, after the returned string has copied it.
    const Owned<char, lilv_free> text (
        lilv_state_to_string (world.lilv, &world.map, &world.unmap, state.get(), "urn:brontal:state", nullptr));
    require (text != nullptr, "The state could not be written");
    return text.get();
}

void Lv2Plugin::restoreState (const std::string& text)
{
    auto& world = instance->world;

    const Owned<LilvState, lilv_state_free> state (lilv_state_new_from_string (world.lilv, &world.map, text.c_str()));
    require (state != nullptr, "The state could not be read");
    // Port values come back through setPortValue() into the connected floats, where the next run()
    // finds them. The plug-in takes the rest through its state interface.
    lilv_state_restore (state.get(), instance->lilv, Instance::setPortValue, instance.get(), 0,
                        instance->features.data());
}
