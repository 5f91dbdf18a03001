#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

// Every text the program handles is a GBK (code page 936) byte string, while
// its source, its control names and its layouts are UTF-8. The two are told
// apart by type: a GBK text is a Text (owned) or a TextView (read), made only
// from GBK bytes (Gbk(...), ToText, ConcatText, a property read) or from a
// literal of plain ASCII, whose bytes are the same in both. A UTF-8 literal
// with a Chinese character where a GBK text goes does not compile; it goes
// through Gbk(...).

class TextView;

// A GBK text that its holder owns. The empty text stands for the absent text
// too, so "absent equals empty" holds by construction.
class Text
{
public:
    Text() = default;
    // A copy of the text read, for example Text("x") from a plain ASCII literal.
    explicit Text(TextView text);

    // Bytes that are GBK already: a service's result or a converter's output.
    static Text FromGbkBytes(std::string bytes)
    {
        Text text;
        text.m_bytes = std::move(bytes);
        return text;
    }

    const std::string &bytes() const { return m_bytes; }
    const char *data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }

    // Byte order, bytes compared as unsigned values.
    friend bool operator==(const Text &, const Text &) = default;
    friend std::strong_ordering operator<=>(const Text &, const Text &) = default;

private:
    std::string m_bytes;
};

// Called only when a literal given as a GBK text is not plain ASCII; being no
// constant expression, it stops the compilation there.
void TextLiteralMustBePlainAsciiOrGoThroughGbk();

// A GBK text to read, kept by the caller for the time of the call.
class TextView
{
public:
    constexpr TextView() = default;
    TextView(const Text &text) noexcept
        : m_bytes(text.bytes())
    {
    }
    // A literal such as "" or "N" or "\r\n": checked when compiled to hold
    // bytes below 0x80 only.
    template <std::size_t N>
    consteval TextView(const char (&ascii)[N])
        : m_bytes(ascii, N - 1)
    {
        for (std::size_t i = 0; i + 1 < N; ++i)
            if (static_cast<unsigned char>(ascii[i]) >= 0x80)
                TextLiteralMustBePlainAsciiOrGoThroughGbk();
    }

    // Bytes that are GBK already, such as a message built on the stack.
    static constexpr TextView FromGbkBytes(std::string_view bytes)
    {
        TextView view;
        view.m_bytes = bytes;
        return view;
    }

    constexpr std::string_view bytes() const { return m_bytes; }
    constexpr const char *data() const { return m_bytes.data(); }
    constexpr std::size_t size() const { return m_bytes.size(); }
    constexpr bool empty() const { return m_bytes.empty(); }

private:
    std::string_view m_bytes;
};

inline Text::Text(TextView text)
    : m_bytes(text.bytes())
{
}
