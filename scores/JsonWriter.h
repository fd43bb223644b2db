#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// JSON written in the order it is given, as a script reading the output expects its keys;
// QJsonObject would sort them. Numbers are written unrounded in their shortest form that reads
// back as the same double, whatever the C locale; a value that is not finite, or absent, is
// null. Objects and arrays are indented by two spaces, one member or element to a line.
class JsonWriter
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the object being written.
    void key(std::string_view name);

    void value(double number);
    void value(std::optional<double> number);
    void value(long number);
    void value(bool truth);
    void value(const char*) = delete; // not as a bool: text is a QString
    void value(const QString& text);
    void null();

    // What has been written, UTF-8, ending in a line break once the outermost value is closed.
    const std::string& text() const { return m_text; }

    // A number as written here: "0.7355", "1e-05", "-3"; "null" for infinity and NaN.
    static std::string number(double value);

private:
    void beforeValue();
    void writeString(const QString& text);
    void close(char bracket);
    void newLine();

    std::string m_text;
    std::vector<bool> m_empty; // per open object or array: nothing in it yet
    bool m_afterKey = false;
};
