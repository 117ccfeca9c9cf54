#pragma once

#include "ui/frame/Mixins.h"
#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/style/DerivedLookAndFeels.h"
#include "ui/frame/style/HelpTipClient.h"

/** Shows and sets a choice parameter. The owner adds the items, with the choice plus 1 as their id, and the look. */
class OMB_ParameterComboBox : public juce::ComboBox, public HelpTipClient
{
public:
    OMB_ParameterComboBox (OMB_EditorInterface&, ParameterId, HelpTip = HelpTip::none);

    /** For after the items have been added. A choice that has no item leaves the box blank. */
    void showCurrentChoice() { binding.refresh(); }

protected:
    static constexpr int firstItemId = 1;

private:
    void lookAndFeelChanged() override;

    ParameterBinding binding;
};

/** The same with a list of texts and a look of its own, which dims with its module. */
class OMB_FadingParameterComboBox : public OMB_ParameterComboBox, public OMB_FadingComponent
{
public:
    OMB_FadingParameterComboBox (OMB_EditorInterface&, ParameterId, const juce::StringArray& items,
                                 HelpTip = HelpTip::none);
    ~OMB_FadingParameterComboBox() override;

private:
    void fadeChanged() override { repaint(); }
    void paint (juce::Graphics&) override;

    OMB_FadingComboboxLnf listLook;
    const Icon arrow;
};
