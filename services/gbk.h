#pragma once

#include <QString>

#include <string_view>

#include "services/text.h"

// The one place where GBK bytes meet the toolkit's strings. A character that
// GBK cannot hold (an emoji pasted into a box) becomes "?".
QString ToQString(TextView gbk);
Text FromQString(const QString &text);

// The program's own texts are written in UTF-8 source; this turns one into
// the GBK text the program works with. Handlers convert their texts once.
Text Gbk(std::string_view utf8);
