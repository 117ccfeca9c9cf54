#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/** Loads one VST3 instrument through the format's own interfaces, with nothing of JUCE, and plays it at 48 kHz.

    Whatever the plug-in refuses is thrown as a std::runtime_error.
*/
class Vst3Host
{
public:
    struct Parameter
    {
        unsigned id;
        std::string title;
        std::string units; ///< As the parameter gave it when the plug-in was loaded: hosts read it only then.
        bool automatable;
    };

    /** Who made the plug-in, as the module's factory tells hosts. */
    struct Maker
    {
        std::string name, email, homepage;
    };

    /** Takes the module inside the bundle. */
    explicit Vst3Host (const std::filesystem::path& module);
    ~Vst3Host();

    std::vector<Parameter> getParameters() const;
    Maker getMaker() const;
    int getLatency() const;

    /** What the controller shows for a value, and the value that it reads from a text typed for it, in UTF-8. */
    std::string getText (unsigned parameterId, double normalised) const;
    double getValueForText (unsigned parameterId, const std::string& text) const;

    /** These take effect at the start of the next render. */
    void automate (unsigned parameterId, double normalised);
    void noteOn (int note);

    /** The left channel. */
    std::vector<float> render (int numSamples);

    std::string getState() const;
    void setState (const std::string&);

#ifdef __linux__
    /** Opens the editor in an X11 window of the host's, runs the plug-in's events and timers for that long, and closes
        it again. Answers how many windows the editor put into the host's. */
    int showEditor (int milliseconds);
#endif

private:
    struct Instance;
    std::unique_ptr<Instance> instance;
};
