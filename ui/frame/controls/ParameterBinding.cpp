/*
 * Links a control to a parameter in both directions. Values go out through the manager within a
 * gesture, and changes come back through the listener to the callback; a refresh sends the current
 * value down that same path. The inGesture flag tells whether a drag has a gesture open, and so
 * whether setValue must bracket its change itself.
 */
#include "ui/frame/controls/ParameterBinding.h"

#include "core/parameters/ParameterManager.h"
#include "ui/frame/EditorInterface.h"

ParameterBinding::ParameterBinding (OMB_EditorInterface& editor, ParameterId id, Callback onChange)
    : manager (editor.getParameterManager()), parameter (manager.getParameter (id)), callback (std::move (onChange))
{
    parameter.addParameterListener (this);
}

ParameterBinding::~ParameterBinding()
{
    // Unhooked first, so that ending the gesture cannot reach a callback whose owner is being
    // destroyed.
    parameter.removeParameterListener (this);
    endGesture();
}

void ParameterBinding::setValue (float normalised)
{
    const auto standsAlone = ! inGesture;

    if (standsAlone)
        parameter.beginChangeGesture();

    // Through the manager, which keeps the loop inside the sample when the loop is switched on.
    manager.setParameterValue (getInfo().index, normalised);

    if (standsAlone)
        parameter.endChangeGesture();
}

void ParameterBinding::beginGesture()
{
    if (! std::exchange (inGesture, true))
        parameter.beginChangeGesture();
}

void ParameterBinding::endGesture()
{
    if (std::exchange (inGesture, false))
        parameter.endChangeGesture();
}

void ParameterBinding::refresh()
{
    parameterValueChanged (getValue(), getRealValue(), getInfo().index, false);
}

void ParameterBinding::parameterValueChanged (float normalised, float real, ParameterId, bool animate)
{
    if (callback)
        callback ({ normalised, real, animate });
}
