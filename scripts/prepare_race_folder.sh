#!/bin/sh
# Prepares a race folder for FURLEX: every file of the kit that the folder
# does not hold yet is copied in, but the horse database, which all race
# folders share: AVERAGES.TXT becomes a link to the user's one database,
# made from the kit's on first use, and FACTORS a link to the user's one
# set of factor values (which need not exist yet). A file or link the user
# already has in the race folder is never touched.
#   scripts/prepare_race_folder.sh KIT_DIR RACE_DIR
# The user's files are in $XDG_DATA_HOME/furlex (~/.local/share/furlex when
# XDG_DATA_HOME is not set to an absolute path).
set -eu
kit=$1
race=$2

case ${XDG_DATA_HOME:-} in
  /*) shared=$XDG_DATA_HOME/furlex ;;
  *) shared=${HOME:?neither XDG_DATA_HOME nor HOME is set}/.local/share/furlex ;;
esac

# Whether the race folder holds `name` already, as a file or as a link
# (a link to a missing file included).
has() {
  [ -e "$race/$1" ] || [ -L "$race/$1" ]
}

mkdir -p "$race"
for file in "$kit"/*; do
  name=$(basename "$file")
  case $name in
    AVERAGES.TXT | FACTORS) ;;  # shared, below
    *) has "$name" || cp "$file" "$race/$name" ;;
  esac
done

# The user's database is made whenever the race folder will lead to it: a
# new link, or a link already there whose database has gone (prepared again,
# the folder works once more).
if ! has AVERAGES.TXT || [ -L "$race/AVERAGES.TXT" ]; then
  mkdir -p "$shared"
  if [ ! -e "$shared/AVERAGES.TXT" ]; then
    # Copied under another name, then put in place whole: no race folder
    # ever sees half a database, and one made meanwhile is kept.
    new=$shared/.AVERAGES.TXT.new.$$
    cp "$kit/AVERAGES.TXT" "$new"
    ln "$new" "$shared/AVERAGES.TXT" 2>/dev/null || [ -e "$shared/AVERAGES.TXT" ] ||
      mv "$new" "$shared/AVERAGES.TXT"
    rm -f "$new"
  fi
fi
has AVERAGES.TXT || ln -s "$shared/AVERAGES.TXT" "$race/AVERAGES.TXT"
if ! has FACTORS; then
  mkdir -p "$shared"
  ln -s "$shared/FACTORS" "$race/FACTORS"
fi
