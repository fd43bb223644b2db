# Reference values for tst_reliability's total score, inter-item correlations, drop sequence,
# difficulty and omega, from R's psych and lavaan on complete rows, printed with 10
# significant digits. Run from this folder: Rscript reference_more.R
suppressMessages({ library(psych); library(lavaan) })
options(digits = 10)
cat(R.version.string, "\npsych", as.character(packageVersion("psych")),
    " lavaan", as.character(packageVersion("lavaan")), "\n")

report <- function(label, x, reversed = NULL) {
    x <- na.omit(x)
    for (key in reversed) x[[key]] <- min(x) + max(x) - x[[key]]
    cat("\n==", label, "==  n =", nrow(x), " k =", ncol(x), "\n")
    a <- alpha(x, check.keys = FALSE, warnings = FALSE, cumulative = TRUE)
    r <- cor(x)[lower.tri(cor(x))]
    cat("alpha", a$total$raw_alpha, " average_r", a$total$average_r, " r min", min(r),
        " r max", max(r), "\n")
    cat("total mean", a$total$mean, " sd", a$total$sd, " min", min(rowSums(x)), " max",
        max(rowSums(x)), " sem", a$total$sd * sqrt(1 - a$total$raw_alpha), "\n")
    cat("item means (difficulty)", colMeans(x), "\n")
    # Drop the item whose removal raises alpha most, while alpha rises
    kept <- x
    current <- a$total$raw_alpha
    while (ncol(kept) > 2) {
        drops <- alpha(kept, check.keys = FALSE, warnings = FALSE)$alpha.drop$raw_alpha
        best <- which.max(drops)
        if (drops[best] <= current) break
        cat("drop", names(kept)[best], "alpha", drops[best], "\n")
        current <- drops[best]
        kept <- kept[, -best, drop = FALSE]
    }
    # Omega total from a one-factor model, ML, lavaan's delta-method interval
    model <- paste("f =~", paste(names(x), collapse = " + "))
    labels <- paste0("l", seq_along(x), "*", names(x), collapse = " + ")
    unique <- paste0(names(x), " ~~ t", seq_along(x), "*", names(x), collapse = "\n")
    model <- paste0("f =~ ", labels, "\n", unique, "\nomega := (",
                    paste0("l", seq_along(x), collapse = " + "), ")^2 / ((",
                    paste0("l", seq_along(x), collapse = " + "), ")^2 + ",
                    paste0("t", seq_along(x), collapse = " + "), ")")
    fit <- tryCatch(cfa(model, data = x, std.lv = TRUE), warning = function(w) {
        cat("lavaan warns:", conditionMessage(w), "\n")
        suppressWarnings(cfa(model, data = x, std.lv = TRUE))
    })
    p <- parameterEstimates(fit)
    o <- p[p$label == "omega", ]
    cat("omega", o$est, " se", o$se, " ci", o$ci.lower, o$ci.upper, "\n")
    cat("loadings", p$est[p$op == "=~"], "\n")
    cat("unique", p$est[p$op == "~~" & p$lhs != "f"], "\n")
}

bfi <- read.csv("bfi_agreeableness.csv")
report("bfi agreeableness, A1 reversed", bfi[, c("A1", "A2", "A3", "A4", "A5")], reversed = "A1")
report("holzinger", read.csv("holzinger.csv"))
report("lsat6", read.csv("lsat6.csv"))
report("heywood", read.csv("heywood.csv"))
report("items20, q07 reversed", read.csv("items20.csv"), reversed = "q07")
