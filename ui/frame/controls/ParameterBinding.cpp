#include "ui/frame/controls/ParameterBinding.h"

#include "core/parameters/ParameterManager.h"
#include "ui/frame/EditorInterface.h"

ParameterBinding::ParameterBinding (OMB_EditorInterface& editor, ParameterId id, Callback onChange)
    : parameter (editor.getParameterManager().getParameter (id)), callback (std::move (onChange))
{
    parameter.addParameterListener (this);
}

ParameterBinding::~ParameterBinding()
{
    parameter.removeParameterListener (this);
    endGesture();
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
