// The key of right answers, as a file's bytes and as a row typed in. Whatever the input: no
// crash; a key read has answers, each non-empty, its items named once; and the row it is
// written as reads back as the same key.

#include "Oracle.h"

#include "AnswerKey.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

void check(const AnswerKey& key, const std::string& input)
{
    require(!key.isEmpty(), "a key read has answers", input);
    const auto& answers = key.answers();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].answer.empty())
            require(false, "no answer is empty", input);
        for (std::size_t j = 0; j < i; ++j) {
            if (!answers[i].item.empty() && answers[i].item == answers[j].item)
                require(false, "an item is named once", input);
        }
    }
    std::optional<AnswerKey> again;
    try {
        again = AnswerKey::fromRow(key.toRow());
    } catch (const AnswerKeyError&) {
        require(false, "the row a key is written as reads back", input);
    }
    require(again->answers().size() == answers.size(), "the row read back has every answer", input);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (again->answers()[i].item != answers[i].item
            || again->answers()[i].answer != answers[i].answer)
            require(false, "the row read back is the same key", key.toRow().toStdString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    try {
        check(AnswerKey::fromBytes(
                  QByteArray(input.data(), qsizetype(input.size())), QStringLiteral("key.csv")),
            input);
    } catch (const AnswerKeyError&) { }
    try {
        check(AnswerKey::fromRow(QString::fromUtf8(input.data(), qsizetype(input.size()))), input);
    } catch (const AnswerKeyError&) { }
    return 0;
}
