#include "Reliability.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Where the F distribution's quantiles come from (the quantile module); none at first.
// Set from the thread that reads the scores, read wherever they are analysed.
std::atomic<FQuantile> g_quantile{nullptr};
// Where omega's fit comes from (the same module); none at first.
std::atomic<OmegaFit> g_omegaFit{nullptr};

// The chosen items' covariances after reversal (n - 1), k × k, and their means.
struct Scored
{
    std::size_t k = 0;
    double reversalOffset = 0; // what reversal adds to every total: lowest + highest each
    std::vector<double> mean;
    std::vector<double> cov;
    double at(std::size_t i, std::size_t j) const { return cov[i * k + j]; }
};

Scored scoredItems(const CoMoments& moments, const ItemChoice& choice)
{
    Scored s;
    s.k = choice.columns.size();
    const std::size_t k = s.k;
    auto isReversed
        = [&](std::size_t i) { return i < choice.reversed.size() && choice.reversed[i]; };

    // Where an item's scale is not known, that of all chosen items as observed.
    double lowest = 0, highest = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const std::size_t c = choice.columns[i];
        lowest = i == 0 ? moments.lowest(c) : std::min(lowest, moments.lowest(c));
        highest = i == 0 ? moments.highest(c) : std::max(highest, moments.highest(c));
    }

    // Reversal is linear, (lowest + highest) - x: the mean is mirrored and the covariances
    // with that item change sign.
    s.mean.resize(k);
    for (std::size_t i = 0; i < k; ++i) {
        const double m = moments.mean(choice.columns[i]);
        if (!isReversed(i)) {
            s.mean[i] = m;
            continue;
        }
        const auto& known = i < choice.scale.size() ? choice.scale[i] : std::nullopt;
        const double mirror = known ? known->first + known->second : lowest + highest;
        s.mean[i] = mirror - m;
        s.reversalOffset += mirror;
    }
    s.cov.resize(k * k);
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = i; j < k; ++j) {
            double c = moments.covariance(choice.columns[i], choice.columns[j]);
            if (isReversed(i) != isReversed(j))
                c = -c;
            s.cov[i * k + j] = s.cov[j * k + i] = c;
        }
    }
    return s;
}

// The correlation of two sums from their covariance and variances; none where either sum
// does not vary.
std::optional<double> correlation(double covariance, double varianceA, double varianceB)
{
    if (!(varianceA > 0) || !(varianceB > 0))
        return std::nullopt;
    return std::clamp(covariance / std::sqrt(varianceA * varianceB), -1.0, 1.0);
}

// Alpha of k items from the sum of their variances and the variance of their total.
std::optional<double> alphaOf(std::size_t k, double itemVariances, double totalVariance)
{
    if (k < 2 || !(totalVariance > 0))
        return std::nullopt;
    const double kk = static_cast<double>(k);
    return kk / (kk - 1) * (1 - itemVariances / totalVariance);
}

// Horst's correction for halves with proportions p and q of the items: the reliability of the
// whole for which two parts of these lengths correlate r, the root of
// pq(1 - r²)ρ² + r²ρ - r² = 0 that has the sign of r, so that it is 2r / (1 + r) at p = q.
std::optional<double> horst(double r, double p, double q)
{
    const double r2 = r * r;
    const double root = std::sqrt(r2 * r2 + 4 * r2 * (1 - r2) * p * q);
    // The positive root with its numerator rationalised: no cancellation as r nears 1.
    if (r >= 0)
        return r2 == 0 ? 0.0 : 2 * r2 / (root + r2);
    if (r2 >= 1)
        return std::nullopt;
    return -(root + r2) / (2 * p * q * (1 - r2));
}

SplitHalf splitHalf(const Scored& s, const std::vector<bool>& inFirst, double totalVariance)
{
    SplitHalf half;
    double varA = 0, varB = 0, covAB = 0;
    std::size_t sizeA = 0;
    for (std::size_t i = 0; i < s.k; ++i) {
        sizeA += inFirst[i] ? 1 : 0;
        for (std::size_t j = 0; j < s.k; ++j) {
            const double c = s.at(i, j);
            if (inFirst[i] && inFirst[j])
                varA += c;
            else if (!inFirst[i] && !inFirst[j])
                varB += c;
            else if (inFirst[i])
                covAB += c;
        }
    }
    if (sizeA == 0 || sizeA == s.k)
        return half;
    half.r = correlation(covAB, varA, varB);
    if (totalVariance > 0)
        half.guttman = 4 * covAB / totalVariance;
    if (!half.r)
        return half;
    const double r = *half.r;
    if (r > -1)
        half.spearmanBrown = 2 * r / (1 + r);
    const double p = static_cast<double>(sizeA) / static_cast<double>(s.k);
    half.spearmanBrownUnequal = horst(r, p, 1 - p);
    return half;
}

// Whether every chosen item scores only 0 or 1, after reversal. The moments tell it exactly:
// for scores between 0 and 1 the mean square is at most the mean, and equal only where every
// score is 0 or 1, so the variance (n in the denominator) is then mean × (1 - mean).
bool onlyZeroOrOne(const CoMoments& moments, const ItemChoice& choice, const Scored& s)
{
    const long n = moments.count();
    if (n < 1 || s.k == 0)
        return false;
    const double nn = static_cast<double>(n);
    for (std::size_t i = 0; i < s.k; ++i) {
        const std::size_t c = choice.columns[i];
        if (moments.lowest(c) < 0 || moments.highest(c) > 1)
            return false;
        const double m = moments.mean(c);
        const double variance = n < 2 ? 0.0 : moments.covariance(c, c) * (nn - 1) / nn;
        if (std::abs(variance - m * (1 - m)) > 1e-9)
            return false;
        // A reversed item must stay 0 or 1: its mirrored mean is then 1 - mean.
        if (i < choice.reversed.size() && choice.reversed[i]
            && std::abs(s.mean[i] - (1 - m)) > 1e-9)
            return false;
    }
    return true;
}

// Drops the item whose removal raises alpha most, again and again while alpha rises and two
// items are left.
std::vector<DropStep> dropSequence(const Scored& s, double alpha)
{
    std::vector<DropStep> steps;
    const std::size_t k = s.k;
    std::vector<bool> kept(k, true);
    std::vector<double> rowSums(k, 0.0);
    double itemVariances = 0, totalVariance = 0;
    for (std::size_t i = 0; i < k; ++i) {
        itemVariances += s.at(i, i);
        for (std::size_t j = 0; j < k; ++j)
            rowSums[i] += s.at(i, j);
        totalVariance += rowSums[i];
    }
    double current = alpha;
    for (std::size_t left = k; left >= 3; --left) {
        std::optional<std::size_t> best;
        double bestAlpha = current;
        for (std::size_t i = 0; i < k; ++i) {
            if (!kept[i])
                continue;
            const double rest = totalVariance - 2 * rowSums[i] + s.at(i, i);
            const auto without = alphaOf(left - 1, itemVariances - s.at(i, i), rest);
            if (without && *without > bestAlpha) {
                best = i;
                bestAlpha = *without;
            }
        }
        if (!best)
            break;
        const std::size_t d = *best;
        totalVariance = totalVariance - 2 * rowSums[d] + s.at(d, d);
        itemVariances -= s.at(d, d);
        kept[d] = false;
        for (std::size_t j = 0; j < k; ++j)
            rowSums[j] -= s.at(j, d);
        steps.push_back({d, bestAlpha});
        current = bestAlpha;
    }
    return steps;
}

// Omega and its interval from the fit in the quantile module.
void addOmega(ReliabilityReport& report, const Scored& s, long persons)
{
    const OmegaFit fit = g_omegaFit.load();
    if (!fit) {
        report.omegaFault = OmegaFault::Unavailable;
        return;
    }
    if (s.k < 3) {
        report.omegaFault = OmegaFault::TooFewItems;
        return;
    }
    if (s.k > kMaxOmegaItems) {
        report.omegaFault = OmegaFault::TooManyItems;
        return;
    }
    // The maximum-likelihood covariances have n in the denominator.
    const double shrink = static_cast<double>(persons - 1) / static_cast<double>(persons);
    std::vector<double> covariances(s.cov);
    for (double& c : covariances)
        c *= shrink;
    double result[3] = {0, 0, 0};
    report.omegaFault = static_cast<OmegaFault>(fit(covariances.data(), s.k, persons, result));
    if (report.omegaFault != OmegaFault::None)
        return;
    report.omega = result[0];
    report.omegaInterval = std::pair(result[1], result[2]);
}

} // namespace

ReliabilityReport analyseReliability(const CoMoments& moments, const ItemChoice& choice)
{
    ReliabilityReport report;
    report.complete = moments.count();
    report.items = choice.columns.size();
    const Scored s = scoredItems(moments, choice);
    const std::size_t k = s.k;
    const double kk = static_cast<double>(k);
    // With fewer than two persons nothing varies: every coefficient is undefined.
    const bool varies = moments.count() >= 2;

    double itemVariances = 0, totalVariance = 0;
    std::vector<double> rowSums(k, 0.0); // each item's covariance with the total
    for (std::size_t i = 0; i < k; ++i) {
        itemVariances += s.at(i, i);
        for (std::size_t j = 0; j < k; ++j)
            rowSums[i] += s.at(i, j);
        totalVariance += rowSums[i];
    }

    if (varies) {
        report.alpha = alphaOf(k, itemVariances, totalVariance);
        if (report.alpha)
            report.alphaInterval = feldtInterval(*report.alpha, moments.count(), k);
    }

    // Standardized alpha from the mean correlation between items; Guttman's lambda 2 from the
    // squared covariances between them.
    if (varies && k >= 2) {
        bool allVary = true;
        double correlations = 0, squaredCovariances = 0;
        for (std::size_t i = 0; i < k; ++i) {
            allVary = allVary && s.at(i, i) > 0;
            for (std::size_t j = i + 1; j < k; ++j) {
                squaredCovariances += 2 * s.at(i, j) * s.at(i, j);
                if (allVary && s.at(j, j) > 0)
                    correlations += s.at(i, j) / std::sqrt(s.at(i, i) * s.at(j, j));
            }
        }
        if (allVary) {
            const double meanR = correlations / (kk * (kk - 1) / 2);
            const double denominator = 1 + (kk - 1) * meanR;
            if (denominator != 0)
                report.alphaStandardized = kk * meanR / denominator;
        }
        if (totalVariance > 0) {
            report.lambda2
                = (totalVariance - itemVariances + std::sqrt(kk / (kk - 1) * squaredCovariances))
                / totalVariance;
        }
    }

    for (std::size_t i = 0; i < k; ++i)
        report.totalMean += s.mean[i];
    if (varies) {
        report.totalSd = std::sqrt(std::max(0.0, totalVariance));
        if (report.alpha && *report.alpha >= 0 && *report.alpha <= 1)
            report.sem = *report.totalSd * std::sqrt(1 - *report.alpha);
    }

    // Reading gathered the totals with each reversed item counted as minus its score.
    if (choice.totals && choice.totals->count() > 0) {
        report.totalLowest = choice.totals->lowest() + s.reversalOffset;
        report.totalHighest = choice.totals->highest() + s.reversalOffset;
        for (const auto& [total, persons] : choice.totals->counts())
            report.totalCounts.emplace_back(total + s.reversalOffset, persons);
    }

    // The correlations between items, where every item varies.
    if (varies && k >= 2) {
        bool allVary = true;
        for (std::size_t i = 0; i < k; ++i)
            allVary = allVary && s.at(i, i) > 0;
        if (allVary) {
            InterItemR r;
            double sum = 0;
            bool first = true;
            for (std::size_t i = 0; i < k; ++i) {
                for (std::size_t j = i + 1; j < k; ++j) {
                    const double rij
                        = std::clamp(s.at(i, j) / std::sqrt(s.at(i, i) * s.at(j, j)), -1.0, 1.0);
                    sum += rij;
                    r.lowest = first ? rij : std::min(r.lowest, rij);
                    r.highest = first ? rij : std::max(r.highest, rij);
                    first = false;
                }
            }
            r.mean = sum / (kk * (kk - 1) / 2);
            report.interItemR = r;
        }
    }

    report.dichotomous = onlyZeroOrOne(moments, choice, s);
    if (report.alpha)
        report.dropSequence = dropSequence(s, *report.alpha);
    if (varies)
        addOmega(report, s, moments.count());
    else
        report.omegaFault = OmegaFault::NotPositiveDefinite;

    if (varies) {
        std::vector<bool> odd(k), first(k);
        for (std::size_t i = 0; i < k; ++i) {
            odd[i] = i % 2 == 0;
            first[i] = i < (k + 1) / 2;
        }
        report.oddEven = splitHalf(s, odd, totalVariance);
        report.firstSecond = splitHalf(s, first, totalVariance);
    }

    report.itemStatistics.resize(k);
    for (std::size_t i = 0; i < k; ++i) {
        ItemStatistic& item = report.itemStatistics[i];
        item.column = choice.columns[i];
        item.mean = s.mean[i];
        item.sd = std::sqrt(std::max(0.0, s.at(i, i)));
        if (report.dichotomous)
            item.difficulty = s.mean[i];
        if (!varies)
            continue;
        // The rest: the total without this item.
        const double restCovariance = rowSums[i] - s.at(i, i);
        const double restVariance = totalVariance - 2 * rowSums[i] + s.at(i, i);
        if (k >= 2)
            item.itemRestR = correlation(restCovariance, s.at(i, i), restVariance);
        if (k >= 3)
            item.alphaIfDeleted = alphaOf(k - 1, itemVariances - s.at(i, i), restVariance);
        if (!(s.at(i, i) > 0))
            report.warnings.push_back({ReliabilityWarning::ZeroVariance, i});
        else if (item.itemRestR && *item.itemRestR < -kBarelyRelated)
            report.warnings.push_back({ReliabilityWarning::NegativeItemRest, i});
        else if (item.itemRestR && *item.itemRestR < kBarelyRelated)
            report.warnings.push_back({ReliabilityWarning::BarelyRelated, i});
    }
    if (report.alpha && *report.alpha < 0)
        report.warnings.push_back({ReliabilityWarning::NegativeAlpha, 0});
    return report;
}

std::optional<std::pair<double, double>> feldtInterval(
    double alpha, long persons, std::size_t items, double level)
{
    if (!g_quantile.load() || persons < 2 || items < 2 || !std::isfinite(alpha)
        || !(level > 0 && level < 1))
        return std::nullopt;
    const double df1 = static_cast<double>(persons - 1);
    const double df2 = df1 * static_cast<double>(items - 1);
    const double tail = (1 - level) / 2;
    const FQuantile quantile = g_quantile.load();
    const double lower = 1 - (1 - alpha) * quantile(1 - tail, df1, df2);
    const double upper = 1 - (1 - alpha) * quantile(tail, df1, df2);
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return std::nullopt;
    return std::pair(lower, upper);
}

void setOmegaFit(OmegaFit fit)
{
    g_omegaFit.store(fit);
}

bool hasOmegaFit()
{
    return g_omegaFit.load() != nullptr;
}

void setFQuantile(FQuantile quantile)
{
    g_quantile.store(quantile);
}

bool hasFQuantile()
{
    return g_quantile.load() != nullptr;
}
