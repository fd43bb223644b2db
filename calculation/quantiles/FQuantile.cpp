#include "FQuantile.h"

#include <limits>

// Boost's root finders include <iostream> for tracing that is never switched on here. With
// libstdc++ that brings a static object which sets up the standard streams when the module
// is loaded: its include guard keeps it out.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM
#define QUENDLE_IOSTREAM_HELD_BACK
#endif
#include <boost/math/distributions/fisher_f.hpp>
#ifdef QUENDLE_IOSTREAM_HELD_BACK
#undef _GLIBCXX_IOSTREAM
#undef QUENDLE_IOSTREAM_HELD_BACK
#endif

namespace {

// Quantiles that give NaN instead of throwing where Boost finds no answer, worked in double
// (Boost's default, long double, would fill tables for long double as the module loads).
using QuietPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>,
    boost::math::policies::promote_double<false>>;

} // namespace

extern "C" __attribute__((visibility("default"))) double quendle_f_quantile(
    double p, double df1, double df2)
{
    if (!(p > 0 && p < 1) || !(df1 > 0) || !(df2 > 0))
        return std::numeric_limits<double>::quiet_NaN();
    const boost::math::fisher_f_distribution<double, QuietPolicy> f(df1, df2);
    return boost::math::quantile(f, p);
}
