/*
 * The pass over the rows keeps running means, lowest and highest scores, and sums of crossed
 * deviations, reusing two scratch vectors for each row's deviations. The covariance divides those
 * sums by n - 1 when asked, and a subset copies them out for some of the columns.
 */
#include "CoMoments.h"

#include <algorithm>

// The co-moments take a full k × k square, though only its upper triangle is written.
CoMoments::CoMoments(std::size_t columns)
    : m_columns(columns)
    , m_mean(columns, 0.0)
    , m_lowest(columns, 0.0)
    , m_highest(columns, 0.0)
    , m_deviation(columns, 0.0)
    , m_after(columns, 0.0)
    , m_comoment(columns * columns, 0.0)
{ }

void CoMoments::add(const double* row)
{
    const std::size_t k = m_columns;
    ++m_count;
    // With n rows so far, each mean moves 1/n of the way toward the new score.
    const double weight = 1.0 / static_cast<double>(m_count);
    // C_ij += (x_i - old mean_i) * (x_j - new mean_j), Welford's update for pairs: no raw sums.
    // Both deviations are taken first, so the inner loop is a plain multiply-add that the
    // compiler runs on vectors.
    double* before = m_deviation.data();
    double* after = m_after.data();
    for (std::size_t i = 0; i < k; ++i) {
        before[i] = row[i] - m_mean[i];
        m_mean[i] += before[i] * weight;
        after[i] = row[i] - m_mean[i];
    }
    // The first row sets both the lowest and the highest score.
    if (m_count == 1) {
        m_lowest.assign(row, row + k);
        m_highest.assign(row, row + k);
    } else {
        for (std::size_t i = 0; i < k; ++i) {
            m_lowest[i] = std::min(m_lowest[i], row[i]);
            m_highest[i] = std::max(m_highest[i], row[i]);
        }
    }
    for (std::size_t i = 0; i < k; ++i) {
        const double di = before[i];
        // Only j from i upward: the upper triangle. The restrict qualifiers let the compiler treat
        // the triangle's row and the deviations as not overlapping.
        double* __restrict line = &m_comoment[i * k];
        const double* __restrict e = after;
        for (std::size_t j = i; j < k; ++j)
            line[j] += di * e[j];
    }
}

double CoMoments::covariance(std::size_t i, std::size_t j) const
{
    if (m_count < 2)
        return 0.0;
    // Both orders of a pair read the same upper-triangle entry.
    if (i > j)
        std::swap(i, j);
    return m_comoment[i * m_columns + j] / static_cast<double>(m_count - 1);
}

CoMoments CoMoments::subset(const std::vector<std::size_t>& columns) const
{
    CoMoments part(columns.size());
    part.m_count = m_count;
    for (std::size_t a = 0; a < columns.size(); ++a) {
        const std::size_t i = columns[a];
        part.m_mean[a] = m_mean[i];
        part.m_lowest[a] = m_lowest[i];
        part.m_highest[a] = m_highest[i];
        for (std::size_t b = a; b < columns.size(); ++b) {
            // Columns given in falling order, such as {3, 1}, still read the source's upper
            // triangle, here at (1, 3).
            std::size_t p = i, q = columns[b];
            if (p > q)
                std::swap(p, q);
            part.m_comoment[a * part.m_columns + b] = m_comoment[p * m_columns + q];
        }
    }
    return part;
}
