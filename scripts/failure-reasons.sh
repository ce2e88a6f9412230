#!/usr/bin/env bash
# Prints, for each test of CTest's last run that failed, its first failures one line each, so that the
# end of a long run's output says why and not only which.
# Usage: failure-reasons.sh [LastTest.log]
set -euo pipefail
journal=${1:-"$(dirname "$0")/../build/Testing/Temporary/LastTest.log"}
[[ -f $journal ]] || exit 0
awk '
  function coupe(s) { gsub(/[ \t]+/, " ", s); return length(s) > 360 ? substr(s, 1, 360) "…" : s }
  /^[0-9]+\/[0-9]+ Testing: / { sub(/^[0-9]+\/[0-9]+ Testing: /, ""); essai = $0; n = 0; suite = 0; delete raisons; next }
  /: Failure$/ { if (n < 3) { raisons[++n] = $0; suite = 5 } else suite = 0; next }
  /^\[/ || /^<end of output>$/ { suite = 0 }
  suite > 0 {
    suite--
    # What EXPECT_TRUE says of itself adds nothing to its message.
    if ($0 !~ /^ *(Actual: false|Expected: true)$/) raisons[n] = raisons[n] " | " $0
    next
  }
  /^Test Failed\.$/ {
    echouees++
    print "why " essai " failed:"
    if (n == 0) print "  (no failure line; the end of its output is in " FILENAME ")"
    for (i = 1; i <= n; i++) print "  " coupe(raisons[i])
  }
  # The test command reads the log after a failed run: a log with no failure was rewritten meanwhile, by
  # another run of ctest in the same build folder.
  END { if (!echouees) print "no failed test in " FILENAME ": another run of ctest in the build folder rewrote it" }
' "$journal"
