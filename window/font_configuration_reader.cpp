#include "window/font_configuration_reader.h"

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationReader::FontConfigurationReader()
{
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    // The toolkit's first call finds the configuration this one made current.
    m_reading = std::thread([] { FcInit(); });
#endif
}

FontConfigurationReader::~FontConfigurationReader()
{
    finish();
}

void FontConfigurationReader::finish()
{
    if (m_reading.joinable())
        m_reading.join();
}
