#pragma once

#include "CopiedTable.h"
#include "PlannerTexts.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QMimeData;
class QPainter;

namespace tk {
class LinePlot;
}

// What the planner copies and prints: its inputs as typed, and its finding (or its message)
// with both tables, as plain text, HTML and a page. Made from the fields' texts, so it says
// what the window says.
class PlannerReport
{
    Q_DECLARE_TR_FUNCTIONS(PlannerReport)

public:
    // The interval's ends, where the reliability has one from item scores, as shown.
    PlannerReport(const QString& reliability, const QString& items, const QString& target,
        const QString& lower = {}, const QString& upper = {}, const PlannerDataCase& dataCase = {});

    // Tab-separated text and HTML tables, for the clipboard.
    QString plainText() const;
    QString html() const;
    // Both texts and the curve as an image, for the clipboard.
    QMimeData* mimeData(const tk::LinePlot& curve) const;
    // The printed page: heading, inputs, sentence, curve and both tables.
    void renderPage(QPainter& painter, const QRectF& page, const tk::LinePlot& curve) const;

    static QString title();

private:
    CopiedTable copied() const;

    std::vector<std::pair<QString, QString>> m_inputs;
    QString m_message;
    QString m_sentence;
    // Each table's rows, the column headers first.
    std::vector<QStringList> m_lengths;
    std::vector<QStringList> m_targets;
};
