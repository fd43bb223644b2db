#pragma once

#include <cstddef>
#include <vector>

// Means and co-moments of k columns of scores, gathered one complete row at a time in a
// single pass (Welford's update, extended to pairs): the sums of squared and crossed
// deviations from the running means never hold the raw squares, so scores far from zero
// (1,000,001 to 1,000,005) give the same variances as 1 to 5. Memory grows with k², not with
// the rows. Each column's lowest and highest score come along.
class CoMoments
{
public:
    explicit CoMoments(std::size_t columns = 0);

    // One row of k scores, all present.
    void add(const double* row);

    std::size_t columns() const { return m_columns; }
    long count() const { return m_count; }
    double mean(std::size_t i) const { return m_mean[i]; }
    // The sample covariance (n - 1 in the denominator); 0 with fewer than two rows.
    double covariance(std::size_t i, std::size_t j) const;
    double lowest(std::size_t i) const { return m_lowest[i]; }
    double highest(std::size_t i) const { return m_highest[i]; }

    // The same moments over some of the columns, in the order given.
    CoMoments subset(const std::vector<std::size_t>& columns) const;

private:
    std::size_t m_columns = 0;
    long m_count = 0;
    std::vector<double> m_mean;
    std::vector<double> m_lowest;
    std::vector<double> m_highest;
    std::vector<double> m_deviation; // this row's deviations from the old means
    std::vector<double> m_after; // and from the new ones
    std::vector<double> m_comoment; // k × k, upper triangle used: sum of d_i * d_j
};
