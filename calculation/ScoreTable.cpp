#include "ScoreTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kDistinctLooked = 1024;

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

bool isMissingText(std::string_view text)
{
    // What statistics programs and spreadsheets write for a missing answer or a failed formula.
    static constexpr std::string_view kMissing[]
        = {"NA", "N/A", "na", "NaN", ".", "-", "#NULL!", "#N/A", "#DIV/0!", "#VALUE!", "#REF!",
            "#NAME?", "#NUM!", "#N/A!", "#NULL", "#SPILL!", "#CALC!", "#GETTING_DATA", "Err:502",
            "Err:503", "Err:504", "Err:508", "Err:511", "Err:522", "Err:523"};
    return std::find(std::begin(kMissing), std::end(kMissing), text) != std::end(kMissing);
}

// 2024-03-01, 1.3.2024, 03/01/24, with or without a time after it.
bool looksLikeDate(std::string_view text)
{
    std::size_t i = 0;
    int parts = 0;
    char separator = 0;
    while (parts < 3) {
        const std::size_t start = i;
        while (i < text.size() && isScoreDigit(text[i]))
            ++i;
        const std::size_t digits = i - start;
        if (digits == 0 || digits > 4)
            return false;
        ++parts;
        if (parts == 3)
            break;
        if (i >= text.size() || (text[i] != '-' && text[i] != '/' && text[i] != '.'))
            return false;
        if (separator != 0 && text[i] != separator)
            return false;
        separator = text[i++];
    }
    return i == text.size() || text[i] == ' ' || text[i] == 'T';
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    const double above = *middle;
    return (*std::max_element(values.begin(), middle) + above) / 2;
}

} // namespace

namespace {

std::string lowered(const std::string& name)
{
    std::string lower;
    for (const char c : std::string_view(trimmedField(name)))
        lower += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return lower;
}

} // namespace

bool ScoreTable::isIdName(const std::string& name)
{
    const std::string lower = lowered(name);
    return lower == "id" || lower == "code";
}

bool ScoreTable::isPersonName(const std::string& name)
{
    // Coded as small whole numbers (1 female, 2 male; school years 1 to 5), these look like
    // items by their scores alone.
    static constexpr std::string_view kNames[] = {"gender", "sex", "age", "education", "edu",
        "geschlecht", "alter", "bildung", "sexe", "genre", "âge", "sexo", "edad", "género",
        "genero", "idade", "escolaridade", "性别", "年龄", "教育"};
    const std::string lower = lowered(name);
    return std::find(std::begin(kNames), std::end(kNames), lower) != std::end(kNames);
}

namespace {

bool isLeftOutNumbers(ScoreColumnKind kind)
{
    return kind == ScoreColumnKind::Id || kind == ScoreColumnKind::Decimals
        || kind == ScoreColumnKind::OffRange || kind == ScoreColumnKind::Total
        || kind == ScoreColumnKind::Person;
}

} // namespace

std::pair<double, double> ScoreColumnStats::core() const
{
    if (countsFull || counts.empty())
        return {lowest, highest};
    // Runs of values without a gap of three or more; the run with the most cells.
    std::vector<std::pair<double, long>> sorted = counts;
    std::sort(sorted.begin(), sorted.end());
    std::pair<double, double> best{sorted.front().first, sorted.front().first};
    long bestCells = -1;
    std::size_t from = 0;
    long cells = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > from && sorted[i].first - sorted[i - 1].first >= 3) {
            if (cells > bestCells)
                bestCells = cells, best = {sorted[from].first, sorted[i - 1].first};
            from = i;
            cells = 0;
        }
        cells += sorted[i].second;
    }
    if (cells > bestCells)
        best = {sorted[from].first, sorted.back().first};
    return best;
}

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
        m_started = true;
    }
    if (m_options.kinds)
        m_kinds = *m_options.kinds;
}

ScoreCell::Kind ScoreTable::classify(std::string_view field, bool decimalComma, double& number)
{
    // A single digit, most cells of most files, without a call.
    if (field.size() == 1 && isScoreDigit(field[0])) {
        number = field[0] - '0';
        return ScoreCell::Kind::Number;
    }
    const std::string_view text = trimmedField(field);
    if (text.empty())
        return ScoreCell::Kind::Missing;
    // No word for a missing answer reads as a number: the numbers, nearly every cell, first.
    if (readScore(text, decimalComma, number))
        return ScoreCell::Kind::Number;
    return isMissingText(text) ? ScoreCell::Kind::Missing : ScoreCell::Kind::Text;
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

void ScoreTable::count(std::size_t column, long line)
{
    ScoreColumnStats& stats = m_stats[column];
    const ScoreCell::Kind cell = m_cellKinds[column];
    if (cell == ScoreCell::Kind::Text) {
        if (stats.texts++ == 0) {
            stats.firstTextLine = m_lines.empty() ? line : m_lines[column];
            stats.firstText = std::string(m_texts[column]);
        }
        if (looksLikeDate(m_texts[column]))
            ++stats.dates;
        return;
    }
    if (cell != ScoreCell::Kind::Number)
        return;
    double& value = m_values[column];
    // A keyed column's codes were taken from its answers; its scores are no codes.
    const bool keyed = column < m_keyed.size() && m_keyed[column];
    if (!m_options.missingCodes.empty() && !keyed
        && std::find(m_options.missingCodes.begin(), m_options.missingCodes.end(), value)
            != m_options.missingCodes.end()) {
        ++stats.coded;
        value = kMissing;
        m_cellKinds[column] = ScoreCell::Kind::Missing;
        return;
    }
    countNumber(column, value, 1);
}

// A number of the column met cells times: its count among the values, the column's extremes,
// whether its numbers are whole, and whether one repeats.
void ScoreTable::countNumber(std::size_t column, double value, long cells)
{
    ScoreColumnStats& stats = m_stats[column];
    const bool first = stats.numbers == 0;
    stats.numbers += cells;
    stats.repeats = stats.repeats || cells > 1;
    if (!stats.countsFull) {
        // A value met before changes nothing but its count. The search looks at every value held
        // without stopping early: which of a few values a person gave is a coin toss the processor
        // cannot foresee, and a wrong guess per cell cost more than the comparisons.
        const std::size_t held = stats.counts.size();
        std::size_t found = held;
        for (std::size_t i = 0; i < held; ++i)
            found = stats.counts[i].first == value ? i : found;
        if (found != held) {
            stats.counts[found].second += cells;
            stats.repeats = true;
            return;
        }
        if (stats.counts.size() < ScoreColumnStats::kCountedValues) {
            stats.counts.emplace_back(value, cells);
        } else {
            stats.countsFull = true;
            if (!stats.repeats) {
                for (const auto& [counted, times] : stats.counts)
                    m_seen[column].insert(counted);
            }
            stats.counts.clear();
            stats.counts.shrink_to_fit();
        }
    }
    stats.lowest = first ? value : std::min(stats.lowest, value);
    stats.highest = first ? value : std::max(stats.highest, value);
    if (stats.whole && value != std::floor(value))
        stats.whole = false;
    if (stats.halves && 2 * value != std::floor(2 * value))
        stats.halves = false;
    // Past the counted values, repeats of whole numbers (an ID's) are looked for in a set of
    // bounded size, so that memory stays small however many columns: a column with that many
    // distinct numbers is no item either way.
    if (stats.countsFull && !stats.repeats && stats.whole) {
        std::unordered_set<double>& seen = m_seen[column];
        if (seen.size() < kDistinctLooked && !seen.insert(value).second) {
            stats.repeats = true;
            std::unordered_set<double>().swap(seen);
        }
    } else if (!m_seen[column].empty()) {
        std::unordered_set<double>().swap(m_seen[column]);
    }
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
    const bool first = m_firstRow;
    if (m_firstRow) {
        m_firstRow = false;
        if (m_kinds.size() != m_width)
            m_kinds.resize(m_width, ColumnKind::Undecided);
        m_stats.assign(m_width, ScoreColumnStats());
        m_smallScores.assign(m_width * kSmallScores, 0);
        m_seen.assign(m_width, {});
        resolveKey();
    }
    // Scored before anything looks at the cells: a keyed column is one of numbers from here.
    if (!m_options.key.empty())
        scoreKeyed();
    if (first) {
        if (m_options.kinds) {
            decide();
        } else {
            // The columns that start as numbers (or missing) may be items: their moments are
            // gathered while the rest is read, so that most files are read once.
            for (std::size_t i = 0; i < n; ++i) {
                if (m_cellKinds[i] != ScoreCell::Kind::Text)
                    m_candidates.push_back(i);
            }
            m_gatherCandidates = m_candidates.size() <= kMaxItems;
            if (m_gatherCandidates) {
                m_candidateMoments = CoMoments(m_candidates.size());
                m_row.resize(m_candidates.size());
            }
        }
    }
    ++m_persons;
    const bool noCodes = m_options.missingCodes.empty();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_cellKinds[i] == ScoreCell::Kind::Missing)
            continue;
        // Nearly every cell of an item is a small whole score: counted here, folded into the
        // column's statistics at the end (foldSmallScores()).
        if (m_cellKinds[i] == ScoreCell::Kind::Number && noCodes) {
            const double value = m_values[i];
            if (value >= 0 && value < double(kSmallScores)) {
                const auto whole = static_cast<std::size_t>(value);
                if (double(whole) == value) {
                    ++m_smallScores[i * kSmallScores + whole];
                    continue;
                }
            }
        }
        if (m_options.kinds && m_kinds[i] == ColumnKind::Empty) {
            // Only a second pass meets a column the first found empty; it has no cells.
            throw ScoreTableError(
                Kind::Ragged, line, 0, static_cast<long>(n), static_cast<long>(m_width));
        }
        count(i, line);
    }
    if (m_options.kinds) {
        gather(m_values.data());
        return;
    }
    if (!m_gatherCandidates)
        return;
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const double value = m_values[m_candidates[i]];
        if (std::isnan(value))
            return;
        m_row[i] = value;
    }
    m_candidateMoments.add(m_row.data());
    double total = 0;
    for (const double value : m_row)
        total += value;
    m_candidateTotals.add(total);
}

namespace {

bool sameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
        return lower(x) == lower(y);
    });
}

} // namespace

// The key's items as columns, once the names are known (the first row of scores).
void ScoreTable::resolveKey()
{
    using Kind = ScoreTableError::Kind;
    m_keyed.assign(m_width, false);
    m_keyTexts.assign(m_width, std::string());
    m_keyNumbers.assign(m_width, std::nullopt);
    if (m_options.key.empty())
        return;
    const auto take = [&](std::size_t column, const std::string& answer) {
        m_keyed[column] = true;
        const std::string_view text = trimmedField(answer);
        m_keyTexts[column] = std::string(text);
        double number = 0;
        if (readScore(text, m_options.decimalComma, number))
            m_keyNumbers[column] = number;
    };
    const bool byPosition = std::all_of(m_options.key.begin(), m_options.key.end(),
        [](const ScoreKeyAnswer& answer) { return answer.item.empty(); });
    if (byPosition) {
        std::vector<std::size_t> columns;
        for (std::size_t c = 0; c < m_width; ++c) {
            if (!isIdName(m_names[c]) && !isPersonName(m_names[c]))
                columns.push_back(c);
        }
        if (columns.size() != m_options.key.size())
            throw ScoreTableError(Kind::KeyLength, 0, 0, static_cast<long>(m_options.key.size()),
                static_cast<long>(columns.size()));
        for (std::size_t i = 0; i < columns.size(); ++i)
            take(columns[i], m_options.key[i].answer);
        return;
    }
    for (const ScoreKeyAnswer& answer : m_options.key) {
        // A column without a name goes by the name reading gives it ("item 3").
        std::size_t column = 0;
        while (column < m_width && m_names[column] != answer.item
            && !(m_names[column].empty() && answer.item == "item " + std::to_string(column + 1)))
            ++column;
        if (column == m_width)
            throw ScoreTableError(Kind::KeyUnknownItem, 0, 0, 0, 0, answer.item);
        take(column, answer.answer);
    }
}

// The row's answers in the keyed columns as 1 (right) or 0; blank and declared codes missing.
void ScoreTable::scoreKeyed()
{
    for (std::size_t c = 0; c < m_keyed.size() && c < m_cellKinds.size(); ++c) {
        if (!m_keyed[c])
            continue;
        ScoreCell::Kind& kind = m_cellKinds[c];
        if (kind == ScoreCell::Kind::Missing)
            continue;
        bool right = false;
        if (kind == ScoreCell::Kind::Number) {
            const double value = m_values[c];
            if (std::find(m_options.missingCodes.begin(), m_options.missingCodes.end(), value)
                != m_options.missingCodes.end()) {
                ++m_stats[c].coded;
                kind = ScoreCell::Kind::Missing;
                m_values[c] = kMissing;
                continue;
            }
            right = m_keyNumbers[c] && *m_keyNumbers[c] == value;
        } else {
            right = !m_keyNumbers[c] && sameLetters(m_texts[c], m_keyTexts[c]);
        }
        kind = ScoreCell::Kind::Number;
        m_values[c] = right ? 1.0 : 0.0;
    }
}

// Whether each complete row's score in the column is the sum of some of the items: the
// least-squares fit of the column on the items takes each with a weight of 0 or 1, at least
// two with 1, and leaves neither a constant nor any variance.
bool ScoreTable::isTotal(std::size_t column, const std::vector<std::size_t>& items) const
{
    constexpr std::size_t kMostParts = 200;
    if (!m_gatherCandidates || m_candidateMoments.count() < 3)
        return false;
    const auto at = [&](std::size_t c) -> std::optional<std::size_t> {
        const auto found = std::find(m_candidates.begin(), m_candidates.end(), c);
        if (found == m_candidates.end())
            return std::nullopt;
        return std::size_t(found - m_candidates.begin());
    };
    const auto total = at(column);
    if (!total)
        return false;
    std::vector<std::size_t> parts;
    for (const std::size_t c : items) {
        if (const auto part = at(c); c != column && part)
            parts.push_back(*part);
    }
    const std::size_t k = parts.size();
    if (k < 2 || k > kMostParts)
        return false;
    const CoMoments& m = m_candidateMoments;
    const double totalVariance = m.covariance(*total, *total);
    // A constant column is no sign of a sum.
    if (!(totalVariance > 0))
        return false;
    // The normal equations, solved by elimination; a part that adds nothing gets weight 0.
    std::vector<double> a(k * (k + 1));
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < k; ++j)
            a[i * (k + 1) + j] = m.covariance(parts[i], parts[j]);
        a[i * (k + 1) + k] = m.covariance(parts[i], *total);
    }
    std::vector<std::size_t> pivotOf(k, k);
    std::vector<bool> used(k, false);
    for (std::size_t col = 0; col < k; ++col) {
        std::size_t best = k;
        for (std::size_t row = 0; row < k; ++row) {
            if (!used[row]
                && (best == k
                    || std::abs(a[row * (k + 1) + col]) > std::abs(a[best * (k + 1) + col])))
                best = row;
        }
        const double size = std::abs(m.covariance(parts[col], parts[col]));
        if (best == k || !(std::abs(a[best * (k + 1) + col]) > 1e-9 * (size + 1e-300)))
            continue;
        used[best] = true;
        pivotOf[col] = best;
        for (std::size_t row = 0; row < k; ++row) {
            if (row == best)
                continue;
            const double factor = a[row * (k + 1) + col] / a[best * (k + 1) + col];
            if (factor == 0)
                continue;
            for (std::size_t j = col; j <= k; ++j)
                a[row * (k + 1) + j] -= factor * a[best * (k + 1) + j];
        }
    }
    std::vector<double> weight(k, 0.0);
    std::size_t ones = 0;
    for (std::size_t col = 0; col < k; ++col) {
        if (pivotOf[col] == k)
            continue;
        const std::size_t row = pivotOf[col];
        weight[col] = a[row * (k + 1) + k] / a[row * (k + 1) + col];
        if (std::abs(weight[col] - 1) < 1e-6)
            weight[col] = 1, ++ones;
        else if (std::abs(weight[col]) < 1e-6)
            weight[col] = 0;
        else
            return false;
    }
    if (ones < 2)
        return false;
    double mean = m.mean(*total);
    double variance = totalVariance;
    for (std::size_t i = 0; i < k; ++i) {
        if (weight[i] == 0)
            continue;
        mean -= m.mean(parts[i]);
        variance -= 2 * m.covariance(*total, parts[i]);
        for (std::size_t j = 0; j < k; ++j) {
            if (weight[j] != 0)
                variance += m.covariance(parts[i], parts[j]);
        }
    }
    const double scale = 1 + std::abs(m.mean(*total)) + totalVariance;
    return std::abs(mean) <= 1e-9 * scale && std::abs(variance) <= 1e-9 * scale;
}

void ScoreTable::decideKinds()
{
    std::vector<std::size_t> numeric;
    for (std::size_t c = 0; c < m_width; ++c) {
        const ScoreColumnStats& stats = m_stats[c];
        ColumnKind& kind = m_kinds[c];
        if (stats.numbers == 0 && stats.texts == 0)
            kind = ColumnKind::Empty;
        else if (stats.texts > stats.numbers)
            kind = 2 * stats.dates >= stats.texts ? ColumnKind::Date : ColumnKind::Text;
        else if (c < m_options.dateColumns.size() && m_options.dateColumns[c])
            kind = ColumnKind::Date;
        else if (isIdName(m_names[c]))
            kind = ColumnKind::Id;
        else
            numeric.push_back(c), kind = ColumnKind::Item;
    }
    // Decimals finer than halves (a weight, a mean score) where most columns hold whole numbers.
    const auto fine = [&](std::size_t c) { return !m_stats[c].halves; };
    const auto fineCount = std::count_if(numeric.begin(), numeric.end(), fine);
    if (std::ptrdiff_t(numeric.size()) - fineCount > fineCount) {
        for (const std::size_t c : numeric) {
            if (fine(c))
                m_kinds[c] = ColumnKind::Decimals;
        }
    }
    // The range most columns share: the medians of their ends, over the columns not named
    // as a person's particulars (where any other is left).
    const auto keyed = [&](std::size_t c) { return c < m_keyed.size() && m_keyed[c]; };
    const auto sharedOver = [&](bool withKeyed) {
        std::vector<double> lows, highs;
        for (const bool byName : {true, false}) {
            for (const std::size_t c : numeric) {
                if (m_kinds[c] != ColumnKind::Item || (byName && isPersonName(m_names[c]))
                    || (!withKeyed && keyed(c)))
                    continue;
                const auto [low, high] = m_stats[c].core();
                lows.push_back(low);
                highs.push_back(high);
            }
            if (!lows.empty())
                break;
        }
        return std::make_pair(median(lows), median(highs));
    };
    // IDs first (distinct whole numbers, more than the shared range holds), so that a column
    // of them does not move the range the others are measured against.
    m_shared = sharedOver(true);
    for (const std::size_t c : numeric) {
        const ScoreColumnStats& stats = m_stats[c];
        // Few persons may answer distinctly by chance; ten may not.
        if (m_kinds[c] == ColumnKind::Item && stats.whole && !stats.repeats && stats.numbers >= 10
            && double(stats.numbers) > m_shared.second - m_shared.first + 1)
            m_kinds[c] = ColumnKind::Id;
    }
    // Columns a key scored (0 or 1) are items already: the others are measured against each
    // other, where there are others.
    const bool othersThanKeyed = std::any_of(numeric.begin(), numeric.end(),
        [&](std::size_t c) { return m_kinds[c] == ColumnKind::Item && !keyed(c); });
    m_shared = sharedOver(!othersThanKeyed);
    const double width = std::max(m_shared.second - m_shared.first, 1.0);
    std::vector<std::size_t> items;
    for (const std::size_t c : numeric) {
        if (m_kinds[c] != ColumnKind::Item)
            continue;
        const auto [low, high] = m_stats[c].core();
        if (low > m_shared.second + width || high < m_shared.first - width
            || high - low > 10 * width)
            m_kinds[c] = ColumnKind::OffRange;
        else if (isPersonName(m_names[c]))
            m_kinds[c] = ColumnKind::Person;
        else
            items.push_back(c);
    }
    for (const std::size_t c : numeric) {
        const ColumnKind kind = m_kinds[c];
        if ((kind == ColumnKind::Item || kind == ColumnKind::OffRange) && isTotal(c, items))
            m_kinds[c] = ColumnKind::Total;
    }
    // The key says which columns are items, whatever their names or ranges.
    for (std::size_t c = 0; c < m_keyed.size() && c < m_width; ++c) {
        if (m_keyed[c] && m_stats[c].numbers > 0)
            m_kinds[c] = ColumnKind::Item;
    }
}

void ScoreTable::decide()
{
    using Kind = ScoreTableError::Kind;
    m_items.clear();
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds[i] == ColumnKind::Item || isLeftOutNumbers(m_kinds[i])) {
            if (m_kinds[i] == ColumnKind::Item)
                chosen.push_back(m_items.size());
            m_items.push_back(i);
        }
    }
    if (m_options.only) {
        m_gathered = *m_options.only;
        for (const std::size_t item : m_gathered) {
            if (item >= m_items.size())
                throw ScoreTableError(Kind::NoSuchItem, 0, 0, static_cast<long>(item),
                    static_cast<long>(m_items.size()));
        }
    } else {
        m_gathered = chosen;
    }
    if (m_gathered.size() > kMaxItems)
        throw ScoreTableError(Kind::TooManyItems, 0, 0, static_cast<long>(m_gathered.size()));
    m_moments = CoMoments(m_gathered.size());
    m_row.resize(m_gathered.size());
    // The totals asked for add up some of the items gathered (all, or those a window shows
    // while the moments gathered answer for more), each once.
    m_totalParts.clear();
    m_totals.reset();
    if (m_options.totals) {
        const TotalChoice& wanted = *m_options.totals;
        std::vector<bool> used(m_gathered.size(), false);
        for (std::size_t i = 0; i < wanted.items.size(); ++i) {
            const auto at = std::find(m_gathered.begin(), m_gathered.end(), wanted.items[i]);
            const auto position = std::size_t(at - m_gathered.begin());
            if (at == m_gathered.end() || used[position]) {
                m_totalParts.clear();
                break;
            }
            used[position] = true;
            m_totalParts.emplace_back(position, i < wanted.reversed.size() && wanted.reversed[i]);
        }
        if (!m_totalParts.empty() && m_totalParts.size() == wanted.items.size())
            m_totals = TotalScores(wanted);
        else
            m_totalParts.clear();
    }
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
    if (m_totals) {
        double total = 0;
        for (const auto& [position, reversed] : m_totalParts)
            total += reversed ? -m_row[position] : m_row[position];
        m_totals->add(total);
    }
}

// The moments of the first pass answer when they hold the items chosen over the same rows.
bool ScoreTable::takeFirstPass()
{
    if (!m_gatherCandidates)
        return false;
    std::vector<std::size_t> positions;
    for (const std::size_t item : m_gathered) {
        const auto at = std::find(m_candidates.begin(), m_candidates.end(), m_items[item]);
        if (at == m_candidates.end())
            return false;
        positions.push_back(std::size_t(at - m_candidates.begin()));
    }
    if (m_candidateMoments.count() != m_persons && positions.size() != m_candidates.size())
        return false;
    // The candidates' sums are the totals where every candidate is gathered, unreversed; totals
    // asked for otherwise need the second pass.
    const bool allCandidates = positions.size() == m_candidates.size();
    const TotalChoice unreversed{m_gathered, {}};
    const bool totalsAnswer
        = allCandidates && (!m_options.totals || m_options.totals->sameAs(m_gathered, {}));
    if (m_options.totals && !totalsAnswer)
        return false;
    m_moments = m_candidateMoments.subset(positions);
    m_totals.reset();
    if (totalsAnswer) {
        m_totals = std::move(m_candidateTotals);
        m_totals->setChoice(unreversed);
    }
    return true;
}

std::vector<double> ScoreTable::farValues() const
{
    std::vector<double> far;
    const double width = std::max(m_shared.second - m_shared.first, 1.0);
    for (std::size_t c = 0; c < m_kinds.size() && c < m_stats.size(); ++c) {
        if (m_kinds[c] != ColumnKind::Item || m_stats[c].countsFull)
            continue;
        for (const auto& [value, cells] : m_stats[c].counts) {
            if ((value < m_shared.first - width || value > m_shared.second + width)
                && std::find(far.begin(), far.end(), value) == far.end())
                far.push_back(value);
        }
    }
    std::sort(far.begin(), far.end());
    return far;
}

bool ScoreTable::canChooseMore() const
{
    return !m_options.only && m_items.size() >= 2;
}

// The small whole scores counted apart, taken into each column's statistics as count() takes
// them one by one.
void ScoreTable::foldSmallScores()
{
    for (std::size_t column = 0; column < m_stats.size(); ++column) {
        long* counted = m_smallScores.data() + column * kSmallScores;
        for (std::size_t score = 0; score < kSmallScores; ++score) {
            if (const long cells = std::exchange(counted[score], 0); cells > 0)
                countNumber(column, double(score), cells);
        }
    }
}

bool ScoreTable::finish()
{
    using Kind = ScoreTableError::Kind;
    foldSmallScores();
    if (!m_started || (m_persons == 0 && m_names.empty()))
        throw ScoreTableError(Kind::Empty);
    if (m_persons == 0)
        throw ScoreTableError(Kind::HeaderOnly);
    if (!m_options.kinds) {
        decideKinds();
        decide();
        // A column of numbers with some text is an item with a fault, named at its first text.
        for (const std::size_t item : m_gathered) {
            const std::size_t c = m_items[item];
            if (m_stats[c].texts > 0)
                throw ScoreTableError(Kind::NotAScore, m_stats[c].firstTextLine,
                    static_cast<long>(c + 1), 0, 0, m_stats[c].firstText);
        }
        if (!takeFirstPass()) {
            if (m_gathered.size() < 2 && !canChooseMore() && !m_options.countOnly)
                throw ScoreTableError(
                    Kind::TooFewItems, 0, 0, static_cast<long>(m_gathered.size()));
            return false;
        }
    }
    // The range the items share, as reported: over the items taken.
    std::vector<double> lows, highs;
    for (std::size_t c = 0; c < m_kinds.size() && c < m_stats.size(); ++c) {
        if (m_kinds[c] != ColumnKind::Item || m_stats[c].numbers == 0)
            continue;
        const auto [low, high] = m_stats[c].core();
        lows.push_back(low);
        highs.push_back(high);
    }
    m_shared = {median(lows), median(highs)};
    checkSums();
    // Fewer than two items taken where columns left out could be chosen: the reading stands,
    // so that the person can choose them (the window's Include, --items).
    if ((m_gathered.size() < 2 && canChooseMore()) || m_options.countOnly)
        return true;
    if (m_gathered.size() < 2)
        throw ScoreTableError(Kind::TooFewItems, 0, 0, static_cast<long>(m_gathered.size()));
    if (m_moments.count() < 3)
        throw ScoreTableError(Kind::TooFewComplete, 0, 0, m_moments.count(), m_persons);
    return true;
}

// The analysis adds the items' scores into totals and squares their deviations, summed over
// the persons: scores so large that these overflow (1e307) would give infinities and empty
// coefficients in silence.
void ScoreTable::checkSums() const
{
    const std::size_t k = m_moments.columns();
    if (k == 0 || m_moments.count() == 0)
        return;
    // A total of k scores, reversed within the range, squared and summed over the persons
    // and the k² pairs, stays finite below this.
    const double bound = std::sqrt(std::numeric_limits<double>::max())
        / (4 * double(k) * std::sqrt(double(std::max(m_moments.count(), 1L))));
    std::size_t largest = 0;
    double size = 0;
    for (std::size_t i = 0; i < k; ++i) {
        for (const double value : {m_moments.lowest(i), m_moments.highest(i)}) {
            if (!(std::abs(value) <= size))
                largest = i, size = std::abs(value);
        }
    }
    if (size < bound)
        return;
    const double value = std::abs(m_moments.lowest(largest)) >= std::abs(m_moments.highest(largest))
        ? m_moments.lowest(largest)
        : m_moments.highest(largest);
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    throw ScoreTableError(ScoreTableError::Kind::TooLarge, 0,
        static_cast<long>(m_items[m_gathered[largest]] + 1), 0, 0,
        std::string(digits, written.ptr));
}
