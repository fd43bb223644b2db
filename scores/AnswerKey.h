#pragma once

#include "ScoreTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <stdexcept>
#include <utility>
#include <vector>

// A fault in an answer key, in words that name where it lies.
class AnswerKeyError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The right answer to each item, for answers scored while the data is read (right 1, any other
// answer 0, a blank missing). Answers are letters or numbers as the data holds them; letters
// match in either case.
class AnswerKey
{
    Q_DECLARE_TR_FUNCTIONS(AnswerKey)

public:
    // Larger is no key (a thousand items take some kilobytes).
    static constexpr qint64 kMaxFileBytes = qint64(1) << 20;

    explicit AnswerKey(std::vector<ScoreKeyAnswer> answers = {})
        : m_answers(std::move(answers))
    { }

    // A key file: CSV or tab-separated text of two columns, the item's name and its right
    // answer, a row each; a first row of names (item, answer) may be there or not. Throws
    // AnswerKeyError: no such file, not text, a row without its answer, an item named twice,
    // no answers at all.
    static AnswerKey readFile(const QString& path);
    // The same for a file's bytes; source names them in messages.
    static AnswerKey fromBytes(const QByteArray& bytes, const QString& source);
    // A row typed in: the answers in the order of the file's columns ("B, D, A"; columns named
    // as IDs or a person's particulars passed over), or each with its item ("q1=B, q2=D", a
    // name with a comma or "=" in double quotes). Commas or semicolons separate. Throws
    // AnswerKeyError.
    static AnswerKey fromRow(const QString& typed);

    // The row fromRow() reads back as this key.
    QString toRow() const;
    const std::vector<ScoreKeyAnswer>& answers() const { return m_answers; }
    bool isEmpty() const { return m_answers.empty(); }

private:
    std::vector<ScoreKeyAnswer> m_answers;
};
