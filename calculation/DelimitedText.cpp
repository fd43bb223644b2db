#include "DelimitedText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

DelimitedTextError::DelimitedTextError(Kind kind, long line, long column, std::uint64_t offset)
    : std::runtime_error("delimited text")
    , kind(kind)
    , line(line)
    , column(column)
    , offset(offset)
{ }

DelimitedText::DelimitedText(ByteSource source, std::size_t chunk)
    : m_source(std::move(source))
    , m_chunk(std::max<std::size_t>(chunk, 16))
{ }

bool DelimitedText::fill()
{
    if (m_sourceDone)
        return false;
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_offset += m_begin;
        m_end -= m_begin;
        m_next -= std::min(m_next, m_begin);
        m_begin = 0;
    }
    if (m_buffer.size() - m_end < m_chunk / 2) {
        if (m_end > kMaxRowBytes)
            throw DelimitedTextError(
                DelimitedTextError::Kind::RowTooLong, m_line, m_scanField, m_offset + m_end);
        m_buffer.resize(std::max(m_buffer.size() * 2, m_end + m_chunk));
    }
    const std::size_t got = m_source(m_buffer.data() + m_end, m_buffer.size() - m_end);
    if (got == 0) {
        m_sourceDone = true;
        return false;
    }
    m_end += got;
    m_bytesRead += got;
    return true;
}

void DelimitedText::start()
{
    m_started = true;
    while (m_end < 3 && fill()) { }
    if (m_end >= 3 && std::memcmp(m_buffer.data(), "\xEF\xBB\xBF", 3) == 0)
        m_begin = m_next = 3;
}

char DelimitedText::separator()
{
    if (m_separator)
        return m_separator;
    if (!m_started)
        start();
    // The separators outside quoted fields on each of the first lines. As the rows read them,
    // a quote opens a quoted field only at the field's start (after any separator that may be
    // the one) and a doubled quote inside stays inside; a quote within a plain field (5"
    // screen) is text. More than the first line is looked at, since a title line above the
    // names ("Survey, spring 2024") may hold another separator, or none.
    static constexpr char kCandidates[] = {'\t', ';', ','}; // preferred in this order on a tie
    static constexpr std::size_t kLines = 20;
    static constexpr std::size_t kLookAhead = std::size_t(1) << 20; // past the first line
    std::vector<std::array<long, 3>> lines;
    std::array<long, 3> line{};
    bool quoted = false, closing = false, fieldStart = true, content = false;
    std::size_t p = m_next;
    std::size_t firstLineEnd = 0;
    const auto endLine = [&] {
        lines.push_back(line);
        line = {};
        content = false;
        if (lines.size() == 1)
            firstLineEnd = p - m_next;
    };
    for (;;) {
        if (p == m_end) {
            // Enough once the first line is whole; a long first line is a row like others.
            if (!lines.empty()
                && (p - m_next > firstLineEnd + kLookAhead || p - m_begin > kMaxRowBytes / 2))
                break;
            const std::size_t held = p - m_begin;
            if (!fill())
                break;
            p = m_begin + held;
            continue;
        }
        const char c = m_buffer[p++];
        if (quoted) {
            if (closing) {
                closing = false;
                if (c == '"')
                    continue; // a doubled quote
                quoted = false; // the field's closing quote was the one before
            } else {
                if (c == '"')
                    closing = true;
                continue;
            }
        }
        if (c == '"' && fieldStart) {
            quoted = true;
            content = true;
            fieldStart = false;
        } else if (c == '\t' || c == ';' || c == ',') {
            ++line[c == '\t' ? 0 : c == ';' ? 1 : 2];
            content = true;
            fieldStart = true;
        } else if (c == '\n' || c == '\r') {
            if (content) {
                endLine();
                if (lines.size() == kLines)
                    break;
            }
            fieldStart = true;
        } else {
            content = true;
            fieldStart = false;
        }
    }
    if (content)
        lines.push_back(line);
    // The separator that gives the most lines the same number of fields (more than one).
    m_separator = ',';
    long best = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<long> counts;
        for (const auto& each : lines) {
            if (each[i] > 0)
                counts.push_back(each[i]);
        }
        std::sort(counts.begin(), counts.end());
        long most = 0;
        for (std::size_t a = 0, b = 0; a < counts.size(); a = b) {
            while (b < counts.size() && counts[b] == counts[a])
                ++b;
            most = std::max(most, long(b - a));
        }
        if (most > best) {
            best = most;
            m_separator = kCandidates[i];
        }
    }
    // The bytes the row scan must look at; all others only pass.
    m_special.fill(false);
    for (const char c : {'\0', '"', '\n', '\r', m_separator})
        m_special[static_cast<unsigned char>(c)] = true;
    for (std::size_t c = 0x80; c < 0x100; ++c)
        m_special[c] = true;
    return m_separator;
}

// Finds the end of the row at m_begin: rowEnd is where its last field ends, after where the
// next row begins. False when the source has nothing more.
bool DelimitedText::scanRow(std::size_t& rowEnd, std::size_t& after)
{
    using Kind = DelimitedTextError::Kind;
    const char separator = m_separator;
    for (;;) {
        std::size_t p = m_begin + m_scanned;
        const char* buffer = m_buffer.data();
        while (p < m_end) {
            // Most bytes are plain: past them at once.
            if (m_utf8Pending == 0 && !m_special[static_cast<unsigned char>(buffer[p])]) {
                while (++p < m_end && !m_special[static_cast<unsigned char>(buffer[p])]) { }
                m_fieldStart = m_justClosed = false;
                continue;
            }
            const auto c = static_cast<unsigned char>(buffer[p]);
            if (m_utf8Pending > 0) {
                if (c < m_utf8Low || c > m_utf8High)
                    throw DelimitedTextError(
                        Kind::NotUtf8, m_line + m_scanLines, m_scanField, m_utf8Lead);
                m_utf8Low = 0x80;
                m_utf8High = 0xBF;
                --m_utf8Pending;
                ++p;
                continue;
            }
            if (c >= 0x80) {
                // Lead bytes with the ranges that leave out overlong forms and surrogates.
                if (c >= 0xC2 && c <= 0xDF) {
                    m_utf8Pending = 1;
                } else if (c >= 0xE0 && c <= 0xEF) {
                    m_utf8Pending = 2;
                    if (c == 0xE0)
                        m_utf8Low = 0xA0;
                    else if (c == 0xED)
                        m_utf8High = 0x9F;
                } else if (c >= 0xF0 && c <= 0xF4) {
                    m_utf8Pending = 3;
                    if (c == 0xF0)
                        m_utf8Low = 0x90;
                    else if (c == 0xF4)
                        m_utf8High = 0x8F;
                } else {
                    throw DelimitedTextError(
                        Kind::NotUtf8, m_line + m_scanLines, m_scanField, m_offset + p);
                }
                m_utf8Lead = m_offset + p;
                m_fieldStart = m_justClosed = false;
                ++p;
                continue;
            }
            if (c == 0)
                throw DelimitedTextError(
                    Kind::ZeroByte, m_line + m_scanLines, m_scanField, m_offset + p);
            if (c == '\r' && p + 1 == m_end && !m_sourceDone)
                break; // a CR LF may be split between chunks
            if (c == '"') {
                if (m_inQuotes) {
                    m_inQuotes = false;
                    m_justClosed = true;
                } else if (m_fieldStart || m_justClosed) {
                    m_inQuotes = true;
                    m_justClosed = false;
                }
                m_fieldStart = false;
            } else if (c == '\n' || c == '\r') {
                const std::size_t length
                    = c == '\r' && p + 1 < m_end && buffer[p + 1] == '\n' ? 2 : 1;
                if (!m_inQuotes) {
                    rowEnd = p;
                    after = p + length;
                    return true;
                }
                ++m_scanLines;
                p += length;
                continue;
            } else if (c == static_cast<unsigned char>(separator) && !m_inQuotes) {
                m_fieldStart = true;
                m_justClosed = false;
                if (++m_scanField > kMaxFields)
                    throw DelimitedTextError(
                        Kind::RowTooLong, m_line + m_scanLines, m_scanField, m_offset + p);
            } else {
                m_fieldStart = m_justClosed = false;
            }
            ++p;
        }
        m_scanned = p - m_begin;
        if (!fill()) {
            if (m_scanned < m_end - m_begin)
                continue; // the lone CR held back above, now at the very end
            if (m_inQuotes)
                throw DelimitedTextError(
                    Kind::QuoteNotClosed, m_line, m_scanField, m_offset + m_end);
            if (m_utf8Pending > 0)
                throw DelimitedTextError(
                    Kind::NotUtf8, m_line + m_scanLines, m_scanField, m_utf8Lead);
            if (m_begin == m_end)
                return false;
            rowEnd = after = m_end;
            return true;
        }
    }
}

void DelimitedText::splitRow(std::size_t rowEnd, std::vector<std::string_view>& fields)
{
    char* buffer = m_buffer.data();
    const char separator = m_separator;
    std::size_t p = m_begin;
    long line = m_rowLine;
    for (;;) {
        m_fieldLines.push_back(line);
        if (p < rowEnd && buffer[p] == '"') {
            // Taken off in place: the text without its quotes is never longer.
            std::size_t write = ++p;
            const std::size_t first = write;
            while (p < rowEnd) {
                const char c = buffer[p];
                if (c == '"') {
                    if (p + 1 < rowEnd && buffer[p + 1] == '"') {
                        buffer[write++] = '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                if (c == '\n' || (c == '\r' && (p + 1 >= rowEnd || buffer[p + 1] != '\n')))
                    ++line;
                buffer[write++] = c;
                ++p;
            }
            fields.emplace_back(buffer + first, write - first);
            if (p < rowEnd && buffer[p] != separator)
                throw DelimitedTextError(DelimitedTextError::Kind::AfterQuote, line,
                    static_cast<long>(fields.size()), m_offset + p);
        } else {
            // Fields are short: a plain loop beats memchr's set-up.
            const std::size_t start = p;
            while (p < rowEnd && buffer[p] != separator)
                ++p;
            fields.emplace_back(buffer + start, p - start);
        }
        if (p >= rowEnd)
            return;
        ++p; // the separator
    }
}

bool DelimitedText::next(std::vector<std::string_view>& fields)
{
    fields.clear();
    m_fieldLines.clear();
    separator();
    for (;;) {
        m_begin = m_next;
        m_line = m_nextLine;
        m_scanned = 0;
        m_scanLines = 0;
        m_scanField = 1;
        m_inQuotes = m_justClosed = false;
        m_fieldStart = true;
        std::size_t rowEnd = 0, after = 0;
        if (!scanRow(rowEnd, after))
            return false;
        m_next = after;
        m_nextLine = m_line + m_scanLines + 1;
        if (rowEnd == m_begin)
            continue; // an empty line
        m_rowLine = m_line;
        splitRow(rowEnd, fields);
        return true;
    }
}
