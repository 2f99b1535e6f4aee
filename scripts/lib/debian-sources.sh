# shellcheck shell=bash
# Debian source packages, for libraries built from source rather than taken
# from the machine's -dev packages. Sourced, not run.

# Downloads the source packages named (NAME/RELEASE) into SRC_DIR through a
# private apt folder in WORK_DIR made from the machine's own Debian entry, as
# source entries: the machine's lists stay as they are.
# Usage: debian_sources_fetch WORK_DIR SRC_DIR NAME/RELEASE...
debian_sources_fetch() {
  # apt reads relative folders as under /etc/apt.
  local apt src
  apt=$(realpath -m "$1")/apt
  src=$(realpath -m "$2")
  shift 2
  local entry=/etc/apt/sources.list.d/debian.sources
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$src"
  if [ -f "$entry" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$entry" > "$apt/parts/src.sources"
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$apt/parts/src.list"
  fi
  local o=(-o "Dir::Etc::SourceParts=$apt/parts" -o Dir::Etc::SourceList=/dev/null
           -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  apt-get "${o[@]}" -q update >/dev/null
  (cd "$src" && apt-get "${o[@]}" -q source --download-only "$@" >/dev/null)
}

# The release's own versions: a security update may not keep its sources.
debian_release() { (. /etc/os-release && echo "$VERSION_CODENAME"); }

# Whether SRC_DIR holds the source package NAME.
# Usage: debian_source_present SRC_DIR NAME
debian_source_present() { ls "$1"/"$2"_*.dsc >/dev/null 2>&1; }

# Prints the unpacked source folder of package NAME in SRC_DIR, unpacking it
# the first time.
# Usage: debian_source_unpack SRC_DIR NAME
debian_source_unpack() {
  local src name=$2 dsc dir
  src=$(realpath -m "$1")
  dsc=$(ls "$src"/"${name}"_*.dsc | head -n1)
  dir=$(sed -n 's/^Source: //p;' "$dsc" | head -n1)-$(sed -n 's/^Version: //p' "$dsc" | head -n1 | sed 's/^[0-9]*://; s/-[^-]*$//')
  # Its words go to a log: it says on every run that it has no key to check the signature with.
  if [ ! -d "$src/$dir" ]; then
    (cd "$src" && dpkg-source -x "$(basename "$dsc")" > "$src/$name.unpack.log" 2>&1) || { cat "$src/$name.unpack.log" >&2; return 1; }
  fi
  echo "$src/$dir"
}
