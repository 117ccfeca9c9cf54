#pragma once

/** The keys of the user's options, as the settings file spells them. */
namespace Setting
{
// Sound
constexpr auto resetPhase = "resetPhase_enabled";
constexpr auto legacySampleRate = "legacySampleRate_enabled";
constexpr auto applyBlueEnvelopeToSampler = "apply_blue_env_sampler";
constexpr auto bypassBlueEnvelopeForSampler = "bypass_blue_env_sampler";
constexpr auto crossfadeToSampleStart = "crossfade_to_sample_start";
constexpr auto resetEnvelopeToZero = "reset_adsr_to_zero";
constexpr auto samplePreview = "sample_preview_enabled";

// Playing
constexpr auto velocity = "velocity_enabled";
constexpr auto fruityLoopsMode = "fruity_loops_mode";
constexpr auto fruityLoopsModeChecked = "fl_mode_auto_checked";
constexpr auto retriggerMode = "retrigg_mode";
constexpr auto pitchBendRange = "pitch_bend_range"; ///< Normalised.

// Dovix
constexpr auto dovixMode = "dovix_mode";
constexpr auto dovixWrap = "dovix_wrap_on";
constexpr auto dovixGlide = "dovix_glide_on";
constexpr auto dovix2 = "dovix2_enabled";
constexpr auto dovix2LockToSynth = "dovix2_lock_to_synth";
constexpr auto dovix2OptimisePhase = "dovix2_optimise_phase";
constexpr auto dovix2AboveC3 = "dovix2_above_c3";

// Editor
constexpr auto helpTips = "helptooltip_enabled";
constexpr auto zoomFactor = "interface_zoom_factor";
constexpr auto spectrum = "spectrum_setting"; ///< A SpectrumResolution.
constexpr auto peakMetering = "mag_level_metering";
constexpr auto openGlDisabled = "opengl_disabled";
} // namespace Setting

/** The keys of what the editor remembers from one opening to the next, but not across restarts. */
namespace RunTimeSetting
{
constexpr auto soundTab = "soundpanel_subpanel";
constexpr auto envelopeTab = "oscillatorpanel_envelopepanel";
} // namespace RunTimeSetting

enum class SpectrumResolution
{
    off = 1,
    low = 2,
    medium = 3,
    high = 4
};
