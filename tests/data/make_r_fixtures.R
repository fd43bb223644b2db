# Item-score files taken from data sets that come with R's psych and lavaan (no one here wrote
# them), for tst_reliability: Rscript make_r_fixtures.R
suppressMessages({ library(psych); library(lavaan) })
# lavaan's HolzingerSwineford1939, the nine ability tests x1 to x9 (301 persons, decimals)
hs <- HolzingerSwineford1939[, paste0("x", 1:9)]
write.csv(round(hs, 6), "holzinger.csv", row.names = FALSE, quote = FALSE)
# psych's lsat6 (Bock's LSAT section 6): 1000 persons scored 0 or 1 on five items
write.csv(as.data.frame(lsat6), "lsat6.csv", row.names = FALSE, quote = FALSE)
# Three items whose correlations (.8, .8, .5) no single factor holds with positive unique
# variances: the first item's loading squared is .8 * .8 / .5 = 1.28
set.seed(30)
r <- matrix(c(1, .8, .8, .8, 1, .5, .8, .5, 1), 3)
z <- MASS::mvrnorm(60, c(3, 3, 3), r, empirical = TRUE)
write.csv(data.frame(a = round(z[, 1], 2), b = round(z[, 2], 2), c = round(z[, 3], 2)),
          "heywood.csv", row.names = FALSE, quote = FALSE)
