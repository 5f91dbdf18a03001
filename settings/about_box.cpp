/*
 * Builds the about note once, from fixed lines joined by CRLF and converted to GBK, and shows it
 * in a message box under a GBK title.
 */
#include "settings/about_box.h"

#include <string>

#include "services/gbk.h"
#include "window/message_box.h"
#include "window/window_layer.h"

namespace {

Text NoteInGbk()
{
    const std::string lines[] = {
        " 终于写完我的第一个完整的程序",
        "啦，或许还有很多的不足没有发现，",
        "但能力有限，希望大家多多指正！",
        "",
        "作者：林小算",
        "QQ:012345678",
        "邮箱：zorvik@example.org",
        "",
        std::string(43, ' ') + "2012.05.05",
    };
    std::string note;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        // Separators go only between lines, so the note neither starts nor ends with a line break.
        if (i > 0)
            note += "\r\n";
        note += lines[i];
    }
    return Gbk(note);
}

}  // namespace

Text AboutText()
{
    static const Text note = NoteInGbk();  // converted once
    return note;
}

void ShowAbout()
{
    static const Text title = Gbk("说明");
    ShowMessageBox(AboutText(), 0, title);
}
