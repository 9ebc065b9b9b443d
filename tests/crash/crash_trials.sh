#!/usr/bin/env bash
# Crash trials of orvek-cli's writers. Each writer runs on a fresh copy of a
# demo data folder under strace, which kills it with SIGKILL on entry to the
# N-th call of one file-changing system call, for every N of every such call
# the writer makes (counted first on a clean run). After each killed run:
#   - every file of the data folder (and of the backup folder) is byte for
#     byte its content before the run or after a clean run of the same command;
#   - the folder loads: `orvek-cli check` finds nothing and `orvek-cli summary`
#     works;
#   - no temporary file of a write is left in the data folder once it has
#     been loaded;
#   - where the job is not done, the same command run again gives the clean
#     run's files (not for a backup, whose folder takes the minute's name);
#   - a backup folder is either complete or not there under its own name.
#
# Usage: crash_trials.sh ORVEK_CLI [--sample K] [--writer NAME]... [--work DIR] [--keep]
#   --sample K   only K of each writer's crash points, spread over them
#   --writer W   only this writer (repeatable); default: all of them
#   --work DIR   working folder (default: a new folder under /tmp)
#   --keep       keep the working folder (and the folders of failed trials)
# Exit 0 when every trial passed, 1 when one failed, 77 when strace is
# missing or cannot trace here (CTest counts it skipped).
set -uo pipefail

CLI=${1:?usage: crash_trials.sh ORVEK_CLI [--sample K] [--writer NAME]... [--work DIR] [--keep]}
shift
CLI=$(cd "$(dirname "$CLI")" && pwd)/$(basename "$CLI")
SAMPLE=0
WRITERS=()
WORK=""
KEEP=0
while [ $# -gt 0 ]; do
    case "$1" in
    --sample) SAMPLE=$2; shift 2 ;;
    --writer) WRITERS+=("$2"); shift 2 ;;
    --work) WORK=$2; shift 2 ;;
    --keep) KEEP=1; shift ;;
    *) echo "crash_trials: unknown option $1" >&2; exit 2 ;;
    esac
done
ALL_WRITERS=(plan fill event import-congregation backup restore export-schedule)
[ ${#WRITERS[@]} -gt 0 ] || WRITERS=("${ALL_WRITERS[@]}")

[ -x "$CLI" ] || { echo "crash_trials: not a program: $CLI" >&2; exit 2; }
if ! command -v strace >/dev/null 2>&1; then
    echo "crash_trials: strace is not installed; skipped" >&2
    exit 77
fi
if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "crash_trials: strace cannot trace in this environment; skipped" >&2
    exit 77
fi

if [ -z "$WORK" ]; then
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvek-crash.XXXXXX")
else
    rm -rf "$WORK" && mkdir -p "$WORK"
fi
WORK=$(cd "$WORK" && pwd)
[ $KEEP = 1 ] || trap 'rm -rf "$WORK"' EXIT

TODAY=2026-12-12
# The system calls that change files or folders. openat counts only where it
# opens for writing; write counts every write, stdout's too (harmless).
SYSCALLS=(openat open creat write pwrite64 writev pwritev fsync fdatasync sync_file_range rename renameat
    renameat2 unlink unlinkat rmdir mkdir mkdirat ftruncate truncate link linkat)
TRACE=$(IFS=,; echo "${SYSCALLS[*]}")

cli() { "$CLI" "$@" --today "$TODAY"; }

# ---- The fixtures every writer starts from.

BASE=$WORK/base
cli demo "$BASE/data" >/dev/null || { echo "crash_trials: demo failed" >&2; exit 1; }
rm -f "$BASE/data/orvek.lock"
# The exchange file of a congregation of another demo folder.
cli demo "$BASE/other" --seed 7 >/dev/null && mkdir -p "$BASE/ovd" &&
    cli export-congregation --data "$BASE/other" --congregation 3 --out "$BASE/ovd" >/dev/null 2>&1 ||
    { echo "crash_trials: export-congregation failed" >&2; exit 1; }
OVD=$(ls "$BASE"/ovd/*.ovd 2>/dev/null | head -n 1)
[ -n "$OVD" ] || { echo "crash_trials: no exchange file" >&2; exit 1; }
# A backup of the folder as it was after a few changes, to restore from.
cp -a "$BASE/data" "$BASE/changed"
cli plan --data "$BASE/changed" --week 2027-05-12 --asked --confirmed >/dev/null &&
    cli event --data "$BASE/changed" --week 2027-05-19 --type convention >/dev/null 2>&1 &&
    cli import-congregation --data "$BASE/changed" "$OVD" --yes >/dev/null 2>&1 ||
    { echo "crash_trials: cannot change the restore fixture" >&2; exit 1; }
mkdir -p "$BASE/restore-from/Ovk_26345_0900_11Dec26"
for f in "$BASE"/changed/*; do
    case "$(basename "$f")" in orvek.lock) ;; *) cp "$f" "$BASE/restore-from/Ovk_26345_0900_11Dec26/" ;; esac
done
# Four older backups, so that a new one prunes the oldest.
for name in Ovk_26300_0800_27Oct26 Ovk_26310_0800_06Nov26 Ovk_26320_0800_16Nov26 Ovk_26330_0800_26Nov26; do
    mkdir -p "$BASE/backups/$name"
    for f in "$BASE"/data/*.dat "$BASE"/data/orvek.ini; do cp "$f" "$BASE/backups/$name/"; done
done

# The command of each writer; the trial folder is always $RUN (data, backups,
# restore-from), so that paths written into files are the same in every run.
RUN=$WORK/run
writer_args() {
    case "$1" in
    plan) echo "plan --data $RUN/data --week 2027-05-12 --asked --confirmed --reminded" ;;
    fill) echo "fill --data $RUN/data --duty chairman --week 2027-04-21" ;;
    event) echo "event --data $RUN/data --week 2027-05-19 --type convention --title Aluekonventti" ;;
    import-congregation) echo "import-congregation --data $RUN/data $OVD --yes" ;;
    backup) echo "backup --data $RUN/data --to $RUN/backups" ;;
    restore) echo "restore --data $RUN/data --from $RUN/restore-from/Ovk_26345_0900_11Dec26" ;;
    export-schedule) echo "export-schedule --data $RUN/data --from 2026-12-14 --weeks 12" ;;
    *) return 1 ;;
    esac
}

fresh_run() {
    rm -rf "$RUN" && mkdir -p "$RUN"
    cp -a "$BASE/data" "$RUN/data"
    cp -a "$BASE/backups" "$RUN/backups"
    cp -a "$BASE/restore-from" "$RUN/restore-from"
}

# Names a write leaves behind only while it is under way.
is_temporary() {
    case "$1" in *.tmp | *.orvek-tmp | *.orvek-new | *.orvek-old | orvek.install) return 0 ;; esac
    return 1
}

# The crash points of a clean run's trace: "syscall N" for every
# file-changing call, N counting that system call's invocations.
crash_points() {
    awk '
    {
        line = $0
        sub(/^[0-9]+ +/, "", line)
        if (match(line, /^[a-z0-9_]+\(/) == 0) next
        name = substr(line, 1, RLENGTH - 1)
        n = ++count[name]
        if ((name == "openat" || name == "open") && line !~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/) next
        print name, n
    }' "$1"
}

# Compares the files of folder $1 (after a killed run) with $2 (before) and
# $3 (after a clean run); prints one line per file that is neither, and per
# temporary file when $4 is "no-temporaries".
compare_folder() {
    local after=$1 old=$2 new=$3 mode=$4 name
    local names
    names=$( (ls -A "$after"; ls -A "$old"; ls -A "$new") 2>/dev/null | sort -u)
    while IFS= read -r name; do
        [ -n "$name" ] || continue
        [ "$name" = orvek.lock ] && continue
        if is_temporary "$name"; then
            if [ "$mode" = no-temporaries ] && [ -e "$after/$name" ]; then echo "temporary file left: $name"; fi
            continue
        fi
        if [ -d "$after/$name" ] || [ -d "$old/$name" ] || [ -d "$new/$name" ]; then continue; fi
        if [ -e "$after/$name" ]; then
            { [ -e "$old/$name" ] && cmp -s "$after/$name" "$old/$name"; } && continue
            { [ -e "$new/$name" ] && cmp -s "$after/$name" "$new/$name"; } && continue
            echo "$name is neither its old nor its new content"
        else
            [ -e "$old/$name" ] && [ -e "$new/$name" ] && echo "$name is missing"
        fi
    done <<<"$names"
}

# The backup folder: every older backup intact or pruned whole, a new dated
# folder only complete (the data files as they were), and no other folder
# under a backup's name.
check_backups() {
    local dir=$1 entry name f
    for entry in "$dir"/* "$dir"/.[!.]*; do
        [ -e "$entry" ] || continue
        name=$(basename "$entry")
        case "$name" in
        Ovk_*)
            if [ -d "$BASE/backups/$name" ]; then
                diff -rq "$entry" "$BASE/backups/$name" >/dev/null || echo "older backup $name was changed"
            else
                for f in "$BASE"/data/*.dat "$BASE"/data/orvek.ini; do
                    cmp -s "$f" "$entry/$(basename "$f")" || echo "backup $name is incomplete: $(basename "$f")"
                done
                [ "$(ls -A "$entry" | wc -l)" = "$(ls "$BASE"/data/*.dat "$BASE"/data/orvek.ini | wc -l)" ] ||
                    echo "backup $name holds other files"
            fi
            ;;
        .orvek-*) ;; # a backup under way: never taken for a backup; the next backup removes it
        *) echo "unexpected entry in the backup folder: $name" ;;
        esac
    done
}

# ---- The trials.

TOTAL_TRIALS=0
TOTAL_FAILURES=0
SUMMARY=()
for writer in "${WRITERS[@]}"; do
    args=$(writer_args "$writer") || { echo "crash_trials: unknown writer $writer" >&2; exit 2; }
    dir=$WORK/$writer
    mkdir -p "$dir"
    # The clean run: its result and its trace.
    fresh_run
    # shellcheck disable=SC2086
    if ! strace -f -qq -o "$dir/trace" -e trace="$TRACE" "$CLI" $args --today "$TODAY" >"$dir/clean.out" 2>&1; then
        echo "crash_trials: $writer failed on a clean run:" >&2
        cat "$dir/clean.out" >&2
        exit 1
    fi
    rm -f "$RUN/data/orvek.lock"
    cp -a "$RUN" "$dir/new"
    crash_points "$dir/trace" >"$dir/points"
    points=$(wc -l <"$dir/points")
    if [ "$SAMPLE" -gt 0 ] && [ "$points" -gt "$SAMPLE" ]; then
        # K points spread evenly from the first to the last.
        awk -v k="$SAMPLE" -v n="$points" 'BEGIN { for (i = 0; i < k; ++i) pick[int(i * (n - 1) / (k - 1)) + 1] = 1 }
            pick[NR]' "$dir/points" >"$dir/chosen"
    else
        cp "$dir/points" "$dir/chosen"
    fi

    trials=0
    failures=0
    while read -r syscall n; do
        trials=$((trials + 1))
        fresh_run
        # The shell's own note of the killed job goes nowhere.
        # shellcheck disable=SC2086
        rc=$( {
            strace -f -qq -o /dev/null -e trace="$syscall" -e inject="$syscall:signal=SIGKILL:when=$n" \
                "$CLI" $args --today "$TODAY" >"$dir/trial.out" 2>&1 </dev/null
            echo $?
        } 2>/dev/null)
        problems=()
        if [ $rc -ne 137 ] && [ $rc -ne 0 ]; then problems+=("the run ended with exit $rc, not by the kill"); fi
        while IFS= read -r p; do [ -n "$p" ] && problems+=("$p"); done < <(
            compare_folder "$RUN/data" "$BASE/data" "$dir/new/data" keep-temporaries
            [ "$writer" = backup ] && check_backups "$RUN/backups"
            # The source of a restore is only read.
            diff -rq "$RUN/restore-from" "$BASE/restore-from" >/dev/null || echo "the backup restored from was changed"
        )
        # The next load: check reads without changing anything, summary opens the folder.
        rm -f "$RUN/data/orvek.lock"
        if ! cli check --data "$RUN/data" >"$dir/check.out" 2>&1; then
            problems+=("check reports: $(tr -d '\n' <"$dir/check.out" | cut -c1-300)")
        fi
        if ! cli summary --data "$RUN/data" >"$dir/summary.out" 2>&1; then
            problems+=("summary fails: $(tr -d '\n' <"$dir/summary.out" | cut -c1-300)")
        fi
        while IFS= read -r p; do [ -n "$p" ] && problems+=("after loading: $p"); done < <(
            compare_folder "$RUN/data" "$BASE/data" "$dir/new/data" no-temporaries)
        # Where the job is not done, the same command again does it (a
        # backup's folder is named after the minute: not retried).
        if [ "$writer" != backup ] && ! diff -rq -x orvek.lock "$RUN/data" "$dir/new/data" >/dev/null; then
            # shellcheck disable=SC2086
            if ! "$CLI" $args --today "$TODAY" >"$dir/retry.out" 2>&1; then
                problems+=("the command again fails: $(tr -d '\n' <"$dir/retry.out" | cut -c1-300)")
            else
                rm -f "$RUN/data/orvek.lock"
                diff -rq "$RUN/data" "$dir/new/data" >/dev/null ||
                    problems+=("the command again does not give the clean run's files: $(diff -rq "$RUN/data" "$dir/new/data" | tr '\n' ' ')")
            fi
        fi
        if [ ${#problems[@]} -gt 0 ]; then
            failures=$((failures + 1))
            echo "FAIL $writer: killed at $syscall #$n (exit $rc)"
            for p in "${problems[@]}"; do echo "    $p"; done
            [ $KEEP = 1 ] && cp -a "$RUN" "$dir/failed-$syscall-$n"
        fi
    done <"$dir/chosen"
    TOTAL_TRIALS=$((TOTAL_TRIALS + trials))
    TOTAL_FAILURES=$((TOTAL_FAILURES + failures))
    SUMMARY+=("$(printf '%-20s %4d crash points %4d trials %4d failures' "$writer" "$points" "$trials" "$failures")")
done

for line in "${SUMMARY[@]}"; do echo "$line"; done
printf '%-20s %4s               %4d trials %4d failures\n' total "" "$TOTAL_TRIALS" "$TOTAL_FAILURES"
[ "$TOTAL_FAILURES" -eq 0 ]
