#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What is written around a table of scores, as people write it in a sheet or a CSV file:
// titles and notes above the names (even spread over several cells) and notes below the last
// row (a source, a footnote, one cell to a row).
//
// Above: rows wait until the first with two numbers or more; the last row before it that is
// all text, of two cells or more, holds the names, and the rows above it are titles. Below:
// rows of text without a number wait until a row with one comes (then they are read as rows)
// or the table ends (then they are notes).
//
// Traits gives the row types and what is asked of a row: View (the row at hand, as the
// reader hands it), Row (a copy that can wait), copy(View), shape(View) and note(View) (an
// answer a key scores counts as a number there): for a
// row without a number, its texts (none for an empty row); nothing for a row with a number.
struct RowShape
{
    int numbers = 0; // cells that are numbers
    int texts = 0; // cells of text that is no word for a missing answer
    std::vector<QString> textCells;
    bool names = false; // known to hold the names (those of the items a key scores)
};

template <typename Traits> class TableEdges
{
public:
    using View = typename Traits::View;
    using Row = typename Traits::Row;
    using Held = std::pair<Row, long>; // a row and its line (or row) in the file

    explicit TableEdges(Traits traits = {})
        : m_traits(std::move(traits))
    { }

    // False: the row waits. Else the rows to read, in order, are those released (see
    // release()) and then this one.
    bool take(const View& row, long number)
    {
        if (!m_titlesDone) {
            RowShape shape = m_traits.shape(row);
            // The names known: what waited above them is titles.
            if (shape.names) {
                for (const Waiting& each : m_held) {
                    for (const QString& text : each.shape.textCells)
                        m_titles.emplace_back(each.row.second, text);
                }
                m_held.clear();
                m_titlesDone = true;
                return true;
            }
            // A few rows of titles and notes; more such rows are the table itself.
            if (shape.numbers < 2 && m_held.size() < kMaxTitleRows) {
                m_held.push_back({Held(m_traits.copy(row), number), std::move(shape)});
                return false;
            }
            decideTitles();
        }
        std::optional<std::vector<QString>> note = m_traits.note(row);
        if (note && m_numbersSeen && m_notes.size() < kMaxNoteRows) {
            m_notes.push_back({Held(m_traits.copy(row), number), std::move(*note)});
            return false;
        }
        m_numbersSeen = m_numbersSeen || !note;
        flushNotes();
        return true;
    }
    // The rows that waited and are to be read before the row at hand.
    std::vector<Held> release() { return std::exchange(m_ready, {}); }
    // At the end of the table: the rows still to read; text that waits below it is notes,
    // and empty rows there are none.
    std::vector<Held> finish()
    {
        decideTitles();
        for (const auto& [held, note] : m_notes) {
            for (const QString& text : note)
                m_noteTexts.emplace_back(held.second, text);
        }
        m_notes.clear();
        return release();
    }

    // The texts passed over, each with its line.
    const std::vector<std::pair<long, QString>>& titles() const { return m_titles; }
    const std::vector<std::pair<long, QString>>& notes() const { return m_noteTexts; }

private:
    static constexpr std::size_t kMaxTitleRows = 20;
    static constexpr std::size_t kMaxNoteRows = 50;

    struct Waiting
    {
        Held row;
        RowShape shape;
    };

    // The names are the last row of text before the first row of two numbers or more (or,
    // where none came, of one number); the rows above them are titles.
    void decideTitles()
    {
        if (m_titlesDone)
            return;
        m_titlesDone = true;
        std::size_t end = 0;
        while (end < m_held.size() && m_held[end].shape.numbers == 0)
            ++end;
        std::size_t names = m_held.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (m_held[i].shape.texts >= 2)
                names = i;
        }
        for (std::size_t i = 0; i < m_held.size(); ++i) {
            Waiting& each = m_held[i];
            if (names < m_held.size() && i < names) {
                for (const QString& text : each.shape.textCells)
                    m_titles.emplace_back(each.row.second, text);
            } else if (each.shape.numbers == 0 && m_numbersSeen && m_notes.size() < kMaxNoteRows) {
                m_notes.push_back({std::move(each.row), std::move(each.shape.textCells)});
            } else {
                m_numbersSeen = m_numbersSeen || each.shape.numbers > 0;
                flushNotes();
                m_ready.push_back(std::move(each.row));
            }
        }
        m_held.clear();
    }
    void flushNotes()
    {
        for (auto& [held, note] : m_notes)
            m_ready.push_back(std::move(held));
        m_notes.clear();
    }

    Traits m_traits;
    bool m_titlesDone = false;
    bool m_numbersSeen = false; // a row with a number was read: the table has begun
    std::vector<Waiting> m_held; // above the names
    std::vector<std::pair<Held, std::vector<QString>>> m_notes; // perhaps below the table
    std::vector<Held> m_ready;
    std::vector<std::pair<long, QString>> m_titles;
    std::vector<std::pair<long, QString>> m_noteTexts;
};
