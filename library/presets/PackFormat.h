#pragma once

/** A pack is a ZIP file of one bank's files, the samples that its presets use, and a manifest of their records. */
namespace PackFormat
{
constexpr const char* extension = ".brontpack";
constexpr const char* largeExtension = ".brontxlpack"; ///< Imported, but never written.

constexpr const char* manifestName = "brontal-pack.xml";
constexpr const char* manifestRoot = "brontal_pack";
constexpr const char* bankAttribute = "name";
constexpr const char* sampleElement = "sample";
} // namespace PackFormat
