#include "SheetReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <QXmlStreamReader>

#include <minizip/unzip.h>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/sax_ns_parser.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/xml_namespace.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;

constexpr col_t kMaxColumns = 16384; // the widest sheet Excel and LibreOffice make
constexpr long kMaxRows = 1048576; // the longest
// What one part of a workbook may unpack to: liborcus holds a sheet's XML whole, and reading
// stays below 500 MB.
constexpr std::uint64_t kMaxPartBytes = 256u << 20;
// Deflate packs at most about 1032 to 1: a part that claims more lies about its size.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// Thrown through liborcus when the sink stops the reading. Its threaded parser stops its
// producer thread only for a std::exception; anything else leaves it waiting for ever.
struct Stop : std::exception
{
    const char* what() const noexcept override { return "stopped"; }
};

// A fault in the file, in words, thrown through liborcus as it must be (a std::exception).
struct Fault : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fault(const QString& message)
{
    throw Fault(message.toStdString());
}

// Cells the sheet's own calls do not give as the file has them, by sheet, row and column:
// formulas' results (which liborcus hands on after the sheet's last row) and numbers whose
// text is no number ("12abc", which liborcus reads as 12).
using Cells = std::map<std::pair<row_t, col_t>, readers::TableCell>;

// How the rows of an .ods file repeat: by sheet, the row and how often it stands.
using Repeats = std::map<row_t, long>;

// A deque: the sheets keep pointers to their maps while more sheets come.
struct SheetExtras
{
    std::deque<Cells> cells;
    std::deque<Repeats> repeats;
    // Asked now and then in the passes before the rows, which call no sink otherwise.
    const readers::TableSink* sink = nullptr;
    unsigned ticks = 0;

    void tick()
    {
        if ((++ticks & 1023) == 0 && sink && sink->carryOn && !sink->carryOn())
            throw Stop();
    }

    Cells& cellsOf(std::size_t sheet)
    {
        if (sheet >= cells.size())
            cells.resize(sheet + 1);
        return cells[sheet];
    }
    Repeats& repeatsOf(std::size_t sheet)
    {
        if (sheet >= repeats.size())
            repeats.resize(sheet + 1);
        return repeats[sheet];
    }
};

readers::TableCell textCell(std::string_view text)
{
    readers::TableCell cell;
    cell.kind = readers::TableCell::Kind::Text;
    cell.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return cell;
}

readers::TableCell numberCell(double value)
{
    readers::TableCell cell;
    cell.kind = readers::TableCell::Kind::Number;
    cell.number = value;
    return cell;
}

// A number that is no score (infinite) is handed on as text, for the message a text file's
// cell would get.
readers::TableCell finiteCell(double value)
{
    if (std::isfinite(value))
        return numberCell(value);
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return textCell(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}
class SharedStrings : public iface::import_shared_strings
{
public:
    std::size_t append(std::string_view s) override
    {
        m_strings.emplace_back(s);
        return m_strings.size() - 1;
    }
    std::size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(std::size_t) override { }
    void set_segment_bold(bool) override { }
    void set_segment_italic(bool) override { }
    void set_segment_font_name(std::string_view) override { }
    void set_segment_font_size(double) override { }
    void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
        orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override
    { }
    void append_segment(std::string_view s) override { m_segments.append(s); }
    std::size_t commit_segments() override
    {
        const std::size_t index = append(m_segments);
        m_segments.clear();
        return index;
    }

    std::string_view at(std::size_t index) const
    {
        return index < m_strings.size() ? std::string_view(m_strings[index]) : std::string_view();
    }

private:
    std::vector<std::string> m_strings;
    std::string m_segments;
};

// Cell addresses as the files write them ("B7", "$C$2", "$'Sheet 1'.$A$1", "A1:B2"), from 0.
// Only the addresses of ranges and names come here, which a table of scores does without:
// one that cannot be read is taken as the first cell.
class AddressResolver : public iface::import_reference_resolver
{
public:
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override
    {
        const std::size_t dot = address.rfind('.');
        if (dot != std::string_view::npos)
            address.remove_prefix(dot + 1);
        long column = 0, row = 0;
        for (const char c : address) {
            if (c >= 'A' && c <= 'Z' && row == 0 && column < 100000)
                column = column * 26 + (c - 'A' + 1);
            else if (c >= '0' && c <= '9' && row < 100000000)
                row = row * 10 + (c - '0');
        }
        orcus::spreadsheet::src_address_t result{0, 0, 0};
        if (column > 0 && row > 0) {
            result.column = static_cast<col_t>(column - 1);
            result.row = static_cast<row_t>(row - 1);
        }
        return result;
    }
    orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override
    {
        const std::size_t colon = range.find(':');
        const auto first = resolve_address(range.substr(0, colon));
        return {first,
            colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1))};
    }
};

// The first reading of a workbook: only its formulas' results, kept by their cells.
class FormulaSheet : public iface::import_sheet, private iface::import_formula
{
public:
    FormulaSheet(Cells* cells, SheetExtras* extras)
        : m_cells(cells)
        , m_extras(extras)
    { }

    // Cells are passed over, but not so many that liborcus goes on for ever (a cell repeated
    // a thousand million times).
    void set_auto(row_t row, col_t col, std::string_view) override { check(row, col); }
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t) override
    {
        check(row, col);
    }
    void set_value(row_t row, col_t col, double) override { check(row, col); }
    void set_bool(row_t row, col_t col, bool) override { check(row, col); }
    void set_date_time(row_t row, col_t col, int, int, int, int, int, double) override
    {
        check(row, col);
    }
    void set_format(row_t, col_t, std::size_t) override { }
    void set_format(row_t, col_t, row_t, col_t, std::size_t) override { }
    void fill_down_cells(row_t, col_t, row_t) override { }
    orcus::spreadsheet::range_size_t get_sheet_size() const override
    {
        return {kMaxRows, kMaxColumns};
    }
    iface::import_formula* get_formula() override { return this; }

private:
    void check(row_t row, col_t col)
    {
        m_extras->tick();
        if (col >= kMaxColumns)
            fault(QCoreApplication::translate(
                "readers::Tables", "row %1 is wider than %2 columns, the most a sheet has.")
                      .arg(QString::number(long(row) + 1), QString::number(kMaxColumns)));
    }
    void set_position(row_t row, col_t col) override
    {
        if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns)
            fault(QCoreApplication::translate(
                "readers::Tables", "a formula lies outside the sheet."));
        m_at = {row, col};
    }
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override { }
    void set_shared_formula_index(std::size_t) override { }
    // An error's text (#DIV/0!) is handed on as text: it is read as a text file's would be.
    void set_result_string(std::string_view value) override { (*m_cells)[m_at] = textCell(value); }
    void set_result_value(double value) override { (*m_cells)[m_at] = finiteCell(value); }
    void set_result_bool(bool value) override { (*m_cells)[m_at] = numberCell(value ? 1 : 0); }
    void set_result_empty() override { m_cells->erase(m_at); }
    void commit() override { }

    Cells* m_cells;
    SheetExtras* m_extras;
    std::pair<row_t, col_t> m_at;
};

// What the factories of both passes share: the workbook's strings and the resolver of the
// addresses in its formulas.
class BookFactory : public iface::import_factory
{
public:
    iface::import_shared_strings* get_shared_strings() override { return &m_strings; }
    iface::import_reference_resolver* get_reference_resolver(
        orcus::spreadsheet::formula_ref_context_t) override
    {
        return &m_resolver;
    }
    void finalize() override { }

protected:
    SharedStrings m_strings;
    AddressResolver m_resolver;
};

class FormulaFactory : public BookFactory
{
public:
    explicit FormulaFactory(SheetExtras* extras)
        : m_extras(extras)
    { }

    iface::import_sheet* append_sheet(
        orcus::spreadsheet::sheet_t index, std::string_view name) override
    {
        if (index < 0 || index > 10000)
            return nullptr;
        m_names.emplace_back(name);
        m_extras->cellsOf(static_cast<std::size_t>(index));
        while (m_sheets.size() <= static_cast<std::size_t>(index))
            m_sheets.push_back(
                std::make_unique<FormulaSheet>(&m_extras->cellsOf(m_sheets.size()), m_extras));
        return m_sheets[static_cast<std::size_t>(index)].get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (std::size_t i = 0; i < m_names.size() && i < m_sheets.size(); ++i) {
            if (m_names[i] == name)
                return m_sheets[i].get();
        }
        return nullptr;
    }
    iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override
    {
        return index >= 0 && static_cast<std::size_t>(index) < m_sheets.size()
            ? m_sheets[static_cast<std::size_t>(index)].get()
            : nullptr;
    }

private:
    SheetExtras* m_extras;
    std::vector<std::string> m_names;
    std::vector<std::unique_ptr<FormulaSheet>> m_sheets;
};

// The rows of an .ods file's sheets that repeat (table:number-rows-repeated) with cells in
// them, which liborcus reads once; and cells whose number is no number. Read with liborcus's
// own XML parser from the file's content.xml.
class OdsScan
{
public:
    explicit OdsScan(SheetExtras* extras)
        : m_extras(extras)
    { }

    void doctype(const orcus::sax::doctype_declaration&) { }
    void start_declaration(std::string_view) { }
    void end_declaration(std::string_view) { }
    void characters(std::string_view, bool) { }
    void attribute(std::string_view, std::string_view) { }
    void attribute(const orcus::sax_ns_parser_attribute& attribute)
    {
        if (attribute.ns == m_tableNs) {
            if (attribute.name == "number-rows-repeated")
                m_rowRepeats = count(attribute.value);
            else if (attribute.name == "number-columns-repeated")
                m_columnRepeats = count(attribute.value);
        } else if (attribute.ns == m_officeNs) {
            if (attribute.name == "value-type")
                m_valueType = attribute.value;
            else if (attribute.name == "value")
                m_value = attribute.value;
        }
    }
    void start_element(const orcus::sax_ns_parser_element& element)
    {
        m_extras->tick();
        if (element.ns == m_tableNs) {
            if (element.name == "table") {
                ++m_sheet;
                m_row = 0;
                m_rows = 0;
            } else if (element.name == "table-row") {
                m_thisRowRepeats = m_rowRepeats;
                m_rowHasValue = false;
                m_column = 0;
            } else if (element.name == "table-cell" || element.name == "covered-table-cell") {
                m_thisColumnRepeats = m_columnRepeats;
                m_thisValueType = m_valueType;
                m_thisValue = m_value;
            }
        }
        m_rowRepeats = 1;
        m_columnRepeats = 1;
        m_valueType = {};
        m_value = {};
    }
    void end_element(const orcus::sax_ns_parser_element& element)
    {
        if (element.ns != m_tableNs || m_sheet < 0)
            return;
        if (element.name == "table-cell" || element.name == "covered-table-cell") {
            if (!m_thisValueType.empty())
                m_rowHasValue = true;
            if (m_thisValueType == "float" || m_thisValueType == "percentage"
                || m_thisValueType == "currency") {
                double number = 0;
                const char* end = m_thisValue.data() + m_thisValue.size();
                const auto read = std::from_chars(m_thisValue.data(), end, number);
                if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) {
                    Cells& cells = m_extras->cellsOf(static_cast<std::size_t>(m_sheet));
                    for (long i = 0; i < m_thisColumnRepeats && m_column + i < kMaxColumns; ++i)
                        cells[{m_row, static_cast<col_t>(m_column + i)}] = textCell(m_thisValue);
                }
            }
            m_column += m_thisColumnRepeats;
        } else if (element.name == "table-row") {
            if (m_rowHasValue) {
                m_rows += m_thisRowRepeats;
                if (m_rows > kMaxRows)
                    fault(QCoreApplication::translate("readers::Tables",
                        "its rows repeat more often than a sheet has rows "
                        "(1048576)."));
                if (m_thisRowRepeats > 1)
                    m_extras->repeatsOf(static_cast<std::size_t>(m_sheet))[m_row]
                        = m_thisRowRepeats;
            }
            m_row = static_cast<row_t>(std::min<long>(long(m_row) + m_thisRowRepeats, 1L << 30));
        }
    }

    void setNamespaces(orcus::xmlns_id_t table, orcus::xmlns_id_t office)
    {
        m_tableNs = table;
        m_officeNs = office;
    }

private:
    static long count(std::string_view text)
    {
        long value = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        if (read.ec != std::errc() || value < 1)
            return 1;
        return std::min(value, 1L << 30);
    }

    SheetExtras* m_extras;
    orcus::xmlns_id_t m_tableNs = nullptr;
    orcus::xmlns_id_t m_officeNs = nullptr;
    int m_sheet = -1;
    row_t m_row = 0;
    long m_rows = 0;
    long m_column = 0;
    bool m_rowHasValue = false;
    long m_rowRepeats = 1, m_thisRowRepeats = 1;
    long m_columnRepeats = 1, m_thisColumnRepeats = 1;
    std::string_view m_valueType, m_thisValueType;
    std::string m_value, m_thisValue;
};

void scanOds(const std::string& path, SheetExtras* extras)
{
    orcus::zip_archive_stream_fd stream(path.c_str());
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> content;
    if (!archive.read_file_entry("content.xml", content))
        return; // liborcus says what is amiss
    // liborcus's parser looks one character past a cut declaration: a zero ends the text.
    content.push_back(0);
    // Known to the repository beforehand, the namespaces keep these very pointers.
    static const char table[] = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
    static const char office[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
    static const orcus::xmlns_id_t known[] = {table, office, nullptr};
    orcus::xmlns_repository repository;
    repository.add_predefined_values(known);
    orcus::xmlns_context context = repository.create_context();
    OdsScan scan(extras);
    scan.setNamespaces(table, office);
    orcus::sax_ns_parser<OdsScan> parser(
        reinterpret_cast<const char*>(content.data()), content.size() - 1, context, scan);
    parser.parse();
}

// Styles of an .ods file's content.xml whose row or column properties sit under a style of
// another family (or of none): liborcus takes such a style for the family's own and crashes.
class OdsStyleCheck
{
public:
    void doctype(const orcus::sax::doctype_declaration&) { }
    void start_declaration(std::string_view) { }
    void end_declaration(std::string_view) { }
    void characters(std::string_view, bool) { }
    void attribute(std::string_view, std::string_view) { }
    void attribute(const orcus::sax_ns_parser_attribute& attribute)
    {
        if (attribute.ns != m_styleNs)
            return;
        if (attribute.name == "family")
            m_family = attribute.value;
        else if (attribute.name == "name")
            m_name = attribute.value;
    }
    // The styles come before the body: the check ends there, so that a large sheet is not
    // parsed once more.
    struct BodyReached : std::exception
    {
    };

    void start_element(const orcus::sax_ns_parser_element& element)
    {
        if (element.ns == m_officeNs && element.name == "body")
            throw BodyReached();
        if (element.ns == m_styleNs) {
            if (element.name == "style") {
                m_styles.push_back({std::string(m_family), std::string(m_name)});
            } else if (!m_styles.empty()
                && (element.name == "table-row-properties"
                    || element.name == "table-column-properties")) {
                const std::string_view family = element.name.substr(
                    0, element.name.size() - std::string_view("-properties").size());
                if (m_styles.back().first != family)
                    fault(QCoreApplication::translate("readers::Tables",
                        "its style '%1' holds properties of another kind of style: the file is "
                        "damaged.")
                              .arg(QString::fromStdString(m_styles.back().second)));
            }
        }
        m_family = {};
        m_name = {};
    }
    void end_element(const orcus::sax_ns_parser_element& element)
    {
        if (element.ns == m_styleNs && element.name == "style" && !m_styles.empty())
            m_styles.pop_back();
    }

    void setNamespaces(orcus::xmlns_id_t style, orcus::xmlns_id_t office)
    {
        m_styleNs = style;
        m_officeNs = office;
    }

private:
    orcus::xmlns_id_t m_styleNs = nullptr;
    orcus::xmlns_id_t m_officeNs = nullptr;
    std::string_view m_family, m_name;
    std::vector<std::pair<std::string, std::string>> m_styles; // open styles: family, name
};

void checkOdsStyles(const std::string& path)
{
    orcus::zip_archive_stream_fd stream(path.c_str());
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> content;
    if (!archive.read_file_entry("content.xml", content))
        return; // liborcus says what is amiss
    content.push_back(0); // as in scanOds
    static const char style[] = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
    static const char office[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
    static const orcus::xmlns_id_t known[] = {style, office, nullptr};
    orcus::xmlns_repository repository;
    repository.add_predefined_values(known);
    orcus::xmlns_context context = repository.create_context();
    OdsStyleCheck check;
    check.setNamespaces(style, office);
    orcus::sax_ns_parser<OdsStyleCheck> parser(
        reinterpret_cast<const char*>(content.data()), content.size() - 1, context, check);
    try {
        parser.parse();
    } catch (const OdsStyleCheck::BodyReached&) { }
}

// A number as a workbook writes it: the whole text is a finite number (no locale).
bool isNumberText(std::string_view text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    return read.ec == std::errc() && read.ptr == end && std::isfinite(number);
}

// Attributes and text of the elements an .xlsx file's scan looks at, by their local names.
class XlsxScan
{
public:
    enum class Part
    {
        Workbook, // the sheets' relationship ids, in order
        Relations, // the ids' parts
        Sheet, // numbers whose text is none
    };

    XlsxScan(Part part, SheetExtras* extras, Cells* cells = nullptr)
        : m_part(part)
        , m_extras(extras)
        , m_cells(cells)
    { }

    void doctype(const orcus::sax::doctype_declaration&) { }
    void start_declaration(std::string_view) { }
    void end_declaration(std::string_view) { }
    void characters(std::string_view text, bool)
    {
        if (m_inValue)
            m_value.append(text);
    }
    void attribute(std::string_view, std::string_view) { }
    void attribute(const orcus::sax_ns_parser_attribute& attribute)
    {
        m_attributes.emplace_back(
            std::string(attribute.ns_alias.empty() ? "" : "ns"), std::string(attribute.name));
        m_attributes.back().second += '=';
        m_attributes.back().second.append(attribute.value);
    }
    void start_element(const orcus::sax_ns_parser_element& element)
    {
        m_extras->tick();
        if (m_part == Part::Workbook && element.name == "sheet") {
            m_ids.push_back(value("ns", "id"));
        } else if (m_part == Part::Relations && element.name == "Relationship") {
            m_targets.emplace_back(value("", "Id"), value("", "Target"));
        } else if (m_part == Part::Sheet) {
            if (element.name == "row") {
                const std::string row = value("", "r");
                long number = 0;
                std::from_chars(row.data(), row.data() + row.size(), number);
                m_row = number > 0 ? static_cast<row_t>(std::min(number, kMaxRows) - 1) : m_row + 1;
                m_column = -1;
            } else if (element.name == "c") {
                const std::string at = value("", "r");
                if (at.empty()) {
                    ++m_column;
                } else {
                    const auto address = AddressResolver().resolve_address(at);
                    m_row = address.row;
                    m_column = address.column;
                }
                m_type = value("", "t");
                m_value.clear();
            } else if (element.name == "v") {
                m_inValue = true;
            } else if (element.name == "is") {
                m_inInline = true;
            } else if (element.name == "t" && m_inInline) {
                m_inValue = true;
            }
        }
        m_attributes.clear();
    }
    void end_element(const orcus::sax_ns_parser_element& element)
    {
        if (m_part != Part::Sheet)
            return;
        if (element.name == "v" || element.name == "t") {
            m_inValue = false;
        } else if (element.name == "is") {
            m_inInline = false;
        } else if (element.name == "c") {
            // liborcus 0.17 passes over text kept in the cell itself (as Gnumeric writes it).
            if (m_type == "inlineStr" && m_column >= 0 && m_column < kMaxColumns)
                (*m_cells)[{m_row, static_cast<col_t>(m_column)}] = textCell(m_value);
            else if ((m_type.empty() || m_type == "n") && !m_value.empty() && !isNumberText(m_value)
                && m_column >= 0 && m_column < kMaxColumns)
                (*m_cells)[{m_row, static_cast<col_t>(m_column)}] = textCell(m_value);
        }
    }

    const std::vector<std::string>& ids() const { return m_ids; }
    const std::vector<std::pair<std::string, std::string>>& targets() const { return m_targets; }

private:
    std::string value(std::string_view ns, std::string_view name) const
    {
        for (const auto& [attributeNs, text] : m_attributes) {
            if (attributeNs == ns && text.size() > name.size()
                && text.compare(0, name.size(), name) == 0 && text[name.size()] == '=')
                return text.substr(name.size() + 1);
        }
        return {};
    }

    Part m_part;
    SheetExtras* m_extras;
    Cells* m_cells;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::vector<std::string> m_ids;
    std::vector<std::pair<std::string, std::string>> m_targets;
    row_t m_row = -1;
    long m_column = -1;
    std::string m_type;
    std::string m_value;
    bool m_inValue = false;
    bool m_inInline = false;
};

template <typename Handler>
bool scanPart(const orcus::zip_archive& archive, std::string_view name, Handler& handler)
{
    std::vector<unsigned char> content;
    if (!archive.read_file_entry(name, content))
        return false;
    // liborcus's parser looks one character past a cut declaration: a zero ends the text.
    content.push_back(0);
    orcus::xmlns_repository repository;
    orcus::xmlns_context context = repository.create_context();
    orcus::sax_ns_parser<Handler> parser(
        reinterpret_cast<const char*>(content.data()), content.size() - 1, context, handler);
    parser.parse();
    return true;
}

// liborcus reads an .xlsx file's number cells by as much of their text as is a number
// ("12abc" as 12), and passes over text kept in a cell itself: such cells are found in the
// sheets' XML, with liborcus's own parser, and read as text.
void scanXlsx(const std::string& path, SheetExtras* extras)
{
    orcus::zip_archive_stream_fd stream(path.c_str());
    orcus::zip_archive archive(&stream);
    archive.load();
    XlsxScan workbook(XlsxScan::Part::Workbook, extras);
    XlsxScan relations(XlsxScan::Part::Relations, extras);
    if (!scanPart(archive, "xl/workbook.xml", workbook)
        || !scanPart(archive, "xl/_rels/workbook.xml.rels", relations))
        return; // liborcus says what is amiss
    for (std::size_t sheet = 0; sheet < workbook.ids().size(); ++sheet) {
        for (const auto& [id, target] : relations.targets()) {
            if (id != workbook.ids()[sheet])
                continue;
            const std::string part = target.starts_with('/') ? target.substr(1) : "xl/" + target;
            XlsxScan scan(XlsxScan::Part::Sheet, extras, &extras->cellsOf(sheet));
            scanPart(archive, part, scan);
        }
    }
}

// Whether the zip's current part unpacks whole, its checksum right, and, where it is XML, is
// well formed: liborcus's parser asserts, and so ends the program, on some broken XML (it reads
// past the end of the text), so a damaged part is refused before liborcus reads it.
bool partIsSound(unzFile zip, const QString& part, const readers::TableSink* sink, unsigned& chunks)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    const bool xml = part.endsWith(QLatin1String(".xml")) || part.endsWith(QLatin1String(".rels"));
    QXmlStreamReader reader;
    std::vector<char> buffer(std::size_t(1) << 16);
    bool sound = true;
    for (;;) {
        // A cancel is heard every 4 MiB unpacked.
        if ((++chunks & 63) == 0 && sink && sink->carryOn && !sink->carryOn()) {
            unzCloseCurrentFile(zip);
            throw Stop();
        }
        const int got = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()));
        if (got < 0) {
            sound = false;
            break;
        }
        if (got == 0)
            break;
        if (!xml)
            continue;
        reader.addData(QByteArray(buffer.data(), got));
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            sound = false;
            break;
        }
    }
    // The checksum is compared when the part is closed after its last byte.
    const bool whole = unzCloseCurrentFile(zip) == UNZ_OK;
    return sound && whole
        && (!xml || !reader.hasError() || reader.tokenType() == QXmlStreamReader::EndDocument);
}

// Each part of the zip file no larger than reading allows, and no larger than its packed
// bytes can unpack to: liborcus takes the size a part claims and sets that much memory aside.
// Each part whole and, where XML, well formed.
void checkParts(const std::string& path, const readers::TableSink* sink)
{
    const auto fileSize
        = static_cast<std::uint64_t>(QFileInfo(QFile::decodeName(path.c_str())).size());
    // liborcus reads on through a zip file whose index is damaged; what minizip cannot list
    // in full is not read.
    const QString damaged = QCoreApplication::translate("readers::Tables",
        "it is no workbook: a workbook is a zip file, and this is none or a damaged one.");
    unzFile zip = unzOpen64(path.c_str());
    if (!zip)
        fault(damaged);
    const auto close = qScopeGuard([zip] { unzClose(zip); });
    unsigned chunks = 0;
    int at = unzGoToFirstFile(zip);
    for (; at == UNZ_OK; at = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        char name[256];
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0)
            != UNZ_OK)
            fault(damaged);
        const QString part = QString::fromUtf8(name);
        if (info.uncompressed_size > kMaxPartBytes)
            fault(QCoreApplication::translate(
                "readers::Tables", "its part %1 unpacks to %2 MB; at most %3 MB are read.")
                      .arg(part, QString::number(info.uncompressed_size >> 20),
                          QString::number(kMaxPartBytes >> 20)));
        // liborcus sets aside what a part claims to take packed, too.
        if (info.compressed_size > fileSize)
            fault(QCoreApplication::translate("readers::Tables",
                "its part %1 claims %2 packed bytes, in a file of %3: the file is damaged.")
                      .arg(part, QString::number(info.compressed_size), QString::number(fileSize)));
        if (info.uncompressed_size > kMaxDeflateRatio * info.compressed_size + 4096)
            fault(QCoreApplication::translate("readers::Tables",
                "its part %1 claims to unpack to %2 bytes from %3: the file is "
                "damaged.")
                      .arg(part, QString::number(info.uncompressed_size),
                          QString::number(info.compressed_size)));
        if (!partIsSound(zip, part, sink, chunks))
            fault(QCoreApplication::translate(
                "readers::Tables", "its part %1 is damaged: it does not unpack whole or as XML.")
                      .arg(part));
    }
    if (at != UNZ_END_OF_LIST_OF_FILE)
        fault(damaged);
}

class SheetFactory;

// The cells of one sheet, gathered a row at a time and handed on when the next row begins,
// with the cells the extras give.
class RowSheet : public iface::import_sheet
{
public:
    RowSheet(SheetFactory* factory, std::size_t index, const SharedStrings* strings,
        const Cells* cells, const Repeats* repeats)
        : m_factory(factory)
        , m_index(index)
        , m_strings(strings)
        , m_extraCells(cells)
        , m_repeats(repeats)
    { }

    void set_auto(row_t row, col_t col, std::string_view s) override { put(row, col, textCell(s)); }
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t index) override
    {
        put(row, col, textCell(m_strings->at(index)));
    }
    void set_value(row_t row, col_t col, double value) override
    {
        put(row, col, finiteCell(value));
    }
    void set_bool(row_t row, col_t col, bool value) override
    {
        put(row, col, numberCell(value ? 1 : 0));
    }
    void set_date_time(row_t row, col_t col, int, int, int, int, int, double) override
    {
        // A date is no score: the column is taken as text.
        put(row, col, textCell("date"));
    }
    void set_format(row_t, col_t, std::size_t) override { }
    void set_format(row_t, col_t, row_t, col_t, std::size_t) override { }
    void fill_down_cells(row_t, col_t, row_t) override { }
    orcus::spreadsheet::range_size_t get_sheet_size() const override
    {
        return {kMaxRows, kMaxColumns};
    }
    // None: liborcus then passes over a formula's cell, whose result the first reading kept.
    iface::import_formula* get_formula() override { return nullptr; }

    // Hands on the last rows.
    void finish();

private:
    void put(row_t row, col_t col, readers::TableCell cell);
    void flush();
    void advance(row_t row);

    SheetFactory* m_factory;
    std::size_t m_index;
    const SharedStrings* m_strings;
    const Cells* m_extraCells;
    const Repeats* m_repeats;
    std::vector<readers::TableCell> m_cells;
    row_t m_row = 0;
    bool m_started = false;
    bool m_flushed = false;
    bool m_finished = false;
};

// Which sheet is read: the one asked for, or the first with a row of two numbers or more.
// Rows of a sheet not yet known to be that one wait (so many cells at most).
class SheetFactory : public BookFactory
{
public:
    static constexpr std::size_t kMaxWaitingCells = 1 << 16;

    SheetFactory(const readers::TableSink* sink, SheetExtras* extras)
        : m_sink(sink)
        , m_extras(extras)
    { }

    iface::import_sheet* append_sheet(
        orcus::spreadsheet::sheet_t index, std::string_view name) override
    {
        if (index < 0 || index > 10000)
            return nullptr;
        const auto at = static_cast<std::size_t>(index);
        while (m_sheets.size() <= at) {
            const std::size_t i = m_sheets.size();
            m_sheets.push_back(std::make_unique<RowSheet>(
                this, i, &m_strings, &m_extras->cellsOf(i), &m_extras->repeatsOf(i)));
            m_names.emplace_back();
        }
        m_names[at] = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        if (m_chosen < 0 && !m_sink->sheet.isEmpty()) {
            bool number = false;
            const int wanted = m_sink->sheet.toInt(&number);
            if (number ? wanted == index + 1 : m_names[at] == m_sink->sheet)
                m_chosen = index;
        }
        return m_sheets[at].get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        for (qsizetype i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == wanted)
                return m_sheets[static_cast<std::size_t>(i)].get();
        }
        return nullptr;
    }
    iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override
    {
        return index >= 0 && static_cast<std::size_t>(index) < m_sheets.size()
            ? m_sheets[static_cast<std::size_t>(index)].get()
            : nullptr;
    }

    // A sheet's cells begin: the one before has had its last.
    void entering(std::size_t index)
    {
        if (m_current >= 0 && static_cast<std::size_t>(m_current) != index)
            m_sheets[static_cast<std::size_t>(m_current)]->finish();
        m_current = static_cast<int>(index);
    }

    void row(std::size_t index, const std::vector<readers::TableCell>& cells, long number)
    {
        const int sheet = static_cast<int>(index);
        if (m_chosen >= 0) {
            if (sheet == m_chosen) {
                announce();
                send(cells, number);
            }
            return;
        }
        if (!m_sink->sheet.isEmpty())
            return;
        if (sheet != m_waitingSheet) {
            // The first sheet's rows are kept: with no sheet of scores, they are read.
            if (m_waitingSheet == 0)
                m_first = std::move(m_waiting);
            m_waiting.clear();
            m_waitingCells = 0;
            m_waitingSheet = sheet;
        }
        const auto numbers
            = std::count_if(cells.begin(), cells.end(), [](const readers::TableCell& cell) {
                  return cell.kind == readers::TableCell::Kind::Number;
              });
        if (numbers >= 2) {
            m_chosen = sheet;
            announce();
            for (const auto& [held, at] : m_waiting)
                send(held, at);
            m_waiting.clear();
            send(cells, number);
            return;
        }
        if (m_waitingCells + cells.size() + 1 > kMaxWaitingCells) {
            // So long a sheet without scores: it is read as it is.
            m_chosen = sheet;
            announce();
            for (const auto& [held, at] : m_waiting)
                send(held, at);
            m_waiting.clear();
            send(cells, number);
            return;
        }
        m_waitingCells += cells.size() + 1; // a row of no cells takes room too
        m_waiting.emplace_back(cells, number);
    }

    // After the last sheet: false when the sheet asked for is not there.
    bool finish()
    {
        if (m_current >= 0)
            m_sheets[static_cast<std::size_t>(m_current)]->finish();
        if (m_chosen >= 0)
            return true;
        if (!m_sink->sheet.isEmpty())
            return false;
        if (m_waitingSheet == 0)
            m_first = std::move(m_waiting);
        if (!m_names.isEmpty()) {
            m_chosen = 0;
            announce();
        }
        for (const auto& [held, at] : m_first)
            send(held, at);
        return true;
    }

    const QStringList& names() const { return m_names; }

private:
    void announce()
    {
        if (m_announced)
            return;
        m_announced = true;
        if (m_sink->sheetName && m_chosen >= 0 && m_chosen < m_names.size())
            m_sink->sheetName(m_names[m_chosen]);
    }
    void send(const std::vector<readers::TableCell>& cells, long number)
    {
        if (!m_sink->row(cells, number))
            throw Stop();
    }

    const readers::TableSink* m_sink;
    SheetExtras* m_extras;
    std::vector<std::unique_ptr<RowSheet>> m_sheets;
    QStringList m_names;
    int m_chosen = -1;
    int m_current = -1;
    bool m_announced = false;
    int m_waitingSheet = -1;
    std::size_t m_waitingCells = 0;
    std::vector<std::pair<std::vector<readers::TableCell>, long>> m_waiting;
    std::vector<std::pair<std::vector<readers::TableCell>, long>> m_first;
};

void RowSheet::put(row_t row, col_t col, readers::TableCell cell)
{
    if (row < 0 || col < 0)
        return;
    if (!m_started) {
        m_started = true;
        m_factory->entering(m_index);
    }
    if (col >= kMaxColumns)
        fault(QCoreApplication::translate(
            "readers::Tables", "row %1 is wider than %2 columns, the most a sheet has.")
                  .arg(QString::number(long(row) + 1), QString::number(kMaxColumns)));
    if (row != m_row) {
        if (row < m_row)
            fault(QCoreApplication::translate(
                "readers::Tables", "the sheet's rows are not in order"));
        advance(row);
    }
    const auto at = static_cast<std::size_t>(col);
    if (at >= m_cells.size())
        m_cells.resize(at + 1);
    m_cells[at] = std::move(cell);
}

void RowSheet::flush()
{
    if (m_flushed)
        return;
    m_flushed = true;
    const auto end = m_extraCells->lower_bound({m_row + 1, 0});
    for (auto it = m_extraCells->lower_bound({m_row, 0}); it != end; ++it) {
        const auto at = static_cast<std::size_t>(it->first.second);
        if (at >= m_cells.size())
            m_cells.resize(at + 1);
        m_cells[at] = it->second;
    }
    if (m_cells.empty())
        return;
    const auto repeated = m_repeats->find(m_row);
    const long times = repeated == m_repeats->end() ? 1 : repeated->second;
    for (long i = 0; i < times; ++i)
        m_factory->row(m_index, m_cells, long(m_row) + 1 + i);
    m_cells.clear();
}

void RowSheet::advance(row_t row)
{
    flush();
    // Rows of formulas only, which the sheet's own calls passed over.
    for (auto it = m_extraCells->lower_bound({m_row + 1, 0});
         it != m_extraCells->end() && it->first.first < row;
         it = m_extraCells->lower_bound({m_row + 1, 0})) {
        m_row = it->first.first;
        m_flushed = false;
        flush();
    }
    m_row = row;
    m_flushed = false;
}

void RowSheet::finish()
{
    if (m_finished || (!m_started && m_extraCells->empty()))
        return;
    m_finished = true;
    if (!m_started) {
        m_started = true;
        m_factory->entering(m_index);
    }
    advance(std::numeric_limits<row_t>::max());
    m_flushed = true;
}

} // namespace

readers::TableRead readSheetFile(
    const QString& path, const QString& kind, const readers::TableSink& sink, QString* error)
{
    try {
        const std::string file = QFile::encodeName(path).toStdString();
        checkParts(file, &sink);
        const bool ods = kind == QLatin1String("ods");
        if (ods)
            checkOdsStyles(file);
        SheetExtras extras;
        extras.sink = &sink;
        {
            FormulaFactory formulas(&extras);
            if (ods) {
                orcus::orcus_ods filter(&formulas);
                filter.read_file(file);
            } else {
                orcus::orcus_xlsx filter(&formulas);
                filter.read_file(file);
            }
        }
        if (ods)
            scanOds(file, &extras);
        else
            scanXlsx(file, &extras);
        SheetFactory factory(&sink, &extras);
        if (ods) {
            orcus::orcus_ods filter(&factory);
            filter.read_file(file);
        } else {
            orcus::orcus_xlsx filter(&factory);
            filter.read_file(file);
        }
        if (!factory.finish()) {
            *error = QCoreApplication::translate(
                "readers::Tables", "it has no sheet %1; its sheets are: %2.")
                         .arg(sink.sheet, factory.names().join(QLatin1String(", ")));
            return readers::TableRead::Failed;
        }
        if (sink.sheets)
            sink.sheets(factory.names());
        return readers::TableRead::Done;
    } catch (const Stop&) {
        return readers::TableRead::Stopped;
    } catch (const std::exception& e) {
        *error = QString::fromUtf8(e.what()).trimmed();
        if (error->isEmpty())
            *error = QCoreApplication::translate("readers::Tables",
                "liborcus takes it for no file of this kind, and gives no reason.");
        return readers::TableRead::Failed;
    }
}
