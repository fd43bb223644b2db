#pragma once

#include "CoMoments.h"
#include "TotalScores.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The reliability of a test from its item scores: Cronbach's alpha with Feldt's interval,
// standardized alpha, Guttman's lambda 2, omega total, two split halves, the total score and
// the SEM, the correlations between items, the statistics of each item and the drop sequence,
// all from the means and co-moments of the items (CoMoments), so that choosing and reversing
// items needs no second look at the scores (the totals' range comes from reading). Numbers and
// codes only: the words are the windows' and the command line's.

// How the chosen items enter: their columns in CoMoments, in the order chosen (the split
// halves follow this order), and which of them are scored in reverse.
struct ItemChoice
{
    std::vector<std::size_t> columns;
    std::vector<bool> reversed; // one per chosen item; empty means none
    // Lowest and highest possible score of each chosen item where known (a .sav file's value
    // labels); a reversed item scores (lowest + highest) - score. Where not known, lowest and
    // highest are those observed over all chosen items.
    std::vector<std::optional<std::pair<double, double>>> scale; // empty means none known
    // The persons' totals over these items reversed so, where reading gathered them.
    const TotalScores* totals = nullptr;
};

struct SplitHalf
{
    std::optional<double> r; // correlation of the half scores
    std::optional<double> spearmanBrown; // 2r / (1 + r)
    std::optional<double> spearmanBrownUnequal; // Horst's, for halves of unequal length
    std::optional<double> guttman; // 4 cov(A, B) / var(total)
};

struct ItemStatistic
{
    std::size_t column = 0; // in CoMoments
    double mean = 0; // after reversal
    double sd = 0; // n - 1
    std::optional<double> itemRestR; // none for a zero-variance item (or rest)
    std::optional<double> alphaIfDeleted; // none with fewer than three items
    std::optional<double> difficulty; // the share right (the mean) where every item is 0 or 1
};

// The lowest, mean and highest correlation between two chosen items.
struct InterItemR
{
    double mean = 0;
    double lowest = 0;
    double highest = 0;
};

// One step of the backward sequence: the chosen item dropped and alpha without it and the
// items dropped before.
struct DropStep
{
    std::size_t item = 0; // index into the chosen items
    double alpha = 0;
};

// The most items omega is fitted for: each step of the fit solves a system of twice as many
// unknowns as items (about 0.2 s for 300 items, 6 s for 1000).
inline constexpr std::size_t kMaxOmegaItems = 300;

// Why omega is missing.
enum class OmegaFault
{
    None,
    Unavailable, // the fit's module is not loaded
    TooFewItems, // a single factor needs three items to be identified
    TooManyItems, // past kMaxOmegaItems the fit's time grows too long for a click
    NotPositiveDefinite, // the covariances are singular (an item without variance, a copy)
    NotConverged,
    Heywood, // a unique variance below zero
};

enum class ReliabilityWarning
{
    ZeroVariance, // the item's scores do not vary: it counts in k, its correlation is undefined
    NegativeItemRest, // item-rest r below -kBarelyRelated: perhaps to be reversed
    BarelyRelated, // item-rest r within kBarelyRelated of zero: perhaps not of this scale
    NegativeAlpha, // alpha below zero: the items share little or are keyed in opposite ways
};
// Below this in size an item-rest r says too little to advise reversing the item.
inline constexpr double kBarelyRelated = 0.10;

struct ItemWarning
{
    ReliabilityWarning warning;
    std::size_t item = 0; // index into the chosen items (unused for NegativeAlpha)
};

struct ReliabilityReport
{
    long complete = 0; // persons with every chosen item present
    std::size_t items = 0; // k
    std::optional<double> alpha;
    std::optional<std::pair<double, double>> alphaInterval; // 95 %, Feldt
    std::optional<double> alphaStandardized;
    std::optional<double> lambda2;
    SplitHalf oddEven; // 1st, 3rd, ... against 2nd, 4th, ...
    SplitHalf firstSecond; // the first ceil(k/2) against the rest
    std::optional<double> omega; // McDonald's omega total from a one-factor ML fit
    std::optional<std::pair<double, double>> omegaInterval; // 95 %, delta method
    OmegaFault omegaFault = OmegaFault::None;
    std::optional<InterItemR> interItemR; // none where an item does not vary
    double totalMean = 0; // of the sum of the chosen items, after reversal
    std::optional<double> totalSd; // n - 1
    // The lowest and highest total and the persons with each total, where the choice
    // carries the totals (counts empty where there were too many different totals).
    std::optional<double> totalLowest;
    std::optional<double> totalHighest;
    std::vector<std::pair<double, long>> totalCounts;
    std::optional<double> sem; // totalSd * sqrt(1 - alpha), where alpha lies in [0, 1]
    bool dichotomous = false; // every chosen item scores 0 or 1: alpha is KR-20
    std::vector<DropStep> dropSequence; // empty where dropping no item raises alpha
    std::vector<ItemStatistic> itemStatistics; // in the chosen order
    std::vector<ItemWarning> warnings; // the items' in their order, then NegativeAlpha
};

// The report over moments gathered from complete rows. Undefined values are empty (a total
// without variance, fewer than two persons for an interval, ...).
ReliabilityReport analyseReliability(const CoMoments& moments, const ItemChoice& choice);

// The F distribution's quantile: the value below which the share p of F(df1, df2) lies; NaN
// where there is none. Boost.Math gives it, from a module loaded when item scores are first
// read (quantiles/FQuantile), so that start-up pays nothing for it; until it is set, alpha
// has no interval.
using FQuantile = double (*)(double p, double df1, double df2);
void setFQuantile(FQuantile quantile);
bool hasFQuantile();

// Omega total of k items from their covariances (k × k, row by row, n in the denominator) over
// n persons: a single factor fitted by maximum likelihood, its loadings l and unique variances
// t, omega = (sum l)² / ((sum l)² + sum t), with the 95 % interval by the delta method from
// the expected information. Gives an OmegaFault as int and, where None, omega and the
// interval's ends in result[0..2]. Eigen does the fit, in the quantile module
// (quantiles/OmegaFit), loaded with the F quantiles; until it is set there is no omega.
using OmegaFit = int (*)(const double* covariances, std::size_t k, long persons, double* result);
void setOmegaFit(OmegaFit fit);
bool hasOmegaFit();

// Feldt's 95 % interval of alpha from n persons and k items: 1 - (1 - alpha) * F quantiles
// with n - 1 and (n - 1)(k - 1) degrees of freedom. Empty where n < 2 or k < 2, and without
// the quantile function.
std::optional<std::pair<double, double>> feldtInterval(
    double alpha, long persons, std::size_t items, double level = 0.95);
