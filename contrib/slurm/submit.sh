#!/bin/bash
# Submits a corpus search in N parts as a Slurm job array and the merge of the parts as
# a job that runs once every part has succeeded.
#
#   submit.sh -n N -l FILE_LIST -d PARTS [-o RESULT] [-m MERGE_OPTIONS] -- SEARCH_OPTION...
#
#   -n N              number of parts (array tasks), at most the number of files
#   -l FILE_LIST      the corpus files, one path per line, in corpus order
#   -d PARTS          folder for the parts (part-K.files, part-K.json); on a shared file system
#   -o RESULT         the merged result (default PARTS/merged.txt)
#   -m MERGE_OPTIONS  merge's options, e.g. "--statistics --format csv"
#   SEARCH_OPTION...  the search's: -p PATTERN, --syntax, --distributions, --settings ...
#
# Options for sbatch itself (partition, account, time) go in SBATCH_* variables,
# e.g. SBATCH_PARTITION=short. TARNVALE_CLI names the program (default: tarnvale-cli).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
count='' list='' parts='' result='' merge_options=''
while getopts 'n:l:d:o:m:' option; do
    case $option in
    n) count=$OPTARG ;;
    l) list=$OPTARG ;;
    d) parts=$OPTARG ;;
    o) result=$OPTARG ;;
    m) merge_options=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ -z "$count" ] || [ -z "$list" ] || [ -z "$parts" ] || [ $# -eq 0 ]; then
    echo "usage: submit.sh -n N -l FILE_LIST -d PARTS [-o RESULT] [-m MERGE_OPTIONS] -- SEARCH_OPTION..." >&2
    exit 2
fi
files=$(grep -cv '^[[:space:]]*$' "$list" || true)
if ! [ "$count" -ge 1 ] 2>/dev/null || [ "$count" -gt "$files" ]; then
    echo "submit.sh: -n must be from 1 to the $files files of $list" >&2
    exit 2
fi
mkdir -p "$parts"
parts=$(cd "$parts" && pwd)
list=$(cd "$(dirname "$list")" && pwd)/$(basename "$list")
result=${result:-$parts/merged.txt}

array=$(sbatch --parsable --array=0-$((count - 1)) --chdir="$parts" \
    "$here/search-part.sbatch" "$list" "$parts" "$@")
array=${array%%;*}
# shellcheck disable=SC2086 # the merge options are words
merge=$(sbatch --parsable --dependency=afterok:"$array" --kill-on-invalid-dep=yes --chdir="$parts" \
    "$here/merge-parts.sbatch" "$parts" "$count" $merge_options -o "$result")
echo "search: job array $array ($count parts); merge: job $merge, writing $result"
