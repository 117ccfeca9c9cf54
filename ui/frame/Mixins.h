#pragma once

/** A view that repaints itself from a timer, which the editor stops while an overlay covers the instrument. */
class OMB_Component
{
public:
    virtual ~OMB_Component() = default;

    virtual void resumeUpdates() {}
    virtual void pauseUpdates() {}
};

/** A control that dims while its module is switched off. */
class OMB_FadingComponent
{
public:
    virtual ~OMB_FadingComponent() = default;

    /** From 0, shown, to 1, faded. */
    void setFade (float newFade)
    {
        fade = newFade;
        fadeChanged();
    }

    float getFade() const noexcept { return fade; }

protected:
    virtual void fadeChanged() = 0;

private:
    float fade = 0.0f;
};
