#include "SheetReader.h"

#include <QCoreApplication>
#include <QFile>

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;

// Thrown through liborcus when the sink stops the reading. Its threaded parser stops its
// producer thread only for a std::exception; anything else leaves it waiting for ever.
struct Stop : std::exception
{
    const char* what() const noexcept override { return "stopped"; }
};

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

// The cells of one sheet, gathered a row at a time and handed on when the next row begins.
class RowSheet : public iface::import_sheet, private iface::import_formula
{
public:
    RowSheet(const readers::TableSink* sink, const SharedStrings* strings)
        : m_sink(sink)
        , m_strings(strings)
    { }

    void set_auto(row_t row, col_t col, std::string_view s) override { setText(row, col, s); }
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t index) override
    {
        if (m_sink)
            setText(row, col, m_strings->at(index));
    }
    void set_value(row_t row, col_t col, double value) override { setNumber(row, col, value); }
    void set_bool(row_t row, col_t col, bool value) override { setNumber(row, col, value ? 1 : 0); }
    void set_date_time(row_t row, col_t col, int, int, int, int, int, double) override
    {
        // A date is no score: the column is taken as text.
        if (readers::TableCell* cell = at(row, col)) {
            cell->kind = readers::TableCell::Kind::Text;
            cell->text = QStringLiteral("date");
        }
    }
    void set_format(row_t, col_t, std::size_t) override { }
    void set_format(row_t, col_t, row_t, col_t, std::size_t) override { }
    void fill_down_cells(row_t, col_t, row_t) override { }
    orcus::spreadsheet::range_size_t get_sheet_size() const override { return {1048576, 16384}; }
    iface::import_formula* get_formula() override { return this; }

    // Hands on the last row.
    void finish() { flush(); }

private:
    // A formula's cell takes its result as the file keeps it.
    void set_position(row_t row, col_t col) override
    {
        m_formulaRow = row;
        m_formulaColumn = col;
    }
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override { }
    void set_shared_formula_index(std::size_t) override { }
    void set_result_string(std::string_view value) override
    {
        setText(m_formulaRow, m_formulaColumn, value);
    }
    void set_result_value(double value) override
    {
        setNumber(m_formulaRow, m_formulaColumn, value);
    }
    void set_result_bool(bool value) override
    {
        setNumber(m_formulaRow, m_formulaColumn, value ? 1 : 0);
    }
    void set_result_empty() override { }
    void commit() override { }

    readers::TableCell* at(row_t row, col_t col)
    {
        if (!m_sink || row < 0 || col < 0)
            return nullptr;
        if (row != m_row) {
            if (row < m_row)
                throw std::runtime_error(QCoreApplication::translate(
                    "readers::Tables", "the sheet's rows are not in order")
                                             .toStdString());
            flush();
            m_row = row;
        }
        if (static_cast<std::size_t>(col) >= m_cells.size())
            m_cells.resize(static_cast<std::size_t>(col) + 1);
        return &m_cells[static_cast<std::size_t>(col)];
    }
    void setText(row_t row, col_t col, std::string_view text)
    {
        if (readers::TableCell* cell = at(row, col)) {
            cell->kind = readers::TableCell::Kind::Text;
            cell->text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
    }
    void setNumber(row_t row, col_t col, double value)
    {
        if (readers::TableCell* cell = at(row, col)) {
            cell->kind = readers::TableCell::Kind::Number;
            cell->number = value;
            cell->text.clear();
        }
    }
    void flush()
    {
        if (m_cells.empty())
            return;
        if (!m_sink->row(m_cells, static_cast<long>(m_row) + 1))
            throw Stop();
        m_cells.clear();
    }

    const readers::TableSink* m_sink; // none: a sheet after the first, whose cells are passed over
    const SharedStrings* m_strings;
    std::vector<readers::TableCell> m_cells;
    row_t m_row = 0;
    row_t m_formulaRow = 0;
    col_t m_formulaColumn = 0;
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

// liborcus 0.17 passes over cells whose text an .xlsx file keeps in the cell itself (as
// Gnumeric writes them), which would drop names and IDs without a word: such files are
// refused instead.
bool hasInlineStrings(const std::string& path)
{
    orcus::zip_archive_stream_fd stream(path.c_str());
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> content;
    for (std::size_t i = 0; i < archive.get_file_entry_count(); ++i) {
        const std::string_view name = archive.get_file_entry_name(i);
        if (name.substr(0, 14) != "xl/worksheets/" || name.size() < 4
            || name.substr(name.size() - 4) != ".xml")
            continue;
        content.clear();
        if (!archive.read_file_entry(name, content))
            continue;
        const std::string_view text(reinterpret_cast<const char*>(content.data()), content.size());
        if (text.find("t=\"inlineStr\"") != std::string_view::npos
            || text.find("t='inlineStr'") != std::string_view::npos)
            return true;
    }
    return false;
}

class FirstSheetFactory : public iface::import_factory
{
public:
    explicit FirstSheetFactory(const readers::TableSink* sink)
        : m_first(sink, &m_strings)
        , m_others(nullptr, &m_strings)
    { }

    iface::import_shared_strings* get_shared_strings() override { return &m_strings; }
    iface::import_reference_resolver* get_reference_resolver(
        orcus::spreadsheet::formula_ref_context_t) override
    {
        return &m_resolver;
    }
    iface::import_sheet* append_sheet(
        orcus::spreadsheet::sheet_t index, std::string_view name) override
    {
        if (index == 0)
            m_firstName = name;
        return index == 0 ? &m_first : &m_others;
    }
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        return name == m_firstName ? &m_first : &m_others;
    }
    iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override
    {
        return index == 0 ? &m_first : &m_others;
    }
    void finalize() override { }

    void finish() { m_first.finish(); }

private:
    SharedStrings m_strings;
    AddressResolver m_resolver;
    RowSheet m_first;
    RowSheet m_others;
    std::string m_firstName;
};

} // namespace

readers::TableRead readSheetFile(
    const QString& path, const QString& kind, const readers::TableSink& sink, QString* error)
{
    try {
        FirstSheetFactory factory(&sink);
        const std::string file = QFile::encodeName(path).toStdString();
        if (kind == QLatin1String("ods")) {
            orcus::orcus_ods filter(&factory);
            filter.read_file(file);
        } else {
            if (hasInlineStrings(file)) {
                *error = QCoreApplication::translate("readers::Tables",
                    "its cells keep their text in a form that cannot be read here (inline "
                    "strings); saved again from a spreadsheet program, it can be read.");
                return readers::TableRead::Failed;
            }
            orcus::orcus_xlsx filter(&factory);
            filter.read_file(file);
        }
        factory.finish();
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
