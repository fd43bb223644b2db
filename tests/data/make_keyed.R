# The answer-key fixtures and their reference values from R's psych: psych's iqitems (from
# psychTools) with the key of psych's score.multiple.choice example, and a letters version of
# its first 60 persons and 6 items (0 to 8 as A to I, an ID column, lowercase and NA among the
# answers). Run from this folder: Rscript make_keyed.R (Gnumeric's ssconvert
# writes the workbook).
suppressMessages(library(psych))
options(digits = 10)
iq <- psychTools::iqitems
key <- c(4, 4, 4, 6, 6, 3, 4, 4, 5, 2, 2, 4, 3, 2, 6, 7)
write.csv(iq, "iqitems.csv", na = "", row.names = FALSE, quote = FALSE)
write.csv(data.frame(item = names(iq), answer = key), "iqitems-key.csv", row.names = FALSE,
          quote = FALSE)

report <- function(label, scored) {
    complete <- scored[complete.cases(scored), ]
    cat("\n==", label, "== persons", nrow(scored), "complete", nrow(complete), "\n")
    cat("answered:", colSums(!is.na(scored)), "\n")
    cat("means (complete):", sprintf("%.10f", colMeans(complete)), "\n")
    cat("alpha (complete):", sprintf("%.10f", alpha(complete, warnings = FALSE)$total$raw_alpha), "\n")
}
scored <- score.multiple.choice(key, iq, score = FALSE)
report("iqitems", scored)
s <- score.multiple.choice(key, iq)
cat("score.multiple.choice means:", sprintf("%.4f", s$item.stats[, "mean"]), "\n")
cat("score.multiple.choice alpha:", s$alpha, "\n")

small <- iq[1:60, 1:6]
small[3, 2] <- NA
small[7, 5] <- NA
small[11, 4] <- NA
letters <- as.data.frame(lapply(small, function(v) ifelse(is.na(v), "", LETTERS[v + 1])))
letters[5, 1] <- tolower(letters[5, 1])
letters[9, 3] <- tolower(letters[9, 3])
letters[11, 4] <- "NA"
letters <- cbind(id = sprintf("p%02d", 1:60), letters)
write.csv(letters, "letters.csv", row.names = FALSE, quote = FALSE)
smallKey <- key[1:6]
order <- c(6, 2, 5, 1, 4, 3)
writeLines(paste(names(small)[order], LETTERS[smallKey[order] + 1], sep = "\t"), "letters-key.tsv")
report("letters", score.multiple.choice(smallKey, small, score = FALSE))
# The letters as a workbook: scored from the key as the text is.
invisible(system("ssconvert letters.csv letters.xlsx 2>/dev/null"))
# And as an SPSS file of string variables.
invisible(system("pspp letters.sps"))

# psychTools' ability is iqitems scored with the key where an answer of 0 (none given) is
# missing: quendle --data iqitems.csv --key iqitems-key.csv --missing 0.
report("ability", psychTools::ability)
