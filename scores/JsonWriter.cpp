/*
 * Builds JSON text in m_text as calls arrive, with no tree held in memory. Each begin call pushes
 * one entry onto m_empty and the matching end call pops it, so the stack's depth sets the
 * indentation. beforeValue places the comma and line break for every key and value. key sets
 * m_afterKey so the value that follows stays on the key's line. Example: beginObject, key("a"),
 * value(1L), endObject gives "{\n  \"a\": 1\n}\n".
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <system_error>

void JsonWriter::beginObject()
{
    beforeValue();
    m_text += '{';
    m_empty.push_back(true);
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_text += '[';
    m_empty.push_back(true);
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    writeString(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    m_text += ": ";
    m_afterKey = true;
}

void JsonWriter::value(double number)
{
    beforeValue();
    m_text += JsonWriter::number(number);
}

void JsonWriter::value(std::optional<double> number)
{
    if (number)
        value(*number);
    else
        null();
}

void JsonWriter::value(long number)
{
    beforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_text.append(buffer, result.ptr);
}

void JsonWriter::value(bool truth)
{
    beforeValue();
    m_text += truth ? "true" : "false";
}

void JsonWriter::value(const QString& text)
{
    beforeValue();
    writeString(text);
}

void JsonWriter::writeString(const QString& text)
{
    m_text += '"';
    // A lone surrogate becomes U+FFFD, so the output is always valid UTF-8.
    for (const char c : text.toStdString()) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of multibyte UTF-8 are negative as char and fall through to default, where the
        // unsigned byte is at least 0x80, so they are copied unchanged.
        switch (c) {
        case '"':
            m_text += "\\\"";
            break;
        case '\\':
            m_text += "\\\\";
            break;
        case '\n':
            m_text += "\\n";
            break;
        case '\r':
            m_text += "\\r";
            break;
        case '\t':
            m_text += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7f) {
                static constexpr char kHex[] = "0123456789abcdef";
                m_text += "\\u00";
                m_text += kHex[byte >> 4];
                m_text += kHex[byte & 0xf];
            } else {
                m_text += c;
            }
        }
    }
    m_text += '"';
}

void JsonWriter::null()
{
    beforeValue();
    m_text += "null";
}

std::string JsonWriter::number(double value)
{
    // to_chars would write "inf" or "nan", which JSON cannot hold.
    if (!std::isfinite(value))
        return "null";
    // The shortest text that reads back as the same double, never through the C locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void JsonWriter::beforeValue()
{
    // A member's value follows its key on the same line, with no comma and no new line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // The outermost value starts the text with no separator.
    if (m_empty.empty())
        return;
    // A comma goes only before the second and later entries.
    if (!m_empty.back())
        m_text += ',';
    m_empty.back() = false;
    newLine();
}

void JsonWriter::close(char bracket)
{
    // Needs an open object or array. An empty one closes right after its opening bracket, as "{}".
    // Otherwise the bracket goes on a new line, indented to the parent's depth because the pop
    // comes first.
    const bool empty = m_empty.back();
    m_empty.pop_back();
    if (!empty)
        newLine();
    m_text += bracket;
    if (m_empty.empty())
        m_text += '\n';
}

void JsonWriter::newLine()
{
    m_text += '\n';
    m_text.append(2 * m_empty.size(), ' ');
}
