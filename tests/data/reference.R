# Reference values for tst_reliability from R's psych, on complete rows (listwise), printed
# with 10 significant digits. Run from this folder: Rscript reference.R
suppressMessages(library(psych))
options(digits = 10)
cat(R.version.string, "\npsych", as.character(packageVersion("psych")), "\n")

report <- function(label, x, keys = NULL) {
    x <- na.omit(x)
    cat("\n==", label, "==  n =", nrow(x), " k =", ncol(x), "\n")
    a <- alpha(x, keys = keys, check.keys = FALSE, warnings = FALSE)
    print(a$total[, c("raw_alpha", "std.alpha")])
    ci <- alpha.ci(a$total$raw_alpha, nrow(x), ncol(x))
    cat("Feldt:", ci$lower.ci, ci$upper.ci, "\n")
    scored <- x
    if (!is.null(keys)) for (key in keys) scored[[key]] <- min(x) + max(x) - scored[[key]]
    # Guttman's lambda 2 on the covariances (psych's splitHalf works on correlations unless told)
    s <- splitHalf(scored, covar = TRUE, check.keys = FALSE, use = "complete")
    cat("lambda2:", s$lambda2, "\n")
    if (ncol(x) <= 30)
        print(cbind(a$item.stats[, c("mean", "sd", "r.drop")], alpha_if_deleted = a$alpha.drop$raw_alpha))
    # The halves' correlation, by cor() on the half sums
    k <- ncol(x)
    halves <- list(odd_even = list(seq(1, k, 2), seq(2, k, 2)),
                   first_second = list(1:ceiling(k / 2), (ceiling(k / 2) + 1):k))
    for (h in names(halves)) {
        A <- rowSums(scored[, halves[[h]][[1]], drop = FALSE])
        B <- rowSums(scored[, halves[[h]][[2]], drop = FALSE])
        r <- cor(A, B)
        cat(h, ": r", r, " spearman_brown", 2 * r / (1 + r),
            " guttman", 4 * cov(A, B) / var(A + B), "\n")
    }
}

items20 <- read.csv("items20.csv")
report("items20, q07 reversed", items20, keys = "q07")
report("items20, as scored", items20)
report("items20, q01 to q19, q07 reversed", items20[, 1:19], keys = "q07")
report("two_persons", read.csv("two_persons.csv"))
zero <- read.csv("zero_variance.csv")
report("zero_variance", zero)
# PSPP keeps the constant item c in k (alpha .6193490054); Feldt's interval for that alpha
ci <- alpha.ci(0.6193490054, nrow(zero), ncol(zero))
cat("zero_variance, c counted: Feldt", ci$lower.ci, ci$upper.ci, "\n")
# R's qf misses at large degrees of freedom (pf of its quantile is not the level asked for):
# the quantiles found by uniroot on pf instead, for alpha .95, 100000 persons, 50 items
d1 <- 99999; d2 <- 99999 * 49
q <- function(p) uniroot(function(x) pf(x, d1, d2) - p, c(0.9, 1.1), tol = 1e-15)$root
cat("Feldt at 100000 x 50:", 1 - 0.05 * q(0.975), 1 - 0.05 * q(0.025), "\n")
# Feldt at other sizes
for (a in list(c(0.8, 50, 10), c(0.5, 3, 2), c(-0.2, 30, 5), c(0.7355, 200, 20))) {
    ci <- alpha.ci(a[1], a[2], a[3])
    cat("Feldt", a, ":", ci$lower.ci, ci$upper.ci, "\n")
}
# The advice by item-rest r (tst_reliability adviceByItemRestR): three items and a fourth of
# each kind; r.drop is psych's item-rest r of the fourth
base <- data.frame(a = c(1, 2, 3, 4, 5, 2, 4), b = c(2, 2, 3, 5, 5, 1, 4), c = c(1, 3, 3, 4, 4, 2, 5))
for (d in list(c(5, 4, 3, 2, 1, 4, 2), c(5, 3, 4, 4, 3, 2, 3), c(3, 2, 3, 5, 3, 5, 2),
               c(2, 4, 1, 3, 3, 3, 2), c(3, 1, 4, 2, 3, 3, 3), c(5, 2, 2, 3, 2, 1, 5),
               c(1, 2, 4, 4, 5, 1, 5))) {
    a <- suppressWarnings(alpha(cbind(base, d = d), check.keys = FALSE, warnings = FALSE))
    cat("fourth", d, ": r.drop", sprintf("%.6f", a$item.stats["d", "r.drop"]), "\n")
}
# people.csv and people.sav (make_people.sh): the six items, -9 and 99 missing, listwise,
# q4 reversed on its scale 1 to 5 (tst_itemdata peopleFilesReadAsRGivesThem)
people <- read.csv("people.csv")
items <- people[, c("q1", "q2", "q3", "q4", "q5", "q6")]
items[items == -9 | items == 99] <- NA
items <- na.omit(items)
items$q4 <- 6 - items$q4
a <- alpha(items, check.keys = FALSE, warnings = FALSE)
cat("people: n", nrow(items), " alpha", sprintf("%.10f", a$total$raw_alpha),
    " std", sprintf("%.10f", a$total$std.alpha), "\n")
print(format(a$item.stats[, c("mean", "sd", "r.drop")], digits = 10))
print(format(a$alpha.drop[, "raw_alpha", drop = FALSE], digits = 10))
# bfi_agreeableness.csv: psych's bfi, A1 to A5 with the ID, gender, education and age, written
# by write.csv(cbind(id = as.integer(rownames(bfi)), bfi[, c("A1", "A2", "A3", "A4", "A5",
# "gender", "education", "age")]), row.names = FALSE, na = "", quote = FALSE); the five items
# listwise, A1 reversed on 1 to 6 (tst_itemdata bfiAgreeablenessAsRGivesIt)
x <- na.omit(bfi[, c("A1", "A2", "A3", "A4", "A5")])
x$A1 <- 7 - x$A1
a <- alpha(x, check.keys = FALSE, warnings = FALSE)
cat("bfi agreeableness: n", nrow(x), " alpha", sprintf("%.10f", a$total$raw_alpha),
    " std", sprintf("%.10f", a$total$std.alpha), "\n")
print(format(a$item.stats[, c("mean", "r.drop")], digits = 10))
