#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

/** A test of a built plug-in. The plug-in finds a copy of the installed library, whose first preset is a sample. */
class PluginTest : public testing::Test
{
protected:
    static constexpr int second = 48000;
    static constexpr int lowA = 33;
    static constexpr double lowAHertz = 55.0;

    PluginTest()
    {
        std::filesystem::copy (BRONTAL_INSTALLED_LIBRARY_PATH, library, std::filesystem::copy_options::recursive);
#ifdef _WIN32
        _wputenv_s (L"BRONTAL_LIBRARY", library.c_str());
#else
        setenv ("BRONTAL_LIBRARY", library.c_str(), 1);
#endif
    }

    ~PluginTest() override
    {
        std::error_code ignored;
        std::filesystem::remove_all (library, ignored);
    }

private:
    const std::filesystem::path library =
        std::filesystem::temp_directory_path() / ("brontal-host-" + std::to_string (std::random_device()()));
};
