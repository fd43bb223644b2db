#include "ScoreTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

std::string_view trimmedField(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isScoreDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number as written in a data file: sign, digits with one point (or comma), an
// exponent; nothing else around it. Infinity, NaN and hexadecimal are no scores.
bool readScore(std::string_view text, bool decimalComma, double& number)
{
    // Whole numbers of a few digits, nearly every score, without the general reading.
    if (text.size() <= 9) {
        long whole = 0;
        std::size_t i = 0;
        while (i < text.size() && isScoreDigit(text[i]))
            whole = whole * 10 + (text[i++] - '0');
        if (i == text.size() && i > 0) {
            number = static_cast<double>(whole);
            return true;
        }
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissa = i;
    std::size_t digits = 0;
    while (i < n && isScoreDigit(text[i]))
        ++i, ++digits;
    std::size_t point = std::string_view::npos;
    if (i < n && (text[i] == '.' || (decimalComma && text[i] == ','))) {
        point = i++;
        while (i < n && isScoreDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponent = i;
        while (i < n && isScoreDigit(text[i]))
            ++i;
        if (i == exponent)
            return false;
    }
    if (i != n)
        return false;
    // from_chars takes neither a plus sign nor a comma, and reads no locale.
    std::string plain;
    plain.reserve(n + 1);
    if (text[0] == '-')
        plain += '-';
    plain.append(text.substr(mantissa));
    if (point != std::string_view::npos)
        plain[point - mantissa + (text[0] == '-' ? 1 : 0)] = '.';
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), number);
    return result.ec == std::errc() && result.ptr == plain.data() + plain.size()
        && std::isfinite(number);
}

} // namespace

ScoreTableError::ScoreTableError(
    Kind kind, long line, long column, long count, long expected, std::string cell)
    : std::runtime_error("score table")
    , kind(kind)
    , line(line)
    , column(column)
    , count(count)
    , expected(expected)
    , cell(std::move(cell))
{ }

ScoreTable::ScoreTable(Options options)
    : m_options(std::move(options))
{
    if (m_options.names) {
        m_names = *m_options.names;
        m_width = m_names.size();
        m_kinds.assign(m_width, ColumnKind::Undecided);
        m_undecided = m_width;
        m_started = true;
    }
    if (m_options.kinds) {
        m_kinds = *m_options.kinds;
        m_undecided = static_cast<std::size_t>(
            std::count(m_kinds.begin(), m_kinds.end(), ColumnKind::Undecided));
    }
}

ScoreCell::Kind ScoreTable::classify(std::string_view field, bool decimalComma, double& number)
{
    const std::string_view text = trimmedField(field);
    if (text.empty() || text == "NA" || text == ".")
        return ScoreCell::Kind::Missing;
    return readScore(text, decimalComma, number) ? ScoreCell::Kind::Number : ScoreCell::Kind::Text;
}

void ScoreTable::addFields(
    const std::vector<std::string_view>& fields, const std::vector<long>& lines)
{
    const std::size_t n = fields.size();
    m_values.resize(n);
    m_cellKinds.resize(n);
    m_texts.resize(n);
    m_lines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        double number = kMissing;
        m_cellKinds[i] = classify(fields[i], m_options.decimalComma, number);
        m_values[i] = m_cellKinds[i] == ScoreCell::Kind::Number ? number : kMissing;
        m_texts[i] = trimmedField(fields[i]);
    }
    addRow(n > 0 ? lines[0] : 0);
}

void ScoreTable::addCells(const std::vector<ScoreCell>& cells, long line)
{
    const std::size_t n = cells.size();
    m_values.resize(n);
    m_cellKinds.resize(n);
    m_texts.resize(n);
    m_lines.assign(n, line);
    if (!m_started)
        m_numberTexts.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ScoreCell& cell = cells[i];
        double number = kMissing;
        ScoreCell::Kind kind = cell.kind;
        if (kind == ScoreCell::Kind::Number) {
            number = cell.number;
            if (std::isnan(number))
                kind = ScoreCell::Kind::Missing;
        } else if (kind == ScoreCell::Kind::Text) {
            kind = classify(cell.text, false, number);
        }
        m_cellKinds[i] = kind;
        m_values[i] = kind == ScoreCell::Kind::Number ? number : kMissing;
        m_texts[i] = trimmedField(cell.text);
        if (!m_started && cell.kind == ScoreCell::Kind::Number && kind == cell.kind) {
            // A number among names is named as written (shortest form, no locale).
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof digits, number);
            m_numberTexts[i].assign(digits, written.ptr);
            m_texts[i] = m_numberTexts[i];
        }
    }
    addRow(line);
}

void ScoreTable::takeHeader()
{
    m_names.assign(m_texts.begin(), m_texts.end());
}

void ScoreTable::addRow(long line)
{
    using Kind = ScoreTableError::Kind;
    std::size_t n = m_values.size();
    if (!m_started) {
        m_started = true;
        m_width = n;
        if (!m_options.kinds) {
            m_kinds.assign(m_width, ColumnKind::Undecided);
            m_undecided = m_width;
        } else if (m_kinds.size() != m_width) {
            throw ScoreTableError(
                Kind::Ragged, line, 0, static_cast<long>(n), static_cast<long>(m_kinds.size()));
        }
        const bool header = std::any_of(m_cellKinds.begin(), m_cellKinds.end(),
            [](ScoreCell::Kind kind) { return kind == ScoreCell::Kind::Text; });
        if (header) {
            takeHeader();
            return;
        }
        m_names.assign(m_width, std::string());
    }
    if (n != m_width) {
        bool fits = m_options.shortRows;
        for (std::size_t i = m_width; fits && i < n; ++i)
            fits = m_cellKinds[i] == ScoreCell::Kind::Missing;
        if (!fits)
            throw ScoreTableError(
                Kind::Ragged, line, 0, static_cast<long>(n), static_cast<long>(m_width));
        m_values.resize(m_width, kMissing);
        m_cellKinds.resize(m_width, ScoreCell::Kind::Missing);
        m_texts.resize(m_width);
        m_lines.resize(m_width, line);
        n = m_width;
    }
    ++m_persons;
    for (std::size_t i = 0; i < n; ++i) {
        const ScoreCell::Kind cell = m_cellKinds[i];
        if (cell == ScoreCell::Kind::Missing)
            continue;
        ColumnKind& kind = m_kinds[i];
        if (kind == ColumnKind::Undecided) {
            kind = cell == ScoreCell::Kind::Number ? ColumnKind::Item : ColumnKind::Text;
            --m_undecided;
        } else if (kind == ColumnKind::Item && cell == ScoreCell::Kind::Text) {
            throw ScoreTableError(Kind::NotAScore, m_lines[i], static_cast<long>(i + 1), 0, 0,
                std::string(m_texts[i]));
        } else if (kind == ColumnKind::Empty) {
            // Only a second pass meets a column the first found empty; it has no cells.
            throw ScoreTableError(
                Kind::Ragged, line, 0, static_cast<long>(n), static_cast<long>(m_width));
        }
    }
    if (m_overflow)
        return;
    if (m_undecided > 0) {
        if (m_pending.size() + m_width > std::max(m_options.pendingCells, m_width)) {
            m_overflow = true;
            m_pending.clear();
            m_pending.shrink_to_fit();
            return;
        }
        m_pending.insert(m_pending.end(), m_values.begin(), m_values.end());
        return;
    }
    if (!m_decided) {
        decide();
        for (std::size_t at = 0; at < m_pending.size(); at += m_width)
            gather(&m_pending[at]);
        m_pending.clear();
        m_pending.shrink_to_fit();
    }
    gather(m_values.data());
}

void ScoreTable::decide()
{
    using Kind = ScoreTableError::Kind;
    m_decided = true;
    m_items.clear();
    for (std::size_t i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds[i] == ColumnKind::Item)
            m_items.push_back(i);
    }
    if (m_items.size() > kMaxItems)
        throw ScoreTableError(Kind::TooManyItems, 0, 0, static_cast<long>(m_items.size()));
    if (m_options.only) {
        m_gathered = *m_options.only;
        for (const std::size_t item : m_gathered) {
            if (item >= m_items.size())
                throw ScoreTableError(Kind::NoSuchItem, 0, 0, static_cast<long>(item),
                    static_cast<long>(m_items.size()));
        }
    } else {
        m_gathered.resize(m_items.size());
        for (std::size_t i = 0; i < m_gathered.size(); ++i)
            m_gathered[i] = i;
    }
    m_moments = CoMoments(m_gathered.size());
    m_row.resize(m_gathered.size());
}

void ScoreTable::gather(const double* row)
{
    for (std::size_t i = 0; i < m_gathered.size(); ++i) {
        const double value = row[m_items[m_gathered[i]]];
        if (std::isnan(value))
            return;
        m_row[i] = value;
    }
    m_moments.add(m_row.data());
}

bool ScoreTable::finish()
{
    using Kind = ScoreTableError::Kind;
    if (!m_started || (m_persons == 0 && m_names.empty()))
        throw ScoreTableError(Kind::Empty);
    if (m_persons == 0)
        throw ScoreTableError(Kind::HeaderOnly);
    if (m_overflow) {
        // Columns still without a cell have none: the second pass knows them as empty.
        for (ColumnKind& kind : m_kinds) {
            if (kind == ColumnKind::Undecided)
                kind = ColumnKind::Empty;
        }
        return false;
    }
    if (!m_decided) {
        for (ColumnKind& kind : m_kinds) {
            if (kind == ColumnKind::Undecided)
                kind = ColumnKind::Empty;
        }
        m_undecided = 0;
        decide();
        for (std::size_t at = 0; at < m_pending.size(); at += m_width)
            gather(&m_pending[at]);
        m_pending.clear();
    }
    if (m_gathered.size() < 2)
        throw ScoreTableError(Kind::TooFewItems, 0, 0, static_cast<long>(m_gathered.size()));
    if (m_moments.count() < 3)
        throw ScoreTableError(Kind::TooFewComplete, 0, 0, m_moments.count(), m_persons);
    return true;
}
