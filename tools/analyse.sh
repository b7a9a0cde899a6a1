#!/usr/bin/env bash
# The format of every C and C++ file of src/, tests/, tools/ and bench/ first: each stands as clang-format
# writes it with .clang-format, or the run stops there naming the files that differ. Then the static
# analysis of every translation unit of src/ (and the headers of src/ they include): clang-tidy with the
# checks of .clang-tidy and clazy's Qt checks, both over all cores (QUORVIA_ANALYSIS_JOBS to choose).
# Prints each finding once and exits non-zero on any: a finding is mended, or marked NOLINT with its
# reason where it is a false positive. Paths given (tools/analyse.sh src/core) narrow the analysis to the
# translation units under them (the format is checked everywhere).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --analysis

root=$PWD
build=${QUORVIA_ANALYSIS_BUILD_DIR:-build-analysis}
jobs=${QUORVIA_ANALYSIS_JOBS:-$(nproc)}
# The layer check's fixture is left out: its sources are spelt as the check must read them (a digraph, a
# form feed before #, a lone carriage return).
sources=$(find src tests tools bench -path tests/layers/fixture -prune -o -type f \
    \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' \) -print | sort)
unformatted=$(printf '%s\n' "$sources" | xargs -d '\n' -n 1 -P "$jobs" \
    sh -c 'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' _ | sort)
if [ -n "$unformatted" ]; then
    printf '%s\n' "$unformatted" | sed 's/^/not as clang-format writes it (clang-format -i): /'
fi
echo "format: $(printf '%s' "$unformatted" | grep -c .) of $(printf '%s\n' "$sources" | grep -c .) files differ from clang-format's"
[ -z "$unformatted" ]

# Level 0 and level 1 of clazy: the checks that find faults (a detaching loop, a dangling connection)
# rather than a style; each one turned off names its reason.
clazy_checks=level0,level1
# no-qstring-ref: it proposes QStringRef, which Qt 6 no longer has.
clazy_checks+=,no-qstring-ref

# The analysis needs the compile commands only: no library is built.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVIA_BUILD_TESTS=OFF -DQUORVIA_BUILD_TOOLS=OFF \
    >/dev/null
# No source of src/ includes moc's output, so no moc runs; should one come to, its folder is made first.
if grep -rqE '^#include ["<](moc_[^">]*\.cpp|[^">]*\.moc)[">]' src; then
    ninja -C "$build" $(ninja -C "$build" -t targets all | sed -n 's/^\(quorvia[^:]*_autogen\): phony$/\1/p')
fi

# The sources of src/ as clang sees them: moc's and rcc's generated files left out, and GCC's own
# coroutine switch (C++20 turns coroutines on in clang) taken away.
db=$build/analysis
rm -rf "$db"
mkdir -p "$db/out"
prefixes=$(printf '%s\n' "${@:-src/}" | jq -R --arg root "$root/" '$root + ltrimstr("./")' | jq -s .)
jq --arg src "$root/src/" --argjson prefixes "$prefixes" \
    '[.[] | select(.file as $f | ($f | startswith($src)) and any($prefixes[]; . as $p | $f | startswith($p)))
          | .command |= gsub(" -fcoroutines(?= )"; "")]' \
    "$build/compile_commands.json" >"$db/compile_commands.json"
headers="^$(printf '%s' "$root/src/" | sed 's/[.[\*^$()+?{|]/\\&/g')"

# One job per tool and translation unit, each writing what it prints to a file of its own; a tool that
# fails without a finding (a crash) leaves its output in a .failed file.
analyse_one() {
    local tool=$1 file=$2 log status=0
    log=$db/out/$tool-$(printf '%s' "${file#"$root/src/"}" | tr / _)
    if [ "$tool" = tidy ]; then
        clang-tidy -p "$db" --quiet --header-filter="$headers" "$file" >"$log.log" 2>&1 || status=$?
    else
        clazy-standalone -p "$db" --checks="$clazy_checks" --header-filter="$headers" "$file" \
            >"$log.log" 2>&1 || status=$?
    fi
    if [ "$status" -ne 0 ] && ! grep -q -E '^/.*:[0-9]+:[0-9]+: (warning|error): ' "$log.log"; then
        { echo "$tool failed on $file (exit $status):"; cat "$log.log"; } >"$log.failed"
    fi
}
export -f analyse_one
export db root headers clazy_checks

start=$SECONDS
jq -r '.[].file | "tidy\n\(.)\nclazy\n\(.)"' "$db/compile_commands.json" \
    | xargs -d '\n' -n 2 -P "$jobs" bash -c 'analyse_one "$@"' _
seconds=$((SECONDS - start))

# Every finding once (a header's finding is met by each unit that includes it): a finding is its
# "file:line:col: warning|error:" line with the notes and source lines under it.
awk '/^\/.*:[0-9]+:[0-9]+: (warning|error): / { keep = !seen[$0]++; if (keep) count++ }
     /^[0-9]+ (warning|error)s? (generated|treated as errors?)\.?$/ || /^Suppressed [0-9]+ warnings/ { keep = 0; next }
     keep { print }
     END { print count + 0 >"'"$db/count"'" }' "$db"/out/*.log
count=$(cat "$db/count")
failures=0
for failed in "$db"/out/*.failed; do
    [ -e "$failed" ] || continue
    cat "$failed"
    failures=$((failures + 1))
done
echo "analysis: $count findings, $failures failed runs in $(jq length "$db/compile_commands.json")" \
     "translation units of src/ ($seconds s, $jobs jobs)"
[ "$count" -eq 0 ] && [ "$failures" -eq 0 ]
