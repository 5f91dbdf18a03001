// Compiled by tests/check_compiles.cmake, once as it is and once with
// UTF8_LITERAL defined: a plain ASCII literal is a GBK text, a UTF-8 literal
// with a Chinese character is not and must stop the build.
#include "services/gbk_text.h"

std::size_t LengthOf(TextView text)
{
    return text.size();
}

std::size_t Caption()
{
#ifdef UTF8_LITERAL
    return LengthOf("换题");
#else
    return LengthOf("N") + LengthOf("") + LengthOf("\r\n");
#endif
}
