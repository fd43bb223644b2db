#include "OmegaFit.h"

#include "Reliability.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <Eigen/Eigenvalues>

#include <cmath>
#include <limits>

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// The normal distribution's 97.5 % point, for the 95 % interval.
constexpr double kZ975 = 1.959963984540054;
constexpr int kMaxIterations = 500;

// The model's covariances: loadings l and unique variances t, l l' + diag(t).
MatrixXd implied(const VectorXd& loadings, const VectorXd& unique)
{
    MatrixXd sigma = loadings * loadings.transpose();
    sigma.diagonal() += unique;
    return sigma;
}

// The ML discrepancy log|Σ| + tr(S Σ⁻¹) (without the terms of S alone); infinite where Σ is
// not positive definite.
double discrepancy(const MatrixXd& s, const MatrixXd& sigma)
{
    const Eigen::LLT<MatrixXd> llt(sigma);
    if (llt.info() != Eigen::Success)
        return std::numeric_limits<double>::infinity();
    const double logDet = 2 * llt.matrixLLT().diagonal().array().log().sum();
    return logDet + llt.solve(s).trace();
}

// The gradient of the discrepancy and its expected Hessian tr(Σ⁻¹ Σa Σ⁻¹ Σb) over the
// loadings (first k) and the unique variances (next k).
void derivatives(const MatrixXd& s, const VectorXd& loadings, const VectorXd& unique,
    VectorXd& gradient, MatrixXd& hessian)
{
    const Eigen::Index k = loadings.size();
    const MatrixXd sigma = implied(loadings, unique);
    const MatrixXd a = sigma.llt().solve(MatrixXd::Identity(k, k));
    const MatrixXd m = a * (sigma - s) * a;
    const VectorXd u = a * loadings;
    const double c = loadings.dot(u);
    gradient.resize(2 * k);
    gradient.head(k) = 2 * m * loadings;
    gradient.tail(k) = m.diagonal();
    hessian.resize(2 * k, 2 * k);
    hessian.topLeftCorner(k, k) = 2 * (u * u.transpose() + c * a);
    const MatrixXd cross = 2 * a * u.asDiagonal(); // [l_i, t_j] = 2 A_ij u_j
    hessian.topRightCorner(k, k) = cross;
    hessian.bottomLeftCorner(k, k) = cross.transpose();
    hessian.bottomRightCorner(k, k) = a.cwiseProduct(a);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int quendle_omega_fit(
    const double* covariances, std::size_t items, long persons, double* result)
{
    const auto k = static_cast<Eigen::Index>(items);
    if (k < 3 || persons < 2)
        return static_cast<int>(OmegaFault::TooFewItems);
    const MatrixXd s = Eigen::Map<const MatrixXd>(covariances, k, k); // symmetric
    const Eigen::LLT<MatrixXd> sFactor(s);
    if (sFactor.info() != Eigen::Success || !(s.diagonal().minCoeff() > 0))
        return static_cast<int>(OmegaFault::NotPositiveDefinite);

    // Start where exploratory factor analysis would: unique variances from the inverse's
    // diagonal, loadings from the largest eigenvalue of Ψ^-1/2 S Ψ^-1/2 (Jöreskog).
    const MatrixXd sInverse = sFactor.solve(MatrixXd::Identity(k, k));
    VectorXd unique(k);
    for (Eigen::Index i = 0; i < k; ++i)
        unique(i) = (1 - 0.5 / static_cast<double>(k)) / sInverse(i, i);
    const VectorXd root = unique.cwiseSqrt();
    const MatrixXd scaled = root.cwiseInverse().asDiagonal() * s * root.cwiseInverse().asDiagonal();
    const Eigen::SelfAdjointEigenSolver<MatrixXd> eigen(scaled);
    if (eigen.info() != Eigen::Success)
        return static_cast<int>(OmegaFault::NotConverged);
    const double largest = eigen.eigenvalues()(k - 1);
    VectorXd loadings = root.asDiagonal() * eigen.eigenvectors().col(k - 1)
        * std::sqrt(std::max(largest - 1, 0.01));
    if (loadings.sum() < 0)
        loadings = -loadings;

    // Fisher scoring with step halving. Unique variances are not held above zero, so that a
    // Heywood case shows as one.
    VectorXd gradient;
    MatrixXd hessian;
    double f = discrepancy(s, implied(loadings, unique));
    bool converged = false;
    for (int iteration = 0; iteration < kMaxIterations && std::isfinite(f); ++iteration) {
        derivatives(s, loadings, unique, gradient, hessian);
        const Eigen::LDLT<MatrixXd> solver(hessian);
        const VectorXd step = solver.solve(gradient);
        if (solver.info() != Eigen::Success || !step.allFinite())
            break;
        // The decrement g'H⁻¹g does not change with the scores' scale; below this the
        // estimates are good to about seven digits.
        if (gradient.dot(step) < 1e-14) {
            converged = true;
            break;
        }
        double t = 1;
        bool moved = false;
        for (int halving = 0; halving < 40; ++halving, t /= 2) {
            const VectorXd l = loadings - t * step.head(k);
            const VectorXd u = unique - t * step.tail(k);
            const double next = discrepancy(s, implied(l, u));
            if (next <= f + 1e-14 * std::abs(f)) {
                loadings = l;
                unique = u;
                f = next;
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
    }
    if (!converged)
        return static_cast<int>(OmegaFault::NotConverged);
    if (unique.minCoeff() < 0)
        return static_cast<int>(OmegaFault::Heywood);

    // The estimates' covariances are the inverse of n times the information of one person,
    // which is half the discrepancy's expected Hessian: omega's variance is the gradient's
    // quadratic form in 2/n × H⁻¹, one solve.
    derivatives(s, loadings, unique, gradient, hessian);
    const Eigen::LDLT<MatrixXd> information(hessian);
    if (information.info() != Eigen::Success || !information.isPositive())
        return static_cast<int>(OmegaFault::NotConverged);
    const double l = loadings.sum();
    const double t = unique.sum();
    const double whole = l * l + t;
    const double omega = l * l / whole;
    VectorXd slope(2 * k);
    slope.head(k).setConstant(2 * l * t / (whole * whole));
    slope.tail(k).setConstant(-l * l / (whole * whole));
    const VectorXd solved = information.solve(slope);
    if (!solved.allFinite())
        return static_cast<int>(OmegaFault::NotConverged);
    const double se
        = std::sqrt(std::max(0.0, 2.0 / static_cast<double>(persons) * slope.dot(solved)));
    result[0] = omega;
    result[1] = omega - kZ975 * se;
    result[2] = omega + kZ975 * se;
    return static_cast<int>(OmegaFault::None);
}
