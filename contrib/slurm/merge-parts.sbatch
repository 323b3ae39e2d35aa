#!/bin/bash
# The merge after the parts: PARTS/part-*.json in task order into one result.
#
#   sbatch --dependency=afterok:ARRAY_JOB merge-parts.sbatch PARTS COUNT MERGE_OPTION...
#
# MERGE_OPTION: --statistics, --format text|json|csv, -o FILE (default: the job's log).
#SBATCH --job-name=tarnvale-merge
#SBATCH --cpus-per-task=1
#SBATCH --mem=1G
#SBATCH --output=tarnvale-merge-%j.log
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: sbatch merge-parts.sbatch PARTS COUNT MERGE_OPTION..." >&2
    exit 2
fi
parts=$1
count=$2
shift 2
cli=${TARNVALE_CLI:-tarnvale-cli}

files=()
for ((task = 0; task < count; task++)); do
    files+=("$(printf '%s/part-%05d.json' "$parts" "$task")")
done
"$cli" merge -q "$@" "${files[@]}"
