#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's files of rules and its
// lists of fonts) on a thread of its own while the toolkit connects to the
// display. Neither needs the other and the window's first text needs
// both: on two cores they no longer take turns, and the window is mapped a
// few milliseconds sooner. Where the toolkit has no such configuration
// (Windows, the page) it does nothing.
class FontConfigurationReader
{
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader &) = delete;
    FontConfigurationReader &operator=(const FontConfigurationReader &) = delete;

    // Returns once the configuration is read; the toolkit then finds it read.
    void finish();

private:
    std::thread m_reading;
};
