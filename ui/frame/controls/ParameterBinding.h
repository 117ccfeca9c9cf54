#pragma once

#include "core/parameters/Parameter.h"

class OMB_EditorInterface;
class OMB_ParameterManager;

/** Ties a control to a parameter for as long as it lives. Declare it after whatever its callback uses.

    A gesture that is still open when the binding goes is ended, so a host never sees a control held for ever.
*/
class ParameterBinding : private OMB_ParameterListener
{
public:
    struct Change
    {
        float normalised, real;
        bool animate; ///< False for a plain refresh.
    };

    using Callback = std::function<void (const Change&)>;

    /** The callback hears every change, the control's own included. It is not called from here. */
    ParameterBinding (OMB_EditorInterface&, ParameterId, Callback onChange = {});
    ~ParameterBinding() override;

    OMB_Parameter& getParameter() const noexcept { return parameter; }
    const OMB_ParameterInfo& getInfo() const noexcept { return parameter.info; }
    float getValue() const { return parameter.getValue(); }
    float getRealValue() const { return parameter.getRealValue(); }

    /** Sets the normalised value and tells the host. Outside a drag the change is a gesture of its own, because a host
        records and undoes only what happens within one. */
    void setValue (float normalised);
    void setRealValue (float real) { setValue (parameter.range.convertTo0to1 (real)); }
    void resetToDefault() { setValue (parameter.getDefaultValue()); }

    /** Brackets a drag for the host. Beginning twice, or ending without a beginning, does nothing. */
    void beginGesture();
    void endGesture();
    bool isInGesture() const noexcept { return inGesture; }

    /** Runs the callback with the current value, without animation. */
    void refresh();

private:
    void parameterValueChanged (float normalised, float real, ParameterId, bool animate) override;

    OMB_ParameterManager& manager;
    OMB_Parameter& parameter;
    const Callback callback;
    bool inGesture = false;

    JUCE_DECLARE_NON_COPYABLE (ParameterBinding)
};
