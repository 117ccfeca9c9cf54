#pragma once

/** The grid that the whole interface is laid out on, in pixels before the zoom. */
namespace EditorSize
{
constexpr int width = 960;
constexpr int height = 700;
} // namespace EditorSize
