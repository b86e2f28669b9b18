#!/bin/sh
# Prepares a race folder for FURLEX: every file of the kit that the folder
# does not hold yet is copied in, but the horse database, which all race
# folders share: AVERAGES.TXT becomes a link to the user's one database,
# made from the kit's on first use, and FACTORS a link to the user's one
# set of factor values (which need not exist yet). A file or link the user
# already has in the race folder is never touched, but for what a prepare
# step cut short may have left (an empty kit file is copied anew) and for a
# link of AVERAGES.TXT or FACTORS that leads nowhere (its database moved, or
# another XDG_DATA_HOME): it is made to lead to the user's files.
#   scripts/prepare_race_folder.sh KIT_DIR RACE_DIR
# The user's files are in $XDG_DATA_HOME/furlex (~/.local/share/furlex when
# XDG_DATA_HOME is not set to an absolute path).
#
# Every file is copied under a name of its own, ".NAME.new.PID", and then
# renamed into place: a step killed at any moment leaves no part of a file
# under its name. What a killed step left under such a name is removed by
# the next one once its step is gone or it is older than a minute.
set -eu
kit=$1
race=$2

case ${XDG_DATA_HOME:-} in
  /*) shared=$XDG_DATA_HOME/furlex ;;
  *) shared=${HOME:?neither XDG_DATA_HOME nor HOME is set}/.local/share/furlex ;;
esac

# The copy or link in the making, removed when the step ends or is stopped.
new=
trap 'rm -f "$new"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Whether the race folder holds `name` already, as a file or as a link
# (a link to a missing file included).
has() {
  [ -e "$race/$1" ] || [ -L "$race/$1" ]
}

# Whether `path` is a file of no bytes (not a link): what a copy cut short
# by an older prepare step left.
empty() {
  [ -f "$1" ] && [ ! -L "$1" ] && [ ! -s "$1" ]
}

# Removes from the folder $1 what killed prepare steps left of the file $2.
tidy() {
  for leftover in "$1/.$2.new."*; do
    if [ ! -f "$leftover" ] || [ -L "$leftover" ]; then continue; fi
    pid=${leftover##*.}
    case $pid in '' | *[!0-9]*) continue ;; esac
    if ! kill -0 "$pid" 2>/dev/null || [ -n "$(find "$leftover" -prune -mmin +1)" ]; then
      rm -f "$leftover"
    fi
  done
}

# Whether `path` is a link that leads nowhere.
dangling() {
  [ -L "$1" ] && [ ! -e "$1" ]
}

# Copies the file $1 to $2/$3, whole or not at all.
place() {
  new=$2/.$3.new.$$
  cp "$1" "$new"
  mv -f "$new" "$2/$3"
  new=
}

# Makes $1 a link to $2, in place of what is there.
relink() {
  new=$(dirname "$1")/.$(basename "$1").new.$$
  ln -s "$2" "$new"
  mv -f "$new" "$1"
  new=
}

mkdir -p "$race"
tidy "$race" AVERAGES.TXT
tidy "$race" FACTORS
for file in "$kit"/*; do
  name=$(basename "$file")
  tidy "$race" "$name"
  case $name in
    AVERAGES.TXT | FACTORS) ;;  # shared, below
    *) if ! has "$name" || empty "$race/$name"; then place "$file" "$race" "$name"; fi ;;
  esac
done

# The user's database is made whenever the race folder will lead to it: a
# new link, or a link already there whose database has gone (prepared again,
# the folder works once more).
if ! has AVERAGES.TXT || [ -L "$race/AVERAGES.TXT" ] || empty "$race/AVERAGES.TXT"; then
  mkdir -p "$shared"
  tidy "$shared" AVERAGES.TXT
  if [ ! -e "$shared/AVERAGES.TXT" ] || empty "$shared/AVERAGES.TXT"; then
    # Copied under another name, then put in place whole: no race folder
    # ever sees half a database, and one made meanwhile is kept (an empty
    # one, which no program writes, is made anew).
    new=$shared/.AVERAGES.TXT.new.$$
    cp "$kit/AVERAGES.TXT" "$new"
    if empty "$shared/AVERAGES.TXT"; then
      mv -f "$new" "$shared/AVERAGES.TXT"
    else
      ln "$new" "$shared/AVERAGES.TXT" 2>/dev/null || [ -e "$shared/AVERAGES.TXT" ] ||
        mv "$new" "$shared/AVERAGES.TXT"
    fi
    rm -f "$new"
    new=
  fi
fi
# A link that leads nowhere (its database moved away, or prepared with
# another XDG_DATA_HOME) is made to lead to the user's database.
if ! has AVERAGES.TXT || empty "$race/AVERAGES.TXT" || dangling "$race/AVERAGES.TXT"; then
  relink "$race/AVERAGES.TXT" "$shared/AVERAGES.TXT"
fi
# FACTORS may lead nowhere until RAZAVU writes it: only a link that leads
# elsewhere than the user's FACTORS is made to lead there.
if ! has FACTORS ||
  { dangling "$race/FACTORS" && [ "$(readlink "$race/FACTORS")" != "$shared/FACTORS" ]; }; then
  mkdir -p "$shared"
  relink "$race/FACTORS" "$shared/FACTORS"
fi
