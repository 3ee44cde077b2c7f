#!/bin/sh
# Usage: fights-alike.sh DRIVER SEEDS ROOM ROOM...
# Lets the test player fight each room for the same seeds, as room 26 of a run, and fails unless every outcome line
# reads as that of the first room but for the room's name.
set -eu
driver=$1 seeds=$2
shift 2
first=
for room in "$@"; do
    played=$("$driver" --no-draw --autoplay "$room" --seeds "$seeds" --as-room 26) || {
        printf '%s\n' "$played"
        exit 1
    }
    lines=$(printf '%s\n' "$played" | awk '/^seed/ { $6 = ""; print }')
    printf '%s\n%s\n' "$room" "$lines"
    if [ -z "$first" ]; then
        first=$lines
    elif [ "$lines" != "$first" ]; then
        echo "$room is fought otherwise than $1"
        exit 1
    fi
done
