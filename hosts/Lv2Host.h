#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

/** A small LV2 host on liblilv. It owes nothing to JUCE, so it meets a plug-in as other people's programs do.

    Use it from one thread. Whatever cannot be done throws std::runtime_error.
*/
class Lv2Host
{
public:
    /** Knows the plug-ins that are installed on the system. */
    Lv2Host();

    /** Knows only the plug-ins of one bundle. */
    explicit Lv2Host (const std::filesystem::path& bundle);

    ~Lv2Host();

private:
    friend class Lv2Plugin;
    struct World;
    std::unique_ptr<World> world;
};

/** One activated instance, with every port connected and every control at its default. Its host must outlive it. */
class Lv2Plugin
{
public:
    struct Parameter
    {
        std::string id; ///< The symbol of a control port, or the URI of a writable property.
        std::string label;
    };

    /** Who made the plug-in, as hosts show it. */
    struct Maker
    {
        std::string name, email, homepage;
    };

    using MidiMessage = std::array<std::uint8_t, 3>;

    Lv2Plugin (Lv2Host&, const std::string& uri, double sampleRate, int maxBlockSize);
    ~Lv2Plugin();

    std::vector<Parameter> getParameters() const;
    Maker getMaker() const;

    /** The names of the plug-in's presets, as a host lists them. */
    std::vector<std::string> getPresetNames() const;

    /** Takes effect at the start of the next block. */
    void setParameter (const std::string& id, float value);

    /** Queues a message for the next block. The offsets must not go backwards. */
    void sendMidi (int sampleOffset, MidiMessage);

    /** Processes one block, from the inputs to the outputs. */
    void run (int numSamples);

    int getNumInputs() const;
    int getNumOutputs() const;

    /** Each is as long as the largest block. */
    std::span<float> getInput (int channel);
    std::span<const float> getOutput (int channel) const;

    /** In samples, as reported by the last block. */
    int getLatency() const;

    /** As Turtle text, which is how a host keeps it in a project. */
    std::string saveState();
    void restoreState (const std::string&);

private:
    struct Instance;
    std::unique_ptr<Instance> instance;
};
