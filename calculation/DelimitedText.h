#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

// Rows of comma-, semicolon- or tab-separated text, read from a source of bytes a chunk at a
// time: only the row at hand is held, so a file of any length takes the memory of its longest
// row. The separator is the one of tab, semicolon and comma (outside quotes) that gives the
// most of the first twenty lines the same number of fields, preferred in that order on a tie,
// so a title line above the names does not decide it. Fields follow RFC 4180: a quoted field may
// hold separators, line breaks and doubled quotes. Lines end in LF or CRLF (or a lone CR); a UTF-8
// byte-order mark is passed over. Lines with nothing on them are no rows.

// Fills buffer with up to size bytes and returns how many; 0 at the end.
using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

struct DelimitedTextError : std::runtime_error
{
    enum class Kind
    {
        ZeroByte, // a NUL byte: not text
        NotUtf8, // bytes that are not UTF-8
        QuoteNotClosed, // a quoted field runs to the end of the file
        AfterQuote, // something other than a separator or line end after a closing quote
        RowTooLong, // a row past kMaxRowBytes or kMaxFields
    };

    DelimitedTextError(Kind kind, long line, long column, std::uint64_t offset);

    Kind kind;
    long line; // of the file, from 1
    long column; // field of that row, from 1
    std::uint64_t offset; // bytes from the start of the file
};

class DelimitedText
{
public:
    // A row longer than this is no table of scores (a thousand items take some 30 KB).
    static constexpr std::size_t kMaxRowBytes = std::size_t(16) << 20;
    static constexpr long kMaxFields = 100000;

    explicit DelimitedText(ByteSource source, std::size_t chunk = std::size_t(1) << 16);

    // The next row's fields, quotes taken off; they stay valid until the next call. False at
    // the end. Throws DelimitedTextError.
    bool next(std::vector<std::string_view>& fields);

    // The file's line where the last row's field begins (from 1).
    const std::vector<long>& fieldLines() const { return m_fieldLines; }
    long rowLine() const { return m_rowLine; }

    char separator(); // reads ahead to the first line when needed
    // With a semicolon or a tab between fields, a comma may be the decimal point.
    bool decimalComma() { return separator() != ','; }

    std::uint64_t bytesRead() const { return m_bytesRead; }

private:
    bool fill(); // more bytes after the held ones; false at the end of the source
    void start();
    bool scanRow(std::size_t& rowEnd, std::size_t& after);
    void splitRow(std::size_t rowEnd, std::vector<std::string_view>& fields);

    ByteSource m_source;
    std::size_t m_chunk;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0; // first byte not yet taken
    std::size_t m_end = 0; // past the last byte held
    bool m_sourceDone = false;
    bool m_started = false;
    char m_separator = 0;
    long m_line = 1; // line at m_begin
    long m_rowLine = 0;
    std::uint64_t m_offset = 0; // file offset of m_buffer[0]
    std::uint64_t m_bytesRead = 0;
    std::size_t m_next = 0; // where the row after the one handed out begins
    long m_nextLine = 1;
    // The scan of the row at m_begin, kept across refills of the buffer.
    std::size_t m_scanned = 0; // bytes from m_begin
    long m_scanLines = 0; // line breaks inside quotes
    long m_scanField = 1;
    bool m_inQuotes = false;
    bool m_justClosed = false;
    bool m_fieldStart = true;
    int m_utf8Pending = 0; // continuation bytes still due
    std::uint64_t m_utf8Lead = 0; // file offset of their lead byte
    unsigned char m_utf8Low = 0x80, m_utf8High = 0xBF; // range of the next continuation byte
    std::vector<long> m_fieldLines;
    std::array<bool, 256> m_special{};
};
