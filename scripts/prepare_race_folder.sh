#!/bin/sh
# Prepares a race folder for FURLEX: every file of the kit that the folder
# does not hold yet is copied in. A file the user already has is never
# touched.
#   scripts/prepare_race_folder.sh KIT_DIR RACE_DIR
set -eu
kit=$1
race=$2
mkdir -p "$race"
for file in "$kit"/*; do
  name=$(basename "$file")
  if [ ! -e "$race/$name" ]; then
    cp "$file" "$race/$name"
  fi
done
